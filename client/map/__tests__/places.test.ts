import { describe, expect, it } from 'vitest';
import { memoryStorage, safeStorage } from '../../core/storage/safeStorage';
import { createMapStore, localStoragePersistence, type MapStore } from '../mapStore';
import { makePlace, mergePlaces, PlaceError, type MapPlace, type PlaceInput } from '../places';
import { createPlacesSync, type SyncSession } from '../placesSync';

const NOW = Date.UTC(2026, 11, 1);
const DAY = 24 * 3600 * 1000;
const tokyo = { lat: 35.6812, lng: 139.7671 };
const place = (input: Partial<PlaceInput> & { id?: string }, userId = 'u1'): MapPlace => makePlace({ ...tokyo, ...input }, userId, NOW);

describe('a place record', () => {
  it.each([
    ['home takes its slot id, emoji and the Uzbek default name', { category: 'home' }, { id: 'place:u1:home', emoji: '🏠', name: 'Uy' }],
    ['work likewise', { category: 'work', id: 'x' }, { id: 'place:u1:work', emoji: '💼', name: 'Ish' }],
    ['an unknown category becomes a favourite named by its point', { category: 'secret' as never }, { category: 'favorite', emoji: '⭐', name: '35.6812, 139.7671', id: `place:u1:35.68120,139.76710:${NOW.toString(36)}` }],
    ['a given id is scoped to the user', { id: 'depot' }, { id: 'place:u1:depot' }],
    ['names and addresses are cut', { name: 'n'.repeat(100), address: 'a'.repeat(300) }, { name: 'n'.repeat(80), address: 'a'.repeat(200) }],
    ['the entrance defaults to the point', {}, { entranceLat: tokyo.lat, entranceLng: tokyo.lng, precision: 'building' }],
  ] as Array<[string, Partial<PlaceInput>, Record<string, unknown>]>)('%s', (_name, input, expected) => {
    expect(place(input)).toMatchObject(expected);
  });

  it('belongs to "guest" without a user, and refuses coordinates off the globe', () => {
    expect(makePlace({ ...tokyo, category: 'home' }, '', NOW).id).toBe('place:guest:home');
    expect(() => makePlace({ lat: 91, lng: 0 }, 'u1', NOW)).toThrow(PlaceError);
  });
});

describe('merging this device with the server', () => {
  const at = (updatedAt: number, extra: Partial<PlaceInput> = {}) => place({ id: 'a', name: `v${updatedAt}`, updatedAt, ...extra });

  it.each([
    ['the newer local copy wins', [at(NOW)], [at(NOW - 1000)], ['vNOW']],
    ['the newer server copy wins (a stale device cannot undo another device’s edit)', [at(NOW - 1000)], [at(NOW)], ['vNOW']],
    ['a tie goes to the server copy', [at(NOW, { name: 'local' })], [at(NOW, { name: 'server' })], ['server']],
    ['home merges by slot, whatever the ids', [place({ category: 'home', name: 'old', updatedAt: NOW - 5 })], [{ ...place({ category: 'home', name: 'new', updatedAt: NOW }), id: 'place:u1:home-legacy' }], ['new']],
    ['places outside Japan drop out', [place({ id: 'paris', lat: 48.85, lng: 2.35 })], [], []],
    ['recent places never travel', [place({ id: 'r', category: 'recent' })], [], []],
    ['deletions older than 30 days drop out', [at(NOW, { deletedAt: NOW - 31 * DAY })], [], []],
  ])('%s', (_name, local, server, names) => {
    expect(mergePlaces(local, server, NOW).map((p) => p.name)).toEqual(names.map((n) => n.replace('NOW', String(NOW))));
  });

  it('orders live before deleted, then home, work, favourites, newest first', () => {
    const merged = mergePlaces(
      [place({ id: 'f1', name: 'f-old', updatedAt: NOW - 10 }), place({ id: 'd', name: 'deleted', deletedAt: NOW - DAY }), place({ category: 'work', name: 'work' })],
      [place({ id: 'f2', name: 'f-new', updatedAt: NOW }), place({ category: 'home', name: 'home' })],
      NOW,
    );
    expect(merged.map((p) => p.name)).toEqual(['home', 'work', 'f-new', 'f-old', 'deleted']);
  });
});

function memoryMapStore(now = () => NOW): MapStore {
  return createMapStore(localStoragePersistence(safeStorage(() => memoryStorage())), { places: [], trips: [], meta: [] }, now);
}

