import { currentWindow, type HostWindow } from '../env/hostGlobals';
import { invokeShell, SHELL_IPC_UNAVAILABLE } from '../shell/shellBridge';
import type { NativeSecretStore } from './contracts';

/** The shell's error when no usable Secret Service is reachable. */
export const KEYRING_UNAVAILABLE = 'KEYRING_UNAVAILABLE';

export const KEYRING_COMMANDS = {
  get: 'plugin:keyring|get',
  set: 'plugin:keyring|set',
  delete: 'plugin:keyring|delete',
  status: 'plugin:keyring|status',
} as const;

export const KEYRING_UNAVAILABLE_LOG = '[auth] desktop keyring unavailable; refresh tokens stay in local storage';

export interface DesktopKeyringOptions {
  /** The page's window; the global one by default. */
  win?: HostWindow | null;
  /** Where the adapter reports; never given a secret. */
  warn?: (message: string, detail?: string) => void;
}

function messageOf(error: unknown): string {
  return error instanceof Error ? error.message : String(error);
}

const meansUnavailable = (message: string) => message === KEYRING_UNAVAILABLE || message === SHELL_IPC_UNAVAILABLE;

/**
 * The desktop keyring behind the shell's keyring commands. Once the keyring is found
 * unavailable (by `available`, or by a command failing with "KEYRING_UNAVAILABLE"), it stays so
 * for the page: `get` answers null, `set` and `remove` false, without asking the shell again.
 * Other failures (a key the shell refuses) are reported and answered the same way, but leave
 * the keyring available. Nothing here ever rejects.
 */
export function createDesktopKeyring(options: DesktopKeyringOptions = {}): NativeSecretStore {
  const win = options.win === undefined ? currentWindow() : options.win;
  const warn = options.warn ?? ((message: string, detail?: string) => console.warn(message, ...(detail === undefined ? [] : [detail])));
  let known: boolean | null = null;
  let pending: Promise<boolean> | null = null;

  // Unavailable is final for the page; available holds until a command finds otherwise.
  const settle = (available: boolean): boolean => {
    if (!available && known !== false) warn(KEYRING_UNAVAILABLE_LOG);
    known = available ? (known ?? true) : false;
    return known;
  };

  // Runs a command; null when it failed (the failure already dealt with).
  async function run(cmd: string, args: Record<string, unknown>, key: string): Promise<{ answer: unknown } | null> {
    if (known === false) return null;
    try {
      const answer = await invokeShell(cmd, args, win);
      if (answer === undefined) {
        settle(false);
        return null;
      }
      return { answer };
    } catch (error) {
      const message = messageOf(error);
      if (meansUnavailable(message)) settle(false);
      else warn(`[auth] desktop keyring refused ${cmd.slice(cmd.indexOf('|') + 1)} of ${key}`, message);
      return null;
    }
  }

  return {
    available() {
      if (known !== null) return Promise.resolve(known);
      pending ??= (async () => {
        try {
          const answer = await invokeShell<{ available?: unknown }>(KEYRING_COMMANDS.status, {}, win);
          return settle(answer?.available === true);
        } catch {
          return settle(false);
        } finally {
          pending = null;
        }
      })();
      return pending;
    },
    async get(key) {
      const result = await run(KEYRING_COMMANDS.get, { key }, key);
      return typeof result?.answer === 'string' ? result.answer : null;
    },
    async set(key, value) {
      const result = await run(KEYRING_COMMANDS.set, { key, value }, key);
      return result?.answer === true;
    },
    async remove(key) {
      const result = await run(KEYRING_COMMANDS.delete, { key }, key);
      return result?.answer === true;
    },
  };
}

let pageKeyring: NativeSecretStore | null = null;

/** The page's one desktop keyring, so what it learnt about availability holds for the page. */
export function desktopKeyring(): NativeSecretStore {
  pageKeyring ??= createDesktopKeyring();
  return pageKeyring;
}
