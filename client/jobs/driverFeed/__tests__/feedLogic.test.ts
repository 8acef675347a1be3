import { describe, expect, it } from 'vitest';
import { memoryStorage, safeStorage } from '../../../core/storage/safeStorage';
import { normalizeJobListing, type JobListing } from '../../listings/jobListing';
import { applyFeedFilter, DEFAULT_FILTERS, idleFilterReasons, isFilterActive, type FeedFilterContext, type FeedFilterState } from '../feedFilter';
import { FILTER_LOAD_CEILING, pagingDecision, type PagingInput } from '../feedPaging';
import { allowsHighway, hasFeature, requiredLangRank, startHourOf } from '../listingTraits';
import { monthlySalaryEstimate } from '../salaryEstimate';
import { DRIVER_FEED_FILTERS_KEY, readSavedFilters, startFilters, writeSavedFilters } from '../savedFilters';

const job = (fields: Record<string, unknown>): JobListing => {
  const listing = normalizeJobListing({ id: String(fields.id ?? Math.random()), ...fields });
  if (!listing) throw new Error('fixture without id');
  return { ...listing, ...fields } as JobListing;
};

const context: FeedFilterContext = { role: 'driver', user: { id: 'u1' }, language: 'en', blocked: new Set(), position: null };
const ids = (list: readonly { id: string }[]) => list.map((l) => l.id);
const filter = (listings: JobListing[], change: Partial<FeedFilterState>, ctx: Partial<FeedFilterContext> = {}) =>
  ids(applyFeedFilter(listings, { ...DEFAULT_FILTERS, ...change }, { ...context, ...ctx }));

describe('monthly salary estimate', () => {
  it.each([
    ['hourly minimum', { salaryMin: 1200, payType: 'hourly' }, 211200],
    ['daily text without a pay type', { salary: '日給12000円' }, 264000],
    ['hourly text', { salary: '時給1,300円' }, 228800],
    ['yearly', { salary: '年収360万円', salaryType: 'yearly' }, 300000],
    ['monthly amount', { salaryMin: 280000 }, 280000],
    ['small number with no basis is hourly', { salary: '1500' }, 264000],
    ['mid number with no basis is daily', { salary: '10000' }, 220000],
    ['an hourly type but a monthly-sized amount stays monthly', { salaryMin: 250000, payType: 'hourly' }, 250000],
    ['a recruitment year is not pay', { salary: '2025年度募集' }, 0],
    ['no amount', { salary: '応相談' }, 0],
  ])('%s', (_name, fields, expected) => {
    expect(monthlySalaryEstimate(fields)).toBe(expected);
  });

  it('drives the minimum-salary filter and the salary sorts (stable for equal pay)', () => {
    // In store order: newest first.
    const list = [
      job({ id: 'sameB', salaryMin: 300000, publishedAt: '2026-01-05' }),
      job({ id: 'sameA', salaryMin: 300000, publishedAt: '2026-01-04' }),
      job({ id: 'low', salaryMin: 180000, publishedAt: '2026-01-03' }),
      job({ id: 'daily', salary: '日給12000円', publishedAt: '2026-01-02' }),
      job({ id: 'hourly', salaryMin: 1200, payType: 'hourly', publishedAt: '2026-01-01' }),
    ];
    expect(filter(list, { minSalary: 200000 })).toEqual(['sameB', 'sameA', 'daily', 'hourly']);
    expect(filter(list, { sortBy: 'salary_high' })).toEqual(['sameB', 'sameA', 'daily', 'hourly', 'low']);
    expect(filter(list, { sortBy: 'salary_low' })).toEqual(['low', 'hourly', 'daily', 'sameB', 'sameA']);
  });
});

