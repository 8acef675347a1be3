// Whether a listing lies where the user is looking: prefecture, cities or wards, stations, lines,
// a station or line typed in, a walk from the station, a radius around the user. A listing with
// branches matches when any one of its places passes every condition given.
import { isRecord, trimmed } from '../listings/fieldText';
import { isDesignatedParent, designatedParentPrefecture, prefecturesOfCity, resolveCityKey, TOKYO_23, TOKYO_WARD_KEYS } from './citySearchRegistry';
import { normalizeSearchText } from './normalizeSearchText';
import { objectCache } from './objectCache';
import { parseListingLocation, type ParsedLocation } from './parseListingLocation';
import { resolvePrefectureKey } from './prefectureKey';
import { EXPLICIT_STATION, isLineText, lineKeyOf, stationKeyOf, stationKeysOf } from './stationKeys';

export interface GeoPosition {
  readonly lat: number;
  readonly lng: number;
}

export interface LocationFilterOptions {
  readonly selectedPrefecture?: string;
  readonly selectedCities?: readonly string[];
  readonly selectedCitiesList?: readonly string[];
  readonly selectedStations?: readonly string[];
  readonly selectedLines?: readonly string[];
  readonly selectedTrainLines?: readonly string[];
  readonly stationQuery?: string;
  readonly onlyNearStation?: boolean;
  readonly maxWalkMinutes?: number | null;
  readonly userCoords?: Partial<GeoPosition> | null;
  readonly maxRadiusKm?: number | null;
}

const EARTH_RADIUS_KM = 6371;
const rad = (deg: number) => (deg * Math.PI) / 180;

/** Great-circle distance in kilometres. */
export function haversineKm(a: GeoPosition, b: GeoPosition): number {
  const dLat = rad(b.lat - a.lat);
  const dLng = rad(b.lng - a.lng);
  const h = Math.sin(dLat / 2) ** 2 + Math.cos(rad(a.lat)) * Math.cos(rad(b.lat)) * Math.sin(dLng / 2) ** 2;
  return 2 * EARTH_RADIUS_KM * Math.asin(Math.min(1, Math.sqrt(h)));
}

export interface Place extends ParsedLocation {
  readonly stationKeys: readonly string[];
  readonly lineKey: string;
}

const placesCache = objectCache<readonly Place[]>('tenvo.listingPlaces');

function placeOf(source: unknown): Place {
  const parsed = parseListingLocation(source);
  return { ...parsed, stationKeys: stationKeysOf(parsed.nearestStation).map((key) => key.toLowerCase()), lineKey: lineKeyOf(parsed.trainLine) };
}

/** The listing's places: only its branches when it hires at branches alone, else main place then branches. */
export function listingPlaces(listing: unknown): readonly Place[] {
  if (!isRecord(listing)) return [placeOf({})];
  const hit = placesCache.get(listing);
  if (hit) return hit;
  const branches = Array.isArray(listing.branches) ? listing.branches.filter(isRecord) : [];
  const branchOnly = trimmed(listing.hiringScope).toLowerCase() === 'branch' && branches.length > 0;
  const places = [...(branchOnly ? [] : [placeOf(listing)]), ...branches.map(placeOf)];
  placesCache.set(listing, places);
  return places;
}

type CityTest = (place: Place) => boolean;

function cityTest(value: string): CityTest | null {
  let prefecture = '';
  let key: string;
  const at = value.indexOf('::');
  if (at >= 0) {
    prefecture = resolvePrefectureKey(value.slice(0, at));
    key = resolveCityKey(value.slice(at + 2));
  } else key = resolveCityKey(value);
  if (!key) return null;
  if (key === TOKYO_23) return (p) => p.prefectureId === 'tokyo' && (TOKYO_WARD_KEYS.has(p.city) || p.city === TOKYO_23);
  if (isDesignatedParent(key)) {
    const pref = prefecture || designatedParentPrefecture(key) || '';
    return (p) => (!pref || p.prefectureId === pref) && (p.city === key || (p.city.startsWith(key) && p.city.endsWith('区')));
  }
  if (!prefecture) {
    const prefectures = prefecturesOfCity(key);
    if (prefectures.size === 1) prefecture = [...prefectures][0] ?? '';
  }
  return (p) => (!prefecture || p.prefectureId === prefecture) && p.city !== '' && p.city === key;
}

