// The job feed the feed screen, the job detail and the map read: the first page at start, more
// pages on demand, every page on request, and a poll that keeps the shown list in step with the
// server. One operation runs at a time (the busy flag): a load-all asked for meanwhile runs when
// the current operation ends; a poll meanwhile is skipped.
import { createStore, type Readable } from '../../core/store/createStore';
import type { Host } from '../../core/store/host';
import { idText, isRecord } from '../listings/fieldText';
import { normalizeJobListing, type JobListing } from '../listings/jobListing';
import { mergeListings } from '../listings/listingOrder';
import type { RawRecord } from './listResult';
import { nextSinceMark } from './sinceMark';
import type { JobsApiService } from './tenvoJobsApiService';

export type FeedStatus = 'idle' | 'loading' | 'error';

export interface JobFeedState {
  /** Newest first. */
  readonly jobs: readonly JobListing[];
  /** New listings found by polling, not yet shown. */
  readonly pending: readonly JobListing[];
  readonly pendingCount: number;
  readonly status: FeedStatus;
  readonly hasMore: boolean;
  readonly isOnline: boolean;
  /** How many listings the server holds, as its latest full-list page said; null when it does not say. */
  readonly total: number | null;
}

export interface JobFeedDeps
  extends Pick<Host, 'now' | 'setInterval' | 'clearInterval' | 'isVisible' | 'onVisibilityChange' | 'isOnline' | 'onOnlineChange'> {
  readonly jobsApi: Pick<JobsApiService, 'fetchJobPage'>;
  /** The feed cache (`createListingStorage`). */
  readonly feedCache: { readFeedCache(): JobListing[]; writeFeedCache(jobs: readonly JobListing[]): boolean };
  /** Removes ids from the company-published job list (announcing the change when there was one). */
  readonly removePublished: (ids: readonly string[]) => void;
  /** Scrolls the main content area to the top, smoothly. */
  readonly scrollToTop?: () => void;
  readonly pollIntervalMs?: number;
}

export interface JobFeedStore extends Readable<JobFeedState> {
  /** The same as `get()`. */
  getState(): JobFeedState;
  readonly jobs: readonly JobListing[];
  readonly pending: readonly JobListing[];
  readonly pendingCount: number;
  readonly hasMore: boolean;
  readonly status: FeedStatus;
  readonly isOnline: boolean;
  refresh(): Promise<void>;
  loadMore(): Promise<void>;
  loadAllRemaining(): Promise<void>;
  ensureAllLoaded(): Promise<void>;
  checkNew(): Promise<void>;
  showPending(): void;
  /** Ends timers and listeners; answers still in flight change nothing. */
  stop(): void;
}

export const FEED_POLL_INTERVAL_MS = 60_000;
export const FEED_RESUME_AFTER_MS = 30_000;
export const FIRST_PAGE_SIZE = 20;
export const CATCH_UP_PAGE_SIZE = 50;
export const LOAD_ALL_PAGE_LIMIT = 50;
export const POLL_PAGE_LIMIT = 5;

/** Where a poll stopped at its page limit: the next poll goes on from there with the same mark. */
interface PollResume {
  readonly since: string;
  readonly cursor: string;
  /** The server's clock on the first page of the catch-up: the mark once it completes. */
  readonly serverTime: string | null;
}

const idOf = (value: unknown): string | null => (isRecord(value) ? idText(value.id) : null);

/** A raw record the server has taken off the feed. */
const isWithdrawn = (record: RawRecord) => record.isActive === false || (record.status !== undefined && record.status !== null && record.status !== 'active');
const isWithdrawnListing = (listing: JobListing) => listing.isActive === false || listing.status !== 'active';

function normalizeAll(records: readonly RawRecord[]): JobListing[] {
  const out: JobListing[] = [];
  for (const record of records) {
    const listing = normalizeJobListing(record);
    if (listing) out.push(listing);
  }
  return out;
}

