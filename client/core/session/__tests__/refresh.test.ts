import { describe, expect, it } from 'vitest';
import { STORAGE_KEYS } from '../../storage/storageKeys';
import { memoryStorage } from '../../storage/safeStorage';
import { accessToken, broadcastBus, fakeServer, json, lockManager, openWindow, realTimers, settle, signInAnswer, type Handler } from './world';

const REFRESH = '/api/auth/refresh';
const LOGIN = '/api/auth/login';

/** A window signed in as u1 with refresh token r-u1-1. */
async function signedIn(options: Partial<Parameters<typeof openWindow>[0]> = {}) {
  const server = options.server ?? fakeServer();
  server.on(LOGIN, () => ({ body: signInAnswer('u1') }));
  const w = openWindow({ ...options, server });
  await w.auth.loginUser('u1@example.jp', 'pw');
  return { server, w };
}

/** A handler that answers only when released. */
function gate(answer: () => Response) {
  let release!: () => void;
  const opened = new Promise<void>((resolve) => (release = resolve));
  const handler: Handler = async () => {
    await opened;
    return answer();
  };
  return { handler, release };
}

describe('refresh answers', () => {
  it.each([
    ['a new token', 200, { token: 'a2', refreshToken: 'r2', sessionId: 's2' }, true, 'r2'],
    ['a new token under accessToken, no new refresh token', 200, { accessToken: 'a2' }, true, 'r-u1-1'],
    ['503', 503, {}, undefined, 'r-u1-1'],
    ['429', 429, { code: 'REFRESH_REUSED' }, undefined, 'r-u1-1'],
    ['401 REFRESH_REUSED', 401, { code: 'REFRESH_REUSED' }, false, 'r-u1-1'],
    ['400 without code', 400, {}, false, 'r-u1-1'],
    ['409 with a terminal code in lower case', 409, { code: 'session_revoked' }, false, 'r-u1-1'],
    ['409 without code', 409, {}, undefined, 'r-u1-1'],
    ['200 without a token (garbage)', 200, { ok: true }, undefined, 'r-u1-1'],
    ['200 with an unparsable body (garbage)', 200, '<<not json', undefined, 'r-u1-1'],
    ['200 with a list', 200, ['a2'], undefined, 'r-u1-1'],
  ])('%s → %s', async (_case, status, body, expected, refreshAfter) => {
    const { server, w } = await signedIn();
    server.on(REFRESH, () => (typeof body === 'string' ? { status, raw: body } : { status, body }));
    const epoch = w.store.getAuthSessionEpoch();

    await expect(w.auth.refreshAccessToken()).resolves.toBe(expected);

    expect(w.store.getStoredRefreshTokenValue()).toBe(refreshAfter);
    expect(w.store.getAuthSessionEpoch()).toBe(epoch);
    expect(server.callsTo(REFRESH)[0]!.body).toMatchObject({ refreshToken: 'r-u1-1', deviceId: 'mdev_test' });
    if (expected === true) {
      expect(w.store.getStoredToken()).toBe('a2');
      expect(w.store.getSavedAccounts()[0]!.refreshToken).toBe(refreshAfter);
    } else {
      expect(w.store.getStoredToken()).toBe(accessToken('u1'));
    }
  });

  it('a network error keeps the session and is logged as transient', async () => {
    const { server, w } = await signedIn();
    server.on(REFRESH, () => Promise.reject(new TypeError('Failed to fetch')));
    await expect(w.auth.refreshAccessToken()).resolves.toBeUndefined();
    expect(w.logs.some((line) => line.startsWith('Refresh token transient network error:'))).toBe(true);
    expect(w.store.getStoredRefreshTokenValue()).toBe('r-u1-1');
  });

  it('without a refresh token answers false without a call', async () => {
    const server = fakeServer();
    const w = openWindow({ server });
    await expect(w.auth.refreshAccessToken()).resolves.toBe(false);
    expect(server.calls).toHaveLength(0);
  });
});

