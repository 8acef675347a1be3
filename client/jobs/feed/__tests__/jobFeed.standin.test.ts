// The job feed against the stand-in server: random changes land while the store polls, with
// rate limits, garbage answers and shrinking pages along the way; in the end the feed shows
// exactly the server's active listings, as the server has them.
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { startStandIn, type StandIn } from '../../../tests/standIn';
import { fakeSession } from '../../../core/api/__tests__/fakeSession';
import { createApiClient } from '../../../core/api/pipeline';
import { createJobFeedStore } from '../jobFeedStore';
import { createSchoolDirectoryStore } from '../schoolDirectoryStore';
import { tenvoSchoolsApiService } from '../tenvoSchoolsApiService';
import { tenvoJobsApiService } from '../tenvoJobsApiService';
import { settle, surroundings } from './fakePlatform';

let standIn: StandIn;
beforeAll(async () => {
  standIn = await startStandIn();
});
afterAll(async () => {
  await standIn?.close();
});

function seeded(seed: number) {
  let state = seed >>> 0;
  return () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

function pipeline() {
  const session = fakeSession();
  return createApiClient({
    fetch: globalThis.fetch,
    apiBase: standIn.baseUrl,
    session: () => session.hooks,
    deviceHeaders: () => ({}),
    reportIncident: () => undefined,
    sessionExpired: () => undefined,
    setTimeout: (cb, ms) => setTimeout(cb, ms),
    clearTimeout: (h) => clearTimeout(h as ReturnType<typeof setTimeout>),
    retryDelayMs: 1,
  });
}

describe('job feed against the stand-in server', () => {
  it('converges on the server state through changes, failures and shrinking pages', { timeout: 60_000 }, async () => {
    const api = pipeline();
    const jobsApi = tenvoJobsApiService({
      request: api.authorizedRequest,
      apiBase: standIn.baseUrl,
      setTimeout: (cb, ms) => setTimeout(cb, ms),
      clearTimeout: (h) => clearTimeout(h as ReturnType<typeof setTimeout>),
    });
    const world = surroundings();
    const store = createJobFeedStore({ ...world.deps, jobsApi });
    const { listings } = standIn.dev;
    await settle();
    await store.ensureAllLoaded();
    // The demo jobs pass the seed filter and read as real listings all over Japan.
    expect(store.jobs).toHaveLength(2000);
    expect(new Set(store.jobs.map((job) => job.prefecture)).size).toBe(47);
    for (const job of store.jobs) expect([job.company, job.salary, job.city, job.nearestStation].every(Boolean)).toBe(true);

    const random = seeded(12);
    const pick = <T>(list: readonly T[]): T => list[Math.floor(random() * list.length)]!;
    const removed: string[] = [];
    let added = 0;
    const change = () => {
      const roll = random();
      const active = listings.active('job');
      if (roll < 0.4) listings.change('job', String(pick(active).id), { title: `改題 ${Math.floor(random() * 1e6)}` });
      else if (roll < 0.6) {
        const id = String(pick(active).id);
        listings.remove('job', id);
        removed.push(id);
      } else if (roll < 0.7 && removed.length) listings.restore('job', removed.splice(Math.floor(random() * removed.length), 1)[0]!);
      else if (roll < 0.8) listings.change('job', String(pick(active).id), { status: pick(['closed', 'paused', 'active']) });
      else listings.upsert('job', { id: `job_new_${(added += 1)}`, title: `新着 ${added}`, company: '株式会社新着運輸', prefecture: '大阪府', city: '大阪市北区' });
    };

    for (let round = 0; round < 14; round += 1) {
      const burst = round === 5 ? 400 : 1 + Math.floor(random() * 25);
      for (let i = 0; i < burst; i += 1) change();
      listings.mode.maxPage = random() < 0.3 ? 7 + Math.floor(random() * 20) : null;
      const trouble = random();
      if (trouble < 0.2) standIn.dev.script({ path: '/api/jobs', status: 429, times: 1, body: { error: 'Too many requests' } });
      else if (trouble < 0.3) standIn.dev.script({ path: '/api/jobs', status: 200, times: 1, body: 'not json at all' });
      else if (trouble < 0.4) standIn.dev.script({ path: '/api/jobs', delayMs: 30, times: 2 });
      // Changes also land while the poll is under way.
      const poll = store.checkNew();
      for (let i = 0; i < 5; i += 1) {
        await new Promise((resolve) => setTimeout(resolve, 2));
        change();
      }
      await poll;
      if (random() < 0.3) store.showPending();
    }

    standIn.dev.clearScripts();
    listings.mode.maxPage = null;
    for (let i = 0; i < 4; i += 1) await store.checkNew();
    store.showPending();

    const server = new Map(listings.active('job').map((record) => [String(record.id), record]));
    expect(store.jobs.map((job) => job.id).sort()).toEqual([...server.keys()].sort());
    for (const job of store.jobs) expect(job.title).toBe(server.get(job.id)!.title);
    expect(store.status).not.toBe('loading');
    store.stop();
  });

  it('keeps the school directory in step the same way', { timeout: 60_000 }, async () => {
    const schoolsApi = tenvoSchoolsApiService({
      request: pipeline().authorizedRequest,
      apiBase: standIn.baseUrl,
      setTimeout: (cb, ms) => setTimeout(cb, ms),
      clearTimeout: (h) => clearTimeout(h as ReturnType<typeof setTimeout>),
    });
    const world = surroundings();
    const store = createSchoolDirectoryStore({ ...world.deps, schoolsApi, onCompanyAdsUpdated: () => () => undefined });
    const { listings } = standIn.dev;
    await settle();
    expect(store.getState().schools).toHaveLength(listings.active('school').length);

    const random = seeded(34);
    const removed: string[] = [];
    for (let round = 0; round < 10; round += 1) {
      for (let i = 0; i < 1 + Math.floor(random() * 30); i += 1) {
        const active = listings.active('school');
        const id = String(active[Math.floor(random() * active.length)]!.id);
        const roll = random();
        if (roll < 0.4) listings.change('school', id, { name: `改名自動車学校 ${Math.floor(random() * 1e6)}` });
        else if (roll < 0.6) (listings.remove('school', id), removed.push(id));
        else if (roll < 0.7) listings.change('school', id, { status: 'hidden' });
        else if (roll < 0.8 && removed.length) listings.restore('school', removed.pop()!);
        else listings.upsert('school', { id: `school_new_${round}_${i}`, name: `新設自動車学校 ${round}-${i}`, prefecture: '愛知県', city: '豊田市' });
      }
      if (random() < 0.25) standIn.dev.script({ path: '/api/schools', status: 429, times: 1 });
      world.advance(30_000);
      await store.incrementalFetch();
    }
    standIn.dev.clearScripts();
    world.advance(30_000);
    await store.incrementalFetch();

    const server = new Map(listings.active('school').map((record) => [String(record.id), record]));
    const shown = store.getState().schools;
    expect(shown.map((school) => school.id).sort()).toEqual([...server.keys()].sort());
    for (const school of shown) expect(school.name).toBe(server.get(school.id)!.name);
    store.stop();
  });
});
