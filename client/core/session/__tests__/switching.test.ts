import { describe, expect, it } from 'vitest';
import type { AuthSyncMessage, BiometricApi } from '../contracts';
import { unsupportedBiometric } from './inactiveSeams';
import { accessToken, broadcastBus, fakeAdminView, fakeServer, json, openWindow, settle, signInAnswer, userRecord, type Handler } from './world';

const LOGIN = '/api/auth/login';
const REFRESH = '/api/auth/refresh';
const ME = '/api/auth/me';
const LOGOUT = '/api/auth/logout';

/** u1 signed in after u2, so u2 waits in the saved list with refresh token r-u2-1. */
async function twoAccounts(options: { biometric?: BiometricApi } = {}) {
  const server = fakeServer();
  server.on(LOGIN, [() => ({ body: signInAnswer('u2') }), () => ({ body: signInAnswer('u1') })]);
  const bus = broadcastBus();
  const w = openWindow({ server, bus, ...options });
  await w.auth.loginUser('u2@example.jp', 'pw');
  await w.auth.loginUser('u1@example.jp', 'pw');
  return { server, w, bus };
}

describe('switching to a saved account', () => {
  it('renews the saved session, purges the account left, keeps it saved, and adopts the server user', async () => {
    const { server, w, bus } = await twoAccounts();
    const other = openWindow({ server, bus, local: w.localStore });
    const heard: AuthSyncMessage[] = [];
    other.store.subscribeAuthSync((m) => heard.push(m));
    server.on(REFRESH, () => ({ body: { token: accessToken('u2'), refreshToken: 'r-u2-2', sessionId: 's-u2b' } }));
    server.on(ME, () => ({ body: { user: userRecord('u2', { fullName: 'Server Name' }) } }));
    w.localData.set('tenvo_shared_local_apps_v1', '[]');
    w.sessionData.set('tenvo_driver_feed_filters_v1', '{}');
    const epoch = w.store.getAuthSessionEpoch();

    const result = await w.auth.switchToSavedAccount('U2@example.jp');

    expect(result).toMatchObject({ success: true, token: accessToken('u2'), user: { id: 'u2', fullName: 'Server Name' } });
    expect(server.callsTo(REFRESH)[0]!.body).toMatchObject({ refreshToken: 'r-u2-1' });
    expect(w.store.getStoredRefreshTokenValue()).toBe('r-u2-2');
    expect(w.store.getStoredSessionId()).toBe('s-u2b');
    expect(w.store.getAuthSessionEpoch()).toBeGreaterThan(epoch);
    expect(w.store.getSavedAccounts().map((e) => [e.userId, e.refreshToken, e.fullName])).toEqual([
      ['u2', 'r-u2-2', 'Server Name'],
      ['u1', 'r-u1-1', 'User u1'],
    ]);
    expect(w.localData.has('tenvo_shared_local_apps_v1')).toBe(false);
    expect(w.sessionData.has('tenvo_driver_feed_filters_v1')).toBe(false);
    await settle();
    expect(heard.at(-1)).toMatchObject({ type: 'TOKENS_UPDATED', userId: 'u2', isUserSwitch: true });
  });

  it('shows the account from its entry and its kept profile draft while the server cannot answer', async () => {
    const { server, w } = await twoAccounts();
    server.on(REFRESH, () => ({ body: { token: accessToken('u2'), refreshToken: 'r-u2-2' } }));
    server.on(ME, () => ({ status: 500, body: {} }));
    w.localData.set('tenvo_draft:profile:u2', JSON.stringify({ city: 'Osaka', avatar: 'blob:x', role: 'admin' }));
    w.localData.set('tenvo_draft:profile:team:u2', JSON.stringify({ city: 'Not this one' }));
    const result = await w.auth.switchToSavedAccount('u2');
    expect(result.user).toMatchObject({ id: 'u2', profileData: { city: 'Osaka' } });
    expect(result.user.profileData).toEqual({ city: 'Osaka' });
  });

  it('to the same account only resets the feed filters', async () => {
    const { server, w } = await twoAccounts();
    server.on(REFRESH, () => ({ body: { token: 'a-same' } }));
    server.on(ME, () => ({ body: { user: userRecord('u1') } }));
    w.localData.set('tenvo_shared_local_apps_v1', '[]');
    w.sessionData.set('tenvo_academy_filters_v1', '{}');
    await w.auth.switchToSavedAccount('u1');
    expect(w.localData.has('tenvo_shared_local_apps_v1')).toBe(true);
    expect(w.sessionData.has('tenvo_academy_filters_v1')).toBe(false);
  });

  it.each([
    ['unknown account', 'nobody@example.jp', {}, 'Saved account not found', 'SAVED_ACCOUNT_NOT_FOUND'],
    ['refresh answered 401', 'u2', { status: 401, body: { code: 'REFRESH_REVOKED', error: 'Revoked' } }, 'Revoked', 'REFRESH_REVOKED'],
    ['refresh answered 403 without details', 'u2', { status: 403, body: {} }, 'Session expired, please enter password', 'REFRESH_EXPIRED'],
    ['refresh answered 503', 'u2', { status: 503, body: {} }, 'Network unavailable while switching account', 'NETWORK_ERROR'],
    ['refresh answered garbage', 'u2', { status: 200, raw: 'oops' }, 'Network unavailable while switching account', 'NETWORK_ERROR'],
    ['no network', 'u2', 'throw', 'Network unavailable while switching account', 'NETWORK_ERROR'],
  ])('fails cleanly: %s', async (_case, target, answer, message, code) => {
    const { server, w } = await twoAccounts();
    server.on(REFRESH, () => (answer === 'throw' ? Promise.reject(new TypeError('offline')) : (answer as ReturnType<Handler> & object)));
    await expect(w.auth.switchToSavedAccount(target)).rejects.toMatchObject({ message, code });
    // the current session stays as it was
    expect(w.store.getStoredToken()).toBe(accessToken('u1'));
    expect(w.store.getStoredUser()?.id).toBe('u1');
  });

  it('a terminal answer forgets the saved session but keeps the entry in its place', async () => {
    const { server, w } = await twoAccounts();
    server.on(REFRESH, () => ({ status: 401, body: { code: 'REFRESH_EXPIRED' } }));
    await expect(w.auth.switchToSavedAccount('u2')).rejects.toMatchObject({ code: 'REFRESH_EXPIRED' });
    const saved = w.store.getSavedAccounts();
    expect(saved.map((e) => e.userId)).toEqual(['u1', 'u2']);
    expect(saved[1]).not.toHaveProperty('refreshToken');
    expect(saved[1]).not.toHaveProperty('sessionId');
    await expect(w.auth.switchToSavedAccount('u2')).rejects.toMatchObject({ message: 'Saved session requires password sign-in', code: 'REFRESH_EXPIRED' });
  });

  it('a locked entry needs the biometric check', async () => {
    let verified = false;
    const biometric: BiometricApi = {
      ...unsupportedBiometric,
      createCredential: async () => ({ ok: true, credentialId: 'cred-1' }),
      verifyCredential: async (id) => (verified && id === 'cred-1' ? { ok: true } : { ok: false, reason: 'cancelled' }),
    };
    const { server, w } = await twoAccounts({ biometric });
    await expect(w.store.setAccountBiometricLock('u2', true)).resolves.toEqual({ ok: true, enabled: true });
    expect(w.store.getSavedAccounts().find((e) => e.userId === 'u2')).toMatchObject({ biometricEnabled: true, biometricCredentialId: 'cred-1' });

    await expect(w.auth.switchToSavedAccount('u2')).rejects.toMatchObject({ message: 'Biometric verification cancelled', code: 'BIOMETRIC_CANCELLED' });
    expect(server.callsTo(REFRESH)).toHaveLength(0);

    verified = true;
    server.on(REFRESH, () => ({ body: { token: accessToken('u2') } }));
    server.on(ME, () => ({ body: { user: userRecord('u2') } }));
    await expect(w.auth.switchToSavedAccount('u2')).resolves.toMatchObject({ success: true });
  });

  it('a slow current-user answer of the account left is dropped', async () => {
    const { server, w } = await twoAccounts();
    let release!: () => void;
    const held = new Promise<void>((resolve) => (release = resolve));
    server.on(ME, [
      async () => {
        await held;
        return json(200, { user: userRecord('u1', { fullName: 'Late u1' }) });
      },
      () => ({ body: { user: userRecord('u2') } }),
    ]);
    server.on(REFRESH, () => ({ body: { token: accessToken('u2'), refreshToken: 'r-u2-2' } }));

    const late = w.auth.fetchCurrentUser();
    await settle();
    await w.auth.switchToSavedAccount('u2');
    release();

    const answer = await late;
    expect(answer?.id).toBe('u2');
    expect(w.store.getStoredUser()).toMatchObject({ id: 'u2' });
    expect(w.store.getSavedAccounts().find((e) => e.userId === 'u1')?.fullName).toBe('User u1');
  });
});

