// Sign-in, registration, refresh, current user, sign-out and account switching over the token
// store. Every step after an await compares the session epoch and the user id with their values
// before it, and drops its result when either changed: a late answer never lands in another
// account's session.
import { checkEmailExists as checkAddress } from '../account/emailCodes';
import { requestWithin } from '../api/requestWithin';
import { clearLegacyLockout } from '../account/legacyLockout';
import { ApiError } from '../api/apiError';
import { API_ENDPOINTS } from '../api/endpoints';
import type { RequestOptions } from '../api/pipeline';
import type { DeviceMetadata } from '../env/deviceIdentity';
import { draftKey, removeAnonymousDrafts } from '../storage/draftKeys';
import { sanitizeProfileDraft } from '../storage/profileDraft';
import { readJson, type SafeStorage } from '../storage/safeStorage';
import { AUTH_REFRESH_LOCK, STORAGE_KEYS } from '../storage/storageKeys';
import { applyAuthResponse, type AuthResponseSink } from './applyAuthResponse';
import {
  FEED_FILTER_SESSION_KEYS,
  purgeAccountClientState,
  restorePendingPosts,
  type AccountStateRegistry,
} from './accountState';
import { AuthError, AuthTimeoutError } from './authErrors';
import type { AdminViewApi, AuthResult, AuthServiceApi, LogoutOptions, SavedAccount, ServerSession, SessionUser } from './contracts';
import { isPlaceholderToken, PREVIEW_TOKEN, PROACTIVE_REFRESH_SKEW_MS } from './placeholderTokens';
import { matchesSavedAccount, savedAccountKey } from './savedAccounts';
import type { SessionHooks } from './sessionHooks';
import { isTerminalAuthFailure } from './terminalFailure';
import type { TokenStore } from './tokenStore';
import { companyTypeOf, isRecord, text, userFromAnswer, userIdOf, type JsonRecord } from './userRecord';

export { FEED_FILTER_SESSION_KEYS } from './accountState';
export { SESSION_EXPIRED_EVENT } from './sessionHooks';
export { TERMINAL_REFRESH_CODES, isTerminalAuthFailure } from './terminalFailure';

export const SIGN_IN_TIMEOUT_MS = 12_000;
export const REFRESH_TIMEOUT_MS = 8_000;
export const LOGIN_FAILED_MESSAGE = "Login muvaffaqiyatsiz bo'ldi";
export const REGISTER_FAILED_MESSAGE = "Ro'yxatdan o'tishda xatolik yuz berdi";

/** The part of the Web Locks API the refresh uses. */
export interface LockManagerLike {
  /** Runs `callback` holding the exclusive lock `name`. */
  request<T>(name: string, callback: () => Promise<T>): Promise<T>;
  /** Holds the shared lock `name` until the answered release is called; resolves once granted. */
  hold?(name: string): Promise<() => void>;
  /** Names of the locks held now, by any window. */
  heldNames?(): Promise<string[]>;
}

/**
 * Marks a refresh token as rotated for every window. Local storage reaches other windows
 * asynchronously (in Chromium each window process keeps its own copy), so a window that takes
 * the refresh lock right after another one rotated may still read the old token; sending it
 * would count as reuse and end the session. The lock manager answers consistently: the
 * rotating window holds a lock named after the old token's fingerprint before it lets go of
 * the refresh lock.
 */
export const ROTATED_MARKER_PREFIX = `${AUTH_REFRESH_LOCK}:rotated:`;
const ROTATION_MARKERS_KEPT = 4;
const ROTATION_VISIBLE_POLL_MS = 20;
const ROTATION_VISIBLE_LIMIT_MS = 3_000;

async function fingerprint(token: string): Promise<string> {
  const subtle = globalThis.crypto?.subtle;
  if (subtle) {
    const digest = new Uint8Array(await subtle.digest('SHA-256', new TextEncoder().encode(token)));
    return [...digest.slice(0, 12)].map((b) => b.toString(16).padStart(2, '0')).join('');
  }
  let hash = 0x811c9dc5;
  for (let i = 0; i < token.length; i += 1) hash = Math.imul(hash ^ token.charCodeAt(i), 0x01000193) >>> 0;
  return hash.toString(16);
}

export interface AuthServiceDeps {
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
  readonly setTimeout: (callback: () => void, ms: number) => unknown;
  readonly clearTimeout: (handle: unknown) => void;
  readonly dispatchWindowEvent: (name: string) => void;
  readonly deleteDatabase: (name: string) => void;
  /** Console line with the subsystem tag; never given a secret. */
  readonly log: (message: string, detail?: unknown) => void;
}

interface Body {
  record: JsonRecord;
  /** False when the answer was not a JSON record. */
  parsed: boolean;
}

