import { describe, expect, it } from 'vitest';
import { memoryStorage, safeStorage, type SafeStorage } from '../../../core/storage/safeStorage';
import { fakeHost } from '../../../core/store/fakeHost';
import type { ProgressDocument } from '../progressDocument';
import {
  createProgressStore,
  GUEST_MERGED_PREFIX,
  KEEPALIVE_LIMIT_BYTES,
  PENDING_DELETE_PREFIX,
  PROGRESS_KEY,
  type SyncRequest,
} from '../progressStore';

function memoryStore(): SafeStorage {
  const memory = memoryStorage();
  return safeStorage(() => memory);
}

interface ServerCall extends SyncRequest {
  resolve?: () => void;
}

/** A server holding one compact document; `hold` keeps GETs waiting until released. */
function fakeServer() {
  const calls: ServerCall[] = [];
  let stored: unknown = null;
  let failing = false;
  let hold = false;
  const held: (() => void)[] = [];
  return {
    calls,
    get stored() {
      return stored;
    },
    set stored(value: unknown) {
      stored = value;
    },
    fail(on: boolean) {
      failing = on;
    },
    hold(on: boolean) {
      hold = on;
    },
    release() {
      for (const go of held.splice(0)) go();
    },
    async request(request: SyncRequest) {
      calls.push(request);
      if (hold && request.method === 'GET') await new Promise<void>((resolve) => held.push(resolve));
      if (failing) return { ok: false, json: async () => ({}) };
      if (request.method === 'PUT') stored = (JSON.parse(request.body!) as { state: unknown }).state;
      if (request.method === 'DELETE') stored = null;
      const body = { state: stored };
      return { ok: true, json: async () => body };
    },
  };
}

function setup(options: { storage?: SafeStorage; server?: ReturnType<typeof fakeServer>; signedIn?: boolean } = {}) {
  const host = fakeHost({ now: new Date(2026, 3, 10, 9).getTime() });
  const storage = options.storage ?? memoryStore();
  const server = options.server ?? fakeServer();
  const announced: ProgressDocument[] = [];
  const trouble: boolean[] = [];
  let hide: () => void = () => undefined;
  const session = { signedIn: options.signedIn ?? true };
  const store = createProgressStore({
    storage,
    now: host.now,
    setTimeout: host.setTimeout,
    clearTimeout: host.clearTimeout,
    signedIn: () => session.signedIn,
    request: (request) => server.request(request),
    announce: (doc) => announced.push(doc),
    storageTrouble: (failing) => trouble.push(failing),
    onPageHide: (handler) => {
      hide = handler;
    },
  });
  return { host, storage, server, store, announced, trouble, session, hide: () => hide() };
}

const flushPromises = async () => {
  for (let i = 0; i < 5; i++) await Promise.resolve();
};

