import type { SafeStorage } from '../storage/safeStorage';
import { STORAGE_KEYS } from '../storage/storageKeys';
import { isTokenExpired } from './jwt';

export const SESSION_EXPIRED_EVENT = 'tenvo:session-expired';
export const PROACTIVE_REFRESH_SKEW_MS = 300_000;

/**
 * What the request pipeline needs from the session. The session service installs the full
 * implementation; until then requests carry whatever access token is stored and a 401 is
 * returned to the caller without refreshing or signing out.
 */
export interface SessionHooks {
  getStoredToken(): string | null;
  getStoredSessionId(): string | null;
  /** Placeholder tokens (the preview session) are never sent as a bearer credential. */
  isPlaceholderToken(token: string): boolean;
  isTokenExpiringSoon(token: string, skewMs?: number): boolean;
  isTokenExpired(token: string): boolean;
  /** True when a usable access token is (now) at hand. */
  ensureFreshAccessToken(): Promise<boolean>;
  /** True: renewed; false: the session is over (terminal); undefined: not now (transient). */
  refreshAccessToken(): Promise<boolean | undefined>;
  getSessionEpoch(): number;
  logoutUser(): Promise<void> | void;
  /** An administrator's read-only view of another user is active. */
  isAdminViewActive(): boolean;
}

export function storedSessionHooks(storage: SafeStorage, now: () => number = Date.now): SessionHooks {
  const token = () => storage.read(STORAGE_KEYS.ACCESS_TOKEN) || null;
  return {
    getStoredToken: token,
    getStoredSessionId: () => storage.read(STORAGE_KEYS.SESSION_ID) || null,
    isPlaceholderToken: () => false,
    isTokenExpiringSoon: (t, skewMs = PROACTIVE_REFRESH_SKEW_MS) => isTokenExpired(t, skewMs, now()),
    isTokenExpired: (t) => isTokenExpired(t, 0, now()),
    ensureFreshAccessToken: async () => token() !== null,
    refreshAccessToken: async () => undefined,
    getSessionEpoch: () => 0,
    logoutUser: () => undefined,
    isAdminViewActive: () => false,
  };
}
