// Caches that can be dropped at any time to make room: their owners fetch again when needed.
import { checkBlocked, removeKeysWhere, type SafeStorage } from './safeStorage';
import { scanAndHealStorage, type StorageRepairDeps, type StorageScan } from './storageRepair';

export const TRANSIENT_CACHE_PREFIXES: readonly string[] = ['tenvo_geocode_cache', 'tenvo_route_cache', 'tenvo_ai_cache', 'tenvo_weather_cache'];

/** Session-storage keys that bring back the screen that failed; the repair forgets them. */
export const SCREEN_RESTORE_SESSION_KEYS: readonly string[] = ['tenvo_active_tab', 'tenvo_profile_subpage'];

export const isTransientCacheKey = (key: string): boolean => TRANSIENT_CACHE_PREFIXES.some((prefix) => key.startsWith(prefix));

export interface TransientCacheDeps {
  /** The stores to release space in (local storage, and session storage where it holds caches). */
  readonly stores: readonly SafeStorage[];
  readonly blocked: () => boolean;
}

/** Removes every transient cache key; answers how many were removed. */
export function freeTransientStorageQuota(deps: TransientCacheDeps): number {
  if (checkBlocked(deps.blocked)) return 0;
  return deps.stores.reduce((removed, store) => removed + removeKeysWhere(store, isTransientCacheKey), 0);
}

export interface LocalRepairDeps extends StorageRepairDeps {
  readonly session: SafeStorage;
}

/**
 * The automatic repair offered after a crash: a repair scan (which reports only what it
 * repaired), the release of the transient caches, and the removal of the screen the client
 * would otherwise reopen.
 */
export function repairLocalState(deps: LocalRepairDeps): StorageScan & { released: number } {
  if (checkBlocked(deps.blocked)) return { checked: 0, healed: 0, released: 0 };
  const scan = scanAndHealStorage(deps);
  const released = freeTransientStorageQuota({ stores: [deps.local, deps.session], blocked: deps.blocked });
  for (const key of SCREEN_RESTORE_SESSION_KEYS) deps.session.remove(key);
  return { ...scan, released };
}