describe('refresh concurrency', () => {
  it('shares one flight within a window', async () => {
    const { server, w } = await signedIn();
    const slow = gate(() => json(200, { token: 'a2', refreshToken: 'r2' }));
    server.on(REFRESH, slow.handler);
    const all = Promise.all([w.auth.refreshAccessToken(), w.auth.refreshAccessToken(), w.auth.refreshAccessToken()]);
    await settle();
    slow.release();
    expect(await all).toEqual([true, true, true]);
    expect(server.callsTo(REFRESH)).toHaveLength(1);
  });

  it('drops the answer when the identity changed meanwhile (sign-out during the call)', async () => {
    const { server, w } = await signedIn();
    const slow = gate(() => json(200, { token: 'a2', refreshToken: 'r2' }));
    server.on(REFRESH, slow.handler);
    const pending = w.auth.refreshAccessToken();
    await settle();
    await w.auth.logoutUser();
    slow.release();
    await expect(pending).resolves.toBeUndefined();
    expect(w.store.getStoredToken()).toBeNull();
    expect(w.store.getStoredRefreshTokenValue()).toBeNull();
  });

  it('a window that waited for the lock adopts the rotation of the other one without a call', async () => {
    const server = fakeServer();
    const locks = lockManager();
    const bus = broadcastBus();
    const { w: a } = await signedIn({ server, locks, bus });
    const b = openWindow({ server, locks, bus, local: a.localStore });
    const slow = gate(() => json(200, { token: 'a2', refreshToken: 'r2' }));
    server.on(REFRESH, slow.handler);

    const first = a.auth.refreshAccessToken();
    await settle();
    const second = b.auth.refreshAccessToken();
    await settle();
    slow.release();

    expect(await Promise.all([first, second])).toEqual([true, true]);
    expect(server.callsTo(REFRESH)).toHaveLength(1);
    expect(b.store.getStoredToken()).toBe('a2');
    expect(b.store.getStoredRefreshTokenValue()).toBe('r2');
  });

  it('a window whose storage has not yet seen the other window\'s rotation waits for it instead of reusing the old token', async () => {
    const server = fakeServer();
    const locks = lockManager();
    const { w: a } = await signedIn({ server, locks });
    // B's copy of local storage lags behind A's, as window processes do.
    const lagging = memoryStorage(Object.fromEntries(a.localData));
    const b = openWindow({ server, locks, local: lagging, timers: realTimers() });
    server.on(REFRESH, (call) => (call.body?.refreshToken === 'r-u1-1' ? { body: { token: 'a2', refreshToken: 'r2' } } : { status: 401, body: { code: 'REFRESH_REUSED' } }));

    await expect(a.auth.refreshAccessToken()).resolves.toBe(true);
    const second = b.auth.refreshAccessToken();
    await new Promise((resolve) => setTimeout(resolve, 60));
    for (const [key, value] of a.localData) lagging.setItem(key, value);

    await expect(second).resolves.toBe(true);
    expect(server.callsTo(REFRESH)).toHaveLength(1);
    expect(b.store.getStoredToken()).toBe('a2');
  });

  it('runs without the lock when the lock cannot be taken', async () => {
    const { server, w } = await openLocked();
    server.on(REFRESH, () => ({ body: { token: 'a2' } }));
    await expect(w.auth.refreshAccessToken()).resolves.toBe(true);

    async function openLocked() {
      return signedIn({ locks: { request: () => Promise.reject(new DOMException('no locks here', 'SecurityError')) } });
    }
  });
});

describe('refresh through the request pipeline', () => {
  it('ten requests answered 401 cause one refresh, and all are resent with the new token', async () => {
    const { server, w } = await signedIn();
    const slow = gate(() => json(200, { token: 'a2', refreshToken: 'r2' }));
    server.on(REFRESH, slow.handler);
    server.on('/api/jobs', (call) => (call.headers.authorization === 'Bearer a2' ? { body: { jobs: [] } } : { status: 401, body: {} }));

    const requests = Array.from({ length: 10 }, () => w.api.get('https://api.test/api/jobs'));
    await settle();
    slow.release();
    const statuses = (await Promise.all(requests)).map((r) => r.status);

    expect(statuses).toEqual(Array(10).fill(200));
    expect(server.callsTo(REFRESH)).toHaveLength(1);
  });

  it('a terminal refresh signs out once and announces the expiry once; a 503 keeps the session', async () => {
    const { server, w } = await signedIn();
    server.on('/api/jobs', () => ({ status: 401, body: {} }));
    server.on(REFRESH, [() => ({ status: 503 }), () => ({ status: 401, body: { code: 'REFRESH_REUSED' } })]);

    expect((await w.api.get('https://api.test/api/jobs')).status).toBe(401);
    expect(w.store.getStoredRefreshTokenValue()).toBe('r-u1-1');
    expect(w.events).not.toContain('session-expired');

    expect((await w.api.get('https://api.test/api/jobs')).status).toBe(401);
    await settle();
    expect(w.events.filter((e) => e === 'session-expired')).toHaveLength(1);
    expect(w.store.getStoredToken()).toBeNull();
    expect(w.localData.has(STORAGE_KEYS.AUTH_USER)).toBe(false);
  });
});

describe('keeping the access token fresh', () => {
  it.each([
    ['a token valid beyond the skew', accessToken('u1', 3600), 'r1', true, 0],
    ['the preview token', 'dev-preview-session', null, true, 0],
    ['no token and no refresh token', null, null, false, 0],
    ['an unreadable token and no refresh token', 'opaque', null, true, 0],
  ])('%s → %s', async (_case, token, refresh, expected, calls) => {
    const server = fakeServer();
    const w = openWindow({ server });
    w.store.setStoredTokens({ accessToken: token, refreshToken: refresh });
    await expect(w.auth.ensureFreshAccessToken()).resolves.toBe(expected);
    expect(server.callsTo(REFRESH)).toHaveLength(calls);
  });

  it.each([
    ['renewed', { body: { token: 'a2' } }, true],
    ['terminal', { status: 401, body: { code: 'REFRESH_EXPIRED' } }, false],
    ['not now (keeps the session)', { status: 503 }, true],
  ])('an expiring token is refreshed: %s', async (_case, answer, expected) => {
    const server = fakeServer();
    server.on(REFRESH, () => answer);
    const w = openWindow({ server });
    w.store.setStoredTokens({ accessToken: accessToken('u1', 60), refreshToken: 'r1' });
    await expect(w.auth.ensureFreshAccessToken()).resolves.toBe(expected);
    expect(server.callsTo(REFRESH)).toHaveLength(1);
  });
});
