// What a sign-out or account switch does with the listing caches: the feed cache and the
// assistant's offline copies were fetched with the departing user's session, so they go with it.
// The published lists stay (device-wide, no private data); the own lists are user drafts. The
// jobs manifest hands it to the session.
import type { AccountStateEntry } from '../../core/session/accountState';
import { CACHED_JOBS_KEY, CACHED_SCHOOLS_KEY, FEED_CACHE_KEY } from './listingKeys';

export const listingAccountState: AccountStateEntry = {
  owner: 'listings',
  localKeys: [FEED_CACHE_KEY, CACHED_JOBS_KEY, CACHED_SCHOOLS_KEY],
};
