// Place search and reverse geocoding over the outside geocoders: a Photon-compatible search, the
// Japanese GSI address search, the postal-code chain and a Nominatim-compatible rescue. Every
// answer is read defensively: a source that fails, times out or answers nonsense drops out alone.
import { classifyPrecision, parseAddressQuery, type AliasTable, type ParsedAddressQuery, type Precision } from './addressQuery';

export interface PlaceResult {
  readonly id: string;
  readonly name: string;
  readonly address: string;
  readonly lat: number;
  readonly lng: number;
  readonly kind: string;
  readonly osmKey?: string | undefined;
  readonly housenumber?: string | undefined;
  readonly source: 'photon' | 'gsi' | 'nominatim' | 'saved' | 'tap';
  readonly precision: Precision;
}

export interface PostalAnswer {
  readonly success: boolean;
  readonly prefJa?: string;
  readonly cityJa?: string;
  readonly fullAddressJa?: string;
}

export interface GeocodeHosts {
  readonly photon: string;
  readonly gsi: string;
  readonly nominatim: string;
}

export interface GeocodeDeps {
  readonly hosts: GeocodeHosts;
  /** GETs JSON with Accept "application/json"; rejects on failure, time-out or cancellation. */
  readonly getJson: (url: string, timeoutMs: number, signal: AbortSignal) => Promise<unknown>;
  readonly lookupPostal: (code: string, signal: AbortSignal) => Promise<PostalAnswer>;
  /** Saved and recent places, for the offline answer. */
  readonly savedPlaces: () => readonly PlaceResult[];
  readonly aliases?: AliasTable;
}

export type SearchOutcome =
  | { readonly results: readonly PlaceResult[]; readonly failed: false; readonly offlineFallback?: false }
  | { readonly results: readonly PlaceResult[]; readonly failed: false; readonly offlineFallback: true }
  | { readonly results: readonly []; readonly failed: true };

export const MAX_RESULTS = 8;
const JAPAN_BBOX = '122,20,154,46';

export const inJapan = (lat: number, lng: number): boolean => Number.isFinite(lat) && Number.isFinite(lng) && lat >= 20 && lat <= 46 && lng >= 122 && lng <= 154;

const str = (value: unknown): string => (typeof value === 'string' ? value.trim() : typeof value === 'number' ? String(value) : '');
const obj = (value: unknown): Record<string, unknown> => (value && typeof value === 'object' ? (value as Record<string, unknown>) : {});
const join = (parts: readonly string[]) => parts.filter(Boolean).join(' ');
const postalPart = (code: string) => (code ? `〒${code}` : '');

function make(raw: Omit<PlaceResult, 'precision'> & { precision?: Precision }, parsed: ParsedAddressQuery | null): PlaceResult | null {
  if (!raw.name || !inJapan(raw.lat, raw.lng)) return null;
  return { ...raw, precision: classifyPrecision(raw, parsed) };
}

const keep = <T>(list: ReadonlyArray<T | null>): T[] => list.filter((x): x is T => x !== null);
const features = (answer: unknown): unknown[] => {
  const list = Array.isArray(answer) ? answer : obj(answer).features;
  return Array.isArray(list) ? list : [];
};

/** Photon features → places. */
export function parsePhoton(answer: unknown, parsed: ParsedAddressQuery | null): PlaceResult[] {
  return keep(
    features(answer).map((f) => {
      const p = obj(obj(f).properties);
      const coords = obj(obj(f).geometry).coordinates;
      const [lng, lat] = Array.isArray(coords) ? coords.map(Number) : [NaN, NaN];
      const name = str(p.name) || str(p.street);
      const street = str(p.street) === name ? '' : str(p.street);
      const address = join([postalPart(str(p.postcode)), str(p.state), str(p.city), str(p.district), str(p.locality), street, str(p.housenumber)]);
      return make(
        { id: `ph_${str(p.osm_type)}${str(p.osm_id)}`, name, address, lat: lat ?? NaN, lng: lng ?? NaN, kind: str(p.osm_value) || str(p.type), osmKey: str(p.osm_key) || undefined, housenumber: str(p.housenumber) || undefined, source: 'photon' },
        parsed,
      );
    }),
  );
}

