import { describe, expect, it } from 'vitest';
import { FEED_CACHE_KEY } from '../../listings/listingKeys';
import { createJobFeedStore } from '../jobFeedStore';
import { tenvoJobsApiService } from '../tenvoJobsApiService';
import { fakePlatform, job, settle, surroundings, type Rec } from './fakePlatform';

const jobs = (count: number, from = 1) => Array.from({ length: count }, (_, i) => job(from + i));

async function started(records: Rec[], storage: Record<string, string> = {}) {
  const platform = fakePlatform('jobs', records);
  const world = surroundings(storage);
  const store = createJobFeedStore({ ...world.deps, jobsApi: tenvoJobsApiService(platform.apiDeps()) });
  await settle();
  return { platform, world, store };
}

const ids = (list: readonly { id: string }[]) => list.map((entry) => entry.id);

describe('job feed: pages', () => {
  it('shows the cache without seeds at once, then the first 20, newest first, and caches them', async () => {
    const platform = fakePlatform('jobs', jobs(45));
    const world = surroundings({ [FEED_CACHE_KEY]: JSON.stringify([job(900), { id: 'dev-job-1', title: 'seed' }]) });
    const store = createJobFeedStore({ ...world.deps, jobsApi: tenvoJobsApiService(platform.apiDeps()) });
    expect(ids(store.jobs)).toEqual(['job_0900']);
    expect(store.status).toBe('loading');
    await settle();
    expect(platform.asked()).toEqual([{ limit: '20' }]);
    expect(ids(store.jobs)).toEqual(ids(jobs(20, 26).reverse()));
    expect(store.status).toBe('idle');
    expect(store.hasMore).toBe(true);
    expect(JSON.parse(world.storage.data.get(FEED_CACHE_KEY)!).map((j: Rec) => j.id)).toEqual(ids(store.jobs));
  });

  it('loads more by cursor, and every remaining page on request, 50 at a time', async () => {
    const { platform, store } = await started(jobs(145));
    await store.loadMore();
    expect(store.jobs).toHaveLength(40);
    expect(platform.asked().at(-1)).toEqual({ cursor: '20', limit: '20' });
    await store.ensureAllLoaded();
    expect(store.jobs).toHaveLength(145);
    expect(store.hasMore).toBe(false);
    expect(platform.asked().slice(2)).toEqual([{ cursor: '40', limit: '50' }, { cursor: '90', limit: '50' }, { cursor: '140', limit: '50' }]);
    await store.loadMore();
    expect(platform.requests).toHaveLength(5);
  });

  it.each([
    ['a cursor that repeats', (asked: string | null) => asked ?? 'c1', 1, false],
    ['cursors that go round in a circle', (asked: string | null) => (asked === 'c1' ? 'c2' : 'c1'), 2, false],
    ['a cursor that never ends (after 50 pages)', (asked: string | null) => `c${Number((asked ?? 'c0').slice(1)) + 1}`, 50, true],
  ])('ends the load-all loop on %s', async (_name, cursor, requests, more) => {
    const { platform, store } = await started(jobs(30));
    platform.behaviour.cursor = cursor;
    await store.refresh();
    platform.requests.length = 0;
    await store.loadAllRemaining();
    expect(platform.requests).toHaveLength(requests);
    expect(store.hasMore).toBe(more);
    expect(store.status).toBe('idle');
  });

  it('keeps the shown list and reports an error when a page fails; garbage is a failure too', async () => {
    const { platform, store } = await started(jobs(30));
    const shown = store.jobs;
    for (const answer of [{ status: 500 }, { text: '<html>oops' }, { body: { error: 'no list here' } }]) {
      platform.answerNext(answer);
      await store.refresh();
      expect(store.status).toBe('error');
      expect(store.jobs).toBe(shown);
    }
    platform.answerNext({ status: 429 });
    await store.loadMore();
    expect(store.status).toBe('error');
    await store.loadMore();
    expect(store.status).toBe('idle');
    expect(store.jobs).toHaveLength(30);
  });

  it('treats a 404 as an empty legacy list', async () => {
    const platform = fakePlatform('jobs', jobs(3));
    platform.answerNext({ status: 404 });
    const world = surroundings();
    const store = createJobFeedStore({ ...world.deps, jobsApi: tenvoJobsApiService(platform.apiDeps()) });
    await settle();
    expect(store.getState()).toMatchObject({ jobs: [], status: 'idle', hasMore: false });
    await store.checkNew();
    expect(platform.asked().at(-1)).toEqual({ limit: '50' });
  });
});

