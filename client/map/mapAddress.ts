// Map shares: `/p`, `/s/<kind>/<id>` other than listing shares, or one of the map's query keys.
import { LISTING_SHARE_PATH, listingShareOf, type Address, type RouteRule } from '../core/navigation/address';
import type { Navigation } from '../core/navigation/navigation';

export const TENVO_MAP = 'tenvoMap';
const MAP_SHARE_KEYS = ['ll', 'poly', 'shareId', 'mapShare', 'trip', 'route'];

/** What the map may be opened with: listings to pin, where to start, what to call back. */
export interface MapOpenParams {
  readonly jobs?: readonly unknown[];
  readonly schools?: readonly unknown[];
  readonly startPos?: { readonly lat: number; readonly lng: number; readonly zoom?: number };
  readonly onOpenJob?: (job: Record<string, unknown>) => void;
  readonly onOpenSchool?: (school: Record<string, unknown>) => void;
  readonly onRecordingStateChange?: (state: 'idle' | 'recording' | 'paused') => void;
}

/** A map share: `/p`, another `/s/` path, or one of the map's query keys. */
export function isMapShare(address: Address): boolean {
  const path = address.pathname;
  if (path === '/p' || path === '/p/') return true;
  if (path.startsWith('/s/') && !LISTING_SHARE_PATH.test(path)) return true;
  const query = new URLSearchParams(address.search);
  return MAP_SHARE_KEYS.some((key) => query.has(key));
}

export const openMap = (navigation: Navigation, params?: MapOpenParams): void => navigation.openOverlay(TENVO_MAP, params);

/** A shared place, route or trip opens the map over the service tab, once per address. */
export const mapShareRoute: RouteRule = {
  name: 'mapShare',
  rank: 30,
  switch: 'map',
  match(address) {
    const listingPath = LISTING_SHARE_PATH.test(address.pathname) && listingShareOf(address) !== null;
    if (!isMapShare(address) || listingPath) return null;
    return { key: `${address.pathname}${address.search}`, enterAsVisitor: 'once', tab: 'service', overlay: { id: TENVO_MAP } };
  },
  entersDirectly: isMapShare,
};