async function readBody(response: Response): Promise<Body> {
  try {
    const raw = await response.text();
    const value = raw ? (JSON.parse(raw) as unknown) : null;
    return isRecord(value) ? { record: value, parsed: true } : { record: {}, parsed: false };
  } catch {
    return { record: {}, parsed: false };
  }
}

/** The error a failed sign-in or registration raises, with what the server told. */
export function signInError(body: JsonRecord, status: number, defaultMessage: string): AuthError {
  const code = text(body.code);
  const upper = code?.toUpperCase();
  return new AuthError(text(body.message) ?? text(body.error) ?? defaultMessage, {
    status,
    ...(code ? { code } : {}),
    ...(upper === 'SUSPENDED' ? { until: body.until, reason: body.reason } : {}),
    ...(upper === 'ROLE_MISMATCH' ? { actualRole: text(body.actualRole), actualCompanyType: text(body.actualCompanyType) } : {}),
  });
}

/**
 * The role the person chose on the sign-in screen against the account: a different role, or a
 * school signing in as a plain company (and the other way round), is refused.
 */
export function roleMismatch(user: SessionUser, role: string | undefined, companyType: string | undefined): AuthError | null {
  const actualRole = text(user.role);
  const actualCompanyType = companyTypeOf(user);
  const fields = { status: 403, code: 'ROLE_MISMATCH', ...(actualRole ? { actualRole } : {}), ...(actualCompanyType ? { actualCompanyType } : {}) };
  if (role && actualRole !== role) return new AuthError('Selected role does not match account role', fields);
  if (role === 'company' && companyType && actualRole === 'company') {
    const actualType = actualCompanyType ?? 'logistics';
    if ((companyType === 'driving_school') !== (actualType === 'driving_school')) {
      return new AuthError('Selected company type does not match account company type', fields);
    }
  }
  return null;
}

const expiryOf = (value: unknown): string | number | undefined => (typeof value === 'string' && value) || (typeof value === 'number' && Number.isFinite(value)) ? (value as string | number) : undefined;

export type AuthService = ReturnType<typeof createAuthService>;

