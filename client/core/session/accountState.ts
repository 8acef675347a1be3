// What a sign-out or an account switch removes from this device, and what it deliberately
// keeps. Features with per-account local data register it here, so a purge never misses a
// key added later; a test scans the client source for keys that are in none of these lists.
import { DRAFT_PREFIX } from '../storage/draftKeys';
import { keysWithFate, STORAGE_KEY_INVENTORY } from '../storage/keyInventory';
import type { SafeStorage } from '../storage/safeStorage';
import { STORAGE_KEYS } from '../storage/storageKeys';

// The lists below are drawn from the key inventory (`storage/keyInventory.ts`), where every key
// has its owner, its store and its fate; a key is added or moved there, never here.

/** Local keys removed by every purge. */
export const PURGED_LOCAL_KEYS: readonly string[] = keysWithFate('purged', 'local');

/** Followed by the purged user's id, removed by every purge. */
export const PURGED_USER_KEY_PREFIXES: readonly string[] = keysWithFate('purged-user');

/** Removed unless the account stays saved: bare, with ":guest" and with ":" + the user id. */
export const SCOPED_LOCAL_KEYS: readonly string[] = keysWithFate('scoped');

export { DRAFT_PREFIX };

/** The user's own records, removed only when the user asked for drafts to go too. */
export const USER_DRAFT_PREFIXES: readonly string[] = keysWithFate('user-draft');

/** Filters of the job feed and the school directory (session storage). */
export const FEED_FILTER_SESSION_KEYS: readonly string[] = keysWithFate('feed-filter');

/** Session-storage keys removed by every purge, besides the feed filters. */
export const PURGED_SESSION_KEYS: readonly string[] = keysWithFate('purged', 'session');

/** The assistant's learned phrases and the diagnostics' incidents (kept for the visitor only). */
export const VISITOR_LOCAL_KEYS: readonly string[] = keysWithFate('visitor');
/** JSON record from owner id to conversations. */
export const CHAT_HISTORY_KEY = 'tenvo_chat_history';
export const ANSWER_CACHE_PREFIX = 'tenvo_ai_cache_v1_';
export const AI_HISTORY_CLEARED_EVENT = 'tenvo-ai-history-cleared';
export const AI_LOCAL_DATABASE = 'TenvoAiLocalDatabase';

/**
 * Unsent posts are the user's work: a purge moves them under the account
 * (`tenvo_pending_job_posts:<user id>`) and a later sign-in of that account brings them back.
 */
export const STASHED_POST_KEYS: readonly string[] = [STORAGE_KEYS.PENDING_JOB_POSTS, STORAGE_KEYS.PENDING_SCHOOL_POSTS];

/** The session's own keys: cleared by the sign-out itself, not by the purge. */
export const SESSION_TOKEN_KEYS: readonly string[] = keysWithFate('session-token');

/**
 * Keys that outlive every purge on purpose, each with its owner and reason. Entries ending in
 * ":" or "_" are prefixes.
 */
export const SURVIVING_KEYS: Readonly<Record<string, string>> = Object.fromEntries(
  STORAGE_KEY_INVENTORY.filter((entry) => entry.fates.includes('survives')).map((entry) => [entry.key, `${entry.owner}: ${entry.why ?? ''}`]),
);

export interface PurgeContext {
  /** The purged account, or null when no account is known. */
  readonly userId: string | null;
  /** The user id, or "*" for every account of the device. */
  readonly scope: string;
  readonly keepSavedAccount: boolean;
  readonly clearUserDrafts: boolean;
  readonly local: SafeStorage;
  readonly session: SafeStorage;
}

/** One feature's per-account state on this device. */
export interface AccountStateEntry {
  readonly owner: string;
  /** Local keys removed by every purge. */
  readonly localKeys?: readonly string[];
  /** Session-storage keys removed by every purge. */
  readonly sessionKeys?: readonly string[];
  /** Followed by a user id; removed for the purged user when drafts go too (every user for "*"). */
  readonly userPrefixes?: readonly string[];
  /** The visitor's own local data (map places, trips): cleared by every purge and before a first sign-in. */
  readonly clearVisitorState?: () => void;
  /** For state outside Web Storage (databases, memory). Failures are logged and skipped. */
  readonly purge?: (context: PurgeContext) => void | Promise<void>;
}

