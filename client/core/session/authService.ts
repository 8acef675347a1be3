// Sign-in, registration, refresh, current user, sign-out and account switching over the token
// store. Every step after an await compares the session epoch and the user id with their values
// before it, and drops its result when either changed: a late answer never lands in another
// account's session. Reading answers (authAnswers.ts), the rules of a change of session
// (sessionChange.ts), the cross-window refresh lock (refreshCoordination.ts) and the clean-up of
// an account's local state (accountCleanup.ts) live beside it.
import { checkEmailExists as checkAddress } from '../account/emailCodes';
import { requestWithin } from '../api/requestWithin';
import { clearLegacyLockout } from '../account/legacyLockout';
import { ApiError } from '../api/apiError';
import { API_ENDPOINTS } from '../api/endpoints';
import type { RequestOptions } from '../api/pipeline';
import type { DeviceMetadata } from '../env/deviceIdentity';
import { draftKey } from '../storage/draftKeys';
import { sanitizeProfileDraft } from '../storage/profileDraft';
import { readJson, type SafeStorage } from '../storage/safeStorage';
import type { Host } from '../store/host';
import { createAccountCleanup } from './accountCleanup';
import { restorePendingPosts, type AccountStateRegistry } from './accountState';
import { applyAuthResponse, type AuthResponseSink } from './applyAuthResponse';
import { readBody, roleMismatch, sessionOfAnswer, signInError } from './authAnswers';
import { AuthError, AuthTimeoutError } from './authErrors';
import type { AdminViewApi, AuthResult, AuthServiceApi, LogoutOptions, SavedAccount, ServerSession, SessionUser } from './contracts';
import { isPlaceholderToken, PROACTIVE_REFRESH_SKEW_MS } from './placeholderTokens';
import { createRefreshCoordination, type LockManagerLike } from './refreshCoordination';
import { matchesSavedAccount, savedAccountKey } from './savedAccounts';
import { isSignedInAccount, isUserSwitch, provisionalUser, signInTokenFields, type PreviousSession } from './sessionChange';
import { createSessionRefresh } from './sessionRefresh';
import type { SessionHooks } from './sessionHooks';
import { isTerminalAuthFailure } from './terminalFailure';
import type { TokenStore } from './tokenStore';
import { isRecord, text, userFromAnswer, userIdOf, type JsonRecord } from './userRecord';

export { FEED_FILTER_SESSION_KEYS } from './accountState';
export { roleMismatch, signInError } from './authAnswers';
export { ROTATED_MARKER_PREFIX, type LockManagerLike } from './refreshCoordination';
export { SESSION_EXPIRED_EVENT } from './sessionHooks';
export { TERMINAL_REFRESH_CODES, isTerminalAuthFailure } from './terminalFailure';

export const SIGN_IN_TIMEOUT_MS = 12_000;
export const REFRESH_TIMEOUT_MS = 8_000;
export const LOGIN_FAILED_MESSAGE = "Login muvaffaqiyatsiz bo'ldi";
export const REGISTER_FAILED_MESSAGE = "Ro'yxatdan o'tishda xatolik yuz berdi";

export interface AuthServiceDeps extends Pick<Host, 'setTimeout' | 'clearTimeout'> {
  readonly store: TokenStore;
  /** The request pipeline's authorised request. */
  readonly request: (url: string, options?: RequestOptions) => Promise<Response>;
  readonly apiBase: string;
  readonly deviceMetadata: () => DeviceMetadata;
  readonly adminView: AdminViewApi;
  /** Null where the platform has no named locks. */
  readonly locks: LockManagerLike | null;
  readonly local: SafeStorage;
  readonly session: SafeStorage;
  readonly registry: AccountStateRegistry;
  readonly dispatchWindowEvent: (name: string) => void;
  readonly deleteDatabase: (name: string) => void;
  /** Console line with the subsystem tag; never given a secret. */
  readonly log: (message: string, detail?: unknown) => void;
}

export type AuthService = ReturnType<typeof createAuthService>;

