import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { vi } from 'vitest';
import { LEGACY_GUEST_SESSION_KEY } from '../authState';
import type { SessionUser } from '../contracts';
import { SESSION_EXPIRED_NOTICE_KEY } from '../sessionExpiredNotice';
import { authFixture, deferred, flush, savedAccount } from './fakes';

beforeEach(() => {
  vi.useFakeTimers({ toFake: ['setTimeout', 'clearTimeout', 'setInterval', 'clearInterval', 'Date'] });
});
afterEach(() => {
  vi.useRealTimers();
});

const signedOut = { user: null, userRole: null, isAuthenticated: false };
const appState = (isActive: boolean) => new CustomEvent('tenvo:app-state', { detail: { isActive } });

describe('initial authentication state', () => {
  const sato = { id: 'u1', role: 'company', fullName: 'Sato' };
  it.each([
    ['a stored user with tokens', {}, {}, sato, 'company', 1],
    ['a stored user kept by its refresh token alone', { token: null }, {}, sato, 'company', 1],
    ['a stored user without any token', { token: null, refresh: null }, {}, null, null, 1],
    ['a visitor record, which is never signed in', { user: { id: 'g', role: 'guest' } }, {}, null, null, 1],
    ['a user without a role, taken as a driver', { user: { id: 'u1' } }, {}, { id: 'u1' }, 'driver', 1],
    ['a locked tab over a normal session', {}, { locked: true }, null, null, 0],
    ['an administrator view, which hides the saved list', {}, { active: true, remainingMs: 60_000 }, sato, 'company', 0],
  ])('%s', (_name, session, view, user, role, savedCount) => {
    const f = authFixture({ session, view, local: { [LEGACY_GUEST_SESSION_KEY]: '1' } });
    const state = f.controller.getState();
    expect(state).toMatchObject({ user, userRole: role, isAuthenticated: user !== null, isLoading: true });
    expect(state.savedAccounts).toHaveLength(savedCount);
  });

  it('removes the legacy visitor key, but a locked tab writes nothing', () => {
    expect(authFixture({ local: { [LEGACY_GUEST_SESSION_KEY]: '1' } }).local.has(LEGACY_GUEST_SESSION_KEY)).toBe(false);
    expect(authFixture({ view: { locked: true }, local: { [LEGACY_GUEST_SESSION_KEY]: '1' } }).local.has(LEGACY_GUEST_SESSION_KEY)).toBe(true);
  });
});