describe('job features read from fields and prose', () => {
  it.each([
    ['highway flag true', { highwayOk: true, description: '高速なし' }, true],
    ['highway flag false wins over prose', { highwayOk: false, description: '高速道路利用あり' }, false],
    ['expressway mentioned', { description: '高速道路を利用します' }, true],
    ['expressway denied', { description: '高速道路は使いません' }, false],
    ['expressway not allowed', { description: '高速不可' }, false],
    ['expressway use none', { description: '高速利用なし、一般道のみ' }, false],
    ['nothing said', { description: '地場配送' }, false],
  ])('highway_ok: %s', (_name, fields, expected) => {
    expect(allowsHighway(fields)).toBe(expected);
  });

  it.each([
    ['truck_at', { description: 'AT限定免許OK' }, true],
    ['truck_at', { description: 'BATTERY交換' }, false],
    ['truck_at', { truckType: '4t AT' }, true],
    ['daily_pay', { payType: 'monthly', salary: '日払い可' }, true],
    ['weekly_pay', { features: ['weekly payment'] }, true],
    ['no_experience', { title: '未経験歓迎ドライバー' }, true],
    ['no_experience', { experienceRequired: true }, false],
    ['transport_paid', { description: '交通費支給（上限3万円）' }, true],
    ['off_2days_full', { description: '完全週休２日制' }, true],
    ['direct_only', { listingSource: 'agency' }, false],
    ['direct_only', {}, true],
    ['agency_supported', { acceptsAgencyPitches: true }, true],
    ['track_c', { allowedTracks: ['TRACK_A_OVERSEAS_SSW'] }, false],
    ['track_c', {}, true],
    ['track_a', { acceptedSswLanes: ['A'] }, true],
    ['track_b', { foreignerSupport: ['foreigners_visa'] }, true],
    ['tokutei_ginou', { description: '特定技能外国人の受け入れ' }, true],
    ['dormitory', { housing: '寮なし' }, false],
    ['dormitory', { housing: 'housing_company' }, true],
    ['insurance', { insurance: 'insurance_none' }, false],
    ['signon_bonus', { tags: ['定着支援あり'] }, true],
    ['shift_night', { hours: 'wh_night' }, true],
    ['load_hand', { description: '一部手積みあり' }, true],
  ])('%s with %j is %s', (feature, fields, expected) => {
    expect(hasFeature(fields, feature)).toBe(expected);
  });
});

describe('server condition fields reach the feature tests', () => {
  it.each([
    ['flag on the record', { highwayOk: true }, 'highway_ok', true],
    ['flag in conditions beats prose', { conditions: { highwayOk: false }, description: '高速道路利用あり' }, 'highway_ok', false],
    ['loading method', { loadingMethod: 'pallet' }, 'load_pallet', true],
    ['truck type', { conditions: { truckType: '4t AT車' } }, 'truck_at', true],
    ['retention benefit', { retentionBenefit: '入社1年で10万円' }, 'signon_bonus', true],
    ['features list', { features: ['交通費全額支給'] }, 'transport_paid', true],
    ['experience required', { experienceRequired: false }, 'no_experience', true],
  ])('%s', (_name, raw, feature, expected) => {
    const listing = normalizeJobListing({ id: 'x', ...raw });
    expect(listing && hasFeature(listing, feature)).toBe(expected);
  });
});

describe('start hour', () => {
  it.each([
    ['start time', { startTime: '08:30' }, 8],
    ['start time 24 wraps', { startTime: '24:00' }, 0],
    ['full-width colon in hours', { workHours: '２２：００〜翌７：００' }, 22],
    ['hour with 時', { workingHours: '朝5時から' }, 5],
    ['an impossible hour is skipped', { workHours: '勤務 30:00 / 9:00-18:00' }, 9],
    ['keyword night', { shift: '夜勤専属' }, 22],
    ['keyword morning', { hours: '早朝便' }, 7],
    ['English day', { hours: 'day' }, 10],
    ['nothing', { description: '9:00から' }, null],
  ])('%s', (_name, fields, expected) => {
    expect(startHourOf(fields)).toBe(expected);
  });

  it('places a listing in its slot and drops listings with no hour', () => {
    const list = [job({ id: 'early', startTime: '5:00' }), job({ id: 'night', workHours: '21:00-6:00' }), job({ id: 'unknown', hours: '' })];
    expect(filter(list, { selectedTimeSlots: ['midnight'] })).toEqual(['early']);
    expect(filter(list, { selectedTimeSlots: ['night', 'midnight'] }).sort()).toEqual(['early', 'night']);
  });
});

