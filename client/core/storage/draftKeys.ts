// Draft keys: `tenvo_draft:` + kind + ":" + the account scope ("anon" when none is given).
import { removeKeysWhere, type SafeStorage } from './safeStorage';

export const DRAFT_PREFIX = 'tenvo_draft:';
export const ANONYMOUS_DRAFT_SCOPE = 'anon';

export const DRAFT_KINDS = [
  'profile',
  'profile_sync_pending',
  'applications',
  'school_applications',
  'company_jobs',
  'company_schools',
  'company_employees',
  'hidden_my_ads',
  'purged_my_ads',
  'hidden_purged_my_ads',
] as const;
export type DraftKind = (typeof DRAFT_KINDS)[number];

const KIND_PATTERN = /^[A-Za-z0-9_]+$/;

/** A kind usable in a key: letters, digits and "_" only, so the key splits back unambiguously. */
export const isValidDraftKind = (kind: unknown): kind is string => typeof kind === 'string' && KIND_PATTERN.test(kind);

/** The scope as it appears in a key: trimmed, "anon" when there is none. */
export function draftScope(scope?: string | null): string {
  const trimmed = typeof scope === 'string' ? scope.trim() : '';
  return trimmed || ANONYMOUS_DRAFT_SCOPE;
}

export const draftKey = (kind: string, scope?: string | null): string => `${DRAFT_PREFIX}${kind}:${draftScope(scope)}`;

/** Kind and scope of a draft key; the kind ends at the first colon, the rest is the scope. */
export function parseDraftKey(key: string): { kind: string; scope: string } | null {
  if (!key.startsWith(DRAFT_PREFIX)) return null;
  const rest = key.slice(DRAFT_PREFIX.length);
  const colon = rest.indexOf(':');
  if (colon <= 0 || colon === rest.length - 1) return null;
  return { kind: rest.slice(0, colon), scope: rest.slice(colon + 1) };
}

export const isAnonymousScope = (scope: string): boolean => scope === ANONYMOUS_DRAFT_SCOPE || scope === 'guest';

export const isAnonymousDraftKey = (key: string): boolean => {
  const parts = parseDraftKey(key);
  return parts !== null && isAnonymousScope(parts.scope);
};

/** A draft of exactly this scope (a scope that merely ends the same way is another account). */
export const isDraftKeyOf = (key: string, scope: string): boolean => parseDraftKey(key)?.scope === scope;

/** Removes the drafts of visitors (scopes "anon" and "guest"); answers how many. */
export const removeAnonymousDrafts = (store: SafeStorage): number => removeKeysWhere(store, isAnonymousDraftKey);