describe('current user', () => {
  async function signedIn() {
    const server = fakeServer();
    server.on(LOGIN, () => ({ body: signInAnswer('u1') }));
    server.on(LOGOUT, () => ({ body: {} }));
    const w = openWindow({ server });
    await w.auth.loginUser('u1@example.jp', 'pw');
    return { server, w };
  }

  it.each([
    ['stores a fresh record', { body: { user: userRecord('u1', { fullName: 'Fresh' }) } }, 'Fresh', true],
    ['accepts the body itself as the user', { body: userRecord('u1', { fullName: 'Bare' }) }, 'Bare', true],
    ['keeps the cache on a 500', { status: 500, body: {} }, 'User u1', true],
    ['keeps the cache on a record of the wrong shape', { body: { user: ['u1'] } }, 'User u1', true],
    ['keeps the cache on an unparsable body', { raw: 'nope' }, 'User u1', true],
    ['signs out on 403', { status: 403, body: {} }, null, false],
  ])('%s', async (_case, answer, name, signedInAfter) => {
    const { server, w } = await signedIn();
    server.on(ME, () => answer);
    const user = await w.auth.fetchCurrentUser();
    expect(user?.fullName ?? null).toBe(name);
    expect(w.store.getStoredToken() !== null).toBe(signedInAfter);
  });

  it('without an access token asks nothing', async () => {
    const server = fakeServer();
    await expect(openWindow({ server }).auth.fetchCurrentUser()).resolves.toBeNull();
    expect(server.calls).toHaveLength(0);
  });

  it('answers the cached user when the network fails', async () => {
    const { server, w } = await signedIn();
    server.on(ME, () => Promise.reject(new TypeError('offline')));
    await expect(w.auth.fetchCurrentUser()).resolves.toMatchObject({ id: 'u1' });
    expect(w.logs.some((l) => l.startsWith('Fetch current user network error, using cached session:'))).toBe(true);
  });

  it('a profile update raises the server message, or "Profile save failed (status)"', async () => {
    const { server, w } = await signedIn();
    server.on('PATCH /api/auth/me', [() => ({ status: 422, body: { error: 'Bad phone' } }), () => ({ status: 500, raw: '' }), () => ({ body: { user: userRecord('u1', { fullName: 'Saved' }) } })]);
    await expect(w.auth.updateCurrentUser({ phone: 'x' })).rejects.toMatchObject({ message: 'Bad phone', status: 422 });
    await expect(w.auth.updateCurrentUser({ phone: 'x' })).rejects.toMatchObject({ message: 'Profile save failed (500)', status: 500 });
    await expect(w.auth.updateCurrentUser({ fullName: 'Saved' })).resolves.toMatchObject({ fullName: 'Saved' });
    expect(w.store.getStoredUser()?.fullName).toBe('Saved');
  });
});