export function createJobFeedStore(deps: JobFeedDeps): JobFeedStore {
  const pollMs = deps.pollIntervalMs ?? FEED_POLL_INTERVAL_MS;
  const feed = createStore<JobFeedState>(
    {
      jobs: deps.feedCache.readFeedCache(),
      pending: [],
      pendingCount: 0,
      status: 'idle',
      hasMore: false,
      isOnline: deps.isOnline(),
      total: null,
    },
    { name: 'feed' },
  );
  let cursor: string | null = null;
  let since: string | null = null;
  let legacy = false;
  let busy = false;
  let loadAllRequested = false;
  let lastFetchAt: number | null = null;
  let resume: PollResume | null = null;
  let resumeFailures = 0;
  let ended = false;

  function set(change: Partial<Omit<JobFeedState, 'pendingCount'>>): void {
    if (ended) return;
    const state = feed.get();
    const pending = change.pending ?? state.pending;
    const next = { ...state, ...change, pending, pendingCount: pending.length };
    if (next.jobs !== state.jobs) deps.feedCache.writeFeedCache(next.jobs);
    feed.set(next);
  }

  async function loadAllLoop(): Promise<void> {
    const used = new Set<string>();
    for (let pages = 0; cursor !== null && pages < LOAD_ALL_PAGE_LIMIT && !ended; pages += 1) {
      const asked: string = cursor;
      used.add(asked);
      const page = await deps.jobsApi.fetchJobPage({ cursor: asked, limit: CATCH_UP_PAGE_SIZE });
      // A cursor the server already gave ends the loop: pages never repeat in a circle.
      cursor = page.nextCursor !== null && !used.has(page.nextCursor) ? page.nextCursor : null;
      set({ hasMore: cursor !== null, jobs: mergeListings(feed.get().jobs, normalizeAll(page.items)), total: page.total ?? feed.get().total });
    }
  }

  /**
   * Runs an operation under the busy flag, then a load-all asked for meanwhile. A refresh shows
   * "loading"; a refresh or a page ends "idle" or "error"; a poll fails silently.
   */
  async function exclusive(operation: () => Promise<void>, kind: 'refresh' | 'page' | 'poll'): Promise<void> {
    busy = true;
    if (kind === 'refresh') set({ status: 'loading' });
    try {
      try {
        await operation();
      } catch (error) {
        if (kind !== 'poll') {
          set({ status: 'error' });
          return;
        }
        console.warn('[feed] poll failed', error instanceof Error ? error.message : error);
      }
      let ranPages = kind !== 'poll';
      if (loadAllRequested && cursor !== null) {
        ranPages = true;
        try {
          await loadAllLoop();
        } catch {
          set({ status: 'error' });
          return;
        }
      }
      if (ranPages) set({ status: 'idle' });
    } finally {
      busy = false;
      loadAllRequested = false;
    }
  }

  function refresh(): Promise<void> {
    if (busy || ended) return Promise.resolve();
    lastFetchAt = deps.now();
    return exclusive(async () => {
      const page = await deps.jobsApi.fetchJobPage({ limit: FIRST_PAGE_SIZE });
      const listings = normalizeAll(page.items);
      legacy = page.legacy;
      cursor = page.nextCursor;
      since = nextSinceMark(since, page.serverTime, [...listings, ...feed.get().jobs]);
      resume = null;
      set({ hasMore: cursor !== null, jobs: mergeListings([], listings), pending: [], total: page.total ?? null });
    }, 'refresh');
  }

  function loadMore(): Promise<void> {
    if (busy || ended || cursor === null) return Promise.resolve();
    return exclusive(async () => {
      const asked: string = cursor ?? '';
      const page = await deps.jobsApi.fetchJobPage({ cursor: asked, limit: FIRST_PAGE_SIZE });
      cursor = page.nextCursor !== null && page.nextCursor !== asked ? page.nextCursor : null;
      set({ hasMore: cursor !== null, jobs: mergeListings(feed.get().jobs, normalizeAll(page.items)), total: page.total ?? feed.get().total });
    }, 'page');
  }

  function loadAllRemaining(): Promise<void> {
    if (ended || cursor === null) return Promise.resolve();
    if (busy) {
      loadAllRequested = true;
      return Promise.resolve();
    }
    return exclusive(loadAllLoop, 'page');
  }

  /** The records changed since the mark, up to the page limit; moves the mark only when complete. */
  async function readChanges(): Promise<RawRecord[]> {
    const records: RawRecord[] = [];
    const start: PollResume | null = resume ?? (since !== null ? { since, cursor: '', serverTime: null } : null);
    if (start === null) return records;
    const used = new Set<string>();
    let next: string | null = start.cursor || null;
    let serverTime = start.serverTime;
    let pages = 0;
    try {
      do {
        if (next !== null) used.add(next);
        const page = await deps.jobsApi.fetchJobPage({ since: start.since, cursor: next, limit: CATCH_UP_PAGE_SIZE });
        if (page.legacy) {
          // No cursor, no clock: not an answer to "what changed". A server that stopped answering
          // it is polled by its first page from now on; a catch-up cut short stays unfinished.
          if (next === null) legacy = true;
          throw new Error('GET /api/jobs answered a changes request without cursor or server time');
        }
        pages += 1;
        serverTime ??= page.serverTime;
        records.push(...page.items);
        next = page.nextCursor !== null && !used.has(page.nextCursor) ? page.nextCursor : null;
      } while (next !== null && pages < POLL_PAGE_LIMIT);
    } catch (error) {
      // What arrived is applied; the mark stays. The next poll retries the failed page, once.
      resumeFailures = next !== null && next === (start.cursor || null) ? resumeFailures + 1 : 1;
      resume = next !== null && resumeFailures < 2 ? { since: start.since, cursor: next, serverTime } : null;
      if (records.length) applyChanges(records);
      throw error;
    }
    resumeFailures = 0;
    if (next !== null) {
      resume = { since: start.since, cursor: next, serverTime };
    } else {
      resume = null;
      since = nextSinceMark(since, serverTime, [...normalizeAll(records), ...feed.get().jobs]);
    }
    return records;
  }

  function applyChanges(records: readonly RawRecord[]): void {
    // The last word on each id wins: a listing removed and restored in one poll is restored.
    const latest = new Map<string, { withdrawn: boolean; listing: JobListing | null }>();
    for (const record of records) {
      const id = idOf(record);
      if (id === null) continue;
      const listing = normalizeJobListing(record);
      latest.set(id, { withdrawn: isWithdrawn(record) || (listing !== null && isWithdrawnListing(listing)), listing });
    }
    const state = feed.get();
    const shownIds = new Set(state.jobs.map((job) => job.id));
    const pendingIds = new Set(state.pending.map((job) => job.id));
    const removed = new Set<string>();
    const updates: JobListing[] = [];
    const fresh: JobListing[] = [];
    for (const [id, { withdrawn, listing }] of latest) {
      if (withdrawn) removed.add(id);
      else if (listing === null) continue;
      else if (shownIds.has(id) || pendingIds.has(id)) updates.push(listing);
      else fresh.push(listing);
    }
    if (removed.size) deps.removePublished([...removed]);

    let jobs = state.jobs;
    let pending = state.pending;
    if (removed.size || updates.length) {
      // New objects for every changed listing: caches keyed by listing see the change.
      jobs = mergeListings(jobs.filter((job) => !removed.has(job.id)), updates.filter((job) => shownIds.has(job.id)));
      if (pending.length) pending = mergeListings(pending.filter((job) => !removed.has(job.id)), updates.filter((job) => pendingIds.has(job.id)));
    }
    if (fresh.length) {
      if (jobs.length === 0) jobs = mergeListings(jobs, fresh);
      else pending = mergeListings(pending, fresh);
    }
    if (jobs !== state.jobs || pending !== state.pending) set({ jobs, pending });
  }

  function checkNew(): Promise<void> {
    if (ended || busy || !feed.get().isOnline || !deps.isVisible()) return Promise.resolve();
    lastFetchAt = deps.now();
    return exclusive(async () => {
      if (!legacy && (since !== null || resume !== null)) {
        applyChanges(await readChanges());
        return;
      }
      const page = await deps.jobsApi.fetchJobPage({ limit: CATCH_UP_PAGE_SIZE });
      const listings = normalizeAll(page.items);
      since = nextSinceMark(since, page.serverTime, [...listings, ...feed.get().jobs]);
      applyChanges(page.items);
    }, 'poll');
  }

  function showPending(): void {
    const { jobs, pending } = feed.get();
    if (pending.length) set({ jobs: mergeListings(jobs, pending), pending: [] });
    deps.scrollToTop?.();
  }

  const interval = deps.setInterval(() => void checkNew(), pollMs);
  const stopVisibility = deps.onVisibilityChange(() => {
    if (deps.isVisible() && (lastFetchAt === null || deps.now() - lastFetchAt >= FEED_RESUME_AFTER_MS)) void checkNew();
  });
  const stopOnline = deps.onOnlineChange((online) => {
    set({ isOnline: online });
    if (online) void checkNew();
  });

  const store: JobFeedStore = {
    get: feed.get,
    getState: feed.get,
    subscribe: feed.subscribe,
    get jobs() {
      return feed.get().jobs;
    },
    get pending() {
      return feed.get().pending;
    },
    get pendingCount() {
      return feed.get().pendingCount;
    },
    get hasMore() {
      return feed.get().hasMore;
    },
    get status() {
      return feed.get().status;
    },
    get isOnline() {
      return feed.get().isOnline;
    },
    refresh,
    loadMore,
    loadAllRemaining,
    ensureAllLoaded: loadAllRemaining,
    checkNew,
    showPending,
    stop() {
      if (ended) return;
      ended = true;
      deps.clearInterval(interval);
      stopVisibility();
      stopOnline();
    },
  };
  void refresh();
  return store;
}

