import { describe, expect, it } from 'vitest';
import { STORAGE_KEYS } from '../../storage/storageKeys';
import type { AuthSyncMessage } from '../contracts';
import { accessToken, broadcastBus, fakeServer, openWindow, settle, signInAnswer, userRecord } from './world';

const LOGIN = '/api/auth/login';
const LOGOUT = '/api/auth/logout';

describe('sign-in', () => {
  it('stores the session, saves the account, clears the pending signup and tells the other windows', async () => {
    const server = fakeServer();
    server.on(LOGIN, () => ({ body: signInAnswer('u1', {}, { password: 'never-stored' }) }));
    const bus = broadcastBus();
    const w = openWindow({ server, bus });
    const other = openWindow({ server, bus, local: w.localStore });
    const heard: AuthSyncMessage[] = [];
    other.store.subscribeAuthSync((m) => heard.push(m));
    w.store.savePendingSignup({ email: 'u1@example.jp' });
    const epoch = w.store.getAuthSessionEpoch();

    const result = await w.auth.loginUser('u1@example.jp', 'pw');

    expect(result).toMatchObject({ success: true, token: accessToken('u1'), refreshToken: 'r-u1-1', sessionId: 's-u1' });
    expect(w.store.getAuthSessionEpoch()).toBeGreaterThan(epoch);
    expect(w.localData.get(STORAGE_KEYS.REFRESH_TOKEN)).toBe('r-u1-1');
    expect(w.localData.get(STORAGE_KEYS.AUTH_USER)).not.toContain('never-stored');
    expect(w.store.getSavedAccounts()).toMatchObject([{ userId: 'u1', refreshToken: 'r-u1-1' }]);
    expect(w.localData.has(STORAGE_KEYS.PENDING_SIGNUP)).toBe(false);
    const body = server.callsTo(LOGIN)[0]!.body;
    expect(body).toMatchObject({ email: 'u1@example.jp', password: 'pw', deviceId: 'mdev_test', platform: 'linux', appVersion: '1.1.1' });
    await settle();
    expect(heard).toMatchObject([{ type: 'TOKENS_UPDATED', userId: 'u1', isUserSwitch: false, refreshToken: 'r-u1-1' }]);
    expect(typeof heard[0]!.ts).toBe('number');
  });

  it('removes the legacy lockout entries of the address that signed in, and only after success', async () => {
    const server = fakeServer();
    let refuse = true;
    server.on(LOGIN, () => (refuse ? { status: 401, body: { code: 'INVALID_CREDENTIALS' } } : { body: signInAnswer('u1') }));
    const w = openWindow({ server });
    const legacy = ['tenvo_v2_attempts_', 'tenvo_v2_lockout_', 'tenvo_v2_level_', 'tenvo_v2_otp_'];
    for (const prefix of legacy) {
      w.local.write(`${prefix}u1@example.jp`, '3');
      w.local.write(`${prefix}other@example.jp`, '3');
    }
    await expect(w.auth.loginUser(' U1@Example.jp ', 'wrong')).rejects.toThrow();
    expect(legacy.filter((prefix) => w.localData.has(`${prefix}u1@example.jp`))).toHaveLength(4);
    refuse = false;
    await w.auth.loginUser(' U1@Example.jp ', 'pw');
    expect(legacy.filter((prefix) => w.localData.has(`${prefix}u1@example.jp`))).toEqual([]);
    expect(legacy.filter((prefix) => w.localData.has(`${prefix}other@example.jp`))).toHaveLength(4);
  });

  it.each([
    ['message first', { message: 'Wrong password', error: 'x', code: 'BAD_CREDENTIALS' }, 401, { message: 'Wrong password', code: 'BAD_CREDENTIALS', status: 401 }],
    ['error next', { error: 'Account locked' }, 423, { message: 'Account locked', status: 423 }],
    ['the default', {}, 500, { message: "Login muvaffaqiyatsiz bo'ldi", status: 500 }],
    ['suspension details', { code: 'SUSPENDED', until: '2027-01-01', reason: 'spam' }, 403, { code: 'SUSPENDED', until: '2027-01-01', reason: 'spam' }],
    ['server role mismatch', { code: 'ROLE_MISMATCH', actualRole: 'company', actualCompanyType: 'driving_school' }, 403, { actualRole: 'company', actualCompanyType: 'driving_school' }],
  ])('raises the server failure: %s', async (_case, body, status, expected) => {
    const server = fakeServer();
    server.on(LOGIN, () => ({ status, body }));
    const w = openWindow({ server });
    await expect(w.auth.loginUser('a@b.jp', 'pw')).rejects.toMatchObject(expected);
    expect(w.store.getStoredToken()).toBeNull();
  });

  it('treats an unparsable failure body as empty', async () => {
    const server = fakeServer();
    server.on(LOGIN, () => ({ status: 502, raw: '<html>bad gateway' }));
    await expect(openWindow({ server }).auth.loginUser('a@b.jp', 'pw')).rejects.toMatchObject({ message: "Login muvaffaqiyatsiz bo'ldi", status: 502 });
  });

  it('raises TimeoutError / REQUEST_TIMEOUT when no answer comes within 12 s', async () => {
    const server = fakeServer();
    server.on(LOGIN, () => new Promise<Response>(() => undefined));
    const w = openWindow({ server });
    const attempt = w.auth.loginUser('a@b.jp', 'pw');
    await settle();
    expect(w.timers.pendingDelays()).toContain(12_000);
    // the pipeline's own 15 s limit is off for calls that bring their own signal
    expect(w.timers.pendingDelays()).not.toContain(15_000);
    w.timers.fire(12_000);
    await expect(attempt).rejects.toMatchObject({ name: 'TimeoutError', code: 'REQUEST_TIMEOUT', message: 'Auth request timed out after 12000ms' });
  });

  it('refuses a success answer without a token and ends the session it opened', async () => {
    const server = fakeServer();
    server.on(LOGIN, () => ({ body: { refreshToken: 'r-orphan', user: userRecord('u1') } }));
    server.on(LOGOUT, () => ({ body: {} }));
    const w = openWindow({ server });
    await expect(w.auth.loginUser('a@b.jp', 'pw')).rejects.toMatchObject({ message: "Login muvaffaqiyatsiz bo'ldi", code: 'INVALID_AUTH_RESPONSE' });
    await settle();
    expect(server.callsTo(LOGOUT).map((c) => c.body)).toEqual([{ refreshToken: 'r-orphan' }]);
    expect(w.store.getStoredToken()).toBeNull();
  });
});