describe('grading and saving', () => {
  it('grades, counts, writes locally after a moment and uploads after 2.5 s', async () => {
    const { host, storage, store, server, announced } = setup();
    store.setProgressUser('u1');
    const { card, state } = store.reviewCard('kanji', '聞', 'good');
    expect(card).toMatchObject({ state: 'review', scheduledDays: 3 });
    expect(state.stats.totalReviews).toBe(1);
    expect(announced.at(-1)).toBe(state);
    expect(storage.read(`${PROGRESS_KEY}_u1`)).toBeNull();
    host.advance(150);
    expect(JSON.parse(storage.read(`${PROGRESS_KEY}_u1`)!).cards['kanji:聞'].stability).toBe(3.173);
    expect(server.calls).toHaveLength(0);
    host.advance(2_500);
    await flushPromises();
    expect(server.calls.map((c) => c.method)).toEqual(['PUT']);
    expect((server.stored as { cards: Record<string, unknown[]> }).cards['kanji:聞']![1]).toBe(2);
  });

  it('a re-grade starts from the card before the first grade and does not count', () => {
    const { store } = setup();
    store.setProgressUser('u1');
    const before = store.addCard('kanji', '聞');
    store.reviewCard('kanji', '聞', 'again');
    const { card, state } = store.reviewCard('kanji', '聞', 'good', 'N5', { baseCard: before, isRegrade: true });
    expect(card).toMatchObject({ reps: 1, lapses: 0, scheduledDays: 3 });
    expect(state.stats.totalReviews).toBe(1);
  });

  it('raises the note mastery of a graded kanji and keeps the best sprint only', () => {
    const { store } = setup();
    store.setProgressUser(null);
    store.updateNote('聞', { note: 'listen' });
    store.reviewCard('kanji', '聞', 'easy');
    expect(store.loadProgress().notes['聞']!.mastery).toBe(72);
    store.recordSprintScore(12.7);
    expect(store.recordSprintScore(5).stats.bestSprintScore).toBe(12);
  });

  it.each([
    [65, 'review', 3],
    [64, 'learning', 1],
    [44, 'learning', 10 / 1440],
  ])('a writing test scored %i grades the kanji into %s, %f days, and updates its note', (score, state, days) => {
    const { store } = setup();
    store.setProgressUser(null);
    store.updateNote('聞', { traceCount: 2, bestTestScore: 90 });
    const { card, state: doc } = store.recordWritingTest('聞', score, 'N4');
    expect(card).toMatchObject({ state, jlpt: 'N4' });
    expect(card.scheduledDays).toBeCloseTo(days, 9);
    expect(doc.notes['聞']).toMatchObject({ traceCount: 3, bestTestScore: 90, mastery: 90, jlpt: 'N4' });
  });

  it('lists due cards earliest first', () => {
    const { store, host } = setup();
    store.setProgressUser(null);
    store.addCard('kanji', '日');
    host.advance(1000);
    store.addCard('kanji', '月');
    store.reviewCard('kanji', '火', 'good');
    expect(store.dueCards().map((c) => c.itemId)).toEqual(['日', '月']);
  });

  it('reports a refused local write, keeps the document and retries until it is stored', () => {
    const backing = memoryStorage();
    let refuse = true;
    const storage = safeStorage(() => ({
      ...backing,
      getItem: (k: string) => backing.getItem(k),
      removeItem: (k: string) => backing.removeItem(k),
      setItem: (k: string, v: string) => {
        if (refuse) throw new Error('QuotaExceededError');
        backing.setItem(k, v);
      },
    }));
    const { store, host, trouble } = setup({ storage, signedIn: false });
    store.setProgressUser(null);
    store.reviewCard('kanji', '聞', 'good');
    host.advance(150);
    expect(trouble).toEqual([true]);
    expect(store.loadProgress().cards['kanji:聞']).toBeDefined();
    refuse = false;
    host.advance(5_000);
    expect(trouble).toEqual([true, false]);
    expect(backing.getItem(PROGRESS_KEY)).toContain('kanji:聞');
  });
});

describe('guest progress', () => {
  it('merges into the first account once, then belongs to it alone', async () => {
    const storage = memoryStore();
    const { store, host } = setup({ storage });
    store.setProgressUser(null);
    store.reviewCard('kanji', '日', 'good');
    host.advance(150);
    const merged = store.setProgressUser('u1');
    expect(merged.cards['kanji:日']).toBeDefined();
    expect(storage.read(GUEST_MERGED_PREFIX + 'u1')).not.toBeNull();
    expect(storage.read(PROGRESS_KEY)).toBeNull();
    expect(store.setProgressUser('u2').cards['kanji:日']).toBeUndefined();
    expect(store.setProgressUser('u1').cards['kanji:日']).toBeDefined();
  });
});

