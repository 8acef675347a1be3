import { describe, expect, it } from 'vitest';
import { normalizeJobListing, type JobListing } from '../../listings/jobListing';
import { filterListings, type ListFilter } from '../filterListings';
import { matchesLocationFilter } from '../locationFilter';
import { parseListingLocation } from '../parseListingLocation';
import { buildLocationSearchText, matchesSearchText } from '../searchText';

const PLACES = [
  ['大阪府', '大阪市北区', '梅田駅'],
  ['大阪府', '堺市北区', '中百舌鳥駅'],
  ['東京都', '渋谷区', '渋谷駅'],
  ['神奈川県', '横浜市港北区', '新横浜駅'],
  ['北海道', '札幌市中央区', '札幌駅'],
] as const;

const listings: JobListing[] = Array.from({ length: 40 }, (_, i) => {
  const [prefecture, city, station] = PLACES[i % PLACES.length]!;
  return normalizeJobListing({ id: `j${i}`, prefecture, city, nearestStation: station, walkMinutes: i % 15, title: `求人${i}` })!;
});

describe('filterListings', () => {
  it.each<[string, ListFilter]>([
    ['nothing', {}],
    ['a prefecture', { location: { selectedPrefecture: 'Osaka' } }],
    ['a designated city and a walk', { location: { selectedCities: ['大阪市'], maxWalkMinutes: 7 } }],
    ['text only', { query: 'sapporo', language: 'en' }],
    ['place and text', { location: { selectedPrefecture: 'osaka' }, query: '堺', language: 'ru' }],
    ['a station', { location: { selectedStations: ['渋谷'] }, query: 'tokyo shibuya', language: 'uz' }],
  ])('gives what the single-listing tests give: %s', (_name, filter) => {
    const expected = listings.filter(
      (listing) => matchesLocationFilter(listing, filter.location ?? {}) && matchesSearchText(buildLocationSearchText(listing, filter.language), filter.query ?? ''),
    );
    expect(filterListings(listings, filter).map((l) => l.id)).toEqual(expected.map((l) => l.id));
  });

  it('follows a list that changes (every change is a new list)', () => {
    const osaka = { location: { selectedPrefecture: 'osaka' }, query: 'umeda', language: 'en' };
    expect(filterListings(listings, osaka)).toHaveLength(8);
    const moved = listings.map((listing) => (listing.id === 'j0' ? normalizeJobListing({ id: 'j0', prefecture: '福岡県', city: '福岡市中央区' })! : listing));
    expect(filterListings(moved, osaka)).toHaveLength(7);
    expect(filterListings(listings, osaka)).toHaveLength(8);
  });

  it('keeps its caches out of the listing as data', () => {
    const listing = normalizeJobListing({ id: 'x', prefecture: '大阪府' })!;
    parseListingLocation(listing);
    buildLocationSearchText(listing, 'en');
    expect(JSON.parse(JSON.stringify(listing))).toEqual(JSON.parse(JSON.stringify({ ...listing })));
    expect(Object.getOwnPropertySymbols({ ...listing })).toEqual([]);
    expect({ ...listing }).toEqual(listing);
  });
});
