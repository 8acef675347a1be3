// Where the session lives on this device: tokens, the current user, the saved accounts, the
// cross-window channel and the counters that let asynchronous steps notice a changed identity.
// No network here. Refresh tokens go to the desktop keyring (or the mobile secure store) when
// one is injected and works (keyringMirror.ts), else to local storage.
import type { SafeStorage } from '../storage/safeStorage';
import { AUTH_SYNC_CHANNEL, STORAGE_KEYS } from '../storage/storageKeys';
import type { AdminViewApi, AuthSyncMessage, BiometricApi, NativeSecretStore, SavedAccount, SessionUser } from './contracts';
import { afterSyncMessage } from './crossWindowSync';
import { decodeJwtExpMs } from './jwt';
import { createKeyringMirror, type SecretMode } from './keyringMirror';
import { clearPendingSignup, loadPendingSignup, savePendingSignup, type PendingSignup } from './pendingSignup';
import { isSessionTokenExpired, needsProactiveRefresh, PREVIEW_TOKEN } from './placeholderTokens';
import { createSavedAccountLock } from './savedAccountLock';
import { joinSavedTokens, splitSavedTokens } from './savedAccountTokens';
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

export type { BiometricLockResult, BiometricUnlockResult } from './savedAccountLock';

export type TokenStore = ReturnType<typeof createTokenStore>;

export function createTokenStore(deps: TokenStoreDeps) {
  const { local, adminView } = deps;
  let epoch = 0;
  let writeSequence = 0;
  let lastUserId: string | null = null;

  const viewActive = () => adminView.isAdminViewActive();
  const tabLocked = () => adminView.isSessionTabLocked();
  /** Neither an administrator's view nor a locked tab: the browser's own session is in reach. */
  const ownSession = () => !viewActive() && !tabLocked();

  const touched = () => {
    writeSequence += 1;
  };

  const keyring = createKeyringMirror({
    secretStore: deps.secretStore,
    local,
    ownSession,
    rewriteSavedList: (list) => writeSavedList(list),
    log: deps.log,
  });
  const native = () => keyring.mode() === 'native';

  // ---- tokens ------------------------------------------------------------------------------

  function getStoredToken(): string | null {
    if (viewActive()) return adminView.getAdminViewToken();
    if (tabLocked()) return null;
    return local.read(STORAGE_KEYS.ACCESS_TOKEN) || null;
  }

  function getStoredRefreshTokenValue(): string | null {
    if (!ownSession()) return null;
    return native() ? keyring.refreshToken() : local.read(STORAGE_KEYS.REFRESH_TOKEN) || null;
  }

  function writeRefreshToken(value: string | null): void {
    if (native()) keyring.setRefreshToken(value);
    else if (value) local.write(STORAGE_KEYS.REFRESH_TOKEN, value);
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
    if (native()) {
      const split = splitSavedTokens(list, keyring.savedTokens());
      keyring.setSavedTokens(split.tokens);
      local.write(STORAGE_KEYS.SAVED_ACCOUNTS, JSON.stringify(split.list));
    } else {
      local.write(STORAGE_KEYS.SAVED_ACCOUNTS, JSON.stringify(list));
    }
    touched();
  }

  function getSavedAccounts(): SavedAccount[] {
    if (!ownSession()) return [];
    const list = parseSavedAccounts(local.read(STORAGE_KEYS.SAVED_ACCOUNTS));
    return native() ? joinSavedTokens(list, keyring.savedTokens()) : list;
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
    const entry = list.find((e) => matchesSavedAccount(e, idOrEmail));
    if (native() && entry) {
      const { [savedAccountKey(entry)]: _forgotten, ...rest } = keyring.savedTokens();
      keyring.setSavedTokens(rest);
    }
    writeSavedList(list);
  }

  const lock = createSavedAccountLock({ biometric: deps.biometric, find: findSavedAccount, upsert: upsertSavedAccount });

  // ---- cross-window ------------------------------------------------------------------------

  const listeners = new Set<(message: AuthSyncMessage) => void>();
  let channel: BroadcastLike | null | undefined;

  function onMessage(data: unknown): void {
    if (!isRecord(data) || typeof data.type !== 'string') return;
    const message = data as unknown as AuthSyncMessage;
    const outcome = afterSyncMessage({ epoch, lastUserId }, message);
    if (!outcome) return;
    ({ epoch, lastUserId } = outcome.marks);
    // The other window wrote the keyring itself.
    if (native() && outcome.refreshToken !== undefined) keyring.adoptRefreshToken(outcome.refreshToken);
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
    isBiometricSupported: lock.isSupported,
    setAccountBiometricLock: lock.setLock,
    verifyAccountBiometricUnlock: lock.verifyUnlock,
    // cross-window
    broadcastAuthSync,
    subscribeAuthSync,
    // keyring
    hydrateFromNativeStorage: keyring.hydrate,
    ensureNativeTokensHydrated: keyring.ensureHydrated,
    reloadNativeSecrets: keyring.reload,
    /** Resolves when the keyring holds what memory holds. */
    flushNativeSecrets: keyring.flush,
    secretMode: (): SecretMode => keyring.mode(),
    // registration in progress
    savePendingSignup: (record: Record<string, unknown>) => savePendingSignup(local, record, deps.now()),
    loadPendingSignup: (): PendingSignup | null => loadPendingSignup(local, deps.now()),
    readPendingSignup: (): PendingSignup | null => loadPendingSignup(local, deps.now()),
    clearPendingSignup: () => clearPendingSignup(local),
  };
}
