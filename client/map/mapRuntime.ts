// The map's services wired to this window: the local store, places sync, the style loader, the
// server calls and the configured service origins. Made once per page, on first use.
import { buildConfig } from '../core/buildConfig';
import { API_BASE, get, post, put, PUBLIC_LINK_ORIGIN, tokenStore } from '../core/runtime';
import { localStore } from '../core/storage/safeStorage';
import { openMapStore, type MapStore } from './mapStore';
import type { MapPlace } from './places';
import { createPlacesSync, type SyncResult } from './placesSync';
import { isShareId } from './shareLinks';
import { createStyleLoader } from './vectorStyle';
import { VECTOR_STYLE_PATH } from './mapStyles';

const trimSlash = (url: string) => url.replace(/\/+$/, '');

/** Where the raster tiles come from (the tile service's base). */
export const TILE_BASE = trimSlash(buildConfig.services.gsiTiles ?? '');
export const VECTOR_STYLE_URL = `${trimSlash(buildConfig.services.vectorTiles ?? '')}${VECTOR_STYLE_PATH}`;
/** The public web client's origin: shared links point there. */
export const WEB_BASE = trimSlash(PUBLIC_LINK_ORIGIN || buildConfig.webOrigin);

export const loadVectorStyle = createStyleLoader(VECTOR_STYLE_URL, {
  fetch: (input, init) => window.fetch(input, init),
  caches: typeof caches === 'undefined' ? null : caches,
  setTimeout: (callback, ms) => window.setTimeout(callback, ms),
  clearTimeout: (handle) => window.clearTimeout(handle as number),
});

let storePromise: Promise<MapStore> | null = null;
export const mapStore = (): Promise<MapStore> => (storePromise ??= openMapStore({ factory: typeof indexedDB === 'undefined' ? null : indexedDB, local: localStore }));

let syncRun: ((() => Promise<SyncResult>) & { store: MapStore }) | null = null;

/** Synchronises the signed-in user's places; one run at a time. */
export async function syncMapPlaces(): Promise<SyncResult> {
  const store = await mapStore();
  if (!syncRun || syncRun.store !== store) {
    const run = createPlacesSync({
      store,
      session: () => {
        const user = tokenStore.getStoredUser() as { id?: unknown; role?: unknown } | null;
        return {
          userId: typeof user?.id === 'string' ? user.id : tokenStore.currentUserId(),
          token: tokenStore.getStoredToken(),
          anonymous: user?.role === 'guest' || tokenStore.isDevPreviewSession(),
          epoch: tokenStore.getAuthSessionEpoch(),
        };
      },
      isOnline: () => navigator.onLine !== false,
      fetchPlaces: () => get(`${API_BASE}/api/map/places`),
      sendPlaces: (places: readonly MapPlace[]) => put(`${API_BASE}/api/map/places`, { places }),
      now: Date.now,
    });
    syncRun = Object.assign(run, { store });
  }
  return syncRun();
}

export interface StoredShare {
  readonly id: string;
  readonly url?: unknown;
}

/** Stores a route share on the server; null when the server did not give a usable id. */
export async function createShare(body: Record<string, unknown>): Promise<StoredShare | null> {
  const response = await post(`${API_BASE}/api/map/shares`, body);
  if (!response.ok) return null;
  const answer = (await response.json().catch(() => null)) as { id?: unknown; url?: unknown } | null;
  return answer && isShareId(answer.id) ? { id: answer.id, url: answer.url } : null;
}

/** A stored share's body, or null. The id is checked and encoded before it goes into the address. */
export async function fetchShare(id: string): Promise<unknown> {
  if (!isShareId(id)) return null;
  const response = await get(`${API_BASE}/api/map/shares/${encodeURIComponent(id)}`);
  return response.ok ? response.json().catch(() => null) : null;
}
