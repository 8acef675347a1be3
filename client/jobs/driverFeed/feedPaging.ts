// What the jobs tab asks of the feed store after each change: nothing, the next page, or every
// remaining page (so that a filter or a salary sort acts on the whole catalogue).

export const PAGE_STEP = 10;
export const SENTINEL_MARGIN_PX = 400;
/**
 * The most listings a filter pulls in. Each load-all reads a bounded number of pages; without a
 * ceiling the screen would ask again after every batch while the server still has more, and a
 * filter could pull an unbounded catalogue into memory.
 */
export const FILTER_LOAD_CEILING = 5_000;

export interface PagingInput {
  /** A filter or search text is set, the sort is not "newest", or the filter drawer is open. */
  readonly wantsCompleteList: boolean;
  readonly visibleCount: number;
  readonly filteredCount: number;
  readonly loadedCount: number;
  readonly hasMore: boolean;
  readonly status: 'idle' | 'loading' | 'error';
  /** The loaded count when the screen last asked for every page, or null. */
  readonly loadAllAskedAt: number | null;
}

export type PagingAction = 'none' | 'loadMore' | 'loadAllRemaining';

export function pagingDecision(input: PagingInput): PagingAction {
  if (!input.hasMore || input.status !== 'idle') return 'none';
  if (input.wantsCompleteList) {
    if (input.loadedCount >= FILTER_LOAD_CEILING) return 'none';
    // A load-all that brought nothing new is not repeated until the list grows some other way.
    if (input.loadAllAskedAt !== null && input.loadedCount <= input.loadAllAskedAt) return 'none';
    return 'loadAllRemaining';
  }
  return input.visibleCount >= input.filteredCount ? 'loadMore' : 'none';
}

/** The visible count after "Load More" or the sentinel. */
export const nextVisibleCount = (visible: number): number => Math.max(PAGE_STEP, visible + PAGE_STEP);
