import { describe, expect, it } from 'vitest';
import type { ListResult } from '../listResult';
import { createSchoolDirectoryStore, type SchoolDirectoryDeps } from '../schoolDirectoryStore';
import { tenvoSchoolsApiService } from '../tenvoSchoolsApiService';
import { fakePlatform, settle, surroundings, type Rec } from './fakePlatform';

const school = (n: number, extra: Record<string, unknown> = {}): Rec => ({
  id: `school_${String(n).padStart(3, '0')}`,
  name: `第${n}自動車学校`,
  prefecture: '大阪府',
  createdAt: new Date(Date.parse('2026-11-01T00:00:00.000Z') + n * 60_000).toISOString(),
  ...extra,
});
const schools = (count: number) => Array.from({ length: count }, (_, i) => school(i + 1));

function setup(records: Rec[], configure: (platform: ReturnType<typeof fakePlatform>) => void = () => undefined) {
  const platform = fakePlatform('schools', records);
  configure(platform);
  const world = surroundings();
  const adsUpdated = new Set<() => void>();
  const deps: SchoolDirectoryDeps = {
    ...world.deps,
    schoolsApi: tenvoSchoolsApiService(platform.apiDeps()),
    onCompanyAdsUpdated: (callback) => {
      adsUpdated.add(callback);
      return () => adsUpdated.delete(callback);
    },
  };
  const store = createSchoolDirectoryStore(deps);
  return { platform, world, store, announce: () => adsUpdated.forEach((callback) => callback()), adsUpdated };
}

const names = (list: readonly { id: string }[]) => list.map((entry) => entry.id);

describe('school directory: full read', () => {
  it('reads every page of 50 up to ten, each id once, and shows only active schools', async () => {
    const records = [...schools(120), school(200, { status: 'Hidden' }), school(201, { isActive: false }), school(202, { status: 'ACTIVE' })];
    const { platform, store } = setup(records);
    await settle();
    expect(platform.asked()).toEqual([{ limit: '50' }, { limit: '50', cursor: '50' }, { limit: '50', cursor: '100' }]);
    expect(store.getState().schools).toHaveLength(121);
    expect(names(store.getState().schools)).toContain('school_202');
    expect(store.getState().status).toBe('idle');
  });

  it.each([
    ['a repeated cursor', () => '0-again', 2],
    ['a cursor that never ends', (asked: string | null) => `0-${Number((asked ?? '0-0').slice(2)) + 1}`, 10],
  ])('stops on %s', async (_name, cursor, requests) => {
    const { platform, store } = setup(schools(3), (p) => (p.behaviour.cursor = cursor));
    await settle();
    expect(platform.requests).toHaveLength(requests);
    expect(store.getState().schools).toHaveLength(3);
  });

  it('keeps the list and reports the failure when a read fails, instead of showing an empty directory', async () => {
    const { platform, store, announce } = setup(schools(5));
    await settle();
    for (const answer of [{ status: 500 }, { status: 429 }, { text: 'garbage' }]) {
      platform.answerNext(answer);
      announce();
      await settle();
      expect(store.getState().schools).toHaveLength(5);
      expect(store.getState()).toMatchObject({ status: 'error', error: expect.stringContaining('/api/schools') });
    }
    announce();
    await settle();
    expect(store.getState()).toMatchObject({ status: 'idle', error: null });
  });

  it('lets only the latest full read write, and an ended store writes nothing', async () => {
    const answers: Array<(result: ListResult) => void> = [];
    const world = surroundings();
    const page = (ids: string[]): ListResult => ({ items: ids.map((id) => school(1, { id })), nextCursor: null, serverTime: null, legacy: false });
    const store = createSchoolDirectoryStore({
      ...world.deps,
      onCompanyAdsUpdated: () => () => undefined,
      schoolsApi: { fetchSchoolPage: () => new Promise<ListResult>((resolve) => answers.push(resolve)) },
    });
    const newer = store.fullFetch();
    answers[1]!(page(['new']));
    await newer;
    answers[0]!(page(['old']));
    await settle();
    expect(names(store.getState().schools)).toEqual(['new']);

    void store.fullFetch();
    store.stop();
    answers[2]!(page(['after the end']));
    await settle();
    expect(names(store.getState().schools)).toEqual(['new']);
  });
});

describe('school directory: catch-up', () => {
  it('removes, updates and puts unknown schools in front', async () => {
    const { platform, world, store } = setup(schools(4));
    const removals: string[][] = [];
    store.onRemovals((ids) => removals.push([...ids]));
    await settle();
    const before = store.getState().schools.find((s) => s.id === 'school_002');
    platform.change('school_002', { name: '改名自動車学校' });
    platform.remove('school_003', 'trashed');
    platform.add(school(9));
    world.advance(30_000);
    await store.incrementalFetch();
    expect(platform.asked().at(-1)).toMatchObject({ since: expect.any(String), limit: '50' });
    const shown = store.getState().schools;
    expect(names(shown)).toEqual(['school_009', 'school_001', 'school_002', 'school_004']);
    expect(shown[2]!.name).toBe('改名自動車学校');
    expect(shown[2]).not.toBe(before);
    expect(world.env.published).toEqual([['school_003']]);
    expect(removals).toEqual([['school_003']]);
  });

  it('waits 30 s after the last read, never runs hidden, and reads in full without a mark', async () => {
    const { platform, world, store } = setup([], (p) => p.answerNext({ status: 404 }));
    await settle();
    const count = () => platform.requests.length;
    world.advance(10_000);
    await store.incrementalFetch();
    expect(count()).toBe(1);
    world.advance(20_000);
    world.env.visible = false;
    world.firePoll();
    await settle();
    expect(count()).toBe(1);
    world.setVisible(true);
    await settle();
    // The 404 left no mark: the catch-up is a full read.
    expect(platform.asked().at(-1)).toEqual({ limit: '50' });
  });

  it('goes on from the cursor after ten pages of changes without moving the mark', async () => {
    const { platform, world, store } = setup(schools(2));
    await settle();
    const mark = platform.serverTime();
    for (let n = 10; n < 560; n += 1) platform.add(school(n));
    world.advance(30_000);
    await store.incrementalFetch();
    expect(platform.asked().filter((q) => q.since === mark)).toHaveLength(10);
    world.advance(30_000);
    await store.incrementalFetch();
    expect(platform.asked().slice(-2)).toEqual([
      { since: mark, cursor: '500', limit: '50' },
      { since: mark, cursor: '550', limit: '50' },
    ]);
    expect(store.getState().schools).toHaveLength(552);
  });
});