/** GSI address-search features → places (name and address are the title). */
export function parseGsi(answer: unknown, parsed: ParsedAddressQuery | null, limit = 5): PlaceResult[] {
  return keep(
    features(answer).map((f) => {
      const title = str(obj(obj(f).properties).title);
      const coords = obj(obj(f).geometry).coordinates;
      const [lng, lat] = Array.isArray(coords) ? coords.map(Number) : [NaN, NaN];
      return make({ id: `gsi_${lat},${lng}`, name: title, address: title, lat: lat ?? NaN, lng: lng ?? NaN, kind: 'address', source: 'gsi' }, parsed);
    }),
  ).slice(0, limit);
}

function nominatimAddress(entry: Record<string, unknown>): string {
  const a = obj(entry.address);
  const first = (...keys: string[]) => keys.map((k) => str(a[k])).find(Boolean) ?? '';
  const built = join([
    postalPart(str(a.postcode)),
    first('province', 'state'),
    first('city', 'ward', 'city_district', 'town', 'village'),
    first('suburb', 'quarter', 'neighbourhood'),
    str(a.road),
    str(a.house_number),
  ]);
  return built || str(entry.display_name).split(',').slice(0, 4).map((s) => s.trim()).join(', ');
}

/** Nominatim entries → places. */
export function parseNominatim(answer: unknown, parsed: ParsedAddressQuery | null): PlaceResult[] {
  const list = Array.isArray(answer) ? answer : [];
  return keep(
    list.map((raw) => {
      const e = obj(raw);
      const name = str(e.name) || (str(e.display_name).split(',')[0] ?? '').trim();
      return make(
        { id: `nom_${str(e.osm_type)}${str(e.osm_id)}`, name, address: nominatimAddress(e), lat: Number(e.lat), lng: Number(e.lon), kind: str(e.type) || str(e.category), osmKey: str(e.category) || undefined, housenumber: str(obj(e.address).house_number) || undefined, source: 'nominatim' },
        parsed,
      );
    }),
  );
}

const PRECISION_ORDER: Readonly<Record<Precision, number>> = { building: 0, block: 1, poi: 2, town: 3 };
const SOURCE_ORDER: Readonly<Record<PlaceResult['source'], number>> = { photon: 0, gsi: 1, nominatim: 2, saved: 3, tap: 4 };

/** Orders results by how well their name matches, then precision, then source; drops near duplicates. */
export function rankPlaces(results: readonly PlaceResult[], texts: readonly string[]): PlaceResult[] {
  const needles = [...new Set(texts.map((t) => t.trim().toLowerCase()).filter(Boolean))];
  const textClass = (place: PlaceResult) => {
    const name = place.name.toLowerCase();
    if (needles.some((n) => name === n)) return 0;
    if (needles.some((n) => name.startsWith(n))) return 1;
    if (needles.some((n) => name.includes(n))) return 2;
    return 3;
  };
  const sorted = results
    .map((place, index) => ({ place, index, t: textClass(place) }))
    .sort((a, b) => a.t - b.t || PRECISION_ORDER[a.place.precision] - PRECISION_ORDER[b.place.precision] || SOURCE_ORDER[a.place.source] - SOURCE_ORDER[b.place.source] || a.index - b.index);
  const kept: PlaceResult[] = [];
  for (const { place } of sorted) {
    const twin = kept.some((k) => k.name === place.name && Math.abs(k.lat - place.lat) <= 0.003 && Math.abs(k.lng - place.lng) <= 0.003);
    if (!twin && !kept.some((k) => k.id === place.id)) kept.push(place);
    if (kept.length === MAX_RESULTS) break;
  }
  return kept;
}

const AREAS =
  '北海道|青森|岩手|宮城|秋田|山形|福島|茨城|栃木|群馬|埼玉|千葉|東京都?|神奈川|新潟|富山|石川|福井|山梨|長野|岐阜|静岡|愛知|三重|滋賀|京都府?|大阪府?|兵庫|奈良|和歌山|鳥取|島根|岡山|広島|山口|徳島|香川|愛媛|高知|福岡|佐賀|長崎|熊本|大分|宮崎|鹿児島|沖縄';
const CITIES = '札幌|仙台|さいたま|横浜|川崎|相模原|浜松|名古屋|堺|神戸|北九州|福岡|船橋|松戸|市川|柏|幕張|成田|木更津|習志野|浦安';
const RESCUE = new RegExp(`^(.{2,}?)((?:${AREAS})[県市]?|(?:${CITIES})[市区駅]?)(.{0,10})$`, 'u');
const ROAD_PREFIX = /^(県道|国道|都道|府道|道道|首都高)/;