describe('refreshUser', () => {
  it('adopts the user the server confirms, with role driver by default, and stops loading', async () => {
    const f = authFixture();
    f.service.fetchCurrentUser.mockResolvedValueOnce({ id: 'u1', fullName: 'Sato Taro' });
    expect(await f.controller.refreshUser()).toEqual({ id: 'u1', fullName: 'Sato Taro' });
    expect(f.controller.getState()).toMatchObject({ user: { fullName: 'Sato Taro' }, userRole: 'driver', isAuthenticated: true, isLoading: false });
    expect(f.service.ensureNativeTokensHydrated).toHaveBeenCalled();
  });

  it('signs out, keeping drafts, when keeping the session fresh answers false', async () => {
    const f = authFixture();
    f.service.ensureFreshAccessToken.mockResolvedValueOnce(false);
    expect(await f.controller.refreshUser()).toBeNull();
    expect(f.service.logoutUser).toHaveBeenCalledWith({ clearUserDrafts: false });
    expect(f.service.fetchCurrentUser).not.toHaveBeenCalled();
    expect(f.controller.getState()).toMatchObject({ ...signedOut, isLoading: false });
  });

  it('keeps the cached user when the server gives nothing but a token remains', async () => {
    const f = authFixture();
    f.service.fetchCurrentUser.mockResolvedValueOnce(null);
    await f.controller.refreshUser();
    expect(f.controller.getState()).toMatchObject({ user: { id: 'u1' }, isAuthenticated: true, isLoading: false });
  });

  it('a network failure on the check is no verdict: the session stays', async () => {
    const f = authFixture();
    f.service.ensureFreshAccessToken.mockRejectedValueOnce(new TypeError('Failed to fetch'));
    f.service.fetchCurrentUser.mockRejectedValueOnce(new TypeError('Failed to fetch'));
    await f.controller.refreshUser();
    expect(f.service.logoutUser).not.toHaveBeenCalled();
    expect(f.controller.getState()).toMatchObject({ user: { id: 'u1' }, isAuthenticated: true });
  });

  it.each([
    ['without any token', { session: { token: null, refresh: null } }],
    ['in a locked tab, even over a live session', { view: { locked: true } }],
  ])('is signed out %s, asking the server nothing', async (_name, options) => {
    const f = authFixture(options);
    expect(await f.controller.refreshUser()).toBeNull();
    expect(f.service.ensureFreshAccessToken).not.toHaveBeenCalled();
    expect(f.service.fetchCurrentUser).not.toHaveBeenCalled();
    expect(f.service.logoutUser).not.toHaveBeenCalled();
    expect(f.controller.getState()).toMatchObject({ ...signedOut, isLoading: false, savedAccounts: 'view' in options ? [] : [savedAccount('u1')] });
  });

  it('is signed out when the service ends the session while checking the user', async () => {
    const f = authFixture();
    f.service.fetchCurrentUser.mockImplementationOnce(async () => {
      await f.service.logoutUser();
      return null;
    });
    expect(await f.controller.refreshUser()).toBeNull();
    expect(f.controller.getState()).toMatchObject({ ...signedOut, isLoading: false });
  });

  it('drops an answer that arrives after the identity changed', async () => {
    const f = authFixture();
    const late = deferred<SessionUser | null>();
    f.service.fetchCurrentUser.mockReturnValueOnce(late.promise);
    const pending = f.controller.refreshUser();
    await flush();
    await f.controller.switchAccount('u9');
    late.resolve({ id: 'u1', fullName: 'Sato' });
    await pending;
    expect(f.controller.getState().user).toEqual({ id: 'u9', role: 'agency' });
  });

  it('drops an answer that arrives after another window signed out', async () => {
    const f = authFixture();
    f.controller.start();
    await flush();
    const late = deferred<SessionUser | null>();
    f.service.fetchCurrentUser.mockReturnValueOnce(late.promise);
    const pending = f.controller.refreshUser();
    await flush();
    f.broadcast({ type: 'SIGNED_OUT', ts: 1 });
    late.resolve({ id: 'u1' });
    await pending;
    expect(f.controller.getState()).toMatchObject(signedOut);
  });
});

describe('revalidation', () => {
  async function started(visible = true) {
    const f = authFixture();
    f.setVisible(visible);
    f.controller.start();
    await flush();
    f.service.ensureFreshAccessToken.mockClear();
    return f;
  }

  it.each([
    ['every 60 seconds while visible', true, (f: Awaited<ReturnType<typeof started>>) => vi.advanceTimersByTime(60_000)],
    ['when the page becomes visible', false, (f: Awaited<ReturnType<typeof started>>) => f.setVisible(true)],
    ['when the network comes back', true, (f: Awaited<ReturnType<typeof started>>) => f.events.dispatchEvent(new Event('online'))],
    ['when the app becomes active', true, (f: Awaited<ReturnType<typeof started>>) => f.events.dispatchEvent(appState(true))],
  ])('checks the session %s, and signs out on a false answer', async (_name, visible, trigger) => {
    const f = await started(visible);
    f.service.ensureFreshAccessToken.mockResolvedValueOnce(false);
    trigger(f);
    await flush();
    expect(f.service.ensureFreshAccessToken).toHaveBeenCalledTimes(1);
    expect(f.service.logoutUser).toHaveBeenCalledWith({ clearUserDrafts: false });
    expect(f.controller.getState()).toMatchObject(signedOut);
  });

  it.each([
    ['a minute passes while hidden', false, (f: Awaited<ReturnType<typeof started>>) => vi.advanceTimersByTime(60_000)],
    ['the app becomes inactive', true, (f: Awaited<ReturnType<typeof started>>) => f.events.dispatchEvent(appState(false))],
    ['the page is hidden', true, (f: Awaited<ReturnType<typeof started>>) => f.setVisible(false)],
  ])('does not check when %s', async (_name, visible, trigger) => {
    const f = await started(visible);
    trigger(f);
    await flush();
    expect(f.service.ensureFreshAccessToken).not.toHaveBeenCalled();
  });

  it('keeps the session when the check answers true or the identity changed meanwhile', async () => {
    const f = await started();
    f.events.dispatchEvent(new Event('online'));
    await flush();
    const late = deferred<boolean>();
    f.service.ensureFreshAccessToken.mockReturnValueOnce(late.promise);
    f.events.dispatchEvent(new Event('online'));
    await f.controller.login('new@example.com', 'pw');
    late.resolve(false);
    await flush();
    expect(f.service.logoutUser).not.toHaveBeenCalled();
    expect(f.controller.getState()).toMatchObject({ user: { id: 'u2' }, isAuthenticated: true });
  });

  it('stops checking once stopped', async () => {
    const f = authFixture();
    const stop = f.controller.start();
    await flush();
    stop();
    f.service.ensureFreshAccessToken.mockClear();
    vi.advanceTimersByTime(120_000);
    f.events.dispatchEvent(new Event('online'));
    await flush();
    expect(f.service.ensureFreshAccessToken).not.toHaveBeenCalled();
  });
});