describe('administrator view as the session sees it', () => {
  it('answers the view token, skips refresh, keeps the user in memory, and sign-out only ends the view', async () => {
    const server = fakeServer();
    server.on(LOGIN, () => ({ body: signInAnswer('own') }));
    const admin = fakeAdminView();
    const w = openWindow({ server, adminView: admin.view });
    await w.auth.loginUser('own@example.jp', 'pw');
    const before = new Map(w.localData);

    const viewToken = accessToken('viewed');
    (admin.view as { getAdminViewToken: () => string | null }).getAdminViewToken = () => viewToken;
    (admin.view as { isAdminViewActive: () => boolean }).isAdminViewActive = () => true;
    server.on(ME, (call) => ({ body: { user: userRecord('viewed', { seenWith: call.headers.authorization }) } }));

    expect(w.auth.getStoredToken()).toBe(viewToken);
    await expect(w.auth.refreshAccessToken()).resolves.toBeUndefined();
    await expect(w.auth.ensureFreshAccessToken()).resolves.toBe(true);
    const user = await w.auth.fetchCurrentUser();
    expect(user).toMatchObject({ id: 'viewed', seenWith: `Bearer ${viewToken}` });
    expect(admin.user()).toMatchObject({ id: 'viewed' });
    await w.auth.logoutUser();
    expect(admin.ended()).toBe(1);

    expect(new Map(w.localData)).toEqual(before);
    expect(server.callsTo(REFRESH)).toHaveLength(0);
    expect(server.callsTo(LOGOUT)).toHaveLength(0);
  });
});

