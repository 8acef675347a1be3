// The jobs tab's filter: the state the user sets, the test each listing must pass, and the order
// the list is shown in. Pure over plain records, so the screen, the pill and the tests share it.
import { normalizeSearchText } from '../search/normalizeSearchText';
import { createSearchTextMatcher, buildLocationSearchText } from '../search/searchText';
import { createLocationMatcher, type GeoPosition } from '../search/locationFilter';
import { compareListingsNewestFirst } from '../listings/listingOrder';
import { ownsJobListing, type ListingUser } from '../listings/listingOwnership';
import { TOP_JOB_CATEGORY, JOB_SUBCATEGORIES } from '../jobCategories';
import { cachedMonthlyEstimate } from './salaryEstimate';
import { BENEFIT_TESTS, F, hasFeature, inTimeSlots, langLevelRank, requiredLangRank, type Listing } from './listingTraits';

export type Segment = 'all' | 'international' | 'permanent' | 'hourly';
export type SortBy = 'newest' | 'salary_high' | 'salary_low';
export type AgencyFilter = 'all' | 'pitch_welcome' | 'own_mandates';
export type UserRoleName = 'driver' | 'guest' | 'company' | 'agency';

export interface FeedFilterState {
  readonly searchQuery: string;
  readonly activeSegment: Segment;
  readonly selectedLicenses: readonly string[];
  readonly selectedBenefits: readonly string[];
  readonly minSalary: number;
  readonly selectedPrefecture: string;
  readonly selectedLangLevel: string;
  readonly selectedCity: string;
  readonly stationQuery: string;
  readonly onlyNearStation: boolean;
  readonly selectedCitiesList: readonly string[];
  readonly selectedStations: readonly string[];
  readonly selectedRadius: number;
  readonly selectedJobCategories: readonly string[];
  readonly selectedSubcategories: readonly string[];
  readonly selectedEmploymentTypes: readonly string[];
  readonly selectedDurations: readonly string[];
  readonly selectedTimeSlots: readonly string[];
  readonly selectedFeatures: readonly string[];
  readonly sortBy: SortBy;
  readonly verifiedOnly: boolean;
  readonly agencyFilter: AgencyFilter;
}

export const DEFAULT_FILTERS: FeedFilterState = {
  searchQuery: '',
  activeSegment: 'all',
  selectedLicenses: [],
  selectedBenefits: [],
  minSalary: 0,
  selectedPrefecture: 'all',
  selectedLangLevel: 'all',
  selectedCity: 'all',
  stationQuery: '',
  onlyNearStation: false,
  selectedCitiesList: [],
  selectedStations: [],
  selectedRadius: 0,
  selectedJobCategories: [],
  selectedSubcategories: [],
  selectedEmploymentTypes: [],
  selectedDurations: [],
  selectedTimeSlots: [],
  selectedFeatures: [],
  sortBy: 'newest',
  verifiedOnly: false,
  agencyFilter: 'all',
};

export const LICENSE_KEYS = ['lic_futsu', 'lic_jun_chugata', 'lic_chugata', 'lic_oogata', 'lic_oogata_nishu', 'lic_futsu_nishu', 'lic_kenin', 'lic_oogata_tokushu', 'tech_forklift'] as const;

const LICENSE_ALIASES: readonly (readonly string[])[] = [
  ['lic_oogata', 'lic_ogata'],
  ['lic_oogata_nishu', 'lic_ogata_nishu'],
  ['lic_junchugata', 'lic_jun_chugata'],
  ['lic_oogata_tokushu', 'lic_tokushu'],
  ['tech_forklift', 'lic_forklift'],
];

/** The licence values a selected chip stands for. */
export function licenseFamily(key: string): readonly string[] {
  return LICENSE_ALIASES.find((group) => group.includes(key)) ?? [key];
}

/** Whether the user's search text holds something to search for (letters or digits). */
export const searchTextIsUsable = (query: string): boolean => /[\p{L}\p{N}]/u.test(normalizeSearchText(query));

/** The words of the query that can match anything; bare punctuation is left out. */
export const usableSearchText = (query: string): string =>
  normalizeSearchText(query)
    .split(/[\s,、・/／]+/)
    .filter((token) => /[\p{L}\p{N}]/u.test(token))
    .join(' ');

const differs = (a: unknown, b: unknown) => (Array.isArray(a) && Array.isArray(b) ? a.length !== b.length || a.some((v, i) => v !== b[i]) : a !== b);

