// The jobs tab's requests to the feed store: the next page or every remaining one after each
// change (feedPaging.ts decides), and the next ten cards when the sentinel below the list
// comes into view.
import { useCallback, useEffect, useRef, type MutableRef } from 'preact/hooks';
import type { JobFeedState, JobFeedStore } from '../feed/jobFeedStore';
import { pagingDecision, SENTINEL_MARGIN_PX } from './feedPaging';

export interface FeedPagingInput {
  readonly store: JobFeedStore;
  readonly feed: JobFeedState;
  readonly wantsCompleteList: boolean;
  readonly visibleCount: number;
  readonly filteredCount: number;
  readonly sentinelShown: boolean;
  readonly listRef: MutableRef<HTMLDivElement | null>;
  readonly sentinelRef: MutableRef<HTMLDivElement | null>;
  readonly showMore: () => void;
}

/** Answers the Retry of the note about pages that failed to load. */
export function useFeedPaging(input: FeedPagingInput): () => void {
  const { store, feed, wantsCompleteList, visibleCount, filteredCount, sentinelShown, listRef, sentinelRef, showMore } = input;
  const loadAllAskedAt = useRef<number | null>(null);

  useEffect(() => {
    const action = pagingDecision({
      wantsCompleteList,
      visibleCount,
      filteredCount,
      loadedCount: feed.jobs.length,
      hasMore: feed.hasMore,
      status: feed.status,
      loadAllAskedAt: loadAllAskedAt.current,
    });
    if (action === 'loadAllRemaining') {
      loadAllAskedAt.current = feed.jobs.length;
      void store.loadAllRemaining();
    } else if (action === 'loadMore') void store.loadMore();
  }, [wantsCompleteList, visibleCount, filteredCount, feed.jobs.length, feed.hasMore, feed.status, store]);
  useEffect(() => {
    if (!wantsCompleteList) loadAllAskedAt.current = null;
  }, [wantsCompleteList]);

  useEffect(() => {
    const sentinel = sentinelRef.current;
    if (!sentinel || typeof IntersectionObserver === 'undefined') return;
    const observer = new IntersectionObserver(
      (entries) => {
        if (!entries.some((e) => e.isIntersecting)) return;
        showMore();
        if (store.getState().hasMore && !wantsCompleteList) void store.loadMore();
      },
      { root: listRef.current, rootMargin: `0px 0px ${SENTINEL_MARGIN_PX}px 0px` },
    );
    observer.observe(sentinel);
    return () => observer.disconnect();
  }, [filteredCount > visibleCount, sentinelShown, store, showMore, wantsCompleteList]);

  return useCallback(() => {
    loadAllAskedAt.current = null;
    void (wantsCompleteList ? store.loadAllRemaining() : store.loadMore());
  }, [store, wantsCompleteList]);
}
