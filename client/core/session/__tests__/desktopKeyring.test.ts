import { describe, expect, it, vi } from 'vitest';
import type { HostWindow, ShellBridge } from '../../env/hostGlobals';
import { createDesktopKeyring, KEYRING_UNAVAILABLE, KEYRING_UNAVAILABLE_LOG } from '../desktopKeyring';

// A shell whose keyring is a map, or that fails every keyring command with `failWith`.
function fakeShell(options: { failWith?: string; status?: unknown } = {}) {
  const items = new Map<string, string>();
  const invoke = vi.fn(async (cmd: string, args: Record<string, unknown> = {}): Promise<unknown> => {
    if (options.failWith) throw new Error(options.failWith);
    const key = String(args.key);
    if (cmd !== 'plugin:keyring|status' && !key.startsWith('tenvo_')) throw new Error('keyring: `key` must be "tenvo_" followed by …');
    switch (cmd) {
      case 'plugin:keyring|status':
        return options.status ?? { available: true };
      case 'plugin:keyring|get':
        return items.get(key) ?? null;
      case 'plugin:keyring|set':
        items.set(key, String(args.value));
        return true;
      case 'plugin:keyring|delete':
        items.delete(key);
        return true;
      default:
        throw new Error(`unknown command ${cmd}`);
    }
  });
  const bridge: ShellBridge = { invoke, transformCallback: () => 1, unregisterCallback: () => undefined };
  const warn = vi.fn();
  const keyring = createDesktopKeyring({ win: { __SHELL_BRIDGE__: bridge } as HostWindow, warn });
  return { items, invoke, warn, keyring };
}

describe('desktop keyring', () => {
  it('stores, reads, replaces and removes through the shell commands', async () => {
    const { keyring, items, invoke, warn } = fakeShell();
    await expect(keyring.available()).resolves.toBe(true);
    await expect(keyring.get('tenvo_refresh_token')).resolves.toBeNull();
    await expect(keyring.set('tenvo_refresh_token', 'r1')).resolves.toBe(true);
    await expect(keyring.set('tenvo_refresh_token', 'r2')).resolves.toBe(true);
    await expect(keyring.get('tenvo_refresh_token')).resolves.toBe('r2');
    expect(invoke).toHaveBeenCalledWith('plugin:keyring|set', { key: 'tenvo_refresh_token', value: 'r2' });
    await expect(keyring.remove('tenvo_refresh_token')).resolves.toBe(true);
    expect(items.size).toBe(0);
    expect(warn).not.toHaveBeenCalled();
  });

  it('asks for the status once per page, also when asked twice at the same time', async () => {
    const { keyring, invoke } = fakeShell();
    const answers = await Promise.all([keyring.available(), keyring.available()]);
    await keyring.available();
    expect(answers).toEqual([true, true]);
    expect(invoke.mock.calls.filter(([cmd]) => cmd === 'plugin:keyring|status')).toHaveLength(1);
  });

  it.each([
    ['the shell reports no keyring', { status: { available: false } }],
    ['the status answer is malformed', { status: 'yes' }],
    ['the status command fails', { failWith: 'plugin:keyring|status is not allowed in window "other"' }],
    ['the keyring is unavailable', { failWith: KEYRING_UNAVAILABLE }],
  ])('is unavailable when %s, logged once', async (_case, options) => {
    const { keyring, warn } = fakeShell(options);
    await expect(keyring.available()).resolves.toBe(false);
    await expect(keyring.available()).resolves.toBe(false);
    expect(warn.mock.calls).toEqual([[KEYRING_UNAVAILABLE_LOG]]);
  });

  it('is unavailable outside the desktop shell', async () => {
    const warn = vi.fn();
    for (const win of [null, {} as HostWindow]) {
      const keyring = createDesktopKeyring({ win, warn });
      await expect(keyring.available()).resolves.toBe(false);
      await expect(keyring.set('tenvo_refresh_token', 'r1')).resolves.toBe(false);
      await expect(keyring.get('tenvo_refresh_token')).resolves.toBeNull();
    }
  });

  it('turns unavailable when a command finds the keyring gone, and stops asking the shell', async () => {
    const { keyring, invoke, warn } = fakeShell();
    await expect(keyring.available()).resolves.toBe(true);
    invoke.mockRejectedValueOnce(new Error(KEYRING_UNAVAILABLE));
    await expect(keyring.set('tenvo_refresh_token', 'secret-r1')).resolves.toBe(false);
    await expect(keyring.available()).resolves.toBe(false);
    const calls = invoke.mock.calls.length;
    await expect(keyring.get('tenvo_refresh_token')).resolves.toBeNull();
    await expect(keyring.remove('tenvo_refresh_token')).resolves.toBe(false);
    await expect(keyring.set('tenvo_refresh_token', 'secret-r2')).resolves.toBe(false);
    expect(invoke.mock.calls.length).toBe(calls);
    expect(warn.mock.calls).toEqual([[KEYRING_UNAVAILABLE_LOG]]);
  });

  it('reports a refused key without the value and stays available', async () => {
    const { keyring, warn } = fakeShell();
    await expect(keyring.set('refresh_token', 'secret-value')).resolves.toBe(false);
    await expect(keyring.get('refresh_token')).resolves.toBeNull();
    await expect(keyring.available()).resolves.toBe(true);
    expect(warn).toHaveBeenCalledTimes(2);
    expect(JSON.stringify(warn.mock.calls)).not.toContain('secret-value');
    expect(warn.mock.calls[0]?.[0]).toContain('refresh_token');
  });
});
