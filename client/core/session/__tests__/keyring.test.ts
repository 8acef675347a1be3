import { describe, expect, it } from 'vitest';
import { memoryStorage } from '../../storage/safeStorage';
import { STORAGE_KEYS } from '../../storage/storageKeys';
import { fakeKeyring, fakeServer, openWindow, settle, signInAnswer } from './world';

const LOGIN = '/api/auth/login';
const REFRESH = '/api/auth/refresh';
const RT = STORAGE_KEYS.REFRESH_TOKEN;
const SAVED_TOKENS = STORAGE_KEYS.SAVED_ACCOUNT_TOKENS;

describe('refresh tokens in the desktop keyring', () => {
  it('keeps them out of local storage and serialises rotations so the keyring ends with the latest', async () => {
    const keyring = fakeKeyring();
    const server = fakeServer();
    server.on(LOGIN, () => ({ body: signInAnswer('u1') }));
    let n = 1;
    server.on(REFRESH, () => ({ body: { token: `a${++n}`, refreshToken: `r-u1-${n}` } }));
    const w = openWindow({ server, keyring: keyring.store });

    await w.auth.loginUser('u1@example.jp', 'pw');
    for (let i = 0; i < 3; i += 1) await w.auth.refreshAccessToken();
    await w.store.flushNativeSecrets();

    expect(keyring.data.get(RT)).toBe('r-u1-4');
    expect(JSON.parse(keyring.data.get(SAVED_TOKENS)!)).toEqual({ u1: 'r-u1-4' });
    expect(w.localData.has(RT)).toBe(false);
    expect(w.localData.get(STORAGE_KEYS.SAVED_ACCOUNTS)).not.toContain('r-u1');
    expect(w.store.getSavedAccounts()[0]!.refreshToken).toBe('r-u1-4');

    // A restart reads them back before its first refresh.
    const next = openWindow({ server, keyring: keyring.store, local: w.localStore });
    await expect(next.auth.refreshAccessToken()).resolves.toBe(true);
    expect(server.callsTo(REFRESH).at(-1)!.body).toMatchObject({ refreshToken: 'r-u1-4' });
  });

  it('writes issued faster than the keyring answers still end with the latest value', async () => {
    const keyring = fakeKeyring();
    const w = openWindow({ server: fakeServer(), keyring: keyring.store });
    await w.store.ensureNativeTokensHydrated();
    for (let i = 1; i <= 5; i += 1) w.store.setStoredRefreshMeta({ refreshToken: `r${i}` });
    expect(w.store.getStoredRefreshTokenValue()).toBe('r5');
    await w.store.flushNativeSecrets();
    expect(keyring.data.get(RT)).toBe('r5');
    expect(keyring.log.filter((l) => l === `set ${RT}`).length).toBeLessThan(5);
  });

  it('falls back to local storage when the keyring is unavailable, and says so once without the token', async () => {
    const keyring = fakeKeyring({ available: false });
    const server = fakeServer();
    server.on(LOGIN, () => ({ body: signInAnswer('u1') }));
    const w = openWindow({ server, keyring: keyring.store });
    await w.auth.loginUser('u1@example.jp', 'pw');
    await w.auth.fetchCurrentUser().catch(() => null);

    expect(w.localData.get(RT)).toBe('r-u1-1');
    expect(keyring.data.size).toBe(0);
    const lines = w.logs.filter((l) => l.includes('keyring'));
    expect(lines).toHaveLength(1);
    expect(lines[0]).not.toContain('r-u1');
  });

  it('moves tokens found in local storage into a working keyring', async () => {
    const keyring = fakeKeyring();
    keyring.data.set(RT, 'r-stale');
    const local = memoryStorage({
      [RT]: 'r-live',
      [STORAGE_KEYS.SAVED_ACCOUNTS]: JSON.stringify([
        { userId: 'U1', email: 'u1@example.jp', fullName: 'A', role: 'driver', refreshToken: 'r-live', lastUsedAt: 2 },
        { userId: 'u2', email: 'u2@example.jp', fullName: 'B', role: 'driver', refreshToken: 'r-u2', lastUsedAt: 1 },
      ]),
    });
    const w = openWindow({ server: fakeServer(), keyring: keyring.store, local });

    await w.store.ensureNativeTokensHydrated();

    expect(keyring.data.get(RT)).toBe('r-live');
    expect(JSON.parse(keyring.data.get(SAVED_TOKENS)!)).toEqual({ u1: 'r-live', u2: 'r-u2' });
    expect(local.data.has(RT)).toBe(false);
    expect(local.data.get(STORAGE_KEYS.SAVED_ACCOUNTS)).not.toContain('r-');
    expect(w.store.getSavedAccounts().map((e) => e.refreshToken)).toEqual(['r-live', 'r-u2']);
  });

  it('keeps a local copy while keyring writes fail, so a restart never wakes up with a rotated-away token', async () => {
    const keyring = fakeKeyring({ failWrites: true });
    const w = openWindow({ server: fakeServer(), keyring: keyring.store });
    await w.store.ensureNativeTokensHydrated();
    w.store.setStoredRefreshMeta({ refreshToken: 'r9' });
    await w.store.flushNativeSecrets();
    await settle();
    expect(w.localData.get(RT)).toBe('r9');
    expect(w.logs.join('\n')).not.toContain('r9');
  });

  it('a sign-out removes the token from the keyring', async () => {
    const keyring = fakeKeyring();
    const server = fakeServer();
    server.on(LOGIN, () => ({ body: signInAnswer('u1') }));
    server.on('/api/auth/logout', () => ({ body: {} }));
    const w = openWindow({ server, keyring: keyring.store });
    await w.auth.loginUser('u1@example.jp', 'pw');
    await w.auth.logoutUser();
    expect(keyring.data.has(RT)).toBe(false);
    expect(keyring.data.has(SAVED_TOKENS)).toBe(false);
  });
});

describe('messages from other windows', () => {
  it('a rotation elsewhere reaches the keyring-held token; a user switch or sign-out changes the epoch', async () => {
    const bus = (await import('./world')).broadcastBus();
    const keyring = fakeKeyring();
    const server = fakeServer();
    server.on(LOGIN, () => ({ body: signInAnswer('u1') }));
    const a = openWindow({ server, keyring: keyring.store, bus });
    const b = openWindow({ server, keyring: keyring.store, bus, local: a.localStore });
    await b.store.ensureNativeTokensHydrated();
    await a.auth.loginUser('u1@example.jp', 'pw');
    await settle();
    expect(b.store.getStoredRefreshTokenValue()).toBe('r-u1-1');
    const epoch = b.store.getAuthSessionEpoch();

    a.store.broadcastAuthSync({ type: 'TOKENS_UPDATED', refreshToken: 'r-u1-2', userId: 'u1', isUserSwitch: false });
    await settle();
    expect(b.store.getStoredRefreshTokenValue()).toBe('r-u1-2');
    expect(b.store.getAuthSessionEpoch()).toBe(epoch);

    a.store.broadcastAuthSync({ type: 'TOKENS_UPDATED', refreshToken: 'r-u9-1', userId: 'u9' });
    await settle();
    expect(b.store.getAuthSessionEpoch()).toBe(epoch + 1);

    a.store.broadcastAuthSync({ type: 'LOGOUT' });
    await settle();
    expect(b.store.getAuthSessionEpoch()).toBe(epoch + 2);
    expect(b.store.getStoredRefreshTokenValue()).toBeNull();
  });
});