export interface AccountStateRegistry {
  register(entry: AccountStateEntry): () => void;
  entries(): readonly AccountStateEntry[];
}

export function createAccountStateRegistry(): AccountStateRegistry {
  const list: AccountStateEntry[] = [];
  return {
    register(entry) {
      list.push(entry);
      return () => {
        const at = list.indexOf(entry);
        if (at >= 0) list.splice(at, 1);
      };
    },
    entries: () => [...list],
  };
}

/** The client's registry; features register at module load. */
export const accountStateRegistry = createAccountStateRegistry();
export const registerAccountState = (entry: AccountStateEntry): (() => void) => accountStateRegistry.register(entry);

export interface PurgeDeps {
  readonly local: SafeStorage;
  readonly session: SafeStorage;
  readonly registry: AccountStateRegistry;
  readonly dispatchWindowEvent: (name: string) => void;
  readonly deleteDatabase: (name: string) => void;
  readonly log: (message: string, detail?: unknown) => void;
}

export interface PurgeOptions {
  keepSavedAccount?: boolean;
  clearUserDrafts?: boolean;
  /** True when saved accounts exist: the purge then touches this user only. */
  savedAccountsExist: boolean;
}

function removeWhere(store: SafeStorage, test: (key: string) => boolean): void {
  for (const key of store.keys()) if (test(key)) store.remove(key);
}

const parseList = (raw: string | null): unknown[] => {
  if (!raw) return [];
  try {
    const value = JSON.parse(raw) as unknown;
    return Array.isArray(value) ? value : [];
  } catch {
    return [];
  }
};

const entryId = (entry: unknown): string | undefined => {
  if (entry === null || typeof entry !== 'object') return undefined;
  const { id, localId } = entry as Record<string, unknown>;
  const value = id ?? localId;
  return typeof value === 'string' || typeof value === 'number' ? String(value) : undefined;
};

const entryTime = (entry: unknown): number => {
  if (entry === null || typeof entry !== 'object') return 0;
  const record = entry as Record<string, unknown>;
  for (const field of ['updatedAt', 'savedAt', 'createdAt']) {
    const value = record[field];
    const ms = typeof value === 'number' ? value : typeof value === 'string' ? Date.parse(value) : NaN;
    if (Number.isFinite(ms)) return ms;
  }
  return 0;
};

/** Merges two lists of posts: one entry per id, the newer one wins; entries without id are kept once. */
export function mergePendingPosts(current: readonly unknown[], incoming: readonly unknown[]): unknown[] {
  const merged = [...current];
  for (const entry of incoming) {
    const id = entryId(entry);
    if (id === undefined) {
      const json = JSON.stringify(entry);
      if (!merged.some((other) => JSON.stringify(other) === json)) merged.push(entry);
      continue;
    }
    const at = merged.findIndex((other) => entryId(other) === id);
    if (at < 0) merged.push(entry);
    else if (entryTime(entry) > entryTime(merged[at])) merged[at] = entry;
  }
  return merged;
}

function writeList(store: SafeStorage, key: string, list: unknown[]): void {
  if (list.length) store.write(key, JSON.stringify(list));
  else store.remove(key);
}

/** Moves the unsent posts under the account before the purge removes the shared keys. */
export function stashPendingPosts(local: SafeStorage, userId: string): void {
  for (const key of STASHED_POST_KEYS) {
    const posts = parseList(local.read(key));
    if (!posts.length) continue;
    const stashKey = `${key}:${userId}`;
    writeList(local, stashKey, mergePendingPosts(parseList(local.read(stashKey)), posts));
  }
}

