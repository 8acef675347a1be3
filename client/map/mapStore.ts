// The local map store: places, trips and a few meta values per user, kept in the browser
// database `tenvo_map_v1` with an in-memory working set; where the database cannot be opened the
// same records are mirrored into local storage under `tenvo_map_v1_fallback:`.
import type { SafeStorage } from '../core/storage/safeStorage';
import { readJson, writeJson } from '../core/storage/safeStorage';
import { comparePlaces, makePlace, MAX_LIVE_PLACES, ownerOf, PURGE_DELETED_AFTER_MS, readPlace, type MapPlace, type PlaceInput } from './places';
import { readTrip, type MapTrip } from './trips';

export const MAP_DB_NAME = 'tenvo_map_v1';
export const MAP_FALLBACK_PREFIX = 'tenvo_map_v1_fallback:';
const STALE_TRIP_MS = 24 * 3600 * 1000;
const MAX_SAVED_TRIPS = 100;

/** Where the records live; the working set in memory is the truth while the store is open. */
export interface MapPersistence {
  loadAll(): Promise<{ places: unknown[]; trips: unknown[]; meta: Array<{ key: string; value: unknown }> }>;
  writePlaces(owner: string, places: readonly MapPlace[], removedIds: readonly string[]): Promise<void>;
  writeTrips(owner: string, trips: readonly MapTrip[], removedIds: readonly string[]): Promise<void>;
  writeMeta(key: string, value: unknown): Promise<void>;
}

function request<T>(req: IDBRequest<T>): Promise<T> {
  return new Promise((resolve, reject) => {
    req.onsuccess = () => resolve(req.result);
    req.onerror = () => reject(req.error);
  });
}

function done(tx: IDBTransaction): Promise<void> {
  return new Promise((resolve, reject) => {
    tx.oncomplete = () => resolve();
    tx.onerror = () => reject(tx.error);
    tx.onabort = () => reject(tx.error);
  });
}

/** The browser database; rejects when it cannot be opened. */
export async function indexedDbPersistence(factory: IDBFactory): Promise<MapPersistence> {
  const open = factory.open(MAP_DB_NAME, 1);
  open.onupgradeneeded = () => {
    const db = open.result;
    if (!db.objectStoreNames.contains('places')) {
      const places = db.createObjectStore('places', { keyPath: 'id' });
      places.createIndex('by_owner', 'ownerUid');
      places.createIndex('by_category', 'category');
    }
    if (!db.objectStoreNames.contains('trips')) {
      const trips = db.createObjectStore('trips', { keyPath: 'id' });
      trips.createIndex('by_owner', 'ownerUid');
      trips.createIndex('by_startedAt', 'startedAt');
    }
    if (!db.objectStoreNames.contains('meta')) db.createObjectStore('meta', { keyPath: 'key' });
  };
  const db = await request(open);
  const schema = db.transaction('meta', 'readwrite');
  schema.objectStore('meta').put({ key: 'schemaVersion', value: 1 });
  await done(schema);
  const write = async (name: 'places' | 'trips', records: readonly { id: string }[], removedIds: readonly string[]) => {
    const tx = db.transaction(name, 'readwrite');
    const store = tx.objectStore(name);
    for (const id of removedIds) store.delete(id);
    for (const record of records) store.put(record);
    await done(tx);
  };
  return {
    async loadAll() {
      const tx = db.transaction(['places', 'trips', 'meta'], 'readonly');
      const [places, trips, meta] = await Promise.all([
        request(tx.objectStore('places').getAll()),
        request(tx.objectStore('trips').getAll()),
        request(tx.objectStore('meta').getAll()),
      ]);
      return { places, trips, meta };
    },
    writePlaces: (_owner, places, removedIds) => write('places', places, removedIds),
    writeTrips: (_owner, trips, removedIds) => write('trips', trips, removedIds),
    async writeMeta(key, value) {
      const tx = db.transaction('meta', 'readwrite');
      tx.objectStore('meta').put({ key, value });
      await done(tx);
    },
  };
}

