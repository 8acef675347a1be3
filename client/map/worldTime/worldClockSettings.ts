// The world clocks' settings and weather cache in local storage. The chosen countries live under
// one key that the map's and the frame's panels share; the older panel key is folded into it once.
import type { SafeStorage } from '../../core/storage/safeStorage';
import { resolveHubId, WORLD_HUBS } from './hubs';
import { readStoredWeather, type WeatherEntry } from './weather';

export const SELECTED_COUNTRIES_KEY = 'tenvo_selected_world_countries_v3';
export const WEATHER_CACHE_KEY = 'tenvo_world_countries_weather_v3';
/** The side panels' own list before it was merged into the shared one. */
export const LEGACY_PANEL_KEY = 'tenvo_wing3_world_clock_hubs_v1';

const DEFAULT_BY_LANGUAGE: Readonly<Record<string, string>> = { uz: 'uzbekistan', vi: 'vietnam', ne: 'nepal', ru: 'russia', zh: 'china' };
export const MAX_SELECTED = 6;

function idsOf(raw: string | null): string[] | null {
  try {
    const list: unknown = raw === null ? null : JSON.parse(raw);
    if (!Array.isArray(list)) return null;
    const known = new Set(WORLD_HUBS.map((h) => h.id));
    const ids = list.filter((x): x is string => typeof x === 'string' && (known.has(x.toLowerCase()) || resolveHubId(x) !== 'japan')).map(resolveHubId);
    return [...new Set(ids)].filter((id) => id !== 'japan').slice(0, MAX_SELECTED);
  } catch {
    return null;
  }
}

/** The chosen hub ids (Japan is always shown and never listed). */
export function readSelectedHubs(store: SafeStorage, lang: string): string[] {
  const current = idsOf(store.read(SELECTED_COUNTRIES_KEY));
  if (current) return current;
  const legacy = idsOf(store.read(LEGACY_PANEL_KEY));
  if (legacy) {
    store.write(SELECTED_COUNTRIES_KEY, JSON.stringify(legacy));
    store.remove(LEGACY_PANEL_KEY);
    return legacy;
  }
  return [...new Set([DEFAULT_BY_LANGUAGE[lang] ?? 'uzbekistan', 'vietnam', 'nepal'])];
}

export function writeSelectedHubs(store: SafeStorage, ids: readonly string[]): void {
  store.write(SELECTED_COUNTRIES_KEY, JSON.stringify(ids.slice(0, MAX_SELECTED)));
}

export function readWeatherCache(store: SafeStorage): Record<string, WeatherEntry> {
  try {
    return readStoredWeather(JSON.parse(store.read(WEATHER_CACHE_KEY) ?? 'null'));
  } catch {
    return {};
  }
}

/** Merges fresh entries into the stored map; estimates never overwrite a measurement. */
export function mergeWeather(stored: Readonly<Record<string, WeatherEntry>>, fresh: Readonly<Record<string, WeatherEntry>>): Record<string, WeatherEntry> {
  const out = { ...stored };
  for (const [id, entry] of Object.entries(fresh)) if (!entry.estimate || !out[id] || out[id]!.estimate) out[id] = entry;
  return out;
}

export function writeWeatherCache(store: SafeStorage, byId: Readonly<Record<string, WeatherEntry>>): void {
  store.write(WEATHER_CACHE_KEY, JSON.stringify({ byId }));
}