/** Whether any filter other than the sort is set (the sort alone narrows nothing). */
export function isFilterActive(state: FeedFilterState): boolean {
  return (Object.keys(DEFAULT_FILTERS) as (keyof FeedFilterState)[]).some((key) => key !== 'sortBy' && differs(state[key], DEFAULT_FILTERS[key]));
}

export interface FeedFilterContext {
  readonly role: UserRoleName;
  readonly user: ListingUser | null;
  readonly language: string;
  /** Job ids and company ids the user blocked. */
  readonly blocked: ReadonlySet<string>;
  /** The user's position, when known and permitted. */
  readonly position: GeoPosition | null;
}

const str = (value: unknown) => (typeof value === 'string' ? value : '');
const AGENCY_WORDS = 'agency 人材紹介 agentlik агентство';

const haystacks = new WeakMap<object, Map<string, string>>();

/** The text a listing is searched in, in the user's language. */
export function listingSearchHaystack(l: Listing, language: string): string {
  let perLanguage = haystacks.get(l);
  const hit = perLanguage?.get(language);
  if (hit !== undefined) return hit;
  const disclosure = typeof F(l).agencyDisclosure === 'object' && F(l).agencyDisclosure !== null ? (F(l).agencyDisclosure as Readonly<Record<string, unknown>>) : {};
  const rawTags = F(l).tags;
  const tags = Array.isArray(rawTags) ? rawTags.map(str).join(' ') : '';
  const parts = [
    str(F(l).title),
    str(F(l).company),
    str(disclosure.agencyName),
    str(disclosure.licenseNumber),
    F(l).listingSource === 'agency' ? AGENCY_WORDS : '',
    buildLocationSearchText(l, language),
    str(F(l).description),
    str(F(l).salary),
    tags,
  ];
  const text = normalizeSearchText(parts.join(' '));
  if (!perLanguage) haystacks.set(l, (perLanguage = new Map()));
  perLanguage.set(language, text);
  return text;
}

export function isVerifiedListing(l: Listing): boolean {
  const status = str(F(l).verificationStatus);
  if (status !== '' && status !== 'verified') return false;
  const contract = F(l).isContractVerified === true || status === 'verified';
  if ((F(l).corporateNumberVerified === true || F(l).registryChecked === true) && !contract) return false;
  if (F(l).isContractVerified === false && F(l).verified !== true) return false;
  return contract || F(l).authorVerified === true || F(l).verified === true;
}

const EMPLOYMENT_ALIASES: Readonly<Record<string, string>> = { emp_full: 'fulltime', emp_part: 'parttime', emp_contract: 'contract' };
const employmentOf = (l: Listing) => EMPLOYMENT_ALIASES[str(F(l).type)] ?? str(F(l).type);

function segmentPasses(l: Listing, segment: Segment): boolean {
  if (segment === 'international') return F(l).isInternational === true;
  if (segment === 'permanent') return employmentOf(l) === 'fulltime';
  // The segment is labelled "Part-Time": contract jobs are full-time work for a fixed term.
  if (segment === 'hourly') return employmentOf(l) === 'parttime';
  return true;
}

const TOP_CATEGORIES: ReadonlyMap<string, ReadonlySet<string>> = new Map([
  [TOP_JOB_CATEGORY.id, new Set([TOP_JOB_CATEGORY.id, ...JOB_SUBCATEGORIES.map((s) => s.id)])],
]);

function categoryPasses(l: Listing, categories: readonly string[]): boolean {
  const own = [str(F(l).category), str(F(l).subcategory)].filter(Boolean);
  return categories.some((c) => own.includes(c) || own.some((o) => TOP_CATEGORIES.get(c)?.has(o) === true));
}

