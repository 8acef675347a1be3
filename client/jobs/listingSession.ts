// The session's listing stores, made from the runtime the first time a screen needs them and
// kept for the rest of the session (the job feed keeps polling while other tabs are open). Kept
// out of the start page's modules: the first jobs screen brings it in.
import { listingStores, type ListingStores } from './feed/listingStores';
import { API_BASE, authorizedRequest, drafts, isStorageBlocked } from '../core/runtime';
import { localStore } from '../core/storage/safeStorage';

export function sessionListingStores(): ListingStores {
  return listingStores({
    request: authorizedRequest,
    apiBase: API_BASE,
    local: localStore,
    drafts,
    blocked: isStorageBlocked,
    window,
  });
}