describe('session end signals', () => {
  it('on the session-expired event empties the state, removes the visitor key and owes the notice until the next sign-in', async () => {
    const f = authFixture();
    f.controller.start();
    await flush();
    f.local.set(LEGACY_GUEST_SESSION_KEY, '1');
    f.events.dispatchEvent(new CustomEvent('tenvo:session-expired'));
    expect(f.controller.getState()).toMatchObject({ ...signedOut, isLoading: false });
    expect(f.local.has(LEGACY_GUEST_SESSION_KEY)).toBe(false);
    expect(f.session.get(SESSION_EXPIRED_NOTICE_KEY)).toBe('1');

    await f.controller.login('sato@example.com', 'pw');
    expect(f.session.has(SESSION_EXPIRED_NOTICE_KEY)).toBe(false);
  });

  it.each(['SIGNED_OUT', 'LOGOUT'] as const)('empties the state when another window sends %s', async (type) => {
    const f = authFixture();
    f.controller.start();
    await flush();
    f.broadcast({ type, ts: 1 });
    expect(f.controller.getState()).toMatchObject(signedOut);
  });

  it('follows another window that switched user, and ignores its plain token refreshes', async () => {
    const f = authFixture();
    f.controller.start();
    await flush();
    f.broadcast({ type: 'TOKENS_UPDATED', ts: 1, userId: 'u1', isUserSwitch: false });
    expect(f.controller.getState().user).toMatchObject({ id: 'u1' });
    const fetches = f.service.fetchCurrentUser.mock.calls.length;

    f.s.user = { id: 'u5', role: 'agency' };
    f.broadcast({ type: 'TOKENS_UPDATED', ts: 2, userId: 'u5', isUserSwitch: true });
    expect(f.controller.getState()).toMatchObject({ user: { id: 'u5' }, userRole: 'agency' });
    await flush();
    expect(f.service.fetchCurrentUser.mock.calls.length).toBe(fetches + 1);
  });

  it.each([
    ['a short view', 1_000],
    ['a view longer than a timer can wait', 30 * 86_400_000],
  ])('empties the state 25 ms after %s runs out', async (_name, remainingMs) => {
    const f = authFixture({ view: { active: true, remainingMs } });
    f.controller.start();
    await flush();
    vi.advanceTimersByTime(remainingMs + 24);
    expect(f.controller.getState().isAuthenticated).toBe(true);
    vi.advanceTimersByTime(1);
    expect(f.controller.getState()).toMatchObject(signedOut);
  });
});