/** Local storage, one list per user and kind; used where the browser database is missing. */
export function localStoragePersistence(local: SafeStorage): MapPersistence {
  const listKey = (kind: 'places' | 'trips', owner: string) => `${MAP_FALLBACK_PREFIX}${kind}:${owner}`;
  const all = (kind: 'places' | 'trips') =>
    local
      .keys()
      .filter((key) => key.startsWith(`${MAP_FALLBACK_PREFIX}${kind}:`))
      .flatMap((key) => {
        const list = readJson(local, key);
        return Array.isArray(list) ? list : [];
      });
  const writeList = async (kind: 'places' | 'trips', owner: string, records: readonly { id: string }[], removedIds: readonly string[]) => {
    const held = readJson(local, listKey(kind, owner));
    const byId = new Map<string, unknown>((Array.isArray(held) ? held : []).filter((r) => r && typeof r.id === 'string').map((r) => [r.id, r]));
    for (const id of removedIds) byId.delete(id);
    for (const record of records) byId.set(record.id, record);
    writeJson(local, listKey(kind, owner), [...byId.values()]);
  };
  return {
    async loadAll() {
      const meta = local
        .keys()
        .filter((key) => key.startsWith(`${MAP_FALLBACK_PREFIX}meta:`))
        .map((key) => ({ key: key.slice(`${MAP_FALLBACK_PREFIX}meta:`.length), value: readJson(local, key) }));
      return { places: all('places'), trips: all('trips'), meta };
    },
    writePlaces: (owner, places, removedIds) => writeList('places', owner, places, removedIds),
    writeTrips: (owner, trips, removedIds) => writeList('trips', owner, trips, removedIds),
    async writeMeta(key, value) {
      writeJson(local, `${MAP_FALLBACK_PREFIX}meta:${key}`, value);
    },
  };
}

export interface ListPlacesOptions {
  readonly includeRecent?: boolean;
  readonly includeDeleted?: boolean;
}

export interface MapStore {
  upsertPlace(input: PlaceInput, userId: string | null): Promise<MapPlace | null>;
  listPlaces(userId: string | null, options?: ListPlacesOptions): MapPlace[];
  softDeletePlace(id: string, at?: number): Promise<MapPlace | null>;
  restorePlace(id: string): Promise<MapPlace | null>;
  hardDeletePlace(id: string): Promise<void>;
  bumpPlaceUse(id: string): Promise<MapPlace | null>;
  /** Marks places the server refused; they stay on this device until the user acts. */
  markRejected(ids: readonly string[]): Promise<void>;
  saveTrip(trip: MapTrip): Promise<MapTrip>;
  listTrips(userId: string | null, options?: { includeUnfinished?: boolean }): MapTrip[];
  deleteTrip(id: string): Promise<void>;
  readMeta(key: string): unknown;
  writeMeta(key: string, value: unknown): Promise<void>;
  /** Everything of one owner (every owner for "*"), for the account clean-up. */
  purgeOwner(userId: string | null): Promise<void>;
}

