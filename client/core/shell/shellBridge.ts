import { currentWindow, type HostWindow } from '../env/hostGlobals';

export const SHELL_IPC_UNAVAILABLE = 'SHELL_IPC_UNAVAILABLE';
const CHANNEL_PREFIX = '__CHANNEL__:';

/** A callback registered with the shell for a command that streams progress. */
export class ShellChannel {
  constructor(readonly id: number) {}
  /** The form the shell recognises inside a command's argument record. */
  toJSON(): string {
    return `${CHANNEL_PREFIX}${this.id}`;
  }
  toString(): string {
    return this.toJSON();
  }
}

function serialiseArgs(args: Record<string, unknown>): Record<string, unknown> {
  return Object.fromEntries(Object.entries(args).map(([key, value]) => [key, value instanceof ShellChannel ? value.toJSON() : value]));
}

/**
 * Runs a shell command and answers its result. Outside the desktop shell it answers nothing
 * when there is no window at all, and fails with "SHELL_IPC_UNAVAILABLE" otherwise.
 */
export async function invokeShell<T = unknown>(
  cmd: string,
  args: Record<string, unknown> = {},
  win: HostWindow | null = currentWindow(),
): Promise<T | undefined> {
  if (!win) return undefined;
  const invoke = win.__SHELL_BRIDGE__?.invoke?.bind(win.__SHELL_BRIDGE__) ?? win.__SHELL_API__?.core?.invoke?.bind(win.__SHELL_API__.core);
  if (!invoke) throw new Error(SHELL_IPC_UNAVAILABLE);
  return (await invoke(cmd, serialiseArgs(args))) as T;
}

type ChannelPayload = { index: number; message: unknown } | { end: true; index: number };

function readPayload(payload: unknown): ChannelPayload | null {
  if (payload === null || typeof payload !== 'object') return null;
  const record = payload as Record<string, unknown>;
  if (typeof record.index !== 'number' || !Number.isInteger(record.index) || record.index < 0) return null;
  if (record.end === true) return { end: true, index: record.index };
  return 'message' in record ? { index: record.index, message: record.message } : null;
}

/**
 * A channel for a streaming command. Messages reach `onMessage` strictly in index order; one
 * that arrives early waits until the gap before it is filled. The end marker carries the index
 * that would follow the last message: once every message before it is delivered, the callback
 * is unregistered. Without a bridge the channel is a dummy with id 0.
 */
export function createShellChannel<T = unknown>(onMessage: (message: T) => void, win: HostWindow | null = currentWindow()): ShellChannel {
  const bridge = win?.__SHELL_BRIDGE__;
  if (!bridge) return new ShellChannel(0);
  const held = new Map<number, unknown>();
  let next = 0;
  let endIndex: number | null = null;
  let closed = false;
  let id = 0;

  const close = () => {
    closed = true;
    held.clear();
    bridge.unregisterCallback(id);
  };
  const drain = () => {
    while (held.has(next)) {
      const message = held.get(next);
      held.delete(next);
      next += 1;
      try {
        onMessage(message as T);
      } catch (error) {
        console.error('[shell] channel listener failed', error);
      }
    }
    if (endIndex !== null && next >= endIndex) close();
  };

  id = bridge.transformCallback((payload) => {
    if (closed) return;
    const record = readPayload(payload);
    if (!record || record.index < next) return;
    if ('end' in record) endIndex = record.index;
    else if (!held.has(record.index)) held.set(record.index, record.message);
    drain();
  });
  return new ShellChannel(id);
}
