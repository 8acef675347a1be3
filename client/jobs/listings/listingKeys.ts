// Local keys of the listing caches and the company-published lists, and the window event that
// announces a change to them.
import { STORAGE_KEYS } from '../../core/storage/storageKeys';

export const PUBLISHED_JOBS_KEY = 'tenvo_published_company_jobs_v1';
export const PUBLISHED_SCHOOLS_KEY = 'tenvo_published_company_schools_v1';
/** The last feed page shown, for an instant first screen. */
export const FEED_CACHE_KEY = 'tenvo_feed_cache_v2';
export const FEED_CACHE_LIMIT = 60;
/** The assistant's offline copies. */
export const CACHED_JOBS_KEY = 'tenvo_cached_jobs';
export const CACHED_SCHOOLS_KEY = 'tenvo_cached_schools';
export const PENDING_JOB_POSTS_KEY = STORAGE_KEYS.PENDING_JOB_POSTS;
export const PENDING_SCHOOL_POSTS_KEY = STORAGE_KEYS.PENDING_SCHOOL_POSTS;

/** User-store (draft) kinds of the owner's own listings. */
export const OWN_JOBS_DRAFT = 'company_jobs';
export const OWN_SCHOOLS_DRAFT = 'company_schools';

export const COMPANY_ADS_UPDATED_EVENT = 'tenvo-company-ads-updated';

/** Keys whose change elsewhere means the visible lists must be composed again. */
export const LISTING_SOURCE_KEYS: readonly string[] = [PUBLISHED_JOBS_KEY, PUBLISHED_SCHOOLS_KEY];
