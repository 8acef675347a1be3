// Free search over a listing's places in every script: the listing's own texts plus their names
// in the user's language and in English, every language's name of its prefectures, and its
// cities in the user's language, English, Uzbek and Russian. A query matches when each of its
// words occurs somewhere; there is no scoring.
import { isRecord, trimmed } from '../listings/fieldText';
import { findPrefecture } from '../japanRegions';
import { localizeAddressText, localizeCity } from '../localizeJapanLocation';
import { PLACE_LANGUAGES, reducePlaceLanguage, type PlaceLanguage } from '../placeLanguage';
import { normalizeSearchText } from './normalizeSearchText';
import { objectCache } from './objectCache';
import { parseListingLocation } from './parseListingLocation';

const recordOf = (value: unknown) => (isRecord(value) ? value : {});
const cache = objectCache<Map<PlaceLanguage, string>>('tenvo.locationSearchText');
const LANGUAGES: ReadonlySet<string> = new Set(PLACE_LANGUAGES);

function placeTexts(listing: Readonly<Record<string, unknown>>, branches: readonly Readonly<Record<string, unknown>>[], branchOnly: boolean): string[] {
  const loc = recordOf(listing.location);
  const own = branchOnly
    ? []
    : [
        typeof listing.location === 'string' ? listing.location : '',
        listing.fullAddress,
        listing.prefecture,
        listing.city,
        listing.ward,
        trimmed(listing.address) || trimmed(loc.addressLine),
        listing.detailAddress,
        listing.townAddress,
        listing.nearestStation,
        listing.trainLine,
      ];
  const ofBranches = branches.flatMap((b) => [b.name, b.prefecture, b.city, b.ward, b.town, b.addressLine, b.address, b.nearestStation, b.trainLine]);
  return [...own, ...ofBranches].map(trimmed).filter(Boolean);
}

function prefectureNames(prefectureId: string): string[] {
  const record = prefectureId ? findPrefecture(prefectureId) : null;
  return record ? [record.id, ...PLACE_LANGUAGES.map((lang) => record[lang])] : [];
}

function cityNames(city: string, lang: PlaceLanguage): string[] {
  if (!city) return [];
  const shown = localizeCity(city, lang);
  const others = (['en', 'uz', 'ru'] as const).map((other) => localizeCity(city, other)).filter((name) => name !== shown);
  return [city, shown, ...others];
}

/** The listing's search text in the user's language, normalised. */
export function buildLocationSearchText(listing: unknown, language?: unknown): string {
  if (!isRecord(listing)) return '';
  const lang = typeof language === 'string' && LANGUAGES.has(language) ? (language as PlaceLanguage) : reducePlaceLanguage(language);
  let perLanguage = cache.get(listing);
  const hit = perLanguage?.get(lang);
  if (hit !== undefined) return hit;

  const branches = Array.isArray(listing.branches) ? listing.branches.filter(isRecord) : [];
  const branchOnly = trimmed(listing.hiringScope).toLowerCase() === 'branch' && branches.length > 0;
  const base = placeTexts(listing, branches, branchOnly).join(' ');
  const parts = [base, localizeAddressText(base, lang)];
  if (lang !== 'en') parts.push(localizeAddressText(base, 'en'));
  const places = [...(branchOnly ? [] : [parseListingLocation(listing)]), ...branches.map(parseListingLocation)];
  for (const place of places) parts.push(...prefectureNames(place.prefectureId));
  for (const place of places) parts.push(...cityNames(place.city, lang));
  const text = normalizeSearchText(parts.join(' '));

  if (!perLanguage) cache.set(listing, (perLanguage = new Map()));
  perLanguage.set(lang, text);
  return text;
}

const QUERY_SEPARATORS = /[\s,、・/／]+/;

/** A test of normalised haystacks (such as `buildLocationSearchText` gives) against one query. */
export function createSearchTextMatcher(query: unknown): (normalizedHaystack: string) => boolean {
  const tokens = normalizeSearchText(query).split(QUERY_SEPARATORS).filter(Boolean);
  if (!tokens.length) return () => true;
  const [only] = tokens;
  if (tokens.length === 1 && only !== undefined) return (text) => text.includes(only);
  return (text) => {
    for (const token of tokens) if (!text.includes(token)) return false;
    return true;
  };
}

/** Whether every word of the query occurs in the haystack; an empty query matches. */
export function matchesSearchText(haystack: string, query: unknown): boolean {
  return createSearchTextMatcher(query)(normalizeSearchText(haystack));
}
