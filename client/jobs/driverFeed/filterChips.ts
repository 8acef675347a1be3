// The removable chips under the jobs tab's header, one per active filter (list filters show two
// values, more collapse into "first, second +N").
import { formatYen } from '../../core/i18n/formatNumber';
import type { InterfaceLanguage } from '../../core/i18n/languages';
import { jobCategoryLabel } from '../jobCategories';
import { localizeCity, localizePrefecture, localizeStation } from '../localizeJapanLocation';
import { DEFAULT_FILTERS, type FeedFilterState, type UserRoleName } from './feedFilter';
import { feedText, feedTextOr } from './feedMessages';
import { licenseLabelKey } from './feedOptions';

export interface FilterChip {
  readonly id: string;
  readonly label: string;
  /** The change that removes the filter. */
  readonly clear: Partial<FeedFilterState>;
}

function joined(values: readonly string[]): string {
  if (values.length <= 2) return values.join(', ');
  return `${values.slice(0, 2).join(', ')} +${values.length - 2}`;
}


export function activeFilterChips(s: FeedFilterState, lang: InterfaceLanguage, role: UserRoleName): FilterChip[] {
  const chips: FilterChip[] = [];
  const list = (id: keyof FeedFilterState, values: readonly string[], label: (v: string) => string) => {
    if (values.length) chips.push({ id, label: joined(values.map(label)), clear: { [id]: [] } });
  };
  if (s.searchQuery.trim()) chips.push({ id: 'searchQuery', label: `“${s.searchQuery.trim()}”`, clear: { searchQuery: '' } });
  if (s.selectedPrefecture !== 'all') chips.push({ id: 'selectedPrefecture', label: localizePrefecture(s.selectedPrefecture, lang), clear: { selectedPrefecture: 'all', selectedCity: 'all', selectedCitiesList: [], selectedStations: [] } });
  if (s.selectedCity !== 'all') chips.push({ id: 'selectedCity', label: localizeCity(s.selectedCity, lang), clear: { selectedCity: 'all' } });
  list('selectedCitiesList', s.selectedCitiesList, (v) => localizeCity(v.includes('::') ? v.slice(v.indexOf('::') + 2) : v, lang));
  list('selectedStations', s.selectedStations, (v) => localizeStation(v, lang));
  if (s.stationQuery.trim()) chips.push({ id: 'stationQuery', label: `🚉 ${s.stationQuery.trim()}`, clear: { stationQuery: '' } });
  if (s.onlyNearStation) chips.push({ id: 'onlyNearStation', label: feedText(lang, 'nearStation'), clear: { onlyNearStation: false } });
  if (s.selectedRadius > 0) chips.push({ id: 'selectedRadius', label: feedText(lang, 'withinKm', { n: s.selectedRadius }), clear: { selectedRadius: 0 } });
  list('selectedLicenses', s.selectedLicenses, (v) => feedTextOr(lang, licenseLabelKey(v), v));
  list('selectedBenefits', s.selectedBenefits, (v) => feedTextOr(lang, `ben_${v}`, v));
  if (s.minSalary > 0) chips.push({ id: 'minSalary', label: `${formatYen(lang, s.minSalary)}+`, clear: { minSalary: 0 } });
  if (s.selectedLangLevel !== 'all') {
    const label = s.selectedLangLevel === 'none' ? feedText(lang, 'langNone') : feedText(lang, 'langLevel', { label: s.selectedLangLevel.toUpperCase().replace('_', '–') });
    chips.push({ id: 'selectedLangLevel', label, clear: { selectedLangLevel: 'all' } });
  }
  list('selectedJobCategories', s.selectedJobCategories, (v) => jobCategoryLabel(v, lang));
  list('selectedSubcategories', s.selectedSubcategories, (v) => jobCategoryLabel(v, lang));
  list('selectedEmploymentTypes', s.selectedEmploymentTypes, (v) => feedTextOr(lang, `jobType_${v}`, v));
  list('selectedDurations', s.selectedDurations, (v) => feedTextOr(lang, `dur_${v}`, v));
  list('selectedTimeSlots', s.selectedTimeSlots, (v) => feedTextOr(lang, `slot_${v}`, v));
  list('selectedFeatures', s.selectedFeatures, (v) => feedTextOr(lang, `f_${v}`, v));
  if (s.verifiedOnly) chips.push({ id: 'verifiedOnly', label: feedText(lang, 'verifiedOnly'), clear: { verifiedOnly: false } });
  if (role === 'agency' && s.agencyFilter !== DEFAULT_FILTERS.agencyFilter) {
    chips.push({ id: 'agencyFilter', label: feedText(lang, s.agencyFilter === 'pitch_welcome' ? 'agencyPitch' : 'agencyOwn'), clear: { agencyFilter: 'all' } });
  }
  return chips;
}