describe('feed filter', () => {
  const list = [
    job({ id: 'intl', title: 'Heavy truck driver', isInternational: true, type: 'fulltime', licenses: ['lic_ogata'], publishedAt: '2026-03-01' }),
    job({ id: 'laneA', title: 'Forklift driver', acceptedSswLanes: ['A'], type: 'emp_part', license: 'lic_forklift', publishedAt: '2026-02-01' }),
    job({ id: 'plain', title: 'Route truck', type: 'contract', licenses: ['lic_futsu'], publishedAt: '2026-01-01', companyId: 'c-blocked' }),
  ];

  it.each([
    ['international segment needs the flag, not a lane', { activeSegment: 'international' }, ['intl']],
    ['permanent', { activeSegment: 'permanent' }, ['intl']],
    ['part-time counts part-time only, not contract', { activeSegment: 'hourly' }, ['laneA']],
    ['licence aliases', { selectedLicenses: ['lic_oogata', 'tech_forklift'] }, ['intl', 'laneA']],
    ['employment type alias', { selectedEmploymentTypes: ['parttime'] }, ['laneA']],
    ['search matches every word', { searchQuery: ' truck   DRIVER ' }, ['intl']],
  ] as const)('%s', (_name, change, expected) => {
    expect(filter(list, change as Partial<FeedFilterState>)).toEqual(expected);
  });

  it('leaves out blocked jobs and blocked companies', () => {
    expect(filter(list, {}, { blocked: new Set(['intl', 'c-blocked']) })).toEqual(['laneA']);
  });

  it('ignores a search text of only punctuation and says so', () => {
    const state = { ...DEFAULT_FILTERS, searchQuery: ' !?・ ' };
    expect(ids(applyFeedFilter(list, state, context))).toHaveLength(3);
    expect(idleFilterReasons(state, null)).toEqual(['searchWithoutWords']);
  });

  it('keeps the list whole while a radius has no position, and drops approximate points once it has one', () => {
    const located = [
      job({ id: 'near', prefecture: '東京都', city: '千代田区', lat: 35.69, lng: 139.75 }),
      job({ id: 'far', prefecture: '大阪府', city: '大阪市北区', lat: 34.7, lng: 135.5 }),
      job({ id: 'rough', prefecture: '東京都', lat: 35.69, lng: 139.75, coordsApproximate: true }),
      job({ id: 'nowhere' }),
    ];
    expect(filter(located, { selectedRadius: 5 })).toHaveLength(4);
    expect(idleFilterReasons({ ...DEFAULT_FILTERS, selectedRadius: 5 }, null)).toEqual(['radiusWithoutPosition']);
    expect(filter(located, { selectedRadius: 5 }, { position: { lat: 35.681, lng: 139.767 } })).toEqual(['near']);
  });

  it('applies the Japanese level the job asks for', () => {
    const levels = [job({ id: 'none', foreigners: 'foreigners_nolang' }), job({ id: 'n3', foreigners: 'foreigners_n3' }), job({ id: 'unsaid' })];
    expect(requiredLangRank(levels[2] as JobListing)).toBe(3);
    expect(filter(levels, { selectedLangLevel: 'none' })).toEqual(['none']);
    expect(filter(levels, { selectedLangLevel: 'N3' }).sort()).toEqual(['n3', 'none']);
  });

  it('agency filter: pitches welcome and own mandates', () => {
    const agencyList = [job({ id: 'pitch', acceptsAgencyPitches: true, companyId: 'x' }), job({ id: 'mine', agencyUserId: 'ag1', companyId: 'y' })];
    const agency = { role: 'agency' as const, user: { id: 'ag1' } };
    expect(filter(agencyList, { agencyFilter: 'pitch_welcome' }, agency)).toEqual(['pitch']);
    expect(filter(agencyList, { agencyFilter: 'own_mandates' }, agency)).toEqual(['mine']);
    // The agency filter means nothing to other roles.
    expect(filter(agencyList, { agencyFilter: 'own_mandates' })).toHaveLength(2);
  });

  it('counts the sort alone as no filter', () => {
    expect(isFilterActive({ ...DEFAULT_FILTERS, sortBy: 'salary_high' })).toBe(false);
    expect(isFilterActive({ ...DEFAULT_FILTERS, selectedFeatures: ['highway_ok'] })).toBe(true);
  });
});