describe('sync with the server', () => {
  it('pull merges the server copy in; unreadable answers leave the local document', async () => {
    const { store, server } = setup();
    store.setProgressUser('u1');
    store.addCard('kanji', '日');
    server.stored = { cards: { 'kanji:月': ['N5', 2, 5, 3, 1, 0, 1_775_000_000, 1_775_100_000, 3, 38] } };
    expect(Object.keys((await store.pullProgress()).cards).sort()).toEqual(['kanji:日', 'kanji:月']);
    server.fail(true);
    expect(Object.keys((await store.pullProgress()).cards)).toHaveLength(2);
  });

  it('drops a pull that answers after the account changed', async () => {
    const { store, server } = setup();
    store.setProgressUser('u1');
    server.stored = { cards: { 'kanji:月': ['N5', 2, 5, 3, 1, 0, 1_775_000_000, 1_775_100_000, 3, 38] } };
    server.hold(true);
    const pulling = store.pullProgress();
    await flushPromises();
    store.setProgressUser('u2');
    server.release();
    const doc = await pulling;
    expect(doc.cards['kanji:月']).toBeUndefined();
    expect(store.loadProgress().cards['kanji:月']).toBeUndefined();
  });

  it('a reset while offline deletes the server copy on the next pull instead of restoring it', async () => {
    const { store, server, storage, host } = setup();
    store.setProgressUser('u1');
    store.reviewCard('kanji', '日', 'good');
    host.advance(2_500);
    await flushPromises();
    server.fail(true);
    await store.resetProgress({ syncCloud: true });
    expect(store.loadProgress().cards).toEqual({});
    expect(storage.read(PENDING_DELETE_PREFIX + 'u1')).not.toBeNull();
    server.fail(false);
    expect((await store.pullProgress()).cards).toEqual({});
    expect(server.calls.at(-1)!.method).toBe('DELETE');
    expect(server.stored).toBeNull();
    expect(storage.read(PENDING_DELETE_PREFIX + 'u1')).toBeNull();
  });

  it('a reset also removes the guest copy so no merge brings it back', async () => {
    const { store, host } = setup();
    store.setProgressUser(null);
    store.reviewCard('kanji', '日', 'good');
    host.advance(150);
    store.setProgressUser('u1');
    await store.resetProgress();
    store.setProgressUser(null);
    expect(store.setProgressUser('u1').cards).toEqual({});
  });

  it('uploads serially: a change during an upload is sent right after it', async () => {
    const { store, server } = setup();
    store.setProgressUser('u1');
    const first = store.scheduleProgressSync(store.reviewCard('kanji', '日', 'good').state, { immediate: true });
    const second = store.scheduleProgressSync(store.reviewCard('kanji', '月', 'good').state, { immediate: true });
    expect(await Promise.all([first, second])).toEqual([true, true]);
    expect(server.calls.filter((c) => c.method === 'PUT')).toHaveLength(2);
    expect(Object.keys((server.stored as { cards: object }).cards).sort()).toEqual(['kanji:日', 'kanji:月']);
  });

  it('a visitor never uploads', async () => {
    const { store, server } = setup({ signedIn: false });
    store.setProgressUser(null);
    expect(await store.scheduleProgressSync(store.reviewCard('kanji', '日', 'good').state, { immediate: true })).toBe(false);
    expect(server.calls).toHaveLength(0);
  });

  it('on page hide a large document goes with keep-alive as a compact delta under 64 KiB', async () => {
    const { store, server, host, hide } = setup();
    store.setProgressUser('u1');
    const big: Record<string, unknown> = {};
    for (let i = 0; i < 4_000; i++) big[`vocab:w${i}`] = ['N3', 2, 5, 3, 1, 0, 1_775_000_000, 1_775_100_000, 3, 38];
    server.stored = { cards: big };
    await store.pullProgress();
    await store.scheduleProgressSync(store.loadProgress(), { immediate: true });
    store.reviewCard('kanji', '聞', 'good');
    hide();
    await flushPromises();
    const last = server.calls.at(-1)!;
    expect(last).toMatchObject({ method: 'PUT', keepalive: true });
    expect(new TextEncoder().encode(last.body!).length).toBeLessThanOrEqual(KEEPALIVE_LIMIT_BYTES);
    expect(Object.keys(JSON.parse(last.body!).state.cards)).toEqual(['kanji:聞']);
    // The whole document is still owed: the next start of this account sends all of it.
    store.setProgressUser('u2');
    store.setProgressUser('u1');
    host.advance(2_500);
    await flushPromises();
    expect(Object.keys(JSON.parse(server.calls.at(-1)!.body!).state.cards)).toHaveLength(4_001);
  });
});