export function createAuthService(deps: AuthServiceDeps) {
  const { store, adminView, local } = deps;
  const url = (path: string) => `${deps.apiBase}${path}`;

  const ownSession = () => !adminView.isAdminViewActive() && !adminView.isSessionTabLocked();

  /** An authentication call with its own time limit; a late answer fails with `TimeoutError`. */
  const authCall = (path: string, body: JsonRecord, limitMs: number, headers: Record<string, string> = {}): Promise<Response> =>
    requestWithin(deps, url(path), { method: 'POST', body: JSON.stringify(body), headers }, limitMs, () => new AuthTimeoutError(limitMs));

  /** Ends a server session without waiting for the answer. Placeholders never leave the client. */
  function sendSignOut(refreshToken: string | null, accessToken: string | null): void {
    if (!refreshToken && !accessToken) return;
    if (refreshToken && isPlaceholderToken(refreshToken)) return;
    const headers: Record<string, string> = {};
    if (accessToken && !isPlaceholderToken(accessToken)) headers.Authorization = `Bearer ${accessToken}`;
    authCall(API_ENDPOINTS.LOGOUT, refreshToken ? { refreshToken } : {}, SIGN_IN_TIMEOUT_MS, headers).then(
      (response) => void response.body?.cancel().catch(() => undefined),
      (error: unknown) => deps.log('[auth] sign-out call failed', error instanceof Error ? error.message : error),
    );
  }

  const coordination = createRefreshCoordination(deps.locks, deps);
  const { withRefreshLock, markRotated, rotatedElsewhere, untilVisible } = coordination;
  const { clearFeedFilterSessionState, purgeActiveAccountClientState, clearVisitorState } = createAccountCleanup({ ...deps, ownSession });

  function notePrevious(): PreviousSession {
    return {
      user: store.getStoredUser(),
      userId: store.currentUserId(),
      accessToken: store.getStoredToken(),
      refreshToken: store.getStoredRefreshTokenValue(),
      sessionId: store.getStoredSessionId(),
      refreshExpiresAt: store.getStoredRefreshExpiresAt(),
    };
  }

  /** Keeps the account being left in the quick-switch list with its live server session. */
  function keepInSavedList(previous: PreviousSession): void {
    if (!previous.user || !previous.refreshToken) return;
    store.upsertSavedAccount(previous.user, {
      refreshToken: previous.refreshToken,
      sessionId: previous.sessionId,
      refreshExpiresAt: previous.refreshExpiresAt,
      preserveLastUsedAt: true,
    });
  }

  async function signIn(path: string, payload: JsonRecord, defaultMessage: string, role?: string, companyType?: string): Promise<AuthResult> {
    await store.ensureNativeTokensHydrated();
    const previous = notePrevious();
    const response = await authCall(path, { ...payload, ...deps.deviceMetadata() }, SIGN_IN_TIMEOUT_MS);
    const { record: body } = await readBody(response);
    if (!response.ok) throw signInError(body, response.status, defaultMessage);

    const { accessToken: token, refreshToken, sessionId, refreshExpiresAt } = sessionOfAnswer(body);
    const user = userFromAnswer(body);
    // A success without a token or a user is no sign-in; whatever session it opened is ended.
    const refused = !token || !user ? new AuthError(defaultMessage, { status: response.status, code: 'INVALID_AUTH_RESPONSE' }) : roleMismatch(user, role, companyType);
    if (refused || !token || !user) {
      sendSignOut(refreshToken ?? null, token ?? null);
      throw refused;
    }

    const userId = userIdOf(user) ?? null;
    const switched = isUserSwitch(previous.userId, userId);
    if (switched) {
      keepInSavedList(previous);
      await purgeActiveAccountClientState(previous.userId, { keepSavedAccount: true, clearUserDrafts: false, accessToken: previous.accessToken });
    } else if (previous.userId === null) {
      clearVisitorState();
    }

    store.setStoredTokens(signInTokenFields({ accessToken: token, refreshToken, sessionId, refreshExpiresAt }, userId, switched));
    store.setStoredUser(user);
    store.upsertSavedAccount(user, { refreshToken, sessionId, refreshExpiresAt });
    store.clearPendingSignup();
    clearLegacyLockout(local, payload.email);
    if (userId) restorePendingPosts(local, userId);
    store.broadcastAuthSync({ type: 'TOKENS_UPDATED', token, refreshToken, sessionId, userId: userId ?? undefined, isUserSwitch: switched });
    await store.flushNativeSecrets();
    return { success: true, user, token, ...(refreshToken ? { refreshToken } : {}), ...(sessionId ? { sessionId } : {}) };
  }

  function loginUser(email: string, password: string, role?: string, companyType?: string): Promise<AuthResult> {
    const payload: JsonRecord = { email, password };
    if (role) payload.role = role;
    if (companyType) payload.companyType = companyType;
    return signIn(API_ENDPOINTS.LOGIN, payload, LOGIN_FAILED_MESSAGE, role, companyType);
  }

  function registerUser(record: Record<string, unknown>): Promise<AuthResult> {
    return signIn(API_ENDPOINTS.REGISTER, { ...record }, REGISTER_FAILED_MESSAGE);
  }

  // ---- refresh -----------------------------------------------------------------------------

  const { refreshAccessToken, ensureFreshAccessToken } = createSessionRefresh({
    store,
    adminView,
    coordination,
    refreshCall: (body) => authCall(API_ENDPOINTS.REFRESH_TOKEN, { ...body, ...deps.deviceMetadata() }, REFRESH_TIMEOUT_MS),
    log: deps.log,
  });

  // ---- current user ------------------------------------------------------------------------

  const anyToken = () => store.getStoredToken() !== null || store.getStoredRefreshTokenValue() !== null;

  /** Stores a user the server returned (memory only under an administrator's view). */
  function adoptUser(user: SessionUser): void {
    store.setStoredUser(user);
    if (ownSession()) store.upsertSavedAccount(user, { preserveLastUsedAt: true });
  }

  async function fetchCurrentUser(): Promise<SessionUser | null> {
    await store.ensureNativeTokensHydrated();
    const token = store.getStoredToken();
    if (!token) return null;
    const cached = store.getStoredUser();
    if (isPlaceholderToken(token)) return cached;
    const notedId = userIdOf(cached) ?? store.currentUserId();
    const epoch = store.getAuthSessionEpoch();
    const stale = () => store.getAuthSessionEpoch() !== epoch || (userIdOf(store.getStoredUser()) ?? store.currentUserId()) !== notedId;

    let response: Response;
    try {
      response = await deps.request(url(API_ENDPOINTS.ME), { method: 'GET' });
    } catch (error) {
      deps.log('Fetch current user network error, using cached session:', error instanceof Error ? error.message : error);
      return anyToken() ? store.getStoredUser() : null;
    }
    if (stale()) return anyToken() ? store.getStoredUser() : null;
    if (response.status === 401 && store.getStoredToken()) return store.getStoredUser();
    if (response.status === 403 || response.status === 401) {
      await logoutUser();
      return null;
    }
    if (!anyToken()) return null;
    if (!response.ok) return store.getStoredUser();

    const { record: body } = await readBody(response);
    if (!anyToken()) return null;
    if (stale()) return store.getStoredUser();
    const user = userFromAnswer(body);
    if (!user || (notedId && userIdOf(user) && userIdOf(user) !== notedId)) return store.getStoredUser();
    adoptUser(user);
    return user;
  }

  async function updateCurrentUser(changes: Record<string, unknown>): Promise<SessionUser | null> {
    const notedId = store.currentUserId();
    const epoch = store.getAuthSessionEpoch();
    const response = await deps.request(url(API_ENDPOINTS.ME), { method: 'PATCH', body: JSON.stringify(changes) });
    const { record: body } = await readBody(response);
    if (!response.ok) {
      throw new AuthError(text(body.error) ?? text(body.message) ?? `Profile save failed (${response.status})`, { status: response.status, ...(text(body.code) ? { code: text(body.code) as string } : {}) });
    }
    if (!anyToken() || store.currentUserId() !== notedId || store.getAuthSessionEpoch() !== epoch) return null;
    const user = userFromAnswer(isRecord(body.user) ? { user: body.user } : {});
    if (!user) return store.getStoredUser();
    adoptUser(user);
    return user;
  }

  // ---- sign-out and saved accounts ---------------------------------------------------------

  async function logoutUser(options: LogoutOptions = {}): Promise<void> {
    if (adminView.isAdminViewActive()) {
      adminView.endAdminView();
      return;
    }
    if (adminView.isSessionTabLocked()) return;
    await store.ensureNativeTokensHydrated();
    const user = store.getStoredUser();
    const userId = store.currentUserId();
    const accessToken = store.getStoredToken();
    const refreshToken = store.getStoredRefreshTokenValue();
    const keepSavedAccount = options.keepSavedAccount === true && refreshToken !== null;

    if (keepSavedAccount && user) {
      store.upsertSavedAccount(user, { refreshToken, sessionId: store.getStoredSessionId(), refreshExpiresAt: store.getStoredRefreshExpiresAt(), preserveLastUsedAt: true });
    } else {
      const key = userId ?? text(user?.email);
      if (key) store.removeSavedAccount(key);
    }
    if (!keepSavedAccount) sendSignOut(refreshToken, accessToken);

    await purgeActiveAccountClientState(userId, { keepSavedAccount, clearUserDrafts: options.clearUserDrafts === true, accessToken });
    store.clearStoredTokens();
    store.setStoredUser(null);
    store.setLastUserId(null);
    store.broadcastAuthSync({ type: 'SIGNED_OUT', keepSavedAccount });
    await store.flushNativeSecrets();
  }

  async function revokeAndForgetSavedAccount(idOrEmail: string): Promise<void> {
    await store.ensureNativeTokensHydrated();
    const entry = store.findSavedAccount(idOrEmail);
    if (!entry) return;
    if (entry.refreshToken) sendSignOut(entry.refreshToken, null);
    store.removeSavedAccount(idOrEmail);
    await store.flushNativeSecrets();
  }

  /** The user shown until the server answers: the entry and its locally kept profile draft. */
  const provisionalUserOf = (entry: SavedAccount): SessionUser => provisionalUser(entry, sanitizeProfileDraft(readJson(local, draftKey('profile', entry.userId))));

  const networkSwitchError = () => new AuthError('Network unavailable while switching account', { code: 'NETWORK_ERROR' });

  async function switchToSavedAccount(idOrEmail: string): Promise<AuthResult> {
    await store.ensureNativeTokensHydrated();
    const entry = store.findSavedAccount(idOrEmail);
    if (!entry) throw new AuthError('Saved account not found', { code: 'SAVED_ACCOUNT_NOT_FOUND' });
    if (!entry.refreshToken) throw new AuthError('Saved session requires password sign-in', { code: 'REFRESH_EXPIRED' });
    if (entry.biometricEnabled) {
      const unlocked = await store.verifyAccountBiometricUnlock(entry);
      if (!unlocked.ok) throw new AuthError('Biometric verification cancelled', { code: 'BIOMETRIC_CANCELLED' });
    }

    store.bumpAuthSessionEpoch();
    const previous = notePrevious();
    const entryKey = savedAccountKey(entry);
    const sameAccount = isSignedInAccount(previous, entryKey);

    const switched = await withRefreshLock(async () => {
      await store.reloadNativeSecrets();
      const live = notePrevious();
      if (!sameAccount) keepInSavedList(live);
      const fresh = store.getSavedAccounts().find((e) => matchesSavedAccount(e, idOrEmail)) ?? entry;
      // Another window may have rotated this session meanwhile: use the newest token.
      let refreshToken = (sameAccount ? live.refreshToken : null) ?? fresh.refreshToken ?? entry.refreshToken;
      if (!refreshToken) throw new AuthError('Saved session requires password sign-in', { code: 'REFRESH_EXPIRED' });
      if (await rotatedElsewhere(refreshToken)) {
        const stale = refreshToken;
        const latest = () => (sameAccount ? store.getStoredRefreshTokenValue() : store.findSavedAccount(idOrEmail)?.refreshToken);
        if (!(await untilVisible(() => (latest() ?? stale) !== stale))) throw networkSwitchError();
        refreshToken = latest() ?? stale;
      }

      let response: Response;
      try {
        response = await authCall(API_ENDPOINTS.REFRESH_TOKEN, { refreshToken, ...deps.deviceMetadata() }, SIGN_IN_TIMEOUT_MS);
      } catch {
        throw networkSwitchError();
      }
      const { record: body, parsed } = await readBody(response);
      if (!response.ok) {
        if (isTerminalAuthFailure(response.status, body.code)) {
          store.forgetSavedAccountSession(idOrEmail);
          await store.flushNativeSecrets();
          throw new AuthError(text(body.error) ?? 'Session expired, please enter password', { status: response.status, code: text(body.code) ?? 'REFRESH_EXPIRED' });
        }
        throw networkSwitchError();
      }
      const answer = sessionOfAnswer(body);
      const accessToken = answer.accessToken;
      if (!parsed || !accessToken) throw networkSwitchError();
      if (answer.refreshToken && answer.refreshToken !== refreshToken) await markRotated(refreshToken);

      if (sameAccount) clearFeedFilterSessionState();
      else await purgeActiveAccountClientState(live.userId, { keepSavedAccount: true, clearUserDrafts: false, accessToken: live.accessToken });

      const next = {
        refreshToken: answer.refreshToken ?? refreshToken,
        sessionId: answer.sessionId ?? fresh.sessionId ?? null,
        refreshExpiresAt: answer.refreshExpiresAt ?? fresh.refreshExpiresAt ?? null,
      };
      store.setStoredTokens({ accessToken, ...next, userId: fresh.userId || null });
      const provisional = provisionalUserOf(fresh);
      store.setStoredUser(provisional);
      store.upsertSavedAccount(provisional, next);
      await store.flushNativeSecrets();
      return { accessToken, provisional, next, userId: fresh.userId || null };
    });

    const user = (await fetchCurrentUser()) ?? switched.provisional;
    store.upsertSavedAccount(user, switched.next);
    if (switched.userId) restorePendingPosts(local, switched.userId);
    store.broadcastAuthSync({
      type: 'TOKENS_UPDATED',
      token: switched.accessToken,
      refreshToken: switched.next.refreshToken,
      sessionId: switched.next.sessionId ?? undefined,
      userId: switched.userId ?? undefined,
      isUserSwitch: !sameAccount,
    });
    await store.flushNativeSecrets();
    return { success: true, user, token: switched.accessToken };
  }

  // ---- sessions, e-mail check, verification ------------------------------------------------

  async function listActiveSessions(): Promise<ServerSession[]> {
    const response = await deps.request(url(API_ENDPOINTS.SESSIONS), { method: 'GET' });
    const { record: body } = await readBody(response);
    if (!response.ok) throw new ApiError(response.status, body);
    const list = Array.isArray(body.sessions) ? body.sessions : [];
    return list.filter((entry): entry is ServerSession => isRecord(entry) && (typeof entry.id === 'string' || typeof entry.id === 'number')).map((entry) => ({ ...entry, id: String(entry.id) }));
  }

  async function revokeActiveSession(id: string): Promise<boolean> {
    const response = await deps.request(url(`${API_ENDPOINTS.SESSIONS}/${encodeURIComponent(id)}`), { method: 'DELETE' });
    void response.body?.cancel().catch(() => undefined);
    return response.ok;
  }

  const checkEmailExists = (email: string): Promise<boolean> => checkAddress({ request: deps.request, apiBase: deps.apiBase, log: deps.log }, email);

  const responseSink: AuthResponseSink = {
    setStoredToken: (token) => store.setStoredToken(token),
    setStoredRefreshMeta: (meta) => store.setStoredRefreshMeta(meta),
    setStoredUser: (user) => {
      store.setStoredUser(user as SessionUser);
      if (!ownSession()) return;
      const refreshToken = store.getStoredRefreshTokenValue();
      const sessionId = store.getStoredSessionId();
      const refreshExpiresAt = store.getStoredRefreshExpiresAt();
      store.upsertSavedAccount(user as SessionUser, {
        ...(refreshToken ? { refreshToken } : {}),
        ...(sessionId ? { sessionId } : {}),
        ...(refreshExpiresAt ? { refreshExpiresAt } : {}),
        preserveLastUsedAt: true,
      });
    },
    broadcastTokensUpdated: () =>
      store.broadcastAuthSync({
        type: 'TOKENS_UPDATED',
        token: store.getStoredToken() ?? undefined,
        refreshToken: store.getStoredRefreshTokenValue() ?? undefined,
        sessionId: store.getStoredSessionId() ?? undefined,
        userId: store.currentUserId() ?? undefined,
        isUserSwitch: false,
      }),
  };

  async function requestCompanyVerification(request: Record<string, unknown>): Promise<SessionUser | null> {
    const notedId = store.currentUserId();
    const epoch = store.getAuthSessionEpoch();
    const response = await deps.request(url(`${API_ENDPOINTS.ME}/verification`), { method: 'POST', body: JSON.stringify(request) });
    const { record: body } = await readBody(response);
    if (!response.ok) {
      const code = text(body.code);
      throw new AuthError(text(body.error) ?? text(body.message) ?? `Request failed (${response.status})`, { status: response.status, ...(code ? { code } : {}) });
    }
    if (store.getAuthSessionEpoch() !== epoch || store.currentUserId() !== notedId) return null;
    applyAuthResponse(body, responseSink);
    return isRecord(body.user) ? store.getStoredUser() : null;
  }

  /** What the request pipeline calls. */
  const sessionHooks: SessionHooks = {
    getStoredToken: () => store.getStoredToken(),
    getStoredSessionId: () => store.getStoredSessionId(),
    isPlaceholderToken,
    isTokenExpiringSoon: (token, skewMs) => store.needsProactiveRefresh(token, skewMs),
    isTokenExpired: (token) => store.isTokenExpired(token),
    ensureFreshAccessToken: () => ensureFreshAccessToken(),
    refreshAccessToken,
    getSessionEpoch: () => store.getAuthSessionEpoch(),
    logoutUser: () => logoutUser(),
    isAdminViewActive: () => adminView.isAdminViewActive(),
  };

  const api: AuthServiceApi = {
    getStoredToken: () => store.getStoredToken(),
    getStoredUser: () => store.getStoredUser(),
    getSavedAccounts: () => store.getSavedAccounts(),
    loginUser,
    registerUser,
    fetchCurrentUser,
    updateCurrentUser,
    ensureFreshAccessToken,
    refreshAccessToken,
    logoutUser,
    signOutKeepSaved: () => logoutUser({ keepSavedAccount: true }),
    switchToSavedAccount,
    revokeAndForgetSavedAccount,
    listActiveSessions,
    revokeActiveSession,
    ensureNativeTokensHydrated: () => store.ensureNativeTokensHydrated(),
    subscribeAuthSync: (listener) => store.subscribeAuthSync(listener),
    getAuthSessionEpoch: () => store.getAuthSessionEpoch(),
  };

  return {
    ...api,
    getMe: fetchCurrentUser,
    setStoredToken: (token: string | null) => store.setStoredToken(token),
    getStoredRefreshToken: () => store.getStoredRefreshTokenValue(),
    setStoredRefreshToken: (token: string | null) => store.setStoredRefreshMeta({ refreshToken: token }),
    setStoredUser: (user: SessionUser | null) => store.setStoredUser(user),
    isTokenExpiringSoon: (token: string | null | undefined, skewMs = PROACTIVE_REFRESH_SKEW_MS) => store.needsProactiveRefresh(token, skewMs),
    isDevPreviewSession: () => store.isDevPreviewSession(),
    purgeActiveAccountClientState,
    clearFeedFilterSessionState,
    checkEmailExists,
    requestCompanyVerification,
    responseSink,
    sessionHooks,
    store,
  };
}
