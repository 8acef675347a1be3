// The jobs and driving-schools subsystem: what the frame and other subsystems may use.
export { jobsManifest } from './manifest';
export { JOB_DETAIL, openJob, openSchool, SCHOOL_DETAIL, type ListingRef } from './listingRef';
export { loadedListings, type LoadedListings } from './feed/loadedListings';
// Place matching for other directories (the workshop directory filters by the same rules).
export { matchesLocationFilter } from './search/locationFilter';
export { buildLocationSearchText, matchesSearchText } from './search/searchText';
export { normalizeSearchText } from './search/normalizeSearchText';
export { cityOptions, type CityOption } from './search/pickerOptions';
export { FEED_PREFECTURES } from './japanRegions';
export { localizeCity, localizePrefecture, localizeStation } from './localizeJapanLocation';
export { createPostalLookup, type PostalResult } from './postalCode';
// Place names in every script, for the map's place search.
export { loadPlaces } from './places';
export { PREFECTURES } from './japanRegions';
export { toCyrillic } from './toCyrillic';
export { toDevanagari } from './toDevanagari';
