import places from './data/places.json';
import { findPrefecture, PREFECTURES } from './japanRegions';
import { cityKey, placeKey } from './placeLanguage';

export type CityKind = 'special23' | 'city_ward' | 'ward' | 'city' | 'town';

export interface CityEntry {
  readonly kanji: string;
  readonly romaji: string;
  readonly kind: CityKind;
  readonly slug: string;
  readonly cityRomaji?: string;
  readonly wardRomaji?: string;
}

export interface Municipality {
  readonly id: string;
  readonly name: string;
  readonly kanji: string;
}

export interface MajorCity {
  readonly id: string;
  readonly kanji: string;
  /** Ward names without the city (青葉区). */
  readonly wards: readonly string[];
}

export interface StationPoint {
  readonly name: string;
  readonly lat: number;
  readonly lng: number;
}

export interface TrainLine {
  readonly prefId: string;
  readonly id: string;
  readonly name: string;
  readonly company: string;
  readonly color: string;
  readonly stations: readonly StationPoint[];
}

interface PlaceData {
  readonly municipalities: Readonly<Record<string, readonly Municipality[]>>;
  readonly majorCities: Readonly<Record<string, readonly MajorCity[]>>;
  readonly wardRomaji: Readonly<Record<string, string>>;
  readonly lines: Readonly<Record<string, readonly Omit<TrainLine, 'prefId'>[]>>;
  readonly lineRomaji: Readonly<Record<string, string>>;
  readonly stationRomaji: Readonly<Record<string, string>>;
  readonly stationReadings: Readonly<Record<string, string>>;
  readonly operators: Readonly<Record<string, string>>;
}

export const PLACE_DATA: PlaceData = places;

/** The 23 special wards of Tokyo, in their customary order. */
export const TOKYO_23_WARDS: readonly string[] = [
  '千代田区', '中央区', '港区', '新宿区', '文京区', '台東区', '墨田区', '江東区', '品川区', '目黒区', '大田区', '世田谷区',
  '渋谷区', '中野区', '杉並区', '豊島区', '北区', '荒川区', '板橋区', '練馬区', '足立区', '葛飾区', '江戸川区',
];

/** Cities whose wards are addressed as city + ward, by prefecture key. */
export const DESIGNATED_PARENTS: Readonly<Record<string, readonly string[]>> = {
  hokkaido: ['札幌市'], miyagi: ['仙台市'], saitama: ['さいたま市'], chiba: ['千葉市'], kanagawa: ['横浜市', '川崎市', '相模原市'],
  niigata: ['新潟市'], shizuoka: ['静岡市', '浜松市'], aichi: ['名古屋市'], kyoto: ['京都市'], osaka: ['大阪市', '堺市'],
  hyogo: ['神戸市'], okayama: ['岡山市'], hiroshima: ['広島市'], fukuoka: ['北九州市', '福岡市'], kumamoto: ['熊本市'],
};

/** Wards registered explicitly for Shizuoka. */
export const SHIZUOKA_WARDS: readonly string[] = ['静岡市葵区', '静岡市駿河区', '静岡市清水区', '浜松市中央区', '浜松市浜名区', '浜松市天竜区'];

const capitalise = (part: string) => part.charAt(0).toUpperCase() + part.slice(1).toLowerCase();

/** Title case of a slug: words split on "_", each capitalised. */
export function slugTitle(slug: string): string {
  return slug
    .replace(/_(city|ibaraki|gunma)$/, '')
    .split('_')
    .filter(Boolean)
    .map(capitalise)
    .join(' ');
}

const SHI_SLUGS = new Set(['osakashi', 'saitamashi', 'chibashi', 'nagoyashi', 'fukuokashi', 'kitakyushushi', 'sapporoshi',
  'kyotoshi', 'kobeshi', 'yamanashishi', 'hyugashi', 'kumanoshi', 'izumoshi', 'odashi']);
