/** The payload of a JSON Web Token as a record, or null when the token does not decode. */
export function decodeJwtPayload(token: string | null | undefined): Record<string, unknown> | null {
  if (typeof token !== 'string') return null;
  const parts = token.split('.');
  const payload = parts[1];
  if (parts.length !== 3 || !payload) return null;
  try {
    const base64 = payload.replace(/-/g, '+').replace(/_/g, '/');
    const json = JSON.parse(atob(base64.padEnd(base64.length + ((4 - (base64.length % 4)) % 4), '='))) as unknown;
    return json !== null && typeof json === 'object' && !Array.isArray(json) ? (json as Record<string, unknown>) : null;
  } catch {
    return null;
  }
}

/** The `exp` claim of a JSON Web Token in epoch milliseconds, or null when it has none. */
export function decodeJwtExpMs(token: string | null | undefined): number | null {
  const exp = decodeJwtPayload(token)?.exp;
  return typeof exp === 'number' && Number.isFinite(exp) ? exp * 1000 : null;
}

/** A token without a readable expiry counts as not expired. */
export function isTokenExpired(token: string | null | undefined, skewMs = 0, now: number = Date.now()): boolean {
  const exp = decodeJwtExpMs(token);
  return exp !== null && exp - skewMs <= now;
}