describe('a tab whose administrator view is over', () => {
  it('reads and writes no session data, though the browser holds one', async () => {
    const server = fakeServer();
    server.on(LOGIN, () => ({ body: signInAnswer('own') }));
    let locked = false;
    const admin = fakeAdminView();
    const view = { ...admin.view, isSessionTabLocked: () => locked };
    const w = openWindow({ server, adminView: view });
    await w.auth.loginUser('own@example.jp', 'pw');
    const before = new Map(w.localData);
    const calls = server.calls.length;
    locked = true;

    expect(w.auth.getStoredToken()).toBeNull();
    expect(w.auth.getStoredUser()).toBeNull();
    expect(w.auth.getSavedAccounts()).toEqual([]);
    await expect(w.auth.fetchCurrentUser()).resolves.toBeNull();
    await expect(w.auth.refreshAccessToken()).resolves.toBeUndefined();
    await w.auth.logoutUser();
    w.auth.setStoredUser(userRecord('intruder'));

    expect(new Map(w.localData)).toEqual(before);
    expect(server.calls.length).toBe(calls);
  });
});

describe('credentials handed out by other calls', () => {
  it('a verification answer with new tokens and a user updates the session and its saved entry without changing the epoch', async () => {
    const server = fakeServer();
    server.on(LOGIN, () => ({ body: signInAnswer('u1') }));
    server.on('/api/auth/me/verification', () => ({ body: { token: 'a-new', refreshToken: 'r-new', sessionId: 's-new', user: userRecord('u1', { verification: { status: 'pending' } }) } }));
    const w = openWindow({ server });
    await w.auth.loginUser('u1@example.jp', 'pw');
    const epoch = w.store.getAuthSessionEpoch();

    const user = await w.auth.requestCompanyVerification({ corporateNumber: '1234567890123' });

    expect(user).toMatchObject({ id: 'u1', verification: { status: 'pending' } });
    expect(w.store.getStoredToken()).toBe('a-new');
    expect(w.store.getSavedAccounts()[0]).toMatchObject({ userId: 'u1', refreshToken: 'r-new', sessionId: 's-new' });
    expect(w.store.getAuthSessionEpoch()).toBe(epoch);
  });
});
