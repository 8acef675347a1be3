/** The `exp` claim of a JSON Web Token in epoch milliseconds, or null when it has none. */
export function decodeJwtExpMs(token: string | null | undefined): number | null {
  const payload = token?.split('.')[1];
  if (!payload || token?.split('.').length !== 3) return null;
  try {
    const base64 = payload.replace(/-/g, '+').replace(/_/g, '/');
    const json = JSON.parse(atob(base64.padEnd(base64.length + ((4 - (base64.length % 4)) % 4), '='))) as unknown;
    const exp = (json as { exp?: unknown } | null)?.exp;
    return typeof exp === 'number' && Number.isFinite(exp) ? exp * 1000 : null;
  } catch {
    return null;
  }
}

/** A token without a readable expiry counts as not expired. */
export function isTokenExpired(token: string | null | undefined, skewMs = 0, now: number = Date.now()): boolean {
  const exp = decodeJwtExpMs(token);
  return exp !== null && exp - skewMs <= now;
}
