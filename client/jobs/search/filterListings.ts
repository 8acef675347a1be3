// Filtering a whole list by place and free text, as the feed and the directory do on every key
// stroke. The places and search texts of a list are kept beside it, in its order, for as long
// as the list lives, so a repeated filter reads them in one pass without a look-up per listing.
import { createPlacesTest, listingPlaces, type LocationFilterOptions, type Place } from './locationFilter';
import { reducePlaceLanguage, type PlaceLanguage } from '../placeLanguage';
import { buildLocationSearchText, createSearchTextMatcher } from './searchText';

export interface ListFilter {
  readonly location?: LocationFilterOptions;
  /** Free search text, matched against each listing's places in every language. */
  readonly query?: string;
  /** The interface language (the search text carries its names and the English ones). */
  readonly language?: string;
}

interface Columns {
  places: (readonly Place[])[] | null;
  readonly texts: Map<PlaceLanguage, string[]>;
}

const columnsOf = new WeakMap<readonly object[], Columns>();

function columns(listings: readonly object[]): Columns {
  let hit = columnsOf.get(listings);
  if (!hit) columnsOf.set(listings, (hit = { places: null, texts: new Map() }));
  return hit;
}

/** The listings that lie where the filter says and carry every word of its text, in list order. */
export function filterListings<T extends object>(listings: readonly T[], filter: ListFilter): T[] {
  const placesTest = createPlacesTest(filter.location ?? {});
  const textTest = createSearchTextMatcher(filter.query ?? '');
  const hasText = (filter.query ?? '').trim() !== '';
  if (!placesTest && !hasText) return [...listings];
  const cached = columns(listings);
  let places: (readonly Place[])[] = [];
  if (placesTest) places = cached.places ??= listings.map(listingPlaces);
  let texts: string[] = [];
  if (hasText) {
    const lang = reducePlaceLanguage(filter.language);
    texts = cached.texts.get(lang) ?? [];
    if (texts.length !== listings.length) cached.texts.set(lang, (texts = listings.map((listing) => buildLocationSearchText(listing, lang))));
  }
  const out: T[] = [];
  for (let i = 0; i < listings.length; i += 1) {
    if (placesTest && !placesTest(places[i] as readonly Place[])) continue;
    if (hasText && !textTest(texts[i] as string)) continue;
    out.push(listings[i] as T);
  }
  return out;
}
