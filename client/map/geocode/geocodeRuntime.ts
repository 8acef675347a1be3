// The place search wired to this window: the configured geocoder hosts, requests
// with their time-outs, the postal look-up and the spellings of place names (loaded with the
// places data the first time a search needs them).
import { buildConfig } from '../../core/buildConfig';
import type { AliasTable } from './addressQuery';
import { createReverseCache, type GeocodeDeps, type PlaceResult, type PostalAnswer } from './placeSearch';
import { buildSpellings } from './placeSpellings';
import { getJson } from '../fetchJson';

export { getJson };

const host = (name: string) => (buildConfig.services[name] ?? '').replace(/\/+$/, '');

// The places subsystem arrives with the first search, not with the map.
const jobs = () => import('../../jobs');
let postal: Promise<(code: string, signal: AbortSignal) => Promise<PostalAnswer>> | null = null;
const postalLookup = () =>
  (postal ??= jobs().then(({ createPostalLookup }) =>
    createPostalLookup({ fetch: (url, init) => window.fetch(url, init), primaryOrigin: buildConfig.services.postalPrimary ?? '', secondaryOrigin: buildConfig.services.postalSecondary ?? '' }),
  ));

let spellings: Promise<AliasTable> | null = null;
export const placeSpellings = (): Promise<AliasTable> =>
  (spellings ??= jobs()
    .then(async ({ loadPlaces, PREFECTURES, toCyrillic, toDevanagari }) => buildSpellings({ ...(await loadPlaces()).PLACE_DATA, prefectures: PREFECTURES, toCyrillic, toDevanagari }))
    .catch(() => ((spellings = null), [])));

export const GEOCODE_HOSTS = { photon: host('photon'), gsi: host('gsiAddressSearch'), nominatim: host('nominatim') };

/** The reverse-geocode answers of this page (80 points). */
export const reverseCache = createReverseCache(80);

export async function geocodeDeps(savedPlaces: () => readonly PlaceResult[]): Promise<GeocodeDeps> {
  return {
    hosts: GEOCODE_HOSTS,
    getJson,
    lookupPostal: async (code, signal) => (await postalLookup())(code, signal),
    savedPlaces,
    aliases: await placeSpellings(),
  };
}
