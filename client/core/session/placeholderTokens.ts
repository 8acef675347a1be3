import { decodeJwtExpMs } from './jwt';

/**
 * Tokens the client makes up itself: the preview session of development builds and the local
 * and audit stand-ins. They never expire and never reach the server as a bearer credential.
 */
export const PREVIEW_TOKEN = 'dev-preview-session';
export const LOCAL_TOKEN_PREFIX = 'local_';
export const AUDIT_TOKEN_PREFIX = 'audit_';

export function isPlaceholderToken(token: string | null | undefined): boolean {
  if (!token) return false;
  return token === PREVIEW_TOKEN || token.startsWith(LOCAL_TOKEN_PREFIX) || token.startsWith(AUDIT_TOKEN_PREFIX);
}

/** A token without a readable expiry, and every placeholder, counts as not expired. */
export function isSessionTokenExpired(token: string | null | undefined, skewMs = 0, now: number = Date.now()): boolean {
  if (!token || isPlaceholderToken(token)) return false;
  const exp = decodeJwtExpMs(token);
  return exp !== null && exp - skewMs <= now;
}

export const PROACTIVE_REFRESH_SKEW_MS = 300_000;

export function needsProactiveRefresh(token: string | null | undefined, skewMs = PROACTIVE_REFRESH_SKEW_MS, now: number = Date.now()): boolean {
  return isSessionTokenExpired(token, skewMs, now);
}