export function createAuthService(deps: AuthServiceDeps) {
  const { store, adminView, local, session } = deps;
  const url = (path: string) => `${deps.apiBase}${path}`;
  let refreshFlight: Promise<boolean | undefined> | null = null;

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

  const markers: (() => void)[] = [];

  async function markRotated(oldToken: string): Promise<void> {
    if (!deps.locks?.hold) return;
    try {
      markers.push(await deps.locks.hold(`${ROTATED_MARKER_PREFIX}${await fingerprint(oldToken)}`));
      while (markers.length > ROTATION_MARKERS_KEPT) markers.shift()?.();
    } catch {
      // without the marker, the other windows still see the rotation once storage catches up
    }
  }

  async function rotatedElsewhere(token: string): Promise<boolean> {
    if (!deps.locks?.heldNames) return false;
    try {
      const names = await deps.locks.heldNames();
      return names.includes(`${ROTATED_MARKER_PREFIX}${await fingerprint(token)}`);
    } catch {
      return false;
    }
  }

  /** Waits until this window's storage shows what `read` expects; false when it never does. */
  async function untilVisible(read: () => boolean): Promise<boolean> {
    for (let waited = 0; waited <= ROTATION_VISIBLE_LIMIT_MS; waited += ROTATION_VISIBLE_POLL_MS) {
      if (read()) return true;
      await new Promise<void>((resolve) => deps.setTimeout(resolve, ROTATION_VISIBLE_POLL_MS));
    }
    return read();
  }

  /** Runs `work` under the cross-window refresh lock where there is one. */
  async function withRefreshLock<T>(work: () => Promise<T>): Promise<T> {
    if (!deps.locks) return work();
    let started = false;
    try {
      return await deps.locks.request(AUTH_REFRESH_LOCK, () => {
        started = true;
        return work();
      });
    } catch (error) {
      if (started) throw error;
      return work();
    }
  }

  function clearFeedFilterSessionState(): void {
    for (const key of FEED_FILTER_SESSION_KEYS) session.remove(key);
  }

  async function purgeActiveAccountClientState(userId: string | null, options: LogoutOptions & { accessToken?: string | null } = {}): Promise<void> {
    if (!ownSession()) return;
    const pushToken = local.read(STORAGE_KEYS.DEVICE_PUSH_TOKEN);
    const bearer = options.accessToken;
    if (pushToken && bearer && !isPlaceholderToken(bearer) && !store.isTokenExpired(bearer)) {
      deps
        .request(url(`/api/devices/${encodeURIComponent(pushToken)}`), { method: 'DELETE', headers: { Authorization: `Bearer ${bearer}` } })
        .then(
          (response) => void response.body?.cancel().catch(() => undefined),
          (error: unknown) => deps.log('[auth] push registration removal failed', error instanceof Error ? error.message : error),
        );
    }
    await purgeAccountClientState(
      { local, session, registry: deps.registry, dispatchWindowEvent: deps.dispatchWindowEvent, deleteDatabase: deps.deleteDatabase, log: deps.log },
      userId,
      { keepSavedAccount: options.keepSavedAccount === true, clearUserDrafts: options.clearUserDrafts === true, savedAccountsExist: store.getSavedAccounts().length > 0 },
    );
  }

  /** Before a sign-in on a device where nobody was signed in: the visitor's traces go. */
  function clearVisitorState(): void {
    removeAnonymousDrafts(local);
    local.remove('tenvo_resume_draft');
    for (const entry of deps.registry.entries()) {
      try {
        entry.clearVisitorState?.();
      } catch (error) {
        deps.log(`[auth] visitor clean-up of ${entry.owner} failed`, error instanceof Error ? error.message : error);
      }
    }
  }

  interface Previous {
    user: SessionUser | null;
    userId: string | null;
    accessToken: string | null;
    refreshToken: string | null;
    sessionId: string | null;
    refreshExpiresAt: string | null;
  }

  function notePrevious(): Previous {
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
  function keepInSavedList(previous: Previous): void {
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

    const token = text(body.token) ?? text(body.accessToken);
    const refreshToken = text(body.refreshToken);
    const sessionId = text(body.sessionId);
    const refreshExpiresAt = expiryOf(body.refreshExpiresAt);
    const user = userFromAnswer(body);
    // A success without a token or a user is no sign-in; whatever session it opened is ended.
    const refused = !token || !user ? new AuthError(defaultMessage, { status: response.status, code: 'INVALID_AUTH_RESPONSE' }) : roleMismatch(user, role, companyType);
    if (refused || !token || !user) {
      sendSignOut(refreshToken ?? null, token ?? null);
      throw refused;
    }

    const userId = userIdOf(user) ?? null;
    const isUserSwitch = previous.userId !== null && (userId === null || userId !== previous.userId);
    if (isUserSwitch) {
      keepInSavedList(previous);
      await purgeActiveAccountClientState(previous.userId, { keepSavedAccount: true, clearUserDrafts: false, accessToken: previous.accessToken });
    } else if (previous.userId === null) {
      clearVisitorState();
    }

    const hasRefreshData = refreshToken !== undefined || sessionId !== undefined;
    store.setStoredTokens({
      accessToken: token,
      userId,
      // A new session's refresh data replaces the old; another user's never carries over.
      ...(hasRefreshData || isUserSwitch ? { refreshToken: refreshToken ?? null, sessionId: sessionId ?? null, refreshExpiresAt: refreshExpiresAt ?? null } : {}),
    });
    store.setStoredUser(user);
    store.upsertSavedAccount(user, { refreshToken, sessionId, refreshExpiresAt });
    store.clearPendingSignup();
    clearLegacyLockout(local, payload.email);
    if (userId) restorePendingPosts(local, userId);
    store.broadcastAuthSync({ type: 'TOKENS_UPDATED', token, refreshToken, sessionId, userId: userId ?? undefined, isUserSwitch });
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

  async function runRefresh(): Promise<boolean | undefined> {
    await store.ensureNativeTokensHydrated();
    const noted = store.getStoredRefreshTokenValue();
    if (!noted) return false;
    const userId = store.currentUserId();
    const epoch = store.getAuthSessionEpoch();
    const sameUser = () => store.currentUserId() === userId;
    const stale = () => store.getAuthSessionEpoch() !== epoch || !sameUser();

    return withRefreshLock(async () => {
      await store.reloadNativeSecrets();
      let current = store.getStoredRefreshTokenValue();
      if (current === noted && (await rotatedElsewhere(noted))) {
        // Rotated by another window whose write has not reached this one yet: never resend it.
        if (!(await untilVisible(() => store.getStoredRefreshTokenValue() !== noted))) return undefined;
        current = store.getStoredRefreshTokenValue();
      }
      if (!current) return false;
      if (!sameUser()) return undefined;
      if (current !== noted) {
        // Another window rotated while this one waited for the lock.
        store.setStoredTokens({ accessToken: store.getStoredToken(), refreshToken: current }, { preserveEpoch: true });
        return true;
      }
      if (store.getAuthSessionEpoch() !== epoch) return undefined;

      let response: Response;
      try {
        response = await authCall(API_ENDPOINTS.REFRESH_TOKEN, { refreshToken: current, ...deps.deviceMetadata() }, REFRESH_TIMEOUT_MS);
      } catch (error) {
        deps.log('Refresh token transient network error:', error instanceof Error ? error.message : error);
        return undefined;
      }
      if (stale()) return undefined;

      if (response.ok) {
        const { record: body, parsed } = await readBody(response);
        if (stale()) return undefined;
        const accessToken = text(body.token) ?? text(body.accessToken);
        // A garbled answer is the server's trouble, not a verdict on the session.
        if (!parsed || !accessToken) {
          deps.log('[auth] refresh answer without a token; keeping the session');
          return undefined;
        }
        const refreshToken = text(body.refreshToken) ?? current;
        if (refreshToken !== current) await markRotated(current);
        const sessionId = text(body.sessionId);
        const refreshExpiresAt = expiryOf(body.refreshExpiresAt);
        store.setStoredTokens({ accessToken, refreshToken, ...(sessionId ? { sessionId } : {}), ...(refreshExpiresAt !== undefined ? { refreshExpiresAt } : {}) }, { preserveEpoch: true });
        const user = store.getStoredUser();
        if (user) store.upsertSavedAccount(user, { refreshToken, ...(sessionId ? { sessionId } : {}), ...(refreshExpiresAt !== undefined ? { refreshExpiresAt } : {}), preserveLastUsedAt: true });
        store.broadcastAuthSync({ type: 'TOKENS_UPDATED', token: accessToken, refreshToken, sessionId, userId: userId ?? undefined, isUserSwitch: false });
        // The next window to take the lock reads the keyring: it must hold the new token.
        await store.flushNativeSecrets();
        return true;
      }

      const replaced = store.getStoredRefreshTokenValue();
      if (replaced && replaced !== current && store.getStoredToken() && sameUser()) return true;
      if (response.status === 429 || response.status >= 500) return undefined;
      const { record: body } = await readBody(response);
      if (stale()) return undefined;
      if (isTerminalAuthFailure(response.status, body.code) || response.status === 400) return false;
      return undefined;
    });
  }

  /** True: renewed; false: the session is over; undefined: not now. One flight per window. */
  function refreshAccessToken(): Promise<boolean | undefined> {
    if (!ownSession()) return Promise.resolve(undefined);
    if (refreshFlight) return refreshFlight;
    const flight = runRefresh()
      .catch((error: unknown) => {
        deps.log('[auth] refresh failed', error instanceof Error ? error.message : error);
        return undefined;
      })
      .finally(() => {
        if (refreshFlight === flight) refreshFlight = null;
      });
    refreshFlight = flight;
    return flight;
  }

  /** False only when the session is over; a refresh that cannot run now keeps it. */
  async function ensureFreshAccessToken(skewMs = PROACTIVE_REFRESH_SKEW_MS): Promise<boolean> {
    if (adminView.isAdminViewActive()) return true;
    await store.ensureNativeTokensHydrated();
    const token = store.getStoredToken();
    if (token === PREVIEW_TOKEN) return true;
    if (token && !store.isTokenExpired(token, skewMs)) return true;
    if (store.getStoredRefreshTokenValue()) return (await refreshAccessToken()) !== false;
    return token !== null;
  }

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
  function provisionalUser(entry: SavedAccount): SessionUser {
    const draft = sanitizeProfileDraft(readJson(local, draftKey('profile', entry.userId)));
    const user: SessionUser = { id: entry.userId, email: entry.email, fullName: entry.fullName, role: entry.role, profileData: { ...draft } };
    if (entry.companyName) user.companyName = entry.companyName;
    if (entry.avatar) user.avatar = entry.avatar;
    if (entry.companyType && user.profileData) user.profileData.companyType = entry.companyType;
    return user;
  }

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
    const sameAccount = previous.userId !== null && (previous.userId.toLowerCase() === entryKey || (text(previous.user?.email)?.toLowerCase() ?? '') === entryKey);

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
      const accessToken = text(body.token) ?? text(body.accessToken);
      if (!parsed || !accessToken) throw networkSwitchError();
      if (text(body.refreshToken) && text(body.refreshToken) !== refreshToken) await markRotated(refreshToken);

      if (sameAccount) clearFeedFilterSessionState();
      else await purgeActiveAccountClientState(live.userId, { keepSavedAccount: true, clearUserDrafts: false, accessToken: live.accessToken });

      const next = {
        refreshToken: text(body.refreshToken) ?? refreshToken,
        sessionId: text(body.sessionId) ?? fresh.sessionId ?? null,
        refreshExpiresAt: expiryOf(body.refreshExpiresAt) ?? fresh.refreshExpiresAt ?? null,
      };
      store.setStoredTokens({ accessToken, ...next, userId: fresh.userId || null });
      const provisional = provisionalUser(fresh);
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
