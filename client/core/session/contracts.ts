// The shapes the session modules hand each other: the current user, saved accounts, the
// administrator view, the biometric gate, the desktop keyring and the authentication service
// the screens use. Each module implements its part; the screens and tests depend on these.

/** The current user as the server returns it (a `password` field is never kept). */
export interface SessionUser {
  id?: string;
  userId?: string;
  accountId?: string;
  email?: string;
  role?: UserRole | string;
  fullName?: string;
  companyName?: string;
  avatar?: string;
  profileData?: Record<string, unknown>;
  verification?: unknown;
  deletion?: { deleteAt?: string | number } & Record<string, unknown>;
  [field: string]: unknown;
}

export type UserRole = 'driver' | 'company' | 'agency' | 'guest';
export type CompanyType = 'logistics' | 'driving_school' | 'auto_service' | 'other';

/** One entry of the quick-switch list. */
export interface SavedAccount {
  userId: string;
  email: string;
  fullName: string;
  companyName?: string;
  role: UserRole | string;
  companyType?: CompanyType | string;
  avatar?: string;
  refreshToken?: string;
  sessionId?: string;
  refreshExpiresAt?: string | number;
  biometricEnabled?: boolean;
  biometricCredentialId?: string;
  lastUsedAt: number;
}

/** A session of this account on some device, from the sessions list. */
export interface ServerSession {
  id: string;
  deviceName?: string;
  platform?: string;
  appVersion?: string;
  current?: boolean;
}

/** What sign-in, registration and an account switch answer. */
export interface AuthResult {
  success: true;
  user: SessionUser;
  token: string;
  refreshToken?: string;
  sessionId?: string;
}

export interface LogoutOptions {
  keepSavedAccount?: boolean;
  clearUserDrafts?: boolean;
}

/**
 * The administrator's read-only view of another user, kept in session storage for one tab.
 * While it is active the session modules answer the view token and keep the viewed user in
 * memory only; a tab that once carried a view and no longer does is locked.
 */
export interface AdminViewApi {
  /** Reads `tenvo_view_as=` from the fragment (once, at page load) or re-checks the kept token. */
  initAdminView(): void;
  isAdminViewActive(): boolean;
  /** The tab carried a view that is over: it reads and writes no session data at all. */
  isSessionTabLocked(): boolean;
  getAdminViewToken(): string | null;
  /** Milliseconds until the view ends (0 when none is active). */
  adminViewRemainingMs(): number;
  getAdminViewUser(): SessionUser | null;
  setAdminViewUser(user: SessionUser | null): void;
  /** Ends the view: forgets the token, tries to close the window, reloads the page at its path. */
  endAdminView(): void;
}

export type BiometricReason = 'account_not_found' | 'cancelled' | 'unsupported' | 'biometric_failed' | 'biometric_unavailable';

/** The platform authenticator, as the saved-account lock uses it. */
export interface BiometricApi {
  isBiometricSupported(): Promise<boolean>;
  /** Creates a credential for the entry; answers its raw id as unpadded Base64url. */
  createCredential(entry: Pick<SavedAccount, 'userId' | 'email' | 'fullName'>): Promise<{ ok: true; credentialId: string } | { ok: false; reason: BiometricReason }>;
  verifyCredential(credentialId: string): Promise<{ ok: true } | { ok: false; reason: BiometricReason }>;
}

/**
 * Secrets kept outside Web Storage: the desktop keyring (through the shell's keyring commands)
 * or the mobile wrapper's secure store. `null` from `get` means "not stored"; a store that
 * cannot work reports `available` false once, and the caller falls back to local storage.
 */
export interface NativeSecretStore {
  available(): Promise<boolean>;
  get(key: string): Promise<string | null>;
  set(key: string, value: string): Promise<boolean>;
  remove(key: string): Promise<boolean>;
}

/** The authentication service as the screens and the authentication state use it. */
export interface AuthServiceApi {
  getStoredToken(): string | null;
  /** The refresh token, where the service can tell; a session may rest on it alone. */
  getStoredRefreshToken?(): string | null;
  getStoredUser(): SessionUser | null;
  getSavedAccounts(): SavedAccount[];
  loginUser(email: string, password: string, role?: string, companyType?: string): Promise<AuthResult>;
  registerUser(record: Record<string, unknown>): Promise<AuthResult>;
  fetchCurrentUser(): Promise<SessionUser | null>;
  updateCurrentUser(changes: Record<string, unknown>): Promise<SessionUser | null>;
  /** True when a usable access token is (now) at hand; false: the session is over. */
  ensureFreshAccessToken(skewMs?: number): Promise<boolean>;
  /** True: renewed; false: terminal; undefined: not now. */
  refreshAccessToken(): Promise<boolean | undefined>;
  logoutUser(options?: LogoutOptions): Promise<void>;
  signOutKeepSaved(): Promise<void>;
  switchToSavedAccount(idOrEmail: string): Promise<AuthResult>;
  revokeAndForgetSavedAccount(idOrEmail: string): Promise<void>;
  listActiveSessions(): Promise<ServerSession[]>;
  revokeActiveSession(id: string): Promise<boolean>;
  /** Loads tokens kept in the keyring or secure store into memory (once; later calls wait for it). */
  ensureNativeTokensHydrated(): Promise<void>;
  subscribeAuthSync(listener: (message: AuthSyncMessage) => void): () => void;
  getAuthSessionEpoch(): number;
}

export type AuthSyncMessage =
  | { type: 'TOKENS_UPDATED'; ts: number; token?: string; refreshToken?: string; sessionId?: string; userId?: string; isUserSwitch?: boolean }
  | { type: 'SIGNED_OUT'; ts: number; keepSavedAccount?: boolean }
  | { type: 'LOGOUT'; ts: number };