export function createMapStore(persistence: MapPersistence, loaded: Awaited<ReturnType<MapPersistence['loadAll']>>, now: () => number): MapStore {
  const places = new Map<string, MapPlace>();
  for (const raw of loaded.places) {
    const owner = raw && typeof raw === 'object' ? String((raw as { ownerUid?: unknown }).ownerUid ?? 'guest') : 'guest';
    const place = readPlace(raw, owner, now());
    if (place) places.set(place.id, place);
  }
  const trips = new Map<string, MapTrip>();
  for (const raw of loaded.trips) {
    const trip = readTrip(raw);
    if (trip) trips.set(trip.id, trip);
  }
  const meta = new Map(loaded.meta.map((entry) => [entry.key, entry.value]));

  const ofOwner = <T extends { ownerUid: string }>(map: Map<string, T>, owner: string) => [...map.values()].filter((r) => r.ownerUid === owner);

  /** Purges old deletions and trims the live places of one owner to 200. */
  function tidyPlaces(owner: string): string[] {
    const removed: string[] = [];
    const mine = ofOwner(places, owner);
    for (const place of mine) {
      if (place.deletedAt !== null && now() - place.deletedAt > PURGE_DELETED_AFTER_MS) removed.push(place.id);
    }
    const live = mine.filter((p) => p.deletedAt === null);
    if (live.length > MAX_LIVE_PLACES) {
      const expendable = live
        .filter((p) => p.category !== 'home' && p.category !== 'work')
        .sort((a, b) => Number(b.category === 'recent') - Number(a.category === 'recent') || a.updatedAt - b.updatedAt);
      removed.push(...expendable.slice(0, live.length - MAX_LIVE_PLACES).map((p) => p.id));
    }
    for (const id of removed) places.delete(id);
    return removed;
  }

  async function persistPlace(place: MapPlace): Promise<MapPlace> {
    places.set(place.id, place);
    const removed = tidyPlaces(place.ownerUid);
    await persistence.writePlaces(place.ownerUid, places.has(place.id) ? [place] : [], removed).catch(() => undefined);
    return place;
  }

  async function change(id: string, edit: (place: MapPlace) => MapPlace): Promise<MapPlace | null> {
    const held = places.get(id);
    return held ? persistPlace(edit(held)) : null;
  }

  return {
    async upsertPlace(input, userId) {
      const place = makePlace(input, userId, now());
      const held = places.get(place.id);
      if (held && place.updatedAt < held.updatedAt) return null;
      return persistPlace(held ? { ...place, createdAt: held.createdAt } : place);
    },
    listPlaces(userId, { includeRecent = true, includeDeleted = false } = {}) {
      return ofOwner(places, ownerOf(userId))
        .filter((p) => (includeRecent || p.category !== 'recent') && (includeDeleted || p.deletedAt === null))
        .sort(comparePlaces);
    },
    softDeletePlace: (id, at = now()) => change(id, (p) => ({ ...p, deletedAt: at, updatedAt: at })),
    restorePlace: (id) => change(id, (p) => ({ ...p, deletedAt: null, rejectedAt: null, updatedAt: now() })),
    async hardDeletePlace(id) {
      const held = places.get(id);
      if (!held) return;
      places.delete(id);
      await persistence.writePlaces(held.ownerUid, [], [id]).catch(() => undefined);
    },
    bumpPlaceUse: (id) => change(id, (p) => ({ ...p, useCount: p.useCount + 1, updatedAt: now() })),
    async markRejected(ids) {
      for (const id of ids) await change(id, (p) => ({ ...p, rejectedAt: now() }));
    },
    async saveTrip(trip) {
      trips.set(trip.id, trip);
      const removed: string[] = [];
      const mine = ofOwner(trips, trip.ownerUid);
      for (const t of mine) {
        if (t.status !== 'saved' && now() - t.updatedAt > STALE_TRIP_MS && t.id !== trip.id) removed.push(t.id);
      }
      const saved = mine.filter((t) => t.status === 'saved').sort((a, b) => b.startedAt - a.startedAt);
      removed.push(...saved.slice(MAX_SAVED_TRIPS).map((t) => t.id));
      for (const id of removed) trips.delete(id);
      await persistence.writeTrips(trip.ownerUid, trips.has(trip.id) ? [trip] : [], removed).catch(() => undefined);
      return trip;
    },
    listTrips(userId, { includeUnfinished = false } = {}) {
      return ofOwner(trips, ownerOf(userId))
        .filter((t) => t.deletedAt === null && (includeUnfinished || t.status === 'saved'))
        .sort((a, b) => b.startedAt - a.startedAt);
    },
    async deleteTrip(id) {
      const held = trips.get(id);
      if (!held) return;
      trips.delete(id);
      await persistence.writeTrips(held.ownerUid, [], [id]).catch(() => undefined);
    },
    readMeta: (key) => meta.get(key),
    async writeMeta(key, value) {
      meta.set(key, value);
      await persistence.writeMeta(key, value).catch(() => undefined);
    },
    async purgeOwner(userId) {
      const owners = userId === '*' ? new Set([...places.values(), ...trips.values()].map((r) => r.ownerUid)) : new Set([ownerOf(userId)]);
      for (const owner of owners) {
        const placeIds = ofOwner(places, owner).map((p) => p.id);
        const tripIds = ofOwner(trips, owner).map((t) => t.id);
        placeIds.forEach((id) => places.delete(id));
        tripIds.forEach((id) => trips.delete(id));
        await Promise.all([persistence.writePlaces(owner, [], placeIds), persistence.writeTrips(owner, [], tripIds)]).catch(() => undefined);
      }
    },
  };
}

/** Opens the store on the browser database, or on local storage when the database fails. */
export async function openMapStore({ factory, local, now = Date.now }: { factory: IDBFactory | null | undefined; local: SafeStorage; now?: () => number }): Promise<MapStore> {
  let persistence: MapPersistence | null = null;
  if (factory) persistence = await indexedDbPersistence(factory).catch(() => null);
  persistence ??= localStoragePersistence(local);
  const loaded = await persistence.loadAll().catch(() => ({ places: [], trips: [], meta: [] }));
  return createMapStore(persistence, loaded, now);
}
