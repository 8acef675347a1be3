// The directory's filters and sort, all on the client over the listed workshops.
import { buildLocationSearchText, localizeStation, matchesLocationFilter, matchesSearchText, normalizeSearchText } from '../jobs';
import { categoryOf, certificationOf, groupOf, PRICE_BANDS, SERVICE_GROUPS, vehicleClassOf, workshopLanguageCode, type CatalogEntry } from './autoServiceCatalog';
import { workshopPrice, type Workshop } from './workshopRecord';

export type WorkshopSort = 'newest' | 'price_asc';

export interface WorkshopFilters {
  readonly prefecture: string;
  readonly cities: readonly string[];
  readonly station: string;
  readonly categories: readonly string[];
  readonly vehicleClasses: readonly string[];
  readonly priceBand: string;
  readonly certifications: readonly string[];
  readonly features: readonly string[];
  /** "all", "MULTI" or a language code. */
  readonly language: string;
  readonly search: string;
  readonly group: string;
  readonly sort: WorkshopSort;
}

export const DEFAULT_FILTERS: WorkshopFilters = {
  prefecture: 'all',
  cities: [],
  station: '',
  categories: [],
  vehicleClasses: [],
  priceBand: 'all',
  certifications: [],
  features: [],
  language: 'all',
  search: '',
  group: 'all',
  sort: 'newest',
};

export interface FilterContext {
  /** The interface language. */
  readonly language: string;
  /** Whether the user blocked the target ("service" for a workshop, "company" for its author). */
  readonly isBlocked: (type: 'service' | 'company', id: string) => boolean;
}

/** Whether any filter differs from its default (the summary and "Reset" show then). */
export function filtersActive(filters: WorkshopFilters): boolean {
  return (Object.keys(DEFAULT_FILTERS) as (keyof WorkshopFilters)[]).some((key) => {
    const value = filters[key];
    const initial = DEFAULT_FILTERS[key];
    return Array.isArray(value) ? value.length > 0 : value !== initial;
  });
}

const labelsOf = (entry: CatalogEntry | undefined, language: string): string[] =>
  entry ? [entry.label.ja, entry.label.en, entry.label[language.slice(0, 2) as keyof CatalogEntry['label']] ?? ''] : [];

/** Everything the search text is matched against, in one normalised text. */
export function workshopSearchText(workshop: Workshop, language: string): string {
  const place = { prefecture: workshop.prefecture, city: workshop.city, address: workshop.address, nearestStation: workshop.nearestStation };
  return normalizeSearchText(
    [
      workshop.title,
      workshop.shopName,
      workshop.companyName,
      buildLocationSearchText(place, language),
      workshop.description,
      ...labelsOf(categoryOf(workshop.serviceCategory), language),
      ...labelsOf(groupOf(workshop.serviceCategory), language),
      ...labelsOf(certificationOf(workshop.certificationType), language),
      ...workshop.vehicleClasses.flatMap((id) => labelsOf(vehicleClassOf(id), language)),
      ...workshop.serviceMenu.map((item) => item.name),
    ].join(' '),
  );
}

function inPriceBand(workshop: Workshop, bandId: string): boolean {
  if (bandId === 'all') return true;
  const band = PRICE_BANDS.find((b) => b.id === bandId);
  if (!band) return true;
  const price = workshopPrice(workshop);
  return price > 0 && price >= band.min && price <= band.max;
}

function speaksLanguage(workshop: Workshop, wanted: string): boolean {
  if (wanted === 'all') return true;
  const codes = workshop.languages.length > 0 ? workshop.languages.map(workshopLanguageCode) : ['JP'];
  if (wanted === 'MULTI') return codes.length >= 2 || codes.some((code) => code !== 'JP');
  return codes.includes(workshopLanguageCode(wanted));
}

function nearStation(workshop: Workshop, query: string, language: string): boolean {
  const text = query.trim();
  if (!text) return true;
  if (workshop.nearestStation && matchesLocationFilter({ nearestStation: workshop.nearestStation, prefecture: workshop.prefecture }, { stationQuery: text })) return true;
  const haystack = [workshop.nearestStation, localizeStation(workshop.nearestStation, language), workshop.address, workshop.city].join(' ').toLowerCase();
  return haystack.includes(text.toLowerCase());
}

/** The workshops every filter but the group chip lets through, in the server's order. */
export function filterWorkshops(workshops: readonly Workshop[], filters: WorkshopFilters, context: FilterContext): Workshop[] {
  const locationGiven = (filters.prefecture !== 'all' && filters.prefecture !== '') || filters.cities.length > 0;
  const query = filters.search.trim();
  return workshops.filter((w) => {
    if (!w.id || context.isBlocked('service', w.id) || (w.authorId && context.isBlocked('company', w.authorId))) return false;
    if (locationGiven) {
      const location = [w.prefecture, w.city, w.address].filter(Boolean).join(' ');
      if (!matchesLocationFilter({ location, prefecture: w.prefecture, city: w.city }, { selectedPrefecture: filters.prefecture, selectedCities: filters.cities })) return false;
    }
    if (!nearStation(w, filters.station, context.language)) return false;
    if (filters.categories.length > 0 && !filters.categories.includes(categoryOf(w.serviceCategory).id)) return false;
    if (filters.vehicleClasses.length > 0 && !filters.vehicleClasses.some((id) => w.vehicleClasses.includes(id))) return false;
    if (!inPriceBand(w, filters.priceBand)) return false;
    // Unknown types count as what they are shown as.
    if (filters.certifications.length > 0 && !filters.certifications.includes(certificationOf(w.certificationType).id)) return false;
    if (filters.features.some((id) => !w.serviceFeatures.includes(id))) return false;
    if (!speaksLanguage(w, filters.language)) return false;
    return !query || matchesSearchText(workshopSearchText(w, context.language), query);
  });
}

/** The count of each group chip ("all" first) over the filtered workshops. */
export function groupCounts(shown: readonly Workshop[]): Readonly<Record<string, number>> {
  const counts: Record<string, number> = { all: shown.length };
  for (const group of SERVICE_GROUPS) counts[group.id] = shown.filter((w) => groupOf(categoryOf(w.serviceCategory).id) === group).length;
  return counts;
}

/** The list as drawn: restricted to the chosen group, then sorted. */
export function visibleWorkshops(shown: readonly Workshop[], filters: Pick<WorkshopFilters, 'group' | 'sort'>): Workshop[] {
  const group = SERVICE_GROUPS.find((g) => g.id === filters.group);
  const inGroup = group ? shown.filter((w) => groupOf(categoryOf(w.serviceCategory).id) === group) : [...shown];
  if (filters.sort !== 'price_asc') return inGroup;
  const price = (w: Workshop) => workshopPrice(w) || Infinity;
  // Array sort is stable: workshops of equal (or unknown) price keep the server's order.
  return inGroup.sort((a, b) => price(a) - price(b));
}
