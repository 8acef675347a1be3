// Road data cached per area for 48 hours: the newest 12 entries, in memory and in local storage.
import { readJson, writeJson, type SafeStorage } from '../../../core/storage/safeStorage';
import type { RoadIntel } from './roadIntelTypes';

export const ROAD_INTEL_CACHE_KEY = 'tenvo_road_intel_cache_v4';
export const ROAD_INTEL_MAX_AGE_MS = 48 * 60 * 60 * 1000;
const MAX_ENTRIES = 12;

interface CacheEntry {
  readonly key: string;
  readonly ts: number;
  readonly data: RoadIntel;
}

export interface RoadIntelCache {
  get(key: string): RoadIntel | null;
  put(key: string, data: RoadIntel): void;
}

function isEntry(v: unknown): v is CacheEntry {
  if (!v || typeof v !== 'object') return false;
  const e = v as Partial<CacheEntry>;
  const d = e.data as Partial<RoadIntel> | undefined;
  return typeof e.key === 'string' && typeof e.ts === 'number' && !!d && typeof d === 'object' &&
    Array.isArray(d.trafficSignals) && Array.isArray(d.roadSigns) && Array.isArray(d.speedWays) && Array.isArray(d.signboardWays) && Array.isArray(d.restrictionWays);
}

export function createRoadIntelCache(store: SafeStorage, now: () => number): RoadIntelCache {
  let memory: CacheEntry[] | null = null;
  const entries = (): CacheEntry[] => {
    if (!memory) {
      const stored = readJson(store, ROAD_INTEL_CACHE_KEY);
      memory = Array.isArray(stored) ? stored.filter(isEntry).slice(0, MAX_ENTRIES) : [];
    }
    return memory;
  };
  return {
    get(key) {
      const hit = entries().find((e) => e.key === key);
      if (!hit) return null;
      const age = now() - hit.ts;
      return age >= 0 && age < ROAD_INTEL_MAX_AGE_MS ? hit.data : null;
    },
    put(key, data) {
      memory = [{ key, ts: now(), data }, ...entries().filter((e) => e.key !== key)].slice(0, MAX_ENTRIES);
      writeJson(store, ROAD_INTEL_CACHE_KEY, memory);
    },
  };
}
