// The drawer's filters kept for the browser session, so a reload or a return to the tab finds
// them again. Written while any of them differs from its default, removed when none does.
import { readJson, writeJson, type SafeStorage } from '../../core/storage/safeStorage';
import { DEFAULT_FILTERS, type FeedFilterState, type SortBy } from './feedFilter';

export const DRIVER_FEED_FILTERS_KEY = 'tenvo_driver_feed_filters_v1';

export const SAVED_FILTER_FIELDS = [
  'selectedPrefecture',
  'selectedRadius',
  'selectedStations',
  'selectedCitiesList',
  'selectedJobCategories',
  'selectedSubcategories',
  'selectedEmploymentTypes',
  'selectedDurations',
  'selectedTimeSlots',
  'selectedFeatures',
  'sortBy',
  'verifiedOnly',
] as const;

export type SavedFilterField = (typeof SAVED_FILTER_FIELDS)[number];
export type SavedFilters = Pick<FeedFilterState, SavedFilterField>;

const RADII = new Set([0, 1, 2, 3, 5, 7, 10, 15, 20]);
const SORTS: ReadonlySet<string> = new Set<SortBy>(['newest', 'salary_high', 'salary_low']);
const strings = (value: unknown): string[] => (Array.isArray(value) ? value.filter((v): v is string => typeof v === 'string' && v !== '') : []);

/** What the session kept, each field checked; anything unreadable reads as its default. */
export function readSavedFilters(session: SafeStorage): Partial<SavedFilters> {
  const raw = readJson(session, DRIVER_FEED_FILTERS_KEY);
  if (typeof raw !== 'object' || raw === null || Array.isArray(raw)) return {};
  const r = raw as Record<string, unknown>;
  const out: Record<string, unknown> = {};
  if (typeof r.selectedPrefecture === 'string' && r.selectedPrefecture) out.selectedPrefecture = r.selectedPrefecture;
  if (typeof r.selectedRadius === 'number' && RADII.has(r.selectedRadius)) out.selectedRadius = r.selectedRadius;
  for (const field of ['selectedStations', 'selectedCitiesList', 'selectedJobCategories', 'selectedSubcategories', 'selectedEmploymentTypes', 'selectedDurations', 'selectedTimeSlots', 'selectedFeatures'] as const) {
    if (Array.isArray(r[field])) out[field] = strings(r[field]);
  }
  if (typeof r.sortBy === 'string' && SORTS.has(r.sortBy)) out.sortBy = r.sortBy;
  if (typeof r.verifiedOnly === 'boolean') out.verifiedOnly = r.verifiedOnly;
  return out as Partial<SavedFilters>;
}

const isDefault = (state: FeedFilterState, field: SavedFilterField): boolean => {
  const value = state[field];
  const base = DEFAULT_FILTERS[field];
  return Array.isArray(value) ? value.length === 0 : value === base;
};

/** Writes the saved filters of the state, or removes the key when they are all at default. */
export function writeSavedFilters(session: SafeStorage, state: FeedFilterState): void {
  if (SAVED_FILTER_FIELDS.every((field) => isDefault(state, field))) {
    session.remove(DRIVER_FEED_FILTERS_KEY);
    return;
  }
  const record: Record<string, unknown> = {};
  for (const field of SAVED_FILTER_FIELDS) record[field] = state[field];
  writeJson(session, DRIVER_FEED_FILTERS_KEY, record);
}

/**
 * The start state: defaults, the saved filters, then the shell's fields. A shell prefecture other
 * than the saved one drops the saved cities and stations (they belonged to the other prefecture).
 */
export function startFilters(saved: Partial<SavedFilters>, shell: Partial<FeedFilterState>): FeedFilterState {
  let state: FeedFilterState = { ...DEFAULT_FILTERS, ...saved, ...shell };
  const shellPrefecture = shell.selectedPrefecture;
  if (shellPrefecture !== undefined && saved.selectedPrefecture !== undefined && shellPrefecture !== saved.selectedPrefecture) {
    state = { ...state, selectedCitiesList: [], selectedStations: [] };
  }
  return state;
}
