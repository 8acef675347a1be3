// Every known spelling of a city, ward or town (kanji, slug, the seven languages' names) to one
// canonical key: the kanji in compatibility form with ヶ and ヵ written ケ. Built once, at load.
import { PREFECTURES } from '../japanRegions';
import { localizeCity } from '../localizeJapanLocation';
import { cityKey, PLACE_LANGUAGES } from '../placeLanguage';
import { DESIGNATED_PARENTS, PLACE_DATA, SHIZUOKA_WARDS, TOKYO_23_WARDS } from '../placeRegistry';
import { putBoth } from './normalizeSearchText';

export const TOKYO_23 = '東京23区';

const spellings = new Map<string, string>();
const prefecturesOfKey = new Map<string, Set<string>>();
const keysOfPrefecture = new Map<string, Set<string>>();
const wardsOfParent = new Map<string, Set<string>>();
/** Designated parent → its prefecture id. */
const PARENT_PREFECTURE: ReadonlyMap<string, string> = new Map(
  Object.entries(DESIGNATED_PARENTS).flatMap(([pref, parents]) => parents.map((parent) => [cityKey(parent), pref] as const)),
);

const addTo = <K, V>(map: Map<K, Set<V>>, key: K, value: V) => {
  let set = map.get(key);
  if (!set) map.set(key, (set = new Set()));
  set.add(value);
};

function register(kanji: string, prefecture: string, slug = ''): void {
  const key = cityKey(kanji);
  if (!key) return;
  for (const spelling of [kanji.normalize('NFKC').trim(), key, slug.toLowerCase()]) putBoth(spellings, spelling, key);
  for (const lang of PLACE_LANGUAGES) putBoth(spellings, localizeCity(kanji, lang).normalize('NFKC').trim(), key);
  addTo(prefecturesOfKey, key, prefecture);
  addTo(keysOfPrefecture, prefecture, key);
  for (const parent of DESIGNATED_PARENTS[prefecture] ?? []) {
    const parentKey = cityKey(parent);
    if (key !== parentKey && key.startsWith(parentKey) && key.endsWith('区')) {
      addTo(wardsOfParent, parentKey, key);
      if (!spellings.has(parentKey)) register(parent, prefecture);
    }
  }
}

register(TOKYO_23, 'tokyo', 'tokyo23');
for (const ward of TOKYO_23_WARDS) register(ward, 'tokyo');
for (const p of PREFECTURES) {
  const pref = p.id.toLowerCase();
  for (const entry of PLACE_DATA.municipalities[pref] ?? []) register(entry.kanji, pref, entry.id);
}
for (const p of PREFECTURES) {
  const pref = p.id.toLowerCase();
  const parents = (DESIGNATED_PARENTS[pref] ?? []).map(cityKey);
  for (const city of PLACE_DATA.majorCities[pref] ?? []) {
    register(city.kanji, pref, city.id);
    const parent = parents.includes(cityKey(city.kanji)) ? cityKey(city.kanji) : null;
    for (const ward of city.wards) register(parent && !cityKey(ward).startsWith(parent) ? `${parent}${ward}` : ward, pref);
  }
}
for (const ward of SHIZUOKA_WARDS) register(ward, 'shizuoka');
for (const [parent, pref] of PARENT_PREFECTURE) if (!spellings.has(parent)) register(parent, pref);

/** The registered key of a spelling, or null. */
export function knownCityKey(text: string): string | null {
  const t = text.normalize('NFKC').trim();
  if (!t) return null;
  return spellings.get(t) ?? spellings.get(t.toLowerCase()) ?? spellings.get(cityKey(t)) ?? null;
}

const PREFECTURE_KANJI = PREFECTURES.map((p) => p.ja).join('|');
/** An optional postal code, then a prefecture in kanji, at the start of a text. */
export const LEADING_PREFECTURE = new RegExp(`^(?:〒?\\s*\\d{3}-?\\d{4}\\s*)?(${PREFECTURE_KANJI})`);

/** The canonical key of a city spelling; unknown text comes back in compatibility form. */
export function resolveCityKey(text: unknown): string {
  if (typeof text !== 'string') return '';
  const known = knownCityKey(text);
  if (known) return known;
  const t = text.normalize('NFKC').trim();
  const lead = LEADING_PREFECTURE.exec(t);
  if (lead) {
    const rest = knownCityKey(t.slice(lead[0].length).replace(/^[\s,、・]+/, ''));
    if (rest) return rest;
  }
  return cityKey(t);
}

/** Prefecture ids a city key lies in (a designated parent: its prefecture). */
export function prefecturesOfCity(key: string): ReadonlySet<string> {
  const parent = PARENT_PREFECTURE.get(key);
  return prefecturesOfKey.get(key) ?? (parent ? new Set([parent]) : new Set());
}

export const designatedParentPrefecture = (key: string): string | null => PARENT_PREFECTURE.get(key) ?? null;
export const isDesignatedParent = (key: string): boolean => PARENT_PREFECTURE.has(key);
export const designatedParentsOf = (prefecture: string): readonly string[] => (DESIGNATED_PARENTS[prefecture] ?? []).map(cityKey);
export const isRegisteredCity = (key: string): boolean => prefecturesOfKey.has(key);

/** The designated parent a "parent + ward" key starts with, or null. */
export function parentOfWard(key: string): string | null {
  if (!key.endsWith('区')) return null;
  for (const parent of PARENT_PREFECTURE.keys()) if (key.length > parent.length && key.startsWith(parent)) return parent;
  return null;
}

export const TOKYO_WARD_KEYS: ReadonlySet<string> = new Set(TOKYO_23_WARDS.map(cityKey));

// Longest first, so 大阪市北区 wins over 大阪市 and 北区.
const byLength = (keys: Iterable<string>) => [...keys].filter((key) => key !== TOKYO_23).sort((a, b) => b.length - a.length);
const SORTED_KEYS = new Map<string, readonly string[]>([...keysOfPrefecture].map(([pref, keys]) => [pref, byLength(keys)]));
const ALL_SORTED = byLength(prefecturesOfKey.keys());

const CHUNK = '[^\\s\\d,、・/／]';
const SPECIAL_CITIES = /^(?:四日市市|廿日市市|野々市市|市川市|市原市)/;
const MUNICIPALITY = [
  new RegExp(`^${CHUNK}{1,6}?市(?:${CHUNK}{1,6}?区)?`),
  new RegExp(`^${CHUNK}{1,6}?区`),
  new RegExp(`^${CHUNK}{1,5}?郡${CHUNK}{1,6}?[町村]`),
  new RegExp(`^${CHUNK}{1,6}?[町村]`),
];
const WARD_AFTER_PARENT = new RegExp(`^${CHUNK}{0,5}区`);

/** The city at the start of an address (after the prefecture), or "". */
export function cityFromAddress(address: string, prefecture: string): string {
  const text = cityKey(address).replace(/^[\s,、・]+/, '');
  if (!text) return '';
  for (const key of (prefecture && SORTED_KEYS.get(prefecture)) || ALL_SORTED) {
    if (!text.startsWith(key)) continue;
    if (isDesignatedParent(key)) {
      const ward = WARD_AFTER_PARENT.exec(text.slice(key.length));
      if (ward) return `${key}${ward[0]}`;
    }
    return key;
  }
  const special = SPECIAL_CITIES.exec(text);
  if (special) return resolveCityKey(special[0]);
  for (const pattern of MUNICIPALITY) {
    const match = pattern.exec(text);
    if (match) return resolveCityKey(match[0]);
  }
  return '';
}
