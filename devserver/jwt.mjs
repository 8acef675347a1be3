// JSON Web Tokens signed with HMAC-SHA256, the only algorithm accepted.
import { createHmac, timingSafeEqual } from 'node:crypto';

const HEADER = Buffer.from(JSON.stringify({ alg: 'HS256', typ: 'JWT' })).toString('base64url');

const sign = (secret, input) => createHmac('sha256', secret).update(input).digest();

/** A signed token for the claims (which carry their own iat and exp). */
export function signJwt(claims, secret) {
  const input = `${HEADER}.${Buffer.from(JSON.stringify(claims)).toString('base64url')}`;
  return `${input}.${sign(secret, input).toString('base64url')}`;
}

function decodePart(part) {
  if (!/^[A-Za-z0-9_-]+$/.test(part)) return null;
  try {
    const value = JSON.parse(Buffer.from(part, 'base64url').toString('utf8'));
    return value !== null && typeof value === 'object' && !Array.isArray(value) ? value : null;
  } catch {
    return null;
  }
}

/**
 * The claims of a token signed with the secret and not expired at nowSeconds, or the reason it
 * is refused: TOKEN_INVALID (malformed, another algorithm, bad signature, no numeric exp) or
 * TOKEN_EXPIRED.
 */
export function verifyJwt(token, secret, nowSeconds) {
  if (typeof token !== 'string') return { error: 'TOKEN_INVALID' };
  const parts = token.split('.');
  if (parts.length !== 3) return { error: 'TOKEN_INVALID' };
  const header = decodePart(parts[0]);
  if (!header || header.alg !== 'HS256') return { error: 'TOKEN_INVALID' };
  if (!/^[A-Za-z0-9_-]*$/.test(parts[2])) return { error: 'TOKEN_INVALID' };
  const given = Buffer.from(parts[2], 'base64url');
  const expected = sign(secret, `${parts[0]}.${parts[1]}`);
  if (given.length !== expected.length || !timingSafeEqual(given, expected)) return { error: 'TOKEN_INVALID' };
  const claims = decodePart(parts[1]);
  if (!claims || typeof claims.exp !== 'number' || !Number.isFinite(claims.exp)) return { error: 'TOKEN_INVALID' };
  if (claims.exp <= nowSeconds) return { error: 'TOKEN_EXPIRED' };
  return { claims };
}
