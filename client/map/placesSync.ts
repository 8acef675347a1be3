// Synchronising saved places with the server: one run at a time, merged by `updatedAt` per place
// so a device with an old list never overwrites newer edits made elsewhere. Places the server
// refuses stay on this device, marked, until the user fixes or deletes them.
import type { MapStore } from './mapStore';
import { mergePlaces, readPlace, type MapPlace } from './places';

export interface SyncSession {
  readonly userId: string | null;
  readonly token: string | null;
  /** Guests and preview sessions have nothing to sync. */
  readonly anonymous: boolean;
  readonly epoch: number;
}

export interface PlacesSyncDeps {
  readonly store: MapStore;
  readonly session: () => SyncSession;
  readonly isOnline: () => boolean;
  readonly fetchPlaces: () => Promise<Response>;
  readonly sendPlaces: (places: readonly MapPlace[]) => Promise<Response>;
  readonly now: () => number;
}

export type SyncReason = 'unauthenticated' | 'offline' | 'aborted' | 'network_error' | `http_${number}`;

export interface SyncResult {
  readonly synced: boolean;
  readonly reason?: SyncReason;
  readonly rejectedIds: readonly string[];
  readonly places: readonly MapPlace[];
}

async function bodyOf(response: Response): Promise<Record<string, unknown>> {
  try {
    const body: unknown = await response.json();
    return body !== null && typeof body === 'object' ? (body as Record<string, unknown>) : {};
  } catch {
    return {};
  }
}

const idsOf = (value: unknown): string[] => (Array.isArray(value) ? value.filter((id): id is string => typeof id === 'string') : []);

export function createPlacesSync(deps: PlacesSyncDeps): () => Promise<SyncResult> {
  let chain: Promise<unknown> = Promise.resolve();

  async function run(): Promise<SyncResult> {
    const { store, now } = deps;
    const start = deps.session();
    const local = () => store.listPlaces(start.userId);
    const outcome = (synced: boolean, reason?: SyncReason, rejectedIds: readonly string[] = []): SyncResult => ({ synced, reason, rejectedIds, places: local() });
    if (!start.userId || start.anonymous || !start.token) return outcome(false, 'unauthenticated');
    if (!deps.isOnline()) return outcome(false, 'offline');
    const stale = () => {
      const current = deps.session();
      return current.userId !== start.userId || current.token !== start.token || current.epoch !== start.epoch;
    };
    try {
      let serverPlaces: MapPlace[] = [];
      try {
        const response = await deps.fetchPlaces();
        if (response.ok) {
          const body = await bodyOf(response);
          serverPlaces = (Array.isArray(body.places) ? body.places : []).map((raw) => readPlace(raw, start.userId, now())).filter((p): p is MapPlace => p !== null);
        }
      } catch {
        serverPlaces = [];
      }
      if (stale()) return outcome(false, 'aborted');

      const held = store.listPlaces(start.userId, { includeRecent: false, includeDeleted: true });
      const refused = new Set(held.filter((p) => p.rejectedAt).map((p) => p.id));
      const merged = mergePlaces(
        held.filter((p) => !refused.has(p.id)),
        serverPlaces.filter((p) => !refused.has(p.id)),
        now(),
      );
      for (const place of merged) {
        await store.upsertPlace({ ...place, useCount: place.useCount || 1 }, start.userId);
      }
      if (stale()) return outcome(false, 'aborted');

      const rejected: string[] = [];
      let upload = merged;
      let response = await deps.sendPlaces(upload);
      if (stale()) return outcome(false, 'aborted');
      if (response.status === 400) {
        const ids = idsOf((await bodyOf(response)).rejectedIds);
        if (ids.length) {
          rejected.push(...ids);
          await store.markRejected(ids);
          upload = upload.filter((p) => !ids.includes(p.id));
          response = await deps.sendPlaces(upload);
          if (stale()) return outcome(false, 'aborted');
        }
      }
      if (!response.ok) return outcome(false, `http_${response.status}`, rejected);
      const later = idsOf((await bodyOf(response)).rejectedIds);
      if (later.length) {
        rejected.push(...later);
        await store.markRejected(later);
      }
      return outcome(true, undefined, rejected);
    } catch {
      return outcome(false, 'network_error');
    }
  }

  return () => {
    const next = chain.then(run, run);
    chain = next.catch(() => undefined);
    return next;
  };
}