/** A run-together text such as "イオンモール幕張新都心" split into name, area and rest; null when it is not one. */
export function rescueText(text: string): string | null {
  const t = text.trim();
  if (t.length >= 4 && !/\s/.test(t) && !/^\d/.test(t) && !/丁目|番地|番|号|\d-\d/.test(t)) {
    const m = RESCUE.exec(t);
    if (m && m[1]!.length >= 2 && !ROAD_PREFIX.test(m[1]!)) return join([m[1]!, m[2]!, m[3]!]);
  }
  return /\s/.test(t) ? t : null;
}

const settle = async <T>(work: Promise<T>): Promise<T | null> => work.catch(() => null);

/** Searches every source at once; cancelled searches reject with the signal's reason. */
export async function searchPlaces(text: string, near: { lat: number; lng: number } | null, signal: AbortSignal, deps: GeocodeDeps): Promise<SearchOutcome> {
  const parsed = parseAddressQuery(text, deps.aliases);
  const q = parsed.normalized;
  if (q.trim().length < 2) return { results: [], failed: false };
  const { hosts } = deps;
  const photonUrl = (query: string) => {
    const params = new URLSearchParams({ q: query, limit: '6', bbox: JAPAN_BBOX, lang: 'default' });
    if (near && inJapan(near.lat, near.lng)) (params.set('lat', near.lat.toFixed(5)), params.set('lon', near.lng.toFixed(5)));
    return `${hosts.photon}/api/?${params}`;
  };
  const gsiUrl = (query: string) => `${hosts.gsi}/address-search/AddressSearch?${new URLSearchParams({ q: query })}`;

  const postalChain = async (code: string): Promise<PlaceResult[]> => {
    const found = await deps.lookupPostal(code, signal);
    if (!found.success) return [];
    const full = str(found.fullAddressJa);
    let hits = parseGsi(await deps.getJson(gsiUrl(full), 6000, signal), parsed, 3);
    if (!hits.length) hits = parseGsi(await deps.getJson(gsiUrl(`${str(found.prefJa)}${str(found.cityJa)}`), 6000, signal), parsed, 3);
    return hits.map((hit, index) => ({
      ...hit,
      id: `zip_${code}_${index}`,
      name: index === 0 ? `〒${code} ${full || hit.name}` : hit.name,
      address: `〒${code} ${hit.address}`,
      kind: 'postcode',
      precision: 'town' as const,
    }));
  };

  const [photon, gsi, postal] = await Promise.all([
    settle(deps.getJson(photonUrl(q), 6000, signal).then((a) => parsePhoton(a, parsed))),
    settle(deps.getJson(gsiUrl(parsed.kanjiQuery), 6000, signal).then((a) => parseGsi(a, parsed))),
    parsed.postalCode ? settle(postalChain(parsed.postalCode)) : Promise.resolve(null),
  ]);
  signal.throwIfAborted();
  const texts = [text, q, parsed.kanjiQuery];
  let merged = [...(postal ?? []), ...(photon ?? []), ...(gsi ?? [])];

  if ((!photon || photon.length === 0) && !parsed.postalCode) {
    const rescue = rescueText(q);
    if (rescue) {
      const nominatimUrl = `${hosts.nominatim}/search?format=jsonv2&countrycodes=jp&limit=6&addressdetails=1&accept-language=ja&q=${encodeURIComponent(rescue)}`;
      const [nom, photon2] = await Promise.all([
        settle(deps.getJson(nominatimUrl, 3800, signal).then((a) => parseNominatim(a, parsed))),
        rescue !== q ? settle(deps.getJson(photonUrl(rescue), 6000, signal).then((a) => parsePhoton(a, parsed))) : Promise.resolve(null),
      ]);
      signal.throwIfAborted();
      const found = [...(nom ?? []), ...(photon2 ?? [])];
      if (found.length) {
        const first = rescue.split(' ')[0] ?? rescue;
        return { results: rankPlaces([...merged, ...found], [first, ...texts]), failed: false };
      }
    }
  }

  if (!photon && !gsi && !postal) {
    const needles = [text.trim(), parsed.kanjiQuery].filter(Boolean).map((n) => n.toLowerCase());
    const offline = deps.savedPlaces().filter((p) => needles.some((n) => `${p.name}\n${p.address}`.toLowerCase().includes(n))).slice(0, 6);
    return offline.length ? { results: offline, failed: false, offlineFallback: true } : { results: [], failed: true };
  }
  merged = rankPlaces(merged, texts);
  return { results: merged, failed: false };
}

