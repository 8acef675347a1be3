import type { SessionUser } from './contracts';

import { isRecord, type JsonRecord } from '../records';

export { isRecord, type JsonRecord } from '../records';

export const text = (value: unknown): string | undefined => (typeof value === 'string' && value.trim() ? value : undefined);

const idText = (value: unknown): string | undefined =>
  typeof value === 'number' && Number.isFinite(value) ? String(value) : text(value)?.trim();

/** The user's id: `id`, else `userId`, `accountId`, or `userId` inside `profileData`. */
export function userIdOf(user: unknown): string | undefined {
  if (!isRecord(user)) return undefined;
  const profile = isRecord(user.profileData) ? user.profileData : {};
  return idText(user.id) ?? idText(user.userId) ?? idText(user.accountId) ?? idText(profile.userId);
}

export function userEmailOf(user: unknown): string | undefined {
  if (!isRecord(user)) return undefined;
  const profile = isRecord(user.profileData) ? user.profileData : {};
  return (text(user.email) ?? text(profile.email))?.trim().toLowerCase();
}

const CREDENTIAL_FIELDS = ['password', 'token', 'accessToken', 'refreshToken', 'sessionId', 'refreshExpiresAt'];

/**
 * The user record of an authentication answer: `user`, or the body itself. Credentials are
 * never part of it. A record that names no user (no id, no e-mail) is not a user.
 */
export function userFromAnswer(body: unknown): SessionUser | null {
  if (!isRecord(body)) return null;
  const source = isRecord(body.user) ? body.user : body;
  const user: JsonRecord = {};
  for (const [field, value] of Object.entries(source)) {
    if (source === body ? !CREDENTIAL_FIELDS.includes(field) && field !== 'success' && field !== 'user' : field !== 'password') user[field] = value;
  }
  if (user.profileData !== undefined && !isRecord(user.profileData)) delete user.profileData;
  return userIdOf(user) || userEmailOf(user) ? (user as SessionUser) : null;
}

/** A copy without the password, for storage. */
export function withoutPassword(user: SessionUser): SessionUser {
  const { password: _password, ...rest } = user;
  return rest;
}

export function companyTypeOf(user: unknown): string | undefined {
  if (!isRecord(user)) return undefined;
  const profile = isRecord(user.profileData) ? user.profileData : {};
  return text(profile.companyType) ?? text(user.companyType);
}

/** A guest record never counts as signed in. */
export const isGuest = (user: unknown): boolean => isRecord(user) && user.role === 'guest';