describe('job feed: the busy flag', () => {
  it('runs a load-all asked for during a refresh when the refresh ends, and skips a poll meanwhile', async () => {
    const platform = fakePlatform('jobs', jobs(120));
    const world = surroundings();
    const store = createJobFeedStore({ ...world.deps, jobsApi: tenvoJobsApiService(platform.apiDeps()) });
    // The refresh started by the store is in flight now.
    await store.loadAllRemaining();
    await store.checkNew();
    await store.loadMore();
    expect(platform.requests).toHaveLength(1);
    await settle();
    expect(store.jobs).toHaveLength(20);
    expect(store.hasMore).toBe(true);

    await store.refresh();
    const refreshing = store.refresh();
    void store.loadAllRemaining();
    await refreshing;
    await settle();
    expect(store.jobs).toHaveLength(120);
    expect(platform.asked().slice(2)).toEqual([{ limit: '20' }, { cursor: '20', limit: '50' }, { cursor: '70', limit: '50' }]);
  });
});

describe('job feed: polling', () => {
  it('sorts a poll into removals, updates and new listings', async () => {
    const { platform, world, store } = await started(jobs(10));
    platform.add(job(50));
    await store.checkNew();
    expect(ids(store.pending)).toEqual(['job_0050']);
    const before = store.jobs.find((j) => j.id === 'job_0003')!;

    platform.change('job_0003', { title: '改題' });
    platform.remove('job_0004', 'closed');
    platform.change('job_0050', { title: '新着改題' });
    platform.add(job(51));
    await store.checkNew();
    const after = store.jobs.find((j) => j.id === 'job_0003')!;
    expect(after.title).toBe('改題');
    expect(after).not.toBe(before);
    expect(before.title).toBe('求人 3');
    expect(ids(store.jobs)).not.toContain('job_0004');
    expect(world.env.published).toEqual([['job_0004']]);
    expect(store.pending.map((j) => [j.id, j.title])).toEqual([['job_0051', '求人 51'], ['job_0050', '新着改題']]);
    expect(store.pendingCount).toBe(2);
    expect(store.jobs).toHaveLength(9);

    platform.remove('job_0050');
    await store.checkNew();
    expect(ids(store.pending)).toEqual(['job_0051']);
    store.showPending();
    expect(store.pending).toEqual([]);
    expect(store.jobs[0]!.id).toBe('job_0051');
    expect(world.env.scrolled).toBe(1);
    expect(ids(store.jobs).sort()).toEqual(platform.activeIds());
  });

  it('puts new listings straight into an empty feed', async () => {
    const { platform, store } = await started([]);
    platform.add(job(1));
    await store.checkNew();
    expect(ids(store.jobs)).toEqual(['job_0001']);
    expect(store.pending).toEqual([]);
  });

  it('restores a listing removed and brought back within one poll', async () => {
    const { platform, world, store } = await started(jobs(3));
    platform.remove('job_0002');
    platform.change('job_0002', { status: 'active', isActive: true, title: '再掲' });
    await store.checkNew();
    expect(store.jobs.find((j) => j.id === 'job_0002')?.title).toBe('再掲');
    expect(world.env.published).toEqual([]);
  });

  it('asks for changes since the server time, and after a capped poll goes on from the cursor without moving the mark', async () => {
    const { platform, store } = await started(jobs(5));
    const mark = platform.serverTime();
    platform.tick(1000);
    platform.change('job_0003', { title: '改題' });
    for (let n = 100; n < 420; n += 1) platform.add(job(n));
    platform.requests.length = 0;
    await store.checkNew();
    const first = platform.asked();
    expect(first).toHaveLength(5);
    expect(first.map((q) => q.since)).toEqual(Array(5).fill(mark));
    expect(first.map((q) => q.cursor)).toEqual([undefined, '50', '100', '150', '200']);

    platform.requests.length = 0;
    platform.tick(60_000);
    await store.checkNew();
    expect(platform.asked()).toEqual([
      { since: mark, cursor: '250', limit: '50' },
      { since: mark, cursor: '300', limit: '50' },
    ]);

    // Complete: the mark is the server clock of the poll's first page, not of its last.
    platform.requests.length = 0;
    await store.checkNew();
    expect(platform.asked()).toEqual([{ since: new Date(Date.parse(mark) + 1000 + 321 * 1000).toISOString(), limit: '50' }]);
    expect(store.jobs.find((j) => j.id === 'job_0003')?.title).toBe('改題');
    store.showPending();
    expect(ids(store.jobs).sort()).toEqual(platform.activeIds());
  });

  it('compares since-marks as instants when the server sends no clock', async () => {
    const platform = fakePlatform('jobs', [
      job(1, { updatedAt: '2026-12-01T09:00:00+09:00' }),
      job(2, { updatedAt: '2026-12-01T00:00:00.500Z' }),
      job(3, { updatedAt: 'not a time' }),
    ]);
    // An answer with a cursor key but no server clock: not legacy, the mark comes from the listings.
    platform.answerNext(() => ({ body: { items: [...platform.records.values()], nextCursor: null } }));
    const world = surroundings();
    const store = createJobFeedStore({ ...world.deps, jobsApi: tenvoJobsApiService(platform.apiDeps()) });
    await settle();
    await store.checkNew();
    expect(platform.asked().at(-1)).toEqual({ since: '2026-12-01T00:00:00.500Z', limit: '50' });
  });

  it('never sends since to a server that answers bare arrays, and polls the first 50', async () => {
    const platform = fakePlatform('jobs', jobs(15));
    platform.behaviour.legacy = true;
    const world = surroundings();
    const store = createJobFeedStore({ ...world.deps, jobsApi: tenvoJobsApiService(platform.apiDeps()) });
    await settle();
    platform.add(job(100));
    await store.checkNew();
    expect(platform.asked()).toEqual([{ limit: '20' }, { limit: '50' }]);
    expect(ids(store.pending)).toEqual(['job_0100']);
  });

  it('is silent when a poll fails midway, keeps the mark and converges on the next poll', async () => {
    const { platform, store } = await started(jobs(3));
    platform.remove('job_0001');
    for (let n = 10; n < 130; n += 1) platform.add(job(n));
    platform.answerNext(() => undefined);
    platform.answerNext({ status: 429 });
    await store.checkNew();
    expect(store.status).toBe('idle');
    // The first page arrived and counts; the failed one is asked again, with the same mark.
    expect(ids(store.jobs)).not.toContain('job_0001');
    expect(store.pendingCount).toBe(49);
    const failed = platform.asked().at(-1);
    await store.checkNew();
    expect(platform.asked().at(-2)).toEqual(failed);
    store.showPending();
    expect(ids(store.jobs).sort()).toEqual(platform.activeIds());
  });
});