const FIXED_SLUGS: Readonly<Record<string, string>> = {
  nishi_tokyo: 'nishi-tokyo', higashiosaka: 'higashi-osaka', higashimatsushima: 'higashi-matsushima', sendai_taihaiku: 'sendai_taihaku',
};

function cleanSlug(slug: string): string {
  let s = slug.toLowerCase().replace(/_(city|ibaraki|gunma|fukuoka|saga|nagasaki|oita|hiroshima|yamaguchi)$/, '');
  if (SHI_SLUGS.has(s)) s = s.slice(0, -3);
  return FIXED_SLUGS[s] ?? s;
}

/** A registry entry for a kanji name and its slug. */
export function makeCityEntry(kanji: string, slug: string): CityEntry {
  if (kanji === '東京23区' || slug === 'tokyo23') return { kanji, slug, kind: 'special23', romaji: 'Tokyo 23 Wards' };
  const clean = cleanSlug(slug);
  const cityWard = /^(.+?市)(.+区)$/.exec(kanji);
  if (cityWard) {
    const [first = '', ...rest] = clean.split('_');
    const cityRomaji = slugTitle(first);
    const wardRomaji = PLACE_DATA.wardRomaji[cityWard[2] ?? ''] ?? rest.map(capitalise).join(' ');
    return { kanji, slug, kind: 'city_ward', cityRomaji, wardRomaji, romaji: `${cityRomaji} ${wardRomaji}` };
  }
  if (kanji.endsWith('区')) return { kanji, slug, kind: 'ward', romaji: PLACE_DATA.wardRomaji[kanji] ?? slugTitle(clean) };
  const romaji = clean.includes('-') ? clean.split('-').map(capitalise).join('-') : slugTitle(clean);
  return { kanji, slug, kind: kanji.endsWith('市') ? 'city' : 'town', romaji };
}

function putBoth<T>(map: Map<string, T>, key: string, value: T): void {
  if (!map.has(key)) map.set(key, value);
  const lower = key.toLowerCase();
  if (!map.has(lower)) map.set(lower, value);
}

const cities = new Map<string, CityEntry>();
const slugs = new Map<string, string>();
const shortNames = new Map<string, string>();

function register(kanji: string, slug: string): void {
  const key = cityKey(kanji);
  // Two cities may share a kanji name (府中市 in Tokyo and Hiroshima): the first entry wins, but
  // every slug still finds its kanji.
  if (slug) putBoth(slugs, slug.toLowerCase(), kanji);
  if (cities.has(key)) return;
  const entry = makeCityEntry(kanji, slug);
  putBoth(cities, kanji, entry);
  putBoth(cities, key, entry);
  if (entry.kind === 'city') putBoth(shortNames, key.replace(/市$/, ''), entry.romaji);
  if (entry.kind === 'ward') putBoth(shortNames, key.replace(/区$/, ''), entry.romaji);
}

for (const p of PREFECTURES) {
  const key = p.id.toLowerCase();
  for (const m of PLACE_DATA.municipalities[key] ?? []) register(m.kanji, m.id);
}
for (const p of PREFECTURES) {
  for (const c of PLACE_DATA.majorCities[p.id.toLowerCase()] ?? []) register(c.kanji, c.id);
}
for (const p of PREFECTURES) {
  for (const c of PLACE_DATA.majorCities[p.id.toLowerCase()] ?? []) {
    for (const ward of c.wards) register(ward, (PLACE_DATA.wardRomaji[ward] ?? ward).toLowerCase());
  }
}
for (const ward of Object.keys(PLACE_DATA.wardRomaji)) register(ward, PLACE_DATA.wardRomaji[ward]?.toLowerCase() ?? ward);

/** The registry entry for a city, ward or town: by kanji (ヶ, ヵ and ケ alike) or by slug. */
export function findCity(value: string): CityEntry | null {
  const text = placeKey(value);
  if (!text) return null;
  const key = text.includes('::') ? text.slice(text.indexOf('::') + 2) : text;
  for (const k of [key, cityKey(key), key.replace(/ケ/g, 'ヶ')]) {
    const hit = cities.get(k) ?? cities.get(k.toLowerCase());
    if (hit) return hit;
  }
  const bySlug = slugs.get(key.toLowerCase());
  return bySlug ? (cities.get(bySlug) ?? null) : null;
}

