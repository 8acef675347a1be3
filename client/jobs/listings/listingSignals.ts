// The visible lists are composed again when a published list or a hidden set changes: in this
// window the change is announced with "tenvo-company-ads-updated"; other windows of the client
// show up as storage events.
import { COMPANY_ADS_UPDATED_EVENT } from './listingKeys';

export interface EventTargetLike {
  addEventListener(type: string, listener: () => void): void;
  removeEventListener(type: string, listener: () => void): void;
  dispatchEvent?(event: Event): boolean;
}

/** Calls `recompute` on every announcement and every storage event; answers the unsubscribe. */
export function watchListingSources(target: EventTargetLike | null | undefined, recompute: () => void): () => void {
  if (!target) return () => undefined;
  const run = () => {
    try {
      recompute();
    } catch (error) {
      console.warn('[listings] recomputing the visible lists failed', error);
    }
  };
  target.addEventListener(COMPANY_ADS_UPDATED_EVENT, run);
  target.addEventListener('storage', run);
  return () => {
    target.removeEventListener(COMPANY_ADS_UPDATED_EVENT, run);
    target.removeEventListener('storage', run);
  };
}

/** Tells this window's lists that a published list or hidden set changed. */
export function announceCompanyAdsUpdated(target: EventTargetLike | null | undefined): void {
  try {
    target?.dispatchEvent?.(new Event(COMPANY_ADS_UPDATED_EVENT));
  } catch {
    // A window that cannot dispatch has no lists to refresh.
  }
}

/** Calls back on every announcement in this window; answers the function that stops it. */
export function onCompanyAdsUpdated(target: EventTargetLike, callback: () => void): () => void {
  const run = () => callback();
  target.addEventListener(COMPANY_ADS_UPDATED_EVENT, run);
  return () => target.removeEventListener(COMPANY_ADS_UPDATED_EVENT, run);
}