describe('job feed: a server that stops answering changes', () => {
  it('keeps the mark when a catch-up page comes back as a bare list or 404, and retries it', async () => {
    const { platform, store } = await started(jobs(3));
    for (let n = 10; n < 70; n += 1) platform.add(job(n));
    platform.answerNext(() => undefined);
    platform.answerNext({ status: 404 });
    await store.checkNew();
    const cut = platform.asked().at(-1)!;
    expect(cut.cursor).toBe('50');
    await store.checkNew();
    expect(platform.asked().at(-1)).toEqual(cut);
    store.showPending();
    expect(ids(store.jobs).sort()).toEqual(platform.activeIds());
  });

  it('polls by the first page once the server answers a changes request without cursor or clock', async () => {
    const { platform, store } = await started(jobs(3));
    platform.answerNext({ body: [job(1)] });
    await store.checkNew();
    await store.checkNew();
    expect(platform.asked().at(-1)).toEqual({ limit: '50' });
  });
});

describe('job feed: triggers', () => {
  it('polls on the interval, on becoming visible after 30 s, and on going online; never hidden or offline', async () => {
    const { platform, world, store } = await started(jobs(3));
    const polls = () => platform.asked().filter((q) => q.since).length;
    world.firePoll();
    await settle();
    expect(polls()).toBe(1);

    world.advance(29_000);
    world.setVisible(true);
    await settle();
    expect(polls()).toBe(1);
    world.advance(1_000);
    world.setVisible(true);
    await settle();
    expect(polls()).toBe(2);

    world.setVisible(false);
    world.firePoll();
    world.setVisible(true);
    world.setOnline(false);
    expect(store.isOnline).toBe(false);
    world.firePoll();
    await settle();
    expect(polls()).toBe(2);
    world.setOnline(true);
    await settle();
    expect(store.isOnline).toBe(true);
    expect(polls()).toBe(3);

    store.stop();
    expect(world.listenerCount()).toBe(0);
  });
});