/** Kanji of a registered city slug, or null. */
export function cityKanjiOfSlug(slug: string): string | null {
  return slugs.get(placeKey(slug).toLowerCase()) ?? null;
}

/** Every registered city kanji, once. */
export function allCityKanji(): readonly string[] {
  return [...new Set([...cities.values()].map((c) => c.kanji))];
}

const lines = new Map<string, TrainLine>();
const linesById = new Map<string, TrainLine>();
for (const [prefId, list] of Object.entries(PLACE_DATA.lines)) {
  for (const line of list) {
    const record: TrainLine = { ...line, prefId };
    putBoth(lines, placeKey(line.name), record);
    putBoth(linesById, line.id, record);
  }
}

const stationRomaji = new Map<string, string>();
for (const [name, romaji] of Object.entries(PLACE_DATA.stationRomaji)) {
  putBoth(stationRomaji, placeKey(name), romaji);
  putBoth(stationRomaji, cityKey(name), romaji);
}

/** A line by its kanji name or id. */
export function findLine(nameOrId: unknown): TrainLine | null {
  if (typeof nameOrId !== 'string') return null;
  const key = placeKey(nameOrId);
  return lines.get(key) ?? lines.get(key.toLowerCase()) ?? linesById.get(key) ?? linesById.get(key.toLowerCase()) ?? null;
}

/** Romaji of a station (kanji without 駅), falling back to the city or ward of that name. */
export function stationRomajiOf(name: string): string | null {
  const key = placeKey(name).replace(/駅$/, '');
  return stationRomaji.get(key) ?? stationRomaji.get(cityKey(key)) ?? shortNames.get(cityKey(key)) ?? null;
}

export interface StationOption {
  readonly id: string;
  readonly name: string;
  readonly kanji: string;
}

/** The stations of a line in order, or none for an unknown line. */
export function stationsOfLine(nameOrId: unknown): readonly StationOption[] {
  const line = findLine(nameOrId);
  return line ? line.stations.map((s) => ({ id: s.name, name: s.name, kanji: s.name })) : [];
}

export interface LineOption {
  readonly id: string;
  /** Line name and operator: "JR山手線 (JR東日本)". */
  readonly name: string;
  readonly lineName: string;
  readonly company: string;
  readonly color: string;
  readonly prefId: string;
}

/** Every line once, in prefecture order. */
export function allLines(): readonly LineOption[] {
  const seen = new Set<string>();
  const out: LineOption[] = [];
  for (const line of linesById.values()) {
    if (seen.has(line.id)) continue;
    seen.add(line.id);
    out.push({ id: line.id, name: `${line.name} (${line.company})`, lineName: line.name, company: line.company, color: line.color, prefId: line.prefId });
  }
  return out;
}

/** Every line name, for address scanning. */
export function allLineNames(): readonly string[] {
  return allLines().map((l) => l.lineName);
}

/** The municipality list of a prefecture given by id, kanji or kanji without suffix. */
export function municipalitiesOf(prefecture: unknown): readonly Municipality[] {
  const record = findPrefecture(prefecture);
  return record ? (PLACE_DATA.municipalities[record.id.toLowerCase()] ?? []) : [];
}

/** The major cities with their wards, for the city picker's groups. */
export function majorCitiesOf(prefecture: unknown): readonly MajorCity[] {
  const record = findPrefecture(prefecture);
  return record ? (PLACE_DATA.majorCities[record.id.toLowerCase()] ?? []) : [];
}

export const OPERATOR_ROMAJI: Readonly<Record<string, string>> = PLACE_DATA.operators;
export const LINE_ROMAJI: Readonly<Record<string, string>> = PLACE_DATA.lineRomaji;
