// Password hashes: scrypt with a random salt per password, compared in constant time.
import { randomBytes, scrypt, scryptSync, timingSafeEqual } from 'node:crypto';

const N = 16384;
const R = 8;
const P = 1;
const KEY_LENGTH = 32;

const encode = (salt, key) => `scrypt$${N}$${R}$${P}$${salt.toString('base64url')}$${key.toString('base64url')}`;

export function hashPasswordSync(password) {
  const salt = randomBytes(16);
  return encode(salt, scryptSync(password, salt, KEY_LENGTH, { N, r: R, p: P }));
}

export function hashPassword(password) {
  const salt = randomBytes(16);
  return new Promise((resolve, reject) => {
    scrypt(password, salt, KEY_LENGTH, { N, r: R, p: P }, (error, key) => (error ? reject(error) : resolve(encode(salt, key))));
  });
}

function decode(stored) {
  const parts = typeof stored === 'string' ? stored.split('$') : [];
  if (parts.length !== 6 || parts[0] !== 'scrypt') return null;
  const [n, r, p] = parts.slice(1, 4).map(Number);
  return { options: { N: n, r, p }, salt: Buffer.from(parts[4], 'base64url'), expected: Buffer.from(parts[5], 'base64url') };
}

const same = (key, expected) => expected.length > 0 && key.length === expected.length && timingSafeEqual(key, expected);

/** Whether the password matches the stored hash; a malformed hash matches nothing. */
export function verifyPassword(password, stored) {
  const hash = decode(stored);
  if (!hash) return Promise.resolve(false);
  return new Promise((resolve) => {
    scrypt(password, hash.salt, hash.expected.length, hash.options, (error, key) => resolve(!error && same(key, hash.expected)));
  });
}

export function verifyPasswordSync(password, stored) {
  const hash = decode(stored);
  if (!hash) return false;
  try {
    return same(scryptSync(password, hash.salt, hash.expected.length, hash.options), hash.expected);
  } catch {
    return false;
  }
}
