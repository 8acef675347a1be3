// The session's listing services and stores, made once by the application shell from the
// runtime's request pipeline, local storage and window.
import type { RequestOptions } from '../../core/api/pipeline';
import type { SafeStorage } from '../../core/storage/safeStorage';
import { browserHost, type Host } from '../../core/store/host';
import { announceCompanyAdsUpdated, onCompanyAdsUpdated } from '../listings/listingSignals';
import { createListingStorage } from '../listings/listingStorage';
import { removeFromPublished } from '../listings/publishedListings';
import type { DraftStore } from '../../core/storage/draftStore';
import { scrollMainContentToTop } from './mainContent';
import { createJobFeedStore, type JobFeedStore } from './jobFeedStore';
import { createSchoolDirectoryStore, type SchoolDirectoryStore } from './schoolDirectoryStore';
import { tenvoJobsApiService, type JobsApiService } from './tenvoJobsApiService';
import { tenvoSchoolsApiService, type SchoolsApiService } from './tenvoSchoolsApiService';

export interface ListingStoresInput {
  readonly request: (url: string, options?: RequestOptions) => Promise<Response>;
  readonly apiBase: string;
  readonly local: SafeStorage;
  readonly drafts: DraftStore;
  /** True while the window shows another user: nothing is written to storage. */
  readonly blocked: () => boolean;
  readonly window: Window;
  /** The window's clock, timers, visibility and online state; tests pass their own. */
  readonly host?: Host;
}

export interface ListingStores {
  readonly jobsApi: JobsApiService;
  readonly schoolsApi: SchoolsApiService;
  readonly jobFeed: JobFeedStore;
  readonly schoolDirectory: SchoolDirectoryStore;
  stop(): void;
}

let current: ListingStores | null = null;

/** The session's stores: made on the first call, the same object afterwards. */
export function listingStores(input: ListingStoresInput): ListingStores {
  if (current) return current;
  const win = input.window;
  const host = input.host ?? browserHost(win);
  const apiDeps = { request: input.request, apiBase: input.apiBase, setTimeout: host.setTimeout, clearTimeout: host.clearTimeout };
  const published = { local: input.local, drafts: input.drafts, blocked: input.blocked, announce: () => announceCompanyAdsUpdated(win) };
  const jobsApi = tenvoJobsApiService(apiDeps);
  const schoolsApi = tenvoSchoolsApiService(apiDeps);
  const jobFeed = createJobFeedStore({
    ...host,
    jobsApi,
    feedCache: createListingStorage({ local: input.local, blocked: input.blocked, now: host.now }),
    removePublished: (ids) => void removeFromPublished(published, 'job', ids),
    scrollToTop: () => scrollMainContentToTop(win),
  });
  const schoolDirectory = createSchoolDirectoryStore({
    ...host,
    onCompanyAdsUpdated: (callback) => onCompanyAdsUpdated(win, callback),
    schoolsApi,
    removePublished: (ids) => void removeFromPublished(published, 'school', ids),
  });
  const stores: ListingStores = {
    jobsApi,
    schoolsApi,
    jobFeed,
    schoolDirectory,
    stop() {
      jobFeed.stop();
      schoolDirectory.stop();
      if (current === stores) current = null;
    },
  };
  current = stores;
  return stores;
}

/** The session's job feed store, once the shell has made the stores. */
export const jobFeedStore = (): JobFeedStore | null => current?.jobFeed ?? null;

/** The session's school directory store, once the shell has made the stores. */
export const schoolDirectoryStore = (): SchoolDirectoryStore | null => current?.schoolDirectory ?? null;
