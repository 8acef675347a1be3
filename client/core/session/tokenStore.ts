// Where the session lives on this device: tokens, the current user, the saved accounts, the
// cross-window channel and the counters that let asynchronous steps notice a changed identity.
// No network here. Refresh tokens go to the desktop keyring (or the mobile secure store) when
// one is injected and works, else to local storage.
import type { SafeStorage } from '../storage/safeStorage';
import { AUTH_SYNC_CHANNEL, STORAGE_KEYS } from '../storage/storageKeys';
import type { AdminViewApi, AuthSyncMessage, BiometricApi, BiometricReason, NativeSecretStore, SavedAccount, SessionUser } from './contracts';
import { decodeJwtExpMs } from './jwt';
import { clearPendingSignup, loadPendingSignup, savePendingSignup, type PendingSignup } from './pendingSignup';
import { isSessionTokenExpired, needsProactiveRefresh, PREVIEW_TOKEN } from './placeholderTokens';
import { matchesSavedAccount, parseSavedAccounts, savedAccountKey, upsertSavedAccountList, type SavedAccountOptions } from './savedAccounts';
import { isRecord, userIdOf, withoutPassword } from './userRecord';

/** The part of BroadcastChannel the session uses. */
export interface BroadcastLike {
  postMessage(message: unknown): void;
  addEventListener(type: 'message', listener: (event: { data: unknown }) => void): void;
  close(): void;
}

export interface TokenStoreDeps {
  readonly local: SafeStorage;
  readonly session: SafeStorage;
  readonly now: () => number;
  /** Null where the platform has no broadcast channels. */
  readonly openChannel: (name: string) => BroadcastLike | null;
  /** The desktop keyring or the mobile secure store; null on the web host. */
  readonly secretStore: NativeSecretStore | null;
  readonly adminView: AdminViewApi;
  readonly biometric: BiometricApi;
  /** Console line with the subsystem tag; never given a secret. */
  readonly log: (message: string) => void;
}

export interface StoredTokenFields {
  accessToken?: string | null;
  refreshToken?: string | null;
  sessionId?: string | null;
  refreshExpiresAt?: string | number | null;
  userId?: string | null;
}

export type BiometricLockResult = { ok: true; enabled: boolean } | { ok: false; reason: BiometricReason };
export type BiometricUnlockResult = { ok: true } | { ok: false; reason: BiometricReason };

/** Where refresh tokens live: not yet known (keyring not asked), local storage, or the keyring. */
type SecretMode = 'unknown' | 'local' | 'native';

export type TokenStore = ReturnType<typeof createTokenStore>;