describe('the local store', () => {
  it('ignores a save older than the stored copy and keeps 200 live places, home and work first', async () => {
    const store = memoryMapStore();
    await store.upsertPlace({ ...tokyo, id: 'a', name: 'new', updatedAt: NOW }, 'u1');
    expect(await store.upsertPlace({ ...tokyo, id: 'a', name: 'old', updatedAt: NOW - 1 }, 'u1')).toBeNull();
    await store.upsertPlace({ ...tokyo, category: 'home', updatedAt: NOW - 10 * DAY }, 'u1');
    for (let i = 0; i < 205; i += 1) await store.upsertPlace({ ...tokyo, id: `p${i}`, name: `p${i}`, updatedAt: NOW - 1000 + i }, 'u1');
    const live = store.listPlaces('u1');
    expect(live).toHaveLength(200);
    expect(live[0]!.category).toBe('home');
    expect(live.some((p) => p.name === 'p0')).toBe(false);
    expect(live.some((p) => p.name === 'p204')).toBe(true);
    expect(store.listPlaces('u2')).toEqual([]);
  });
});

describe('places sync', () => {
  const json = (status: number, body: unknown) => new Response(JSON.stringify(body), { status, headers: { 'content-type': 'application/json' } });
  const signedIn: SyncSession = { userId: 'u1', token: 't', anonymous: false, epoch: 1 };

  function setup({ server = [] as unknown[], answers = [json(200, { success: true, rejectedIds: [] })], session = signedIn, online = true, duringFetch = () => {} } = {}) {
    const store = memoryMapStore();
    const sent: MapPlace[][] = [];
    let current = session;
    const sync = createPlacesSync({
      store,
      session: () => current,
      isOnline: () => online,
      fetchPlaces: async () => (duringFetch(), json(200, { places: server })),
      sendPlaces: async (places) => (sent.push([...places]), answers.shift() ?? json(200, { success: true })),
      now: () => NOW,
    });
    return { store, sent, sync, switchTo: (next: SyncSession) => (current = next) };
  }

  it.each([
    ['no user', { ...signedIn, userId: null }, true, 'unauthenticated'],
    ['a guest or preview session', { ...signedIn, anonymous: true }, true, 'unauthenticated'],
    ['no token', { ...signedIn, token: null }, true, 'unauthenticated'],
    ['offline', signedIn, false, 'offline'],
  ] as const)('does not sync with %s', async (_name, session, online, reason) => {
    const { sync, sent } = setup({ session, online });
    expect(await sync()).toMatchObject({ synced: false, reason });
    expect(sent).toEqual([]);
  });

  it('merges the server’s places in and uploads the merged list', async () => {
    const { store, sync, sent } = setup({ server: [{ id: 'place:u1:depot', lat: 35.6, lng: 139.7, name: 'Depot', updatedAt: NOW - 5 }] });
    await store.upsertPlace({ ...tokyo, id: 'mine', name: 'Mine' }, 'u1');
    const result = await sync();
    expect(result).toMatchObject({ synced: true, rejectedIds: [] });
    expect(result.places.map((p) => p.name).sort()).toEqual(['Depot', 'Mine']);
    expect(sent[0]!.map((p) => p.name).sort()).toEqual(['Depot', 'Mine']);
  });

  it('keeps a place the server refuses, marked, and uploads again without it', async () => {
    const { store, sync, sent } = setup({ answers: [json(400, { rejectedIds: ['place:u1:bad'] }), json(200, { success: true })] });
    await store.upsertPlace({ ...tokyo, id: 'bad', name: 'Bad' }, 'u1');
    await store.upsertPlace({ ...tokyo, id: 'good', name: 'Good' }, 'u1');
    const result = await sync();
    expect(result).toMatchObject({ synced: true, rejectedIds: ['place:u1:bad'] });
    expect(sent.map((list) => list.map((p) => p.name).sort())).toEqual([['Bad', 'Good'], ['Good']]);
    const bad = store.listPlaces('u1').find((p) => p.name === 'Bad');
    expect(bad?.rejectedAt).toBe(NOW);
    // A later sync does not send the refused place again until the user acts on it.
    await sync();
    expect(sent[2]!.map((p) => p.name)).toEqual(['Good']);
  });

  it('names the status of a failed upload, keeps the places, and aborts when the user changes mid-way', async () => {
    const failing = setup({ answers: [json(503, {})] });
    await failing.store.upsertPlace({ ...tokyo, id: 'a', name: 'A' }, 'u1');
    expect(await failing.sync()).toMatchObject({ synced: false, reason: 'http_503', places: [expect.objectContaining({ name: 'A' })] });

    // Another account signs in while the server's list is on its way.
    const switching = setup({ duringFetch: () => switching.switchTo({ ...signedIn, userId: 'u2' }) });
    expect(await switching.sync()).toMatchObject({ synced: false, reason: 'aborted' });
    expect(switching.sent).toEqual([]);
  });
});
