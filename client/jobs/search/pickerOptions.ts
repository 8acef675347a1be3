// The city and line options of the location pickers: Tokyo's 23 wards and each designated city's
// wards as groups, every other municipality as a plain option.
import { PREFECTURES } from '../japanRegions';
import { cityKey } from '../placeLanguage';
import { DESIGNATED_PARENTS, PLACE_DATA, TOKYO_23_WARDS } from '../placeRegistry';
import { TOKYO_23 } from './citySearchRegistry';
import { resolvePrefectureKey } from './prefectureKey';

export interface CityMember {
  readonly id: string;
  readonly prefId: string;
  /** The ward alone (港北区) in a designated city's group. */
  readonly name: string;
  readonly kanji: string;
  readonly wardKanji: string;
  readonly value: string;
}

export interface CityOption {
  readonly id: string;
  readonly prefId: string;
  readonly name: string;
  readonly kanji: string;
  readonly value: string;
  readonly wards: readonly CityMember[];
}

export interface LineChoice {
  readonly id: string;
  readonly prefId: string;
  /** The line name; for "all", the line name and its operator in brackets. */
  readonly name: string;
  readonly lineName: string;
  readonly company: string;
  readonly color: string;
}

interface Entry {
  readonly kanji: string;
  readonly slug: string;
}

function entriesOf(pref: string): Entry[] {
  const seen = new Set<string>();
  const entries: Entry[] = [];
  const add = (kanji: string, slug: string) => {
    const key = cityKey(kanji);
    if (seen.has(key)) return;
    seen.add(key);
    entries.push({ kanji, slug });
  };
  const parents = DESIGNATED_PARENTS[pref] ?? [];
  for (const entry of PLACE_DATA.municipalities[pref] ?? []) add(entry.kanji, entry.id);
  for (const city of PLACE_DATA.majorCities[pref] ?? []) {
    add(city.kanji, city.id);
    const parent = parents.includes(city.kanji) ? city.kanji : null;
    for (const ward of city.wards) add(parent && !ward.startsWith(parent) ? `${parent}${ward}` : ward, '');
  }
  return entries;
}

function prefectureCityOptions(pref: string, all: boolean): CityOption[] {
  const value = (kanji: string) => (all ? `${pref}::${kanji}` : kanji);
  const entries = entriesOf(pref);
  const used = new Set<string>();
  const options: CityOption[] = [];
  if (pref === 'tokyo') {
    const wards = TOKYO_23_WARDS.map((ward) => ({ id: `tokyo__ward_${ward}`, prefId: pref, name: ward, kanji: ward, wardKanji: ward, value: value(ward) }));
    for (const ward of TOKYO_23_WARDS) used.add(cityKey(ward));
    used.add(cityKey(TOKYO_23));
    options.push({ id: 'tokyo__tokyo23', prefId: pref, name: TOKYO_23, kanji: TOKYO_23, value: value(TOKYO_23), wards });
  }
  for (const parent of DESIGNATED_PARENTS[pref] ?? []) {
    const wards: CityMember[] = [];
    for (const entry of entries) {
      if (!entry.kanji.startsWith(parent) || !entry.kanji.endsWith('区') || entry.kanji === parent) continue;
      const ward = entry.kanji.slice(parent.length);
      wards.push({ id: `${pref}__${entry.slug || entry.kanji}`, prefId: pref, name: ward, kanji: entry.kanji, wardKanji: ward, value: value(entry.kanji) });
      used.add(cityKey(entry.kanji));
    }
    used.add(cityKey(parent));
    options.push({ id: `${pref}__desig_${parent}`, prefId: pref, name: parent, kanji: parent, value: value(parent), wards });
  }
  for (const entry of entries) {
    if (used.has(cityKey(entry.kanji))) continue;
    options.push({ id: `${pref}__${entry.slug || entry.kanji}`, prefId: pref, name: entry.kanji, kanji: entry.kanji, value: value(entry.kanji), wards: [] });
  }
  return options;
}

/** City options of a prefecture, or of every prefecture for "all" (values then "prefecture::city"). */
export function cityOptions(prefecture: unknown): CityOption[] {
  const pref = resolvePrefectureKey(prefecture);
  if (pref) return prefectureCityOptions(pref, false);
  return PREFECTURES.flatMap((p) => prefectureCityOptions(p.id.toLowerCase(), true));
}

/** Line options of a prefecture; for "all", each line and operator once, named with the operator. */
export function lineOptions(prefecture: unknown): LineChoice[] {
  const pref = resolvePrefectureKey(prefecture);
  if (pref) {
    return (PLACE_DATA.lines[pref] ?? []).map((line) => ({ id: line.id, prefId: pref, name: line.name, lineName: line.name, company: line.company, color: line.color }));
  }
  const seen = new Set<string>();
  const out: LineChoice[] = [];
  for (const p of PREFECTURES) {
    const id = p.id.toLowerCase();
    for (const line of PLACE_DATA.lines[id] ?? []) {
      const pair = `${line.name}\u0000${line.company}`;
      if (seen.has(pair)) continue;
      seen.add(pair);
      out.push({ id: `${id}__${line.id}`, prefId: id, name: `${line.name} (${line.company})`, lineName: line.name, company: line.company, color: line.color });
    }
  }
  return out;
}
