// What the jobs tab shows for a state of the store and the tab: the failure card, placeholders,
// "no results" or the cards; the note about pages that failed behind the list; the sentinel;
// whether the whole catalogue is wanted. Pure: the screen draws what this answers.
import type { JobFeedState } from '../feed/jobFeedStore';
import type { GeoPosition } from '../search/locationFilter';
import { idleFilterReasons, isFilterActive, type FeedFilterState, type IdleFilterReason } from './feedFilter';
import type { LocationState } from './geolocation';

export interface FeedScreenInput {
  readonly feed: Pick<JobFeedState, 'status' | 'hasMore'> & { readonly total?: number | null };
  /** Listings the tab lists before filtering. */
  readonly listed: number;
  /** Listings that pass the filters. */
  readonly filtered: number;
  readonly visibleCount: number;
  readonly filters: FeedFilterState;
  readonly position: GeoPosition | null;
  readonly locationState: LocationState;
  readonly drawerOpen: boolean;
  /** The shell is still loading the list. */
  readonly loading: boolean;
}

export type FeedListBody = 'failed' | 'skeleton' | 'empty' | 'cards';

/** The result count in the header: a number that will not change under the user, or "loading". */
export type FeedCount = { readonly kind: 'number'; readonly value: number } | { readonly kind: 'loading' };

export interface FeedScreen {
  readonly filterActive: boolean;
  /** A filter or search, a salary sort or the open drawer: every page is wanted. */
  readonly wantsCompleteList: boolean;
  readonly body: FeedListBody;
  /** Pages failed while more remain behind a shown list: a note with Retry. */
  readonly partialFailure: boolean;
  readonly sentinelShown: boolean;
  readonly idle: readonly IdleFilterReason[];
  /** A radius is set but the position was refused or cannot be had. */
  readonly distancePaused: boolean;
  readonly count: FeedCount;
}

/**
 * The whole list's size while nothing narrows it: the server's total while pages remain, else
 * what passed. A filtered count is only final once every page is here.
 */
function countOf(input: FeedScreenInput, filterActive: boolean): FeedCount {
  if (!input.feed.hasMore || input.feed.status === 'error') return { kind: 'number', value: input.filtered };
  const total = input.feed.total;
  if (!filterActive && typeof total === 'number') return { kind: 'number', value: Math.max(total, input.filtered) };
  return { kind: 'loading' };
}

export function feedScreen(input: FeedScreenInput): FeedScreen {
  const { feed, filters } = input;
  const filterActive = isFilterActive(filters);
  const shownCount = Math.min(input.filtered, input.visibleCount);
  const failed = feed.status === 'error' && input.listed === 0;
  const skeleton = (feed.status === 'loading' && input.listed === 0) || input.loading || (input.filtered === 0 && feed.hasMore && feed.status !== 'error');
  return {
    filterActive,
    wantsCompleteList: filterActive || filters.sortBy !== 'newest' || input.drawerOpen,
    body: failed ? 'failed' : shownCount > 0 ? 'cards' : skeleton ? 'skeleton' : 'empty',
    partialFailure: feed.status === 'error' && input.listed > 0 && feed.hasMore,
    sentinelShown: input.filtered > 0 && (input.filtered > input.visibleCount || feed.hasMore),
    idle: idleFilterReasons(filters, input.position),
    distancePaused: filters.selectedRadius > 0 && (input.locationState === 'denied' || input.locationState === 'unavailable'),
    count: countOf(input, filterActive),
  };
}