describe('operations', () => {
  it('sign-in shows loading, adopts the returned user and role, and re-reads the saved list', async () => {
    const f = authFixture({ session: { token: null, refresh: null, user: null } });
    const pending = f.controller.login('new@example.com', 'pw', 'company', 'driving_school');
    expect(f.controller.getState().isLoading).toBe(true);
    f.s.saved = [savedAccount('u2'), savedAccount('u1')];
    await pending;
    expect(f.service.loginUser).toHaveBeenCalledWith('new@example.com', 'pw', 'company', 'driving_school');
    expect(f.controller.getState()).toMatchObject({ user: { id: 'u2' }, userRole: 'company', isAuthenticated: true, isLoading: false });
    expect(f.controller.getState().savedAccounts).toHaveLength(2);
  });

  it('a failed sign-in stops loading, keeps the notice and passes the error on', async () => {
    const f = authFixture({ session: { token: null, refresh: null, user: null }, sessionStorage: { [SESSION_EXPIRED_NOTICE_KEY]: '1' } });
    f.service.loginUser.mockRejectedValueOnce(Object.assign(new Error('Selected role does not match account role'), { code: 'ROLE_MISMATCH' }));
    await expect(f.controller.login('a@b.c', 'pw', 'driver')).rejects.toMatchObject({ code: 'ROLE_MISMATCH' });
    expect(f.controller.getState()).toMatchObject({ ...signedOut, isLoading: false });
    expect(f.session.get(SESSION_EXPIRED_NOTICE_KEY)).toBe('1');
  });

  it.each([
    ['register', (f: ReturnType<typeof authFixture>) => f.controller.register({ email: 'n@e.w', role: 'agency' }), { id: 'u3' }, 'agency'],
    ['switchAccount', (f: ReturnType<typeof authFixture>) => f.controller.switchAccount('u7'), { id: 'u7' }, 'agency'],
  ])('%s adopts the returned user and clears the notice', async (_name, run, user, role) => {
    const f = authFixture({ sessionStorage: { [SESSION_EXPIRED_NOTICE_KEY]: '1' } });
    await run(f);
    expect(f.controller.getState()).toMatchObject({ user, userRole: role, isAuthenticated: true, isLoading: false });
    expect(f.session.has(SESSION_EXPIRED_NOTICE_KEY)).toBe(false);
  });

  it.each([
    ['logout clears drafts', (f: ReturnType<typeof authFixture>) => f.controller.logout(), 'logoutUser', [{ keepSavedAccount: false, clearUserDrafts: true }]],
    ['logout keeping the account keeps drafts', (f: ReturnType<typeof authFixture>) => f.controller.logout({ keepSavedAccount: true }), 'logoutUser', [{ keepSavedAccount: true, clearUserDrafts: false }]],
    ['logoutKeepSaved', (f: ReturnType<typeof authFixture>) => f.controller.logoutKeepSaved(), 'signOutKeepSaved', []],
  ] as const)('%s and empties the state', async (_name, run, method, args) => {
    const f = authFixture();
    await run(f);
    expect(f.service[method]).toHaveBeenCalledWith(...args);
    expect(f.controller.getState()).toMatchObject(signedOut);
  });

  it('forgetSavedAccount revokes the entry and shows the shorter list', async () => {
    const f = authFixture({ session: { saved: [savedAccount('u1'), savedAccount('u4')] } });
    await f.controller.forgetSavedAccount('u4');
    expect(f.service.revokeAndForgetSavedAccount).toHaveBeenCalledWith('u4');
    expect(f.controller.getState().savedAccounts.map((a) => a.userId)).toEqual(['u1']);
  });

  it('updateProfile adopts the saved user, unless the session ended meanwhile', async () => {
    const f = authFixture();
    await f.controller.updateProfile({ fullName: 'Sato Hanako' });
    expect(f.controller.getState().user).toMatchObject({ id: 'u1', fullName: 'Sato Hanako' });

    const late = deferred<SessionUser | null>();
    f.service.updateCurrentUser.mockReturnValueOnce(late.promise);
    const pending = f.controller.updateProfile({ fullName: 'Late' });
    await f.controller.logout();
    late.resolve({ id: 'u1', fullName: 'Late' });
    await pending;
    expect(f.controller.getState()).toMatchObject(signedOut);
  });

  it('setUserRole changes only the role', () => {
    const f = authFixture({ session: { token: null, refresh: null, user: null } });
    f.controller.setUserRole('guest');
    expect(f.controller.getState()).toMatchObject({ user: null, userRole: 'guest', isAuthenticated: false });
  });
});