/** Brings an account's stashed posts back when it signs in; newer entries are never overwritten. */
export function restorePendingPosts(local: SafeStorage, userId: string): void {
  for (const key of STASHED_POST_KEYS) {
    const stashKey = `${key}:${userId}`;
    const stashed = parseList(local.read(stashKey));
    if (!stashed.length) {
      local.remove(stashKey);
      continue;
    }
    writeList(local, key, mergePendingPosts(parseList(local.read(key)), stashed));
    local.remove(stashKey);
  }
}

function clearChatHistory(local: SafeStorage, scope: string): void {
  if (scope === '*') {
    local.remove(CHAT_HISTORY_KEY);
    return;
  }
  const raw = local.read(CHAT_HISTORY_KEY);
  if (!raw) return;
  try {
    const record = JSON.parse(raw) as unknown;
    if (record === null || typeof record !== 'object' || Array.isArray(record)) {
      local.remove(CHAT_HISTORY_KEY);
      return;
    }
    const rest = { ...(record as Record<string, unknown>) };
    delete rest[scope];
    delete rest.guest;
    if (Object.keys(rest).length) local.write(CHAT_HISTORY_KEY, JSON.stringify(rest));
    else local.remove(CHAT_HISTORY_KEY);
  } catch {
    local.remove(CHAT_HISTORY_KEY);
  }
}

/**
 * Removes an account's state from this device. The scope is the user when saved accounts are
 * kept or exist (the others must survive), else every account. Answers the scope.
 */
export async function purgeAccountClientState(deps: PurgeDeps, userId: string | null, options: PurgeOptions): Promise<string> {
  const keepSavedAccount = options.keepSavedAccount === true;
  const clearUserDrafts = options.clearUserDrafts === true;
  const scope = userId && (keepSavedAccount || options.savedAccountsExist) ? userId : '*';
  const { local, session } = deps;

  // What the visitor left behind (the drafts' own clean-up is registered by the draft store).
  for (const key of VISITOR_LOCAL_KEYS) local.remove(key);
  clearChatHistory(local, scope);
  deps.dispatchWindowEvent(AI_HISTORY_CLEARED_EVENT);
  removeWhere(local, (key) => key.startsWith(scope === '*' ? ANSWER_CACHE_PREFIX : `${ANSWER_CACHE_PREFIX}${scope}`));

  if (userId) stashPendingPosts(local, userId);
  for (const key of PURGED_LOCAL_KEYS) local.remove(key);
  if (userId) for (const prefix of PURGED_USER_KEY_PREFIXES) local.remove(`${prefix}${userId}`);

  if (!keepSavedAccount) {
    for (const key of SCOPED_LOCAL_KEYS) {
      local.remove(key);
      local.remove(`${key}:guest`);
      if (userId) local.remove(`${key}:${userId}`);
    }
  }

  const registered = deps.registry.entries();
  const userPrefixes = [...USER_DRAFT_PREFIXES, ...registered.flatMap((entry) => entry.userPrefixes ?? [])];
  if (clearUserDrafts && !keepSavedAccount) {
    if (userId) {
      for (const prefix of userPrefixes) local.remove(`${prefix}${userId}`);
    } else {
      removeWhere(local, (key) => userPrefixes.some((prefix) => key.startsWith(prefix)));
    }
  }

  for (const key of [...PURGED_SESSION_KEYS, ...FEED_FILTER_SESSION_KEYS]) session.remove(key);

  const context: PurgeContext = { userId, scope, keepSavedAccount, clearUserDrafts, local, session };
  for (const entry of registered) {
    for (const key of entry.localKeys ?? []) local.remove(key);
    try {
      entry.clearVisitorState?.();
    } catch (error) {
      deps.log(`[session] visitor clean-up of ${entry.owner} failed`, error instanceof Error ? error.message : error);
    }
    for (const key of entry.sessionKeys ?? []) session.remove(key);
    try {
      await entry.purge?.(context);
    } catch (error) {
      deps.log(`[session] clean-up of ${entry.owner} failed`, error instanceof Error ? error.message : error);
    }
  }

  if (scope === '*') deps.deleteDatabase(AI_LOCAL_DATABASE);
  return scope;
}