/** The whole test for one filter state, compiled once and run over a long list. */
export function createFeedFilter(state: FeedFilterState, context: FeedFilterContext): (listing: Listing) => boolean {
  const query = usableSearchText(state.searchQuery);
  const textTest = query ? createSearchTextMatcher(query) : null;
  const cities = [...(state.selectedCity !== 'all' && state.selectedCity ? [state.selectedCity] : []), ...state.selectedCitiesList];
  const radius = state.selectedRadius > 0 && context.position ? state.selectedRadius : null;
  const location = createLocationMatcher({
    selectedPrefecture: state.selectedPrefecture,
    selectedCities: cities,
    selectedStations: state.selectedStations,
    stationQuery: state.stationQuery,
    onlyNearStation: state.onlyNearStation,
    userCoords: context.position,
    maxRadiusKm: radius,
  });
  const licenses = new Set(state.selectedLicenses.flatMap(licenseFamily));
  const levelRank = langLevelRank(state.selectedLangLevel);
  const types = new Set(state.selectedEmploymentTypes.map((t) => EMPLOYMENT_ALIASES[t] ?? t));
  const userIds = context.user ? ['id', 'userId', 'accountId'].map((k) => str(context.user?.[k])).filter(Boolean) : [];
  const blocked = context.blocked;

  return (l) => {
    if (blocked.size && (blocked.has(str(F(l).id)) || blocked.has(str(F(l).companyId)) || blocked.has(str(F(l).authorId)))) return false;
    if (state.verifiedOnly && !isVerifiedListing(l)) return false;
    if (context.role === 'agency' && state.agencyFilter !== 'all') {
      if (state.agencyFilter === 'pitch_welcome' && F(l).acceptsAgencyPitches !== true) return false;
      if (state.agencyFilter === 'own_mandates' && !(ownsJobListing(l, context.user) || userIds.includes(str(F(l).agencyUserId)))) return false;
    }
    if (!segmentPasses(l, state.activeSegment)) return false;
    if (textTest && !textTest(listingSearchHaystack(l, context.language))) return false;
    if (licenses.size) {
      const list = F(l).licenses;
      const own = [...(Array.isArray(list) ? list.map(str) : []), str(F(l).license)].filter(Boolean);
      if (!own.some((v) => licenses.has(v))) return false;
    }
    if (levelRank < requiredLangRank(l)) return false;
    for (const benefit of state.selectedBenefits) if (!(BENEFIT_TESTS[benefit]?.(l) ?? false)) return false;
    if (state.minSalary > 0 && cachedMonthlyEstimate(l) < state.minSalary) return false;
    if (!location(l)) return false;
    if (state.selectedJobCategories.length && !categoryPasses(l, state.selectedJobCategories)) return false;
    if (state.selectedSubcategories.length && !state.selectedSubcategories.some((s) => s === str(F(l).subcategory) || s === str(F(l).category))) return false;
    if (types.size && !types.has(employmentOf(l))) return false;
    if (state.selectedDurations.length) {
      const duration = str(F(l).duration);
      if (!state.selectedDurations.some((d) => (d === 'long' ? duration === 'long' || duration === '' : d === duration))) return false;
    }
    if (state.selectedTimeSlots.length && !inTimeSlots(l, state.selectedTimeSlots)) return false;
    for (const feature of state.selectedFeatures) if (!hasFeature(l, feature)) return false;
    return true;
  };
}

const publishedKeys = new WeakMap<object, number>();

function publishedKey(l: Listing): number {
  let key = publishedKeys.get(l);
  if (key === undefined) {
    const value = F(l).publishedAt ?? F(l).createdAt;
    const ms = typeof value === 'number' ? value : typeof value === 'string' ? Date.parse(value) : NaN;
    publishedKeys.set(l, (key = Number.isFinite(ms) ? ms : 0));
  }
  return key;
}

/** Newest first as `compareListingsNewestFirst` orders, with each listing's time read once. */
const newestFirstByKey = (a: Listing, b: Listing): number => publishedKey(b) - publishedKey(a) || compareListingsNewestFirst(a, b);

/** The listings in the chosen order; equal salaries keep their list order. */
export function sortFeed<T extends Listing>(listings: readonly T[], sortBy: SortBy): T[] {
  if (sortBy === 'newest') {
    // The store keeps its list newest first: one pass confirms it, a sort only when it is not.
    for (let i = 1; i < listings.length; i += 1) {
      if (newestFirstByKey(listings[i - 1] as T, listings[i] as T) > 0) return [...listings].sort(newestFirstByKey);
    }
    return [...listings];
  }
  const sign = sortBy === 'salary_high' ? -1 : 1;
  return [...listings].sort((a, b) => sign * (cachedMonthlyEstimate(a) - cachedMonthlyEstimate(b)));
}

/** Filter then sort. */
export function applyFeedFilter<T extends Listing>(listings: readonly T[], state: FeedFilterState, context: FeedFilterContext): T[] {
  const test = createFeedFilter(state, context);
  return sortFeed(listings.filter(test), state.sortBy);
}

/** Why a filter the user set does nothing right now, for a note under the header. */
export type IdleFilterReason = 'radiusWithoutPosition' | 'searchWithoutWords';

export function idleFilterReasons(state: FeedFilterState, position: GeoPosition | null): IdleFilterReason[] {
  const reasons: IdleFilterReason[] = [];
  if (state.selectedRadius > 0 && !position) reasons.push('radiusWithoutPosition');
  if (state.searchQuery.trim() !== '' && !searchTextIsUsable(state.searchQuery)) reasons.push('searchWithoutWords');
  return reasons;
}
