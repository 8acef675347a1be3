// Advertisements the owner hid or removed: the per-account list of purged ids together with the
// three advertisement drafts. Listings match either form of an id, with or without its type prefix.
import { draftScope } from './draftKeys';
import type { DraftStore } from './draftStore';
import { checkBlocked, gatedStorage, readJson, writeJson, type SafeStorage } from './safeStorage';

export const PURGED_AD_IDS_PREFIX = 'tenvo_purged_ad_ids_v1:';
export const REMOVED_AD_DRAFT_KINDS = ['hidden_my_ads', 'purged_my_ads', 'hidden_purged_my_ads'] as const;
const TYPED_ID_PREFIXES = ['ad_job:', 'ad_school:'];

export interface RemovedAdsDeps {
  readonly local: SafeStorage;
  readonly blocked: () => boolean;
  readonly drafts: DraftStore;
}

export interface RemovedAds {
  removedAdIds(scope: string | null | undefined): Set<string>;
  /** The ids, and for `ad_job:` and `ad_school:` ids also the id without that prefix. */
  removedAdIdsExpanded(scope: string | null | undefined): Set<string>;
  /** Adds ids (trimmed, empty ones ignored, no duplicates); answers whether both lists were stored. */
  addRemovedAdIds(ids: readonly unknown[], scope: string | null | undefined): boolean;
}

/** An id as stored: trimmed text (numbers as their text); anything else is no id. */
function adId(value: unknown): string | undefined {
  const text = typeof value === 'number' && Number.isFinite(value) ? String(value) : typeof value === 'string' ? value.trim() : '';
  return text || undefined;
}

const idsOf = (value: unknown): string[] => (Array.isArray(value) ? value.map(adId).filter((id): id is string => id !== undefined) : []);

export const purgedAdIdsKey = (scope: string | null | undefined): string => `${PURGED_AD_IDS_PREFIX}${draftScope(scope)}`;

export function expandAdIds(ids: Iterable<string>): Set<string> {
  const expanded = new Set<string>();
  for (const id of ids) {
    expanded.add(id);
    const prefix = TYPED_ID_PREFIXES.find((candidate) => id.startsWith(candidate));
    const bare = prefix ? id.slice(prefix.length).trim() : '';
    if (bare) expanded.add(bare);
  }
  return expanded;
}

export function createRemovedAds(deps: RemovedAdsDeps): RemovedAds {
  const store = gatedStorage(deps.local, deps.blocked);
  const removedAdIds = (scope: string | null | undefined) => {
    const ids = new Set(idsOf(readJson(store, purgedAdIdsKey(scope))));
    for (const kind of REMOVED_AD_DRAFT_KINDS) for (const id of idsOf(deps.drafts.readDraft<unknown[]>(kind, scope, []))) ids.add(id);
    return ids;
  };
  const merged = (current: string[], added: string[]) => [...new Set([...current, ...added])];
  return {
    removedAdIds,
    removedAdIdsExpanded: (scope) => expandAdIds(removedAdIds(scope)),
    addRemovedAdIds(ids, scope) {
      if (checkBlocked(deps.blocked)) return false;
      const added = idsOf(ids);
      if (!added.length) return true;
      const key = purgedAdIdsKey(scope);
      const listStored = writeJson(store, key, merged(idsOf(readJson(store, key)), added));
      const draftStored = deps.drafts.writeDraft('purged_my_ads', scope, merged(idsOf(deps.drafts.readDraft<unknown[]>('purged_my_ads', scope, [])), added));
      return listStored && draftStored;
    },
  };
}