describe('paging decision', () => {
  const base: PagingInput = { wantsCompleteList: false, visibleCount: 10, filteredCount: 10, loadedCount: 20, hasMore: true, status: 'idle', loadAllAskedAt: null };
  it.each([
    ['all shown, no filter: next page', {}, 'loadMore'],
    ['cards left to show: nothing', { filteredCount: 20 }, 'none'],
    ['no more pages', { hasMore: false }, 'none'],
    ['store busy', { status: 'loading' }, 'none'],
    ['store in error', { status: 'error' }, 'none'],
    ['filter active: every page', { wantsCompleteList: true, filteredCount: 50 }, 'loadAllRemaining'],
    ['load-all that brought nothing is not repeated', { wantsCompleteList: true, loadAllAskedAt: 20 }, 'none'],
    ['load-all again once the list grew', { wantsCompleteList: true, loadAllAskedAt: 10 }, 'loadAllRemaining'],
    ['a filter never pulls past the ceiling', { wantsCompleteList: true, loadedCount: FILTER_LOAD_CEILING }, 'none'],
  ] as const)('%s', (_name, change, expected) => {
    expect(pagingDecision({ ...base, ...change })).toBe(expected);
  });
});

describe('saved filters', () => {
  const session = () => {
    const memory = memoryStorage();
    return safeStorage(() => memory);
  };

  it('writes while a saved field differs from default and removes the key when all are back', () => {
    const store = session();
    writeSavedFilters(store, { ...DEFAULT_FILTERS, searchQuery: 'x' });
    expect(store.read(DRIVER_FEED_FILTERS_KEY)).toBeNull();
    writeSavedFilters(store, { ...DEFAULT_FILTERS, selectedFeatures: ['highway_ok'], sortBy: 'salary_low' });
    expect(readSavedFilters(store)).toMatchObject({ selectedFeatures: ['highway_ok'], sortBy: 'salary_low' });
    writeSavedFilters(store, DEFAULT_FILTERS);
    expect(store.read(DRIVER_FEED_FILTERS_KEY)).toBeNull();
  });

  it('reads a damaged record field by field', () => {
    const store = session();
    store.write(DRIVER_FEED_FILTERS_KEY, JSON.stringify({ selectedRadius: 4, sortBy: 'random', selectedStations: ['新宿', 7], verifiedOnly: 'yes' }));
    expect(readSavedFilters(store)).toEqual({ selectedStations: ['新宿'] });
    store.write(DRIVER_FEED_FILTERS_KEY, '{not json');
    expect(readSavedFilters(store)).toEqual({});
  });

  it('drops saved cities and stations when the shell starts on another prefecture', () => {
    const saved = { selectedPrefecture: 'Osaka', selectedCitiesList: ['大阪市'], selectedStations: ['梅田'], selectedRadius: 5 };
    expect(startFilters(saved, { selectedPrefecture: 'Tokyo' })).toMatchObject({ selectedPrefecture: 'Tokyo', selectedCitiesList: [], selectedStations: [], selectedRadius: 5 });
    expect(startFilters(saved, { selectedPrefecture: 'Osaka' })).toMatchObject({ selectedCitiesList: ['大阪市'], selectedStations: ['梅田'] });
  });
});
