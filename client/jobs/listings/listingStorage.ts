// The storage service's listing copies: the assistant's offline caches, the queues of posts
// written while offline, and the feed cache. Reads never fail (a damaged value reads as empty),
// writes answer whether they were stored, and nothing is written while another user is viewed.
import { gatedStorage, readJson, writeJson, type SafeStorage } from '../../core/storage/safeStorage';
import { isRecord, trimmed } from './fieldText';
import {
  CACHED_JOBS_KEY,
  CACHED_SCHOOLS_KEY,
  FEED_CACHE_KEY,
  FEED_CACHE_LIMIT,
  PENDING_JOB_POSTS_KEY,
  PENDING_SCHOOL_POSTS_KEY,
} from './listingKeys';
import { normalizeJobListing, type JobListing } from './jobListing';
import { withoutSeeds } from './seedListing';

export interface ListingStorageDeps {
  readonly local: SafeStorage;
  /** True while the tab shows another user (administrator view, locked tab). */
  readonly blocked: () => boolean;
  readonly now: () => number;
}

export type StoredRecord = Record<string, unknown>;

export interface ListingStorage {
  cacheJobs(list: readonly unknown[]): boolean;
  getCachedJobs(): StoredRecord[];
  cacheSchools(list: readonly unknown[]): boolean;
  getCachedSchools(): StoredRecord[];
  queuePendingJobPost(payload: unknown): boolean;
  getPendingJobPosts(): StoredRecord[];
  clearPendingJobPosts(): void;
  queuePendingSchoolPost(payload: unknown): boolean;
  getPendingSchoolPosts(): StoredRecord[];
  clearPendingSchoolPosts(): void;
  /** The cached feed, seeds removed. */
  readFeedCache(): JobListing[];
  /** Keeps the first entries of the feed; large inline pictures are not kept. */
  writeFeedCache(jobs: readonly JobListing[]): boolean;
}

export const recordsOf = (value: unknown): StoredRecord[] => (Array.isArray(value) ? value.filter(isRecord).map((entry) => ({ ...entry })) : []);

const INLINE_IMAGE_LIMIT = 4096;
const slimPicture = (value: string) => (value.startsWith('data:image/') && value.length > INLINE_IMAGE_LIMIT ? '' : value);

export function createListingStorage(deps: ListingStorageDeps): ListingStorage {
  const store = gatedStorage(deps.local, deps.blocked);
  const cache = (key: string, list: readonly unknown[]) => writeJson(store, key, { timestamp: deps.now(), data: withoutSeeds(recordsOf(list)) });
  const cached = (key: string) => {
    const value = readJson(store, key);
    return isRecord(value) ? withoutSeeds(recordsOf(value.data)) : [];
  };
  const queue = (key: string, payload: unknown) => {
    if (!isRecord(payload)) return false;
    return writeJson(store, key, [...recordsOf(readJson(store, key)), { ...payload, _clientTimestamp: deps.now() }]);
  };
  return {
    cacheJobs: (list) => cache(CACHED_JOBS_KEY, list),
    getCachedJobs: () => cached(CACHED_JOBS_KEY),
    cacheSchools: (list) => cache(CACHED_SCHOOLS_KEY, list),
    getCachedSchools: () => cached(CACHED_SCHOOLS_KEY),
    queuePendingJobPost: (payload) => queue(PENDING_JOB_POSTS_KEY, payload),
    getPendingJobPosts: () => recordsOf(readJson(store, PENDING_JOB_POSTS_KEY)),
    clearPendingJobPosts: () => store.remove(PENDING_JOB_POSTS_KEY),
    queuePendingSchoolPost: (payload) => queue(PENDING_SCHOOL_POSTS_KEY, payload),
    getPendingSchoolPosts: () => recordsOf(readJson(store, PENDING_SCHOOL_POSTS_KEY)),
    clearPendingSchoolPosts: () => store.remove(PENDING_SCHOOL_POSTS_KEY),
    readFeedCache() {
      // The cache is read back through the normaliser: a damaged or older entry cannot reach a screen.
      const jobs: JobListing[] = [];
      for (const entry of withoutSeeds(recordsOf(readJson(store, FEED_CACHE_KEY)))) {
        const job = normalizeJobListing(entry);
        if (job) jobs.push(job);
      }
      return jobs;
    },
    writeFeedCache(jobs) {
      const kept = jobs.slice(0, FEED_CACHE_LIMIT).map((job) => ({ ...job, logo: slimPicture(trimmed(job.logo)), image: slimPicture(trimmed(job.image)) }));
      return writeJson(store, FEED_CACHE_KEY, kept);
    },
  };
}