export interface ReverseAnswer {
  readonly name: string;
  readonly address: string;
}

function nominatimReverseName(answer: unknown): ReverseAnswer | null {
  const e = obj(answer);
  const a = obj(e.address);
  const first = (...keys: string[]) => keys.map((k) => str(a[k])).find(Boolean) ?? '';
  const name = str(e.name) || first('amenity', 'building', 'shop', 'railway', 'tourism', 'road', 'neighbourhood', 'quarter', 'suburb') || join([str(a.city), str(a.suburb)]) || first('province', 'state');
  return name ? { name, address: nominatimAddress(e) } : null;
}

function photonReverseName(answer: unknown): ReverseAnswer | null {
  const f = features(answer)[0];
  if (!f) return null;
  const p = obj(obj(f).properties);
  const name = str(p.name) || str(p.street) || join([str(p.city) || str(p.district), str(p.locality)]) || str(p.state);
  if (!name) return null;
  const street = str(p.street) === name ? '' : str(p.street);
  return { name, address: join([postalPart(str(p.postcode)), str(p.state), str(p.city), str(p.district), str(p.locality), street, str(p.housenumber)]) };
}

export interface ReverseCache {
  get(key: string): ReverseAnswer | undefined;
  set(key: string, value: ReverseAnswer): void;
}

/** A cache of at most `limit` answers; the oldest goes first when it is full. */
export function createReverseCache(limit = 80): ReverseCache & { readonly size: () => number } {
  const map = new Map<string, ReverseAnswer>();
  return {
    get: (key) => map.get(key),
    set: (key, value) => {
      map.delete(key);
      map.set(key, value);
      while (map.size > limit) map.delete(map.keys().next().value as string);
    },
    size: () => map.size,
  };
}

export const reverseKey = (lat: number, lng: number, lang: string) => `${lat.toFixed(4)},${lng.toFixed(4)},${lang}`;

/** Names a point: the first reverse geocoder that yields a name wins; null when none does. */
export async function reverseGeocode(lat: number, lng: number, lang: string, signal: AbortSignal, deps: Pick<GeocodeDeps, 'hosts' | 'getJson'> & { cache: ReverseCache }): Promise<ReverseAnswer | null> {
  if (!inJapan(lat, lng)) return null;
  const key = reverseKey(lat, lng, lang);
  const cached = deps.cache.get(key);
  if (cached) return cached;
  const language = lang === 'ja' ? 'ja' : `${lang},ja,en`;
  const nomUrl = `${deps.hosts.nominatim}/reverse?${new URLSearchParams({ format: 'jsonv2', lat: String(lat), lon: String(lng), zoom: '18', addressdetails: '1', 'accept-language': language })}`;
  const phUrl = `${deps.hosts.photon}/reverse?${new URLSearchParams({ lon: lng.toFixed(6), lat: lat.toFixed(6), lang: 'default' })}`;
  const attempt = (url: string, read: (a: unknown) => ReverseAnswer | null) =>
    deps.getJson(url, 3200, signal).then((a) => {
      const named = read(a);
      if (!named) throw new Error('no name');
      return named;
    });
  try {
    const answer = await Promise.any([attempt(nomUrl, nominatimReverseName), attempt(phUrl, photonReverseName)]);
    signal.throwIfAborted();
    deps.cache.set(key, answer);
    return answer;
  } catch (error) {
    signal.throwIfAborted();
    void error;
    return null;
  }
}

/** The recent list after choosing a place: newest first, unique by id, at most five. */
export function rememberRecent(list: readonly PlaceResult[], chosen: PlaceResult): PlaceResult[] {
  return [chosen, ...list.filter((p) => p.id !== chosen.id)].slice(0, 5);
}

/** A stored recent list, read defensively. */
export function readRecent(raw: string | null): PlaceResult[] {
  try {
    const list: unknown = raw ? JSON.parse(raw) : [];
    if (!Array.isArray(list)) return [];
    return list
      .map((x) => obj(x))
      .filter((p) => typeof p.id === 'string' && typeof p.name === 'string' && inJapan(Number(p.lat), Number(p.lng)))
      .slice(0, 5) as unknown as PlaceResult[];
  } catch {
    return [];
  }
}
