import { describe, expect, it, vi } from 'vitest';
import type { HostWindow, ShellBridge } from '../../env/hostGlobals';
import { isOpenableExternally, openExternal, openOutside } from '../openExternal';
import { createShellChannel, invokeShell, SHELL_IPC_UNAVAILABLE } from '../shellBridge';

function fakeBridge() {
  const callbacks = new Map<number, (payload: unknown) => void>();
  let nextId = 41;
  const bridge = {
    invoke: vi.fn(async (_cmd: string, _args?: Record<string, unknown>) => 'ok' as unknown),
    transformCallback: vi.fn((callback: (payload: unknown) => void) => {
      const id = ++nextId;
      callbacks.set(id, callback);
      return id;
    }),
    unregisterCallback: vi.fn((id: number) => void callbacks.delete(id)),
  } satisfies ShellBridge;
  return { bridge, callbacks, win: { __SHELL_BRIDGE__: bridge } as HostWindow };
}

// A fixed "shuffle" per seed, so a failure names the order that broke.
function shuffled<T>(items: readonly T[], seed: number): T[] {
  const out = [...items];
  let s = seed;
  for (let i = out.length - 1; i > 0; i -= 1) {
    s = (s * 1103515245 + 12345) % 2 ** 31;
    const j = s % (i + 1);
    [out[i], out[j]] = [out[j]!, out[i]!];
  }
  return out;
}

describe('invokeShell', () => {
  it('prefers the bridge, falls back to the shell API object, and passes channels as text', async () => {
    const { bridge, win } = fakeBridge();
    const channel = createShellChannel(() => undefined, win);
    await expect(invokeShell('plugin:updater|download', { onEvent: channel, n: 1 }, win)).resolves.toBe('ok');
    expect(bridge.invoke).toHaveBeenCalledWith('plugin:updater|download', { onEvent: `__CHANNEL__:${channel.id}`, n: 1 });

    const apiInvoke = vi.fn(async () => 7);
    await expect(invokeShell('x', {}, { __SHELL_API__: { core: { invoke: apiInvoke } } })).resolves.toBe(7);
    expect(apiInvoke).toHaveBeenCalledWith('x', {});
  });

  it('answers nothing without a window and fails without a bridge', async () => {
    await expect(invokeShell('x', {}, null)).resolves.toBeUndefined();
    await expect(invokeShell('x', {}, {})).rejects.toThrow(SHELL_IPC_UNAVAILABLE);
  });

  it('passes on the shell error text', async () => {
    const { bridge, win } = fakeBridge();
    bridge.invoke.mockRejectedValueOnce(new Error('command not allowed'));
    await expect(invokeShell('plugin:process|restart', {}, win)).rejects.toThrow('command not allowed');
  });
});

describe('createShellChannel', () => {
  const messages = Array.from({ length: 8 }, (_, i) => ({ index: i, message: `chunk ${i}` }));

  it.each([1, 2, 3, 4, 5, 6])('delivers shuffled messages in index order and closes after the end marker (seed %i)', (seed) => {
    const { bridge, callbacks, win } = fakeBridge();
    const received: unknown[] = [];
    const channel = createShellChannel((m) => received.push(m), win);
    const deliver = callbacks.get(channel.id)!;
    for (const payload of shuffled([...messages, { end: true, index: 8 }], seed)) deliver(payload);
    expect(received).toEqual(messages.map((m) => m.message));
    expect(bridge.unregisterCallback).toHaveBeenCalledWith(channel.id);
  });

  it('holds early messages, ignores duplicates and junk, and stays open until the gap is filled', () => {
    const { bridge, callbacks, win } = fakeBridge();
    const received: unknown[] = [];
    const channel = createShellChannel((m) => received.push(m), win);
    const deliver = callbacks.get(channel.id)!;
    deliver({ index: 1, message: 'b' });
    deliver({ end: true, index: 2 });
    deliver({ index: 1, message: 'b again' });
    deliver('junk');
    deliver({ index: -1, message: 'x' });
    expect(received).toEqual([]);
    expect(bridge.unregisterCallback).not.toHaveBeenCalled();
    deliver({ index: 0, message: 'a' });
    expect(received).toEqual(['a', 'b']);
    expect(bridge.unregisterCallback).toHaveBeenCalledTimes(1);
    deliver({ index: 2, message: 'late' });
    expect(received).toEqual(['a', 'b']);
  });

  it('is a dummy with id 0 without a bridge', () => {
    const channel = createShellChannel(() => undefined, {});
    expect(channel.id).toBe(0);
    expect(JSON.stringify({ c: channel })).toBe('{"c":"__CHANNEL__:0"}');
  });
});

describe('openExternal', () => {
  it.each([
    ['https://tenvo.jp/terms', true],
    ['http://example.org/', true],
    ['mailto:support@tenvo.jp', true],
    ['tel:+81-3-1234-5678', true],
    ['javascript:alert(1)', false],
    ['JAVASCRIPT:alert(1)', false],
    ['file:///etc/passwd', false],
    ['data:text/html,<b>x</b>', false],
    ['tenvo://localhost/', false],
    ['/relative/path', false],
    ['not a url', false],
  ])('%s openable: %s', async (url, openable) => {
    expect(isOpenableExternally(url)).toBe(openable);
    const { bridge, win } = fakeBridge();
    const open = vi.fn();
    expect(await openExternal(url, win)).toBe(openable);
    expect(bridge.invoke).toHaveBeenCalledTimes(openable ? 1 : 0);
    if (openable) expect(bridge.invoke).toHaveBeenCalledWith('plugin:opener|open_url', { url });
    expect(await openOutside(url, { open })).toBe(openable);
    expect(open).toHaveBeenCalledTimes(openable ? 1 : 0);
  });

  it('uses the wrapper in-app browser as a popover', async () => {
    const browserOpen = vi.fn(async () => undefined);
    const win: HostWindow = { __TENVO_MOBILE__: { isNativePlatform: () => true, getPlatform: () => 'ios', browser: { open: browserOpen } } };
    expect(await openExternal('https://tenvo.jp/', win)).toBe(true);
    expect(browserOpen).toHaveBeenCalledWith({ url: 'https://tenvo.jp/', presentationStyle: 'popover' });
  });

  it('logs a failed opener and answers false, so the caller falls back', async () => {
    const { bridge, win } = fakeBridge();
    bridge.invoke.mockRejectedValueOnce(new Error('denied'));
    const warn = vi.spyOn(console, 'warn').mockImplementation(() => undefined);
    expect(await openExternal('https://tenvo.jp/', win)).toBe(false);
    expect(warn).toHaveBeenCalledWith('[native] openExternal failed', 'denied');
    const open = vi.fn();
    bridge.invoke.mockRejectedValueOnce(new Error('denied'));
    expect(await openOutside('https://tenvo.jp/', { ...win, open })).toBe(true);
    expect(open).toHaveBeenCalledWith('https://tenvo.jp/', '_blank', 'noopener,noreferrer');
    warn.mockRestore();
  });
});