describe('role checks after sign-in', () => {
  it.each([
    ['driver asked, company account', 'driver', undefined, { role: 'company' }, 'Selected role does not match account role', 'company'],
    ['company asked, agency account', 'company', 'logistics', { role: 'agency' }, 'Selected role does not match account role', 'agency'],
    ['school asked, logistics company', 'company', 'driving_school', { role: 'company', profileData: { companyType: 'logistics' } }, 'Selected company type does not match account company type', 'company'],
    ['logistics asked, school', 'company', 'logistics', { role: 'company', profileData: { companyType: 'driving_school' } }, 'Selected company type does not match account company type', 'company'],
    ['school asked, company without a type (logistics)', 'company', 'driving_school', { role: 'company' }, 'Selected company type does not match account company type', 'company'],
  ])('%s: refused, the new server session ended, nothing stored', async (_case, role, companyType, userExtra, message, actualRole) => {
    const server = fakeServer();
    const answer = signInAnswer('c1', {}, userExtra);
    server.on(LOGIN, () => ({ body: answer }));
    server.on(LOGOUT, () => ({ body: {} }));
    const w = openWindow({ server });

    await expect(w.auth.loginUser('c1@example.jp', 'pw', role, companyType)).rejects.toMatchObject({ message, status: 403, code: 'ROLE_MISMATCH', actualRole });
    await settle();
    const logout = server.callsTo(LOGOUT);
    expect(logout).toHaveLength(1);
    expect(logout[0]!.body).toEqual({ refreshToken: 'r-c1-1' });
    expect(logout[0]!.headers.authorization).toBe(`Bearer ${answer.token}`);
    expect([...w.localData.keys()].filter((k) => k !== STORAGE_KEYS.DEVICE_ID)).toEqual([]);
  });

  it.each([
    ['same role', 'driver', undefined, { role: 'driver' }],
    ['no role asked', undefined, undefined, { role: 'company' }],
    ['two non-school company types', 'company', 'auto_service', { role: 'company', profileData: { companyType: 'logistics' } }],
    ['a type asked with a driver role is not compared', 'driver', 'driving_school', { role: 'driver' }],
  ])('%s: accepted', async (_case, role, companyType, userExtra) => {
    const server = fakeServer();
    server.on(LOGIN, () => ({ body: signInAnswer('c1', {}, userExtra) }));
    const w = openWindow({ server });
    await expect(w.auth.loginUser('c1@example.jp', 'pw', role, companyType)).resolves.toMatchObject({ success: true });
    expect(server.callsTo(LOGOUT)).toHaveLength(0);
  });
});

describe('signing in as another user', () => {
  it('keeps the first user in the saved list with its refresh token and removes its local caches', async () => {
    const server = fakeServer();
    server.on(LOGIN, [() => ({ body: signInAnswer('u1') }), () => ({ body: signInAnswer('u2') })]);
    const w = openWindow({ server });
    await w.auth.loginUser('u1@example.jp', 'pw');
    w.localData.set('tenvo_shared_local_apps_v1', '[{"id":"a1"}]');
    w.localData.set('tenvo_pending_job_posts', '[{"id":"p1","updatedAt":5}]');
    w.localData.set('tenvo_draft:applications:u1', '[]');

    const result = await w.auth.loginUser('u2@example.jp', 'pw');

    expect(result.user.id).toBe('u2');
    expect(w.store.getSavedAccounts().map((e) => [e.userId, e.refreshToken])).toEqual([
      ['u2', 'r-u2-1'],
      ['u1', 'r-u1-1'],
    ]);
    expect(w.localData.has('tenvo_shared_local_apps_v1')).toBe(false);
    expect(w.localData.has('tenvo_draft:applications:u1')).toBe(true);
    // u1's unsent post waits for u1, and is not shown to u2
    expect(w.localData.has('tenvo_pending_job_posts')).toBe(false);
    expect(w.localData.get('tenvo_pending_job_posts:u1')).toBe('[{"id":"p1","updatedAt":5}]');
  });

  it('a first sign-in on the device removes the visitor drafts and the resume draft', async () => {
    const server = fakeServer();
    server.on(LOGIN, () => ({ body: signInAnswer('u1') }));
    const w = openWindow({ server });
    w.localData.set('tenvo_draft:profile:anon', '{}');
    w.localData.set('tenvo_draft:applications:guest', '[]');
    w.localData.set('tenvo_resume_draft', '{}');
    w.localData.set('tenvo_draft:profile:u9', '{}');
    await w.auth.loginUser('u1@example.jp', 'pw');
    expect([...w.localData.keys()].filter((k) => k.includes('draft'))).toEqual(['tenvo_draft:profile:u9']);
  });
});
