// The listings the session has loaded so far, for screens outside the jobs tab (the map's pins).
import { jobFeedStore, schoolDirectoryStore } from './listingStores';

export interface LoadedListings {
  readonly jobs: readonly unknown[];
  readonly schools: readonly unknown[];
}

/** What the job feed and the school directory hold now; empty before the stores exist. */
export function loadedListings(): LoadedListings {
  return { jobs: jobFeedStore()?.getState().jobs ?? [], schools: schoolDirectoryStore()?.getState().schools ?? [] };
}
