import { describe, expect, it } from 'vitest';
import { DEFAULT_FILTERS, filterWorkshops, filtersActive, groupCounts, visibleWorkshops, type WorkshopFilters } from '../workshopFilters';
import { readWorkshop, type Workshop } from '../workshopRecord';

const workshop = (id: string, fields: Record<string, unknown>): Workshop => readWorkshop({ id, title: `Workshop ${id}`, ...fields }) as Workshop;

const FIXTURE: Workshop[] = [
  workshop('yokohama', { prefecture: '神奈川県', city: '横浜市港北区', address: '神奈川県横浜市港北区新横浜1-1', nearestStation: '新横浜駅', serviceCategory: 'shaken', certificationType: 'designated_shaken', vehicleClasses: ['heavy_truck_10t'], serviceFeatures: ['roadside_24h', 'weekend_open'], languages: ['JP', 'EN'], basePriceYen: 30_000, authorId: 'co_a' }),
  workshop('shibuya', { prefecture: '東京都', city: '渋谷区', serviceCategory: 'tire_roadside', vehicleClasses: ['keicar_passenger'], serviceFeatures: ['roadside_24h'], languages: ['EN'], priceDisplay: '¥12,800〜', authorId: 'co_b' }),
  workshop('hachioji', { prefecture: '東京都', city: '八王子市', serviceCategory: 'body_paint', vehicleClasses: ['heavy_truck_10t', 'bus_commercial'], serviceFeatures: ['weekend_open'], priceDisplay: 'お見積り', description: 'Reefer trucks welcome', authorId: 'co_c' }),
  workshop('osaka', { prefecture: '大阪府', city: '大阪市住之江区', serviceCategory: 'reefer_gate', certificationType: 'made_up', languages: ['vietnamese'], serviceMenu: [{ name: 'Compressor repair', priceYen: 50_000 }], authorId: 'co_a' }),
];

const ids = (list: readonly Workshop[]) => list.map((w) => w.id);
const run = (changes: Partial<WorkshopFilters>, language = 'en', blocked: string[] = []) =>
  ids(filterWorkshops(FIXTURE, { ...DEFAULT_FILTERS, ...changes }, { language, isBlocked: (type, id) => blocked.includes(`${type}:${id}`) }));

describe('workshop filters', () => {
  it.each<[string, Partial<WorkshopFilters>, string[], string?, string[]?]>([
    ['no filter shows all', {}, ['yokohama', 'shibuya', 'hachioji', 'osaka']],
    ['a prefecture', { prefecture: 'tokyo' }, ['shibuya', 'hachioji']],
    ['a designated city takes its wards', { cities: ['横浜市'] }, ['yokohama']],
    ['Tokyo 23 wards take Shibuya, not Hachioji', { cities: ['東京23区'] }, ['shibuya']],
    ['a station by its own name', { station: '新横浜' }, ['yokohama']],
    ['a station text found in the address', { station: '住之江' }, ['osaka']],
    ['categories', { categories: ['shaken', 'reefer_gate'] }, ['yokohama', 'osaka']],
    ['vehicle classes: any one of them', { vehicleClasses: ['bus_commercial', 'keicar_passenger'] }, ['shibuya', 'hachioji']],
    ['price band 10k-30k takes the display price and the exact 30,000', { priceBand: '10k_30k' }, ['yokohama', 'shibuya']],
    ['price band 30k-50k takes 30,000 and a 50,000 menu item', { priceBand: '30k_50k' }, ['yokohama', 'osaka']],
    ['an unknown price is in no band but all', { priceBand: 'over50k' }, ['osaka']],
    ['an unknown certification counts as general service', { certifications: ['general_service'] }, ['shibuya', 'hachioji', 'osaka']],
    ['features: every one of them', { features: ['roadside_24h', 'weekend_open'] }, ['yokohama']],
    ['MULTI: two languages, or any not Japanese', { language: 'MULTI' }, ['yokohama', 'shibuya', 'osaka']],
    ['a language code, aliases read', { language: 'VI' }, ['osaka']],
    ['Japanese includes workshops listing none', { language: 'JP' }, ['yokohama', 'hachioji']],
    ['search in any script finds the place', { search: 'yokohama' }, ['yokohama']],
    ['search finds Tokyo in Cyrillic', { search: 'токио' }, ['shibuya', 'hachioji']],
    ['search by category label in Japanese', { search: '車検' }, ['yokohama'], 'vi'],
    ['search by menu item and description, every word', { search: 'compressor repair' }, ['osaka']],
    ['search words must all match', { search: 'reefer hachioji' }, ['hachioji'], 'en'],
    ['blocked workshop and blocked author company', {}, ['shibuya', 'hachioji'], 'en', ['service:yokohama', 'company:co_a']],
  ])('%s', (_name, changes, expected, language, blocked) => {
    expect(run(changes, language, blocked)).toEqual(expected);
  });

  it('counts groups over the filtered list and restricts to the chosen group', () => {
    const shown = filterWorkshops(FIXTURE, DEFAULT_FILTERS, { language: 'en', isBlocked: () => false });
    expect(groupCounts(shown)).toEqual({ all: 4, inspection: 1, tires_roadside: 1, repair_maintenance: 1, body_wash: 1 });
    expect(ids(visibleWorkshops(shown, { group: 'repair_maintenance', sort: 'newest' }))).toEqual(['osaka']);
  });

  it('sorts by price, unknown prices last in server order', () => {
    const list = [workshop('a', { priceDisplay: 'ask' }), workshop('b', { basePriceYen: 9_000 }), workshop('c', {}), workshop('d', { basePriceYen: 3_000 })];
    expect(ids(visibleWorkshops(list, { group: 'all', sort: 'price_asc' }))).toEqual(['d', 'b', 'a', 'c']);
    expect(ids(visibleWorkshops(list, { group: 'all', sort: 'newest' }))).toEqual(['a', 'b', 'c', 'd']);
  });

  it.each<[Partial<WorkshopFilters>, boolean]>([
    [{}, false],
    [{ sort: 'price_asc' }, true],
    [{ cities: ['渋谷区'] }, true],
    [{ search: 'x' }, true],
    [{ group: 'body_wash' }, true],
  ])('a summary shows for %j: %s', (changes, active) => {
    expect(filtersActive({ ...DEFAULT_FILTERS, ...changes })).toBe(active);
  });
});