const texts = (list: readonly string[] | undefined) => (list ?? []).filter((v): v is string => typeof v === 'string' && v.trim() !== '');

/** A test of a listing's places (`listingPlaces`) for one set of filter options, or null when every listing passes. */
export function createPlacesTest(options: LocationFilterOptions): ((places: readonly Place[]) => boolean) | null {
  const prefecture = resolvePrefectureKey(options.selectedPrefecture ?? 'all');
  const cityTests = texts(options.selectedCities ?? options.selectedCitiesList)
    .map(cityTest)
    .filter((test): test is CityTest => test !== null);
  const stations = new Set(texts(options.selectedStations).map((s) => stationKeyOf(s).toLowerCase()).filter(Boolean));
  const lines = new Set(texts(options.selectedLines ?? options.selectedTrainLines).map(lineKeyOf).filter(Boolean));
  const query = trimmed(options.stationQuery);
  const walkLimit = typeof options.maxWalkMinutes === 'number' && options.maxWalkMinutes > 0 ? options.maxWalkMinutes : options.onlyNearStation ? 10 : null;
  const radius = typeof options.maxRadiusKm === 'number' && options.maxRadiusKm > 0 ? options.maxRadiusKm : null;
  if (!prefecture && !cityTests.length && !stations.size && !lines.size && !query && walkLimit === null && radius === null) return null;

  const user = options.userCoords;
  const origin = user && Number.isFinite(user.lat) && Number.isFinite(user.lng) ? { lat: user.lat as number, lng: user.lng as number } : null;
  if (radius !== null && origin === null) return () => false;


  const queryStation = query ? stationKeyOf(query).toLowerCase() : '';
  const queryMayBeLine = query !== '' && !EXPLICIT_STATION.test(query);
  const queryLine = queryMayBeLine ? lineKeyOf(query) : '';
  const queryIsLine = queryMayBeLine && isLineText(query);
  const queryText = normalizeSearchText(query);

  const passes = (p: Place): boolean => {
    if (prefecture && p.prefectureId !== prefecture) return false;
    if (cityTests.length && !cityTests.some((test) => test(p))) return false;
    if (stations.size && !p.stationKeys.some((key) => stations.has(key))) return false;
    if (lines.size && !lines.has(p.lineKey)) return false;
    if (query) {
      const byStation = queryStation !== '' && p.stationKeys.includes(queryStation);
      const byLine = queryMayBeLine && p.lineKey !== '' && (p.lineKey === queryLine || (queryIsLine && normalizeSearchText(p.lineKey).includes(queryText)));
      if (!byStation && !byLine) return false;
    }
    if (walkLimit !== null && !(p.walkMinutes !== null && p.walkMinutes > 0 && p.walkMinutes <= walkLimit)) return false;
    if (radius !== null && origin !== null) {
      if (p.lat === null || p.lng === null || p.isApproximateCoords) return false;
      if (haversineKm(origin, { lat: p.lat, lng: p.lng }) > radius) return false;
    }
    return true;
  };
  return (places) => {
    for (let i = 0; i < places.length; i += 1) if (passes(places[i] as Place)) return true;
    return false;
  };
}

/** A reusable test for one set of filter options: compile once, run over a long list. */
export function createLocationMatcher(options: LocationFilterOptions): (listing: unknown) => boolean {
  const test = createPlacesTest(options);
  return test ? (listing) => test(listingPlaces(listing)) : () => true;
}

const matchers = new WeakMap<LocationFilterOptions, (listing: unknown) => boolean>();

export function matchesLocationFilter(listing: unknown, options: LocationFilterOptions = {}): boolean {
  let matcher = matchers.get(options);
  if (!matcher) matchers.set(options, (matcher = createLocationMatcher(options)));
  return matcher(listing);
}
