// What a sign-out or an account switch removes from this device, and what it deliberately
// keeps. Features with per-account local data register it here, so a purge never misses a
// key added later; a test scans the client source for keys that are in none of these lists.
import type { SafeStorage } from '../storage/safeStorage';
import { STORAGE_KEYS } from '../storage/storageKeys';

/** Local keys removed by every purge. */
export const PURGED_LOCAL_KEYS: readonly string[] = [
  'tenvo_shared_local_apps_v1',
  'tenvo_shared_local_school_apps_v1',
  'tenvo_app_interview_meta_v1',
  'tenvo_interview_meta_v1',
  'tenvo_school_student_stages_v1',
  'tenvo_school_student_stage_v1',
  'tenvo_purged_ad_ids_v1',
  'tenvo_trashed_schools',
  'tenvo_purged_schools',
  'tenvo_map_recent',
  'tenvo_saved_route_memos_v1',
  'tenvo_user_vehicles',
  'tenvo_user_vehicle',
  'tenvo_avatar',
  'tenvo_driver_profile',
  'tenvo_ai_system_learnings',
  'tenvo_companion_state',
  'tenvo_blocked_targets',
  'tenvo_resume_draft',
  'tenvo_desktop_calendar_notes_v1',
  'tenvo_route_memos_v1',
  'tenvo_bookmarks',
  'tenvo_broadcast_read',
  'tenvo_broadcast_dismissed',
  'tenvo_broadcast_read_v1',
  'tenvo_broadcast_dismissed_v1',
  'tenvo_dev_support_tickets',
  'tenvo_push_prefs_v1',
  'tenvo_notification_prefs_v1',
  'tenvo_device_token_v1',
  STORAGE_KEYS.DEVICE_PUSH_TOKEN,
  'tenvo_ai_memory_cache',
  'tenvo_selected_hubs_v1',
  'tenvo_blocked_targets_v1',
  'tenvo_pending_report_v1',
  STORAGE_KEYS.PENDING_JOB_POSTS,
  STORAGE_KEYS.PENDING_SCHOOL_POSTS,
  'tenvo_permanent_user_id',
  STORAGE_KEYS.LEGACY_USER_ROLE,
  STORAGE_KEYS.LEGACY_GUEST_SESSION,
  'tenvo_hidden_my_ads',
  'tenvo_purged_my_ads',
  'tenvo_purged_apps',
  'tenvo_purged_employees',
  'tenvo_purged_shoukai',
  'tenvo_active_referral_context_v1',
];

/** Followed by the purged user's id, removed by every purge. */
export const PURGED_USER_KEY_PREFIXES: readonly string[] = ['tenvo_purged_ad_ids_v1:'];

/** Removed unless the account stays saved: bare, with ":guest" and with ":" + the user id. */
export const SCOPED_LOCAL_KEYS: readonly string[] = [
  'tenvo_local_ssw_prep_v1',
  'tenvo_ssw_prep_draft_v1',
  'tenvo_local_workspace_notes_v1',
  'tenvo_desktop_calendar_notes_v1',
  'tenvo_user_vehicles',
];

export const DRAFT_PREFIX = 'tenvo_draft:';

/** The user's own records, removed only when the user asked for drafts to go too. */
export const USER_DRAFT_PREFIXES: readonly string[] = [
  'tenvo_company_hr_meta_v1:',
  'tenvo_driver_app_memo_v1:',
  'tenvo_shared_local_apps_v1:',
  'tenvo_shared_local_school_apps_v1:',
  'tenvo_school_student_stages_v1:',
];

/** Filters of the job feed and the school directory (session storage). */
export const FEED_FILTER_SESSION_KEYS: readonly string[] = ['tenvo_driver_feed_filters_v1', 'tenvo_academy_filters_v1'];

/** Session-storage keys removed by every purge, besides the feed filters. */
export const PURGED_SESSION_KEYS: readonly string[] = ['tenvo_referrer_id', 'tenvo_active_referral_context_v1', 'tenvo_push_reg_v1'];

/** The assistant's learned phrases and the diagnostics' incidents (kept for the visitor only). */
export const VISITOR_LOCAL_KEYS: readonly string[] = ['tenvo_ai_custom_phrases', 'tenvo_guardian_incidents_v1'];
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
export const SESSION_TOKEN_KEYS: readonly string[] = [
  STORAGE_KEYS.ACCESS_TOKEN,
  STORAGE_KEYS.REFRESH_TOKEN,
  STORAGE_KEYS.SESSION_ID,
  STORAGE_KEYS.REFRESH_EXPIRES_AT,
  STORAGE_KEYS.USER_SESSION,
  STORAGE_KEYS.AUTH_USER,
];

/**
 * Keys that outlive every purge on purpose, each with its owner and reason. Entries ending in
 * ":" or "_" are prefixes.
 */
export const SURVIVING_KEYS: Readonly<Record<string, string>> = {
  [STORAGE_KEYS.DEVICE_ID]: 'device identity: one id per installation, not per account',
  [STORAGE_KEYS.SAVED_ACCOUNTS]: 'session: the quick-switch list outlives sign-out by design',
  [STORAGE_KEYS.SAVED_ACCOUNT_TOKENS]: 'session: keyring record of the saved accounts',
  [STORAGE_KEYS.PENDING_SIGNUP]: 'onboarding: a registration in progress, expires after 30 minutes',
  [STORAGE_KEYS.BIOMETRIC_PROMPT_DISMISSED]: 'session: the user declined the lock offer on this device',
  [STORAGE_KEYS.VIEW_AS]: 'administrator view: per tab, ended by the view itself',
  [STORAGE_KEYS.WAS_VIEW_AS_TAB]: 'administrator view: marks the tab for its whole life',
  [STORAGE_KEYS.SESSION_EXPIRED_NOTICE]: 'authentication state: the notice must outlive the sign-out it explains',
  [STORAGE_KEYS.REMOTE_CONTENT]: 'runtime: server-wide switches and announcement, not personal',
  [STORAGE_KEYS.DISMISSED_ANNOUNCEMENTS]: 'runtime: per tab, not personal',
  [STORAGE_KEYS.DIRECT_API]: 'runtime: developer switch of the device',
  tenvo_auth_sync: 'session: cross-window channel name, not a storage key',
  tenvo_auth_refresh_lock: 'session: cross-window lock name, not a storage key',
  tenvo_applied_build_id: 'updates: the installed build, device-wide',
  tenvo_auto_update_prefs_v1: 'updates: device preference',
  tenvo_seen_release_notes_v1: 'updates: device-wide',
  tenvo_dismissed_soft_update_v1: 'updates: device-wide',
  tenvo_guardian_chunk_reload_at: 'diagnostics: per tab, when the page last reloaded for a fresh build',
  tenvo_chunk_reload_at: 'diagnostics: per tab, the same reload throttle for failed module preloads',
  tenvo_active_tab: 'application shell: per tab, the open tab; dropped by the crash repair',
  tenvo_profile_subpage: 'application shell: per tab, the open profile page; dropped by the crash repair',
  tenvo_map: 'diagnostics: the map screen’s page id, not a storage key',
  'tenvo_pending_job_posts:': 'session: unsent job posts stashed per account until it signs in again',
  'tenvo_pending_school_posts:': 'session: unsent school posts stashed per account until it signs in again',
};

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

  // Anonymous drafts and what the visitor left behind.
  removeWhere(local, (key) => key.startsWith(DRAFT_PREFIX) && (key.endsWith(':anon') || key.endsWith(':guest')));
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
      removeWhere(local, (key) => key.startsWith(DRAFT_PREFIX) && key.endsWith(`:${userId}`));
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