export function createTokenStore(deps: TokenStoreDeps) {
  const { local, adminView } = deps;
  let epoch = 0;
  let writeSequence = 0;
  let lastUserId: string | null = null;
  let mode: SecretMode = deps.secretStore ? 'unknown' : 'local';
  // Authoritative while the keyring is in use; its writes trail behind.
  let liveRefresh: string | null = null;
  let savedTokens: Record<string, string> = {};
  let hydration: Promise<void> | null = null;
  let flushChain: Promise<void> = Promise.resolve();
  let flushQueued = false;
  let written: { refresh: string | null; saved: string | null } = { refresh: null, saved: null };

  const viewActive = () => adminView.isAdminViewActive();
  const tabLocked = () => adminView.isSessionTabLocked();
  /** Neither an administrator's view nor a locked tab: the browser's own session is in reach. */
  const ownSession = () => !viewActive() && !tabLocked();

  const touched = () => {
    writeSequence += 1;
  };

  // ---- keyring -----------------------------------------------------------------------------

  async function writeSecrets(): Promise<void> {
    const store = deps.secretStore;
    if (!store || mode !== 'native') return;
    const refresh = liveRefresh;
    const saved = Object.keys(savedTokens).length ? JSON.stringify(savedTokens) : null;
    if (refresh !== written.refresh) {
      const ok = await (refresh ? store.set(STORAGE_KEYS.REFRESH_TOKEN, refresh) : store.remove(STORAGE_KEYS.REFRESH_TOKEN)).catch(() => false);
      if (ok) {
        written = { ...written, refresh };
        local.remove(STORAGE_KEYS.REFRESH_TOKEN);
      } else if (refresh && refresh === liveRefresh) {
        // The next start must not wake up with a rotated-away token: keep a copy that the
        // next hydration moves into the keyring.
        local.write(STORAGE_KEYS.REFRESH_TOKEN, refresh);
        deps.log('[session] keyring write failed; the refresh token is kept in local storage until it works');
      }
    }
    if (saved !== written.saved) {
      const ok = await (saved ? store.set(STORAGE_KEYS.SAVED_ACCOUNT_TOKENS, saved) : store.remove(STORAGE_KEYS.SAVED_ACCOUNT_TOKENS)).catch(() => false);
      if (ok) written = { ...written, saved };
      else deps.log('[session] keyring write of saved accounts failed; retried with the next change');
    }
  }

  /** Serialised: the keyring always ends with the latest values, however writes interleave. */
  function flushSecrets(): Promise<void> {
    if (flushQueued) return flushChain;
    flushQueued = true;
    flushChain = flushChain.then(async () => {
      flushQueued = false;
      await writeSecrets();
    });
    return flushChain;
  }

  const parseTokenRecord = (raw: string | null): Record<string, string> => {
    if (!raw) return {};
    try {
      const value = JSON.parse(raw) as unknown;
      if (!isRecord(value)) return {};
      return Object.fromEntries(Object.entries(value).filter((pair): pair is [string, string] => typeof pair[1] === 'string' && pair[1] !== ''));
    } catch {
      return {};
    }
  };

  async function hydrate(): Promise<void> {
    const store = deps.secretStore;
    if (!store || mode !== 'unknown' || !ownSession()) return;
    let available = false;
    try {
      available = await store.available();
    } catch {
      available = false;
    }
    if (!available) {
      mode = 'local';
      deps.log('[session] keyring unavailable; refresh tokens stay in local storage');
      return;
    }
    let storedRefresh: string | null = null;
    let storedSaved: Record<string, string> = {};
    try {
      storedRefresh = await store.get(STORAGE_KEYS.REFRESH_TOKEN);
      storedSaved = parseTokenRecord(await store.get(STORAGE_KEYS.SAVED_ACCOUNT_TOKENS));
    } catch {
      deps.log('[session] keyring read failed; refresh tokens stay in local storage');
      mode = 'local';
      return;
    }
    written = { refresh: storedRefresh, saved: Object.keys(storedSaved).length ? JSON.stringify(storedSaved) : null };
    // Synchronous from here on: whatever local storage holds now was written after the keyring
    // was last right (an older build, a failed keyring write, a write before this hydration),
    // so it wins and moves into the keyring.
    const localRefresh = local.read(STORAGE_KEYS.REFRESH_TOKEN);
    liveRefresh = localRefresh || storedRefresh || null;
    const list = parseSavedAccounts(local.read(STORAGE_KEYS.SAVED_ACCOUNTS));
    savedTokens = { ...storedSaved };
    for (const entry of list) if (entry.refreshToken) savedTokens[savedAccountKey(entry)] = entry.refreshToken;
    mode = 'native';
    local.remove(STORAGE_KEYS.REFRESH_TOKEN);
    if (list.some((entry) => entry.refreshToken)) writeSavedList(list);
    await flushSecrets();
  }

  /** Loads keyring tokens once; later calls wait for the same load. */
  function ensureNativeTokensHydrated(): Promise<void> {
    hydration ??= hydrate().catch(() => undefined);
    return hydration;
  }

  /** Re-reads the keyring (another window may have rotated); our own queued writes win. */
  async function reloadNativeSecrets(): Promise<void> {
    const store = deps.secretStore;
    if (!store || mode !== 'native' || flushQueued) return;
    await flushChain;
    try {
      const refresh = await store.get(STORAGE_KEYS.REFRESH_TOKEN);
      const saved = parseTokenRecord(await store.get(STORAGE_KEYS.SAVED_ACCOUNT_TOKENS));
      if (flushQueued) return;
      if (refresh) liveRefresh = refresh;
      savedTokens = { ...saved };
      written = { refresh, saved: Object.keys(saved).length ? JSON.stringify(saved) : null };
    } catch {
      // keep what memory holds
    }
  }

  // ---- tokens ------------------------------------------------------------------------------

  function getStoredToken(): string | null {
    if (viewActive()) return adminView.getAdminViewToken();
    if (tabLocked()) return null;
    return local.read(STORAGE_KEYS.ACCESS_TOKEN) || null;
  }

  function getStoredRefreshTokenValue(): string | null {
    if (!ownSession()) return null;
    return mode === 'native' ? liveRefresh : local.read(STORAGE_KEYS.REFRESH_TOKEN) || null;
  }

  function writeRefreshToken(value: string | null): void {
    if (mode === 'native') {
      liveRefresh = value;
      void flushSecrets();
    } else if (value) local.write(STORAGE_KEYS.REFRESH_TOKEN, value);
    else local.remove(STORAGE_KEYS.REFRESH_TOKEN);
  }

  const writeText = (key: string, value: string | number | null | undefined) => {
    if (value === undefined) return;
    if (value === null || value === '') local.remove(key);
    else local.write(key, String(value));
  };

  /** Absent fields stay as they are; an empty value removes. Changes the epoch unless told not to. */
  function setStoredTokens(fields: StoredTokenFields, options: { preserveEpoch?: boolean } = {}): void {
    if (!ownSession()) return;
    writeText(STORAGE_KEYS.ACCESS_TOKEN, fields.accessToken);
    if (fields.refreshToken !== undefined) writeRefreshToken(fields.refreshToken || null);
    writeText(STORAGE_KEYS.SESSION_ID, fields.sessionId);
    writeText(STORAGE_KEYS.REFRESH_EXPIRES_AT, fields.refreshExpiresAt);
    if (fields.userId !== undefined) lastUserId = fields.userId || null;
    touched();
    if (!options.preserveEpoch) epoch += 1;
  }

  function setStoredRefreshMeta(meta: { refreshToken?: string | null; sessionId?: string | null; refreshExpiresAt?: string | number | null }): void {
    setStoredTokens({ refreshToken: meta.refreshToken, sessionId: meta.sessionId, refreshExpiresAt: meta.refreshExpiresAt }, { preserveEpoch: true });
  }

  function clearStoredTokens(options: { preserveEpoch?: boolean } = {}): void {
    setStoredTokens({ accessToken: null, refreshToken: null, sessionId: null, refreshExpiresAt: null }, options);
  }

  // ---- user --------------------------------------------------------------------------------

  function readUserKey(key: string): SessionUser | null {
    const raw = local.read(key);
    if (!raw) return null;
    try {
      const value = JSON.parse(raw) as unknown;
      return isRecord(value) ? (value as SessionUser) : null;
    } catch {
      return null;
    }
  }

  function getStoredUser(): SessionUser | null {
    if (viewActive()) return adminView.getAdminViewUser();
    if (tabLocked()) return null;
    return readUserKey(STORAGE_KEYS.AUTH_USER) ?? readUserKey(STORAGE_KEYS.USER_SESSION);
  }

  /** Stores the user without its password (in memory only under an administrator's view). */
  function setStoredUser(user: SessionUser | null): void {
    if (viewActive()) {
      adminView.setAdminViewUser(user ? withoutPassword(user) : null);
      return;
    }
    if (tabLocked()) return;
    if (!user) {
      local.remove(STORAGE_KEYS.AUTH_USER);
      local.remove(STORAGE_KEYS.USER_SESSION);
    } else {
      const json = JSON.stringify(withoutPassword(user));
      local.write(STORAGE_KEYS.AUTH_USER, json);
      local.write(STORAGE_KEYS.USER_SESSION, json);
      lastUserId = userIdOf(user) ?? lastUserId;
    }
    touched();
  }

  /** The signed-in user's id as far as this window knows it. */
  function currentUserId(): string | null {
    return userIdOf(getStoredUser()) ?? (ownSession() ? lastUserId : null);
  }

  // ---- saved accounts ----------------------------------------------------------------------

  function writeSavedList(list: SavedAccount[]): void {
    if (mode === 'native') {
      const keep: Record<string, string> = {};
      const stripped = list.map((entry) => {
        const { refreshToken, ...rest } = entry;
        const key = savedAccountKey(entry);
        const token = refreshToken ?? savedTokens[key];
        if (token) keep[key] = token;
        return rest;
      });
      savedTokens = keep;
      local.write(STORAGE_KEYS.SAVED_ACCOUNTS, JSON.stringify(stripped));
      void flushSecrets();
    } else {
      local.write(STORAGE_KEYS.SAVED_ACCOUNTS, JSON.stringify(list));
    }
    touched();
  }

  function getSavedAccounts(): SavedAccount[] {
    if (!ownSession()) return [];
    const list = parseSavedAccounts(local.read(STORAGE_KEYS.SAVED_ACCOUNTS));
    if (mode !== 'native') return list;
    return list.map((entry) => {
      const { refreshToken: _ignored, ...rest } = entry;
      const token = savedTokens[savedAccountKey(entry)];
      return token ? { ...rest, refreshToken: token } : rest;
    });
  }

  function findSavedAccount(idOrEmail: string): SavedAccount | undefined {
    return getSavedAccounts().find((entry) => matchesSavedAccount(entry, idOrEmail));
  }

  function upsertSavedAccount(user: SessionUser | null | undefined, options: SavedAccountOptions = {}): SavedAccount[] {
    if (!ownSession()) return [];
    const before = getSavedAccounts();
    const next = upsertSavedAccountList(before, user, options, deps.now());
    if (JSON.stringify(next) !== JSON.stringify(before)) writeSavedList(next);
    return next;
  }

  function removeSavedAccount(idOrEmail: string): SavedAccount[] {
    if (!ownSession()) return [];
    const before = getSavedAccounts();
    const next = before.filter((entry) => !matchesSavedAccount(entry, idOrEmail));
    if (next.length !== before.length) writeSavedList(next);
    return next;
  }

  /** Keeps the entry in its place but without its server session: the next use needs the password. */
  function forgetSavedAccountSession(idOrEmail: string): void {
    if (!ownSession()) return;
    const list = getSavedAccounts().map((entry) => {
      if (!matchesSavedAccount(entry, idOrEmail)) return entry;
      const { refreshToken: _r, sessionId: _s, ...rest } = entry;
      return rest;
    });
    if (mode === 'native') {
      const entry = list.find((e) => matchesSavedAccount(e, idOrEmail));
      if (entry) delete savedTokens[savedAccountKey(entry)];
    }
    writeSavedList(list);
  }

  // ---- biometric lock ----------------------------------------------------------------------

  function isBiometricSupported(): Promise<boolean> {
    return deps.biometric.isBiometricSupported().catch(() => false);
  }

  async function setAccountBiometricLock(idOrEmail: string, enabled: boolean): Promise<BiometricLockResult> {
    const entry = findSavedAccount(idOrEmail);
    if (!entry) return { ok: false, reason: 'account_not_found' };
    if (!enabled) {
      upsertSavedAccount({ ...entry } as SessionUser, { biometricEnabled: null, biometricCredentialId: null, preserveLastUsedAt: true });
      return { ok: true, enabled: false };
    }
    const created = await deps.biometric.createCredential(entry).catch(() => ({ ok: false as const, reason: 'cancelled' as const }));
    if (!created.ok) return { ok: false, reason: created.reason === 'unsupported' ? 'unsupported' : 'cancelled' };
    if (!findSavedAccount(idOrEmail)) return { ok: false, reason: 'account_not_found' };
    upsertSavedAccount({ ...entry } as SessionUser, { biometricEnabled: true, biometricCredentialId: created.credentialId, preserveLastUsedAt: true });
    return { ok: true, enabled: true };
  }

  async function verifyAccountBiometricUnlock(entry: SavedAccount): Promise<BiometricUnlockResult> {
    if (!entry.biometricEnabled) return { ok: true };
    if (!entry.biometricCredentialId) return { ok: false, reason: 'biometric_unavailable' };
    const result = await deps.biometric.verifyCredential(entry.biometricCredentialId).catch(() => ({ ok: false as const, reason: 'biometric_failed' as const }));
    if (result.ok) return { ok: true };
    return { ok: false, reason: result.reason === 'unsupported' || result.reason === 'biometric_unavailable' ? 'biometric_unavailable' : 'biometric_failed' };
  }

  // ---- cross-window ------------------------------------------------------------------------

  const listeners = new Set<(message: AuthSyncMessage) => void>();
  let channel: BroadcastLike | null | undefined;

  function onMessage(data: unknown): void {
    if (!isRecord(data) || typeof data.type !== 'string') return;
    const message = data as unknown as AuthSyncMessage;
    if (message.type === 'SIGNED_OUT' || message.type === 'LOGOUT') {
      if (mode === 'native') liveRefresh = null;
      lastUserId = null;
      epoch += 1;
    } else if (message.type === 'TOKENS_UPDATED') {
      if (typeof message.refreshToken === 'string' && message.refreshToken && mode === 'native') liveRefresh = message.refreshToken;
      const userId = typeof message.userId === 'string' && message.userId ? message.userId : null;
      if (message.isUserSwitch === true || (userId && lastUserId && userId !== lastUserId)) epoch += 1;
      if (userId) lastUserId = userId;
    } else {
      return;
    }
    for (const listener of [...listeners]) {
      try {
        listener(message);
      } catch (error) {
        deps.log(`[session] auth sync listener failed: ${error instanceof Error ? error.message : String(error)}`);
      }
    }
  }

  function ensureChannel(): BroadcastLike | null {
    if (channel !== undefined) return channel;
    try {
      channel = deps.openChannel(AUTH_SYNC_CHANNEL);
      channel?.addEventListener('message', (event) => onMessage(event.data));
    } catch {
      channel = null;
    }
    return channel;
  }

  type Outgoing =
    | Omit<Extract<AuthSyncMessage, { type: 'TOKENS_UPDATED' }>, 'ts'>
    | Omit<Extract<AuthSyncMessage, { type: 'SIGNED_OUT' }>, 'ts'>
    | Omit<Extract<AuthSyncMessage, { type: 'LOGOUT' }>, 'ts'>;

  function broadcastAuthSync(message: Outgoing): void {
    const target = ensureChannel();
    try {
      target?.postMessage({ ...message, ts: deps.now() });
    } catch {
      // a closed channel: the other windows catch up on their next storage read
    }
  }

  function subscribeAuthSync(listener: (message: AuthSyncMessage) => void): () => void {
    ensureChannel();
    listeners.add(listener);
    return () => listeners.delete(listener);
  }

  // Listen from the start: a window must hear sign-outs and rotations even if nothing in it
  // subscribed.
  ensureChannel();

  return {
    // tokens
    getStoredToken,
    setStoredToken: (token: string | null) => setStoredTokens({ accessToken: token }, { preserveEpoch: true }),
    getStoredRefreshTokenValue,
    setStoredTokens,
    setStoredRefreshMeta,
    getStoredSessionId: (): string | null => (ownSession() ? local.read(STORAGE_KEYS.SESSION_ID) || null : null),
    setStoredSessionId: (sessionId: string | null) => setStoredTokens({ sessionId }, { preserveEpoch: true }),
    getStoredRefreshExpiresAt: (): string | null => (ownSession() ? local.read(STORAGE_KEYS.REFRESH_EXPIRES_AT) || null : null),
    clearStoredTokens,
    decodeJwtExpMs,
    isTokenExpired: (token: string | null | undefined, skewMs = 0) => isSessionTokenExpired(token, skewMs, deps.now()),
    needsProactiveRefresh: (token: string | null | undefined, skewMs?: number) => needsProactiveRefresh(token, skewMs, deps.now()),
    isDevPreviewSession: () => getStoredToken() === PREVIEW_TOKEN,
    // user
    getStoredUser,
    setStoredUser,
    currentUserId,
    // counters
    getAuthSessionEpoch: () => epoch,
    bumpAuthSessionEpoch: () => (epoch += 1),
    getWriteSequence: () => writeSequence,
    getLastUserId: () => lastUserId,
    setLastUserId: (userId: string | null) => {
      lastUserId = userId;
    },
    // saved accounts
    getSavedAccounts,
    findSavedAccount,
    upsertSavedAccount,
    removeSavedAccount,
    forgetSavedAccountSession,
    isBiometricSupported,
    setAccountBiometricLock,
    verifyAccountBiometricUnlock,
    // cross-window
    broadcastAuthSync,
    subscribeAuthSync,
    // keyring
    hydrateFromNativeStorage: hydrate,
    ensureNativeTokensHydrated,
    reloadNativeSecrets,
    /** Resolves when the keyring holds what memory holds. */
    flushNativeSecrets: () => (deps.secretStore && mode === 'native' ? flushSecrets() : Promise.resolve()),
    secretMode: (): SecretMode => mode,
    // registration in progress
    savePendingSignup: (record: Record<string, unknown>) => savePendingSignup(local, record, deps.now()),
    loadPendingSignup: (): PendingSignup | null => loadPendingSignup(local, deps.now()),
    readPendingSignup: (): PendingSignup | null => loadPendingSignup(local, deps.now()),
    clearPendingSignup: () => clearPendingSignup(local),
  };
}
