import type { SavedAccount, SessionUser } from './contracts';
import { companyTypeOf, isGuest, isRecord, text, userEmailOf, userIdOf } from './userRecord';

export const MAX_SAVED_ACCOUNTS = 5;
export const MAX_SAVED_AVATAR_CHARS = 45_000;
export const DEFAULT_ACCOUNT_NAME = 'Tenvo User';

export interface SavedAccountOptions {
  /** `null` clears the field; absent keeps the old entry's value. */
  refreshToken?: string | null;
  sessionId?: string | null;
  refreshExpiresAt?: string | number | null;
  biometricEnabled?: boolean | null;
  biometricCredentialId?: string | null;
  /** Keep the entry's last-used time (and its place by that time) instead of moving it to the front. */
  preserveLastUsedAt?: boolean;
}

/** The entry key: the lower-cased user id, else the e-mail. */
export function savedAccountKey(entry: { userId?: string; email?: string }): string {
  return (entry.userId?.trim() || entry.email?.trim() || '').toLowerCase();
}

export function matchesSavedAccount(entry: SavedAccount, idOrEmail: string): boolean {
  const needle = idOrEmail.trim().toLowerCase();
  if (!needle) return false;
  return (entry.userId !== '' && entry.userId.toLowerCase() === needle) || (entry.email !== '' && entry.email.toLowerCase() === needle);
}

/** Reads a stored list leniently: anything that is not a list is an empty one. */
export function parseSavedAccounts(raw: string | null): SavedAccount[] {
  if (!raw) return [];
  let value: unknown;
  try {
    value = JSON.parse(raw);
  } catch {
    return [];
  }
  if (!Array.isArray(value)) return [];
  return value.filter(
    (entry): entry is SavedAccount =>
      isRecord(entry) && (typeof entry.userId === 'string' || typeof entry.email === 'string') && (text(entry.userId) !== undefined || text(entry.email) !== undefined),
  ).map((entry) => ({ ...entry, userId: entry.userId ?? '', email: entry.email ?? '', lastUsedAt: Number(entry.lastUsedAt) || 0 }));
}

function pick<K extends keyof SavedAccountOptions>(options: SavedAccountOptions, key: K, old: unknown): unknown {
  if (!(key in options) || options[key] === undefined) return old;
  return options[key] === null ? undefined : options[key];
}

const avatarOf = (value: unknown): string | undefined =>
  typeof value === 'string' && value && value.length <= MAX_SAVED_AVATAR_CHARS ? value : undefined;

/**
 * The list after saving `user`: newest first (or sorted by last use when that is preserved),
 * at most five entries. Guests, records without id and e-mail, and `dev-` ids leave it as is.
 */
export function upsertSavedAccountList(list: readonly SavedAccount[], user: SessionUser | null | undefined, options: SavedAccountOptions, now: number): SavedAccount[] {
  if (!isRecord(user) || isGuest(user)) return [...list];
  const userId = userIdOf(user) ?? '';
  const email = userEmailOf(user) ?? '';
  if (!userId && !email) return [...list];
  if (userId.toLowerCase().startsWith('dev-')) return [...list];

  const index = list.findIndex((entry) => (userId && matchesSavedAccount(entry, userId)) || (email && matchesSavedAccount(entry, email)));
  const old = index >= 0 ? list[index] : undefined;
  const profile = isRecord(user.profileData) ? user.profileData : {};
  const role = text(user.role) ?? old?.role ?? 'driver';
  const companyType = companyTypeOf(user) ?? old?.companyType ?? (role === 'company' ? 'logistics' : undefined);
  const fullName =
    text(user.fullName) ??
    text(profile.fullName) ??
    text(user.companyName) ??
    text(profile.companyName) ??
    text(old?.fullName) ??
    (email ? email.split('@')[0] : undefined) ??
    DEFAULT_ACCOUNT_NAME;
  const companyName = text(user.companyName) ?? text(profile.companyName) ?? old?.companyName;
  const avatarSource = user.avatar !== undefined ? user.avatar : profile.avatar !== undefined ? profile.avatar : old?.avatar;

  const entry: SavedAccount = {
    userId: userId || old?.userId || '',
    email: email || old?.email || '',
    fullName: fullName || DEFAULT_ACCOUNT_NAME,
    role,
    lastUsedAt: options.preserveLastUsedAt && old ? old.lastUsedAt : now,
  };
  const optional: Partial<SavedAccount> = {
    companyName,
    companyType,
    avatar: avatarOf(avatarSource),
    refreshToken: pick(options, 'refreshToken', old?.refreshToken) as string | undefined,
    sessionId: pick(options, 'sessionId', old?.sessionId) as string | undefined,
    refreshExpiresAt: pick(options, 'refreshExpiresAt', old?.refreshExpiresAt) as string | number | undefined,
    biometricEnabled: pick(options, 'biometricEnabled', old?.biometricEnabled) as boolean | undefined,
    biometricCredentialId: pick(options, 'biometricCredentialId', old?.biometricCredentialId) as string | undefined,
  };
  for (const [field, value] of Object.entries(optional)) if (value !== undefined && value !== '') (entry as unknown as Record<string, unknown>)[field] = value;

  const rest = list.filter((_, i) => i !== index);
  // Sorting is stable: entries used at the same moment keep their order.
  const inPlace = index >= 0 ? [...rest.slice(0, index), entry, ...rest.slice(index)] : [...rest, entry];
  const next = options.preserveLastUsedAt ? inPlace.sort((a, b) => b.lastUsedAt - a.lastUsedAt) : [entry, ...rest];
  return next.slice(0, MAX_SAVED_ACCOUNTS);
}
