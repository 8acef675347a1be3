// The jobs tab's own filter fields (segment, licences, benefits, minimum salary, prefecture),
// kept while the user visits other tabs: the tab's screen is unmounted there and would start
// from nothing. Kept per account, so someone who signs in after a visitor starts afresh. The
// search text stays with the navigation (an address's `q` sets it).
import { createStore } from '../../core/store/createStore';
import type { ShellFilterFields } from '../driverFeed';

export type KeptFilterFields = Omit<ShellFilterFields, 'searchQuery'>;

interface KeptFilters {
  readonly owner: string;
  readonly fields: Partial<KeptFilterFields>;
}

const kept = createStore<KeptFilters>({ owner: '', fields: {} }, { name: 'jobs-tab-filters' });

/** What the owner left set, or nothing when another account (or nobody) set the filters. */
export function keptFilters(owner: string): Partial<KeptFilterFields> {
  const state = kept.get();
  return state.owner === owner ? state.fields : {};
}

export function keepFilters(owner: string, { searchQuery: _search, ...fields }: ShellFilterFields): void {
  kept.set({ owner, fields });
}
