// The listing lists: demo data, paging by cursor, changes since a moment, filters, the legacy and
// misbehaving answers tests ask for, and the admin API that changes records.
import assert from 'node:assert/strict';
import { after, beforeEach, describe, it } from 'node:test';
import { useStandIn } from './standIn.mjs';
import { PREFECTURE_TABLE } from '../listingData.mjs';

let dev;
let base;
useStandIn('tenvo-listings', (started) => ({ dev, base } = started));
beforeEach(async () => {
  await fetch(`${base}/__admin/reset`, { method: 'POST' });
});

const get = async (path) => {
  const response = await fetch(`${base}${path}`);
  return { status: response.status, body: await response.json() };
};
const admin = async (method, path, body) => {
  const response = await fetch(`${base}/__admin/listings${path}`, { method, body: body === undefined ? undefined : JSON.stringify(body) });
  return { status: response.status, body: await response.json() };
};

async function readAll(path) {
  const seen = [];
  let cursor = null;
  let pages = 0;
  do {
    const sep = path.includes('?') ? '&' : '?';
    const { status, body } = await get(`${path}${cursor ? `${sep}cursor=${encodeURIComponent(cursor)}` : ''}`);
    assert.equal(status, 200);
    seen.push(...body.items);
    cursor = body.nextCursor;
    pages += 1;
    assert.ok(pages < 200, 'paging ends');
  } while (cursor);
  return seen;
}

describe('demo listings', () => {
  it('hold 2,000 jobs and 300 schools with unique ids over all 47 prefectures', () => {
    const jobs = dev.store.records('job');
    const schools = dev.store.records('school');
    assert.equal(jobs.length, 2000);
    assert.equal(schools.length, 300);
    assert.equal(new Set(jobs.map((j) => j.id)).size, 2000);
    const kanji = new Set(PREFECTURE_TABLE.map((p) => p.kanji));
    assert.equal(kanji.size, 47);
    for (const list of [jobs, schools]) assert.deepEqual(new Set(list.map((r) => r.prefecture)), kanji);
    for (const job of jobs) {
      assert.ok(job.title && job.company && job.licenses.length && job.location.lat && job.nearestStation, job.id);
      assert.ok(!/^dev-/.test(job.id) && !/^dev-/.test(job.authorId));
    }
  });
});

describe('GET /api/jobs and /api/schools', () => {
  it('pages through every active record once, newest first, by cursor', async () => {
    const first = await get('/api/jobs?limit=30');
    assert.equal(first.body.items.length, 30);
    assert.equal(first.body.total, 2000);
    assert.ok(Date.parse(first.body.serverTime) > 0);
    const all = await readAll('/api/jobs?limit=100');
    assert.equal(all.length, 2000);
    assert.equal(new Set(all.map((j) => j.id)).size, 2000);
    const times = all.map((j) => Date.parse(j.publishedAt));
    assert.deepEqual(times, [...times].sort((a, b) => b - a));
    assert.equal((await readAll('/api/schools?limit=50')).length, 300);
  });

  it('keeps its place when records are added or removed between pages', async () => {
    const page = await get('/api/jobs?limit=10');
    const tenth = page.body.items[9].id;
    dev.listings.upsert('job', { id: 'job_new_1', title: 'new' });
    dev.listings.remove('job', page.body.items[0].id);
    dev.listings.remove('job', 'job_0100');
    const next = await get(`/api/jobs?limit=10&cursor=${encodeURIComponent(page.body.nextCursor)}`);
    assert.ok(!next.body.items.some((j) => j.id === tenth || j.id === 'job_new_1'));
    assert.equal(next.body.items[0].id, (await readAll('/api/jobs?limit=100')).find((j, i, list) => list[i - 1]?.id === tenth)?.id);
  });

  it('answers every change at or after since, removals included, oldest change first', async () => {
    const { body: start } = await get('/api/jobs?limit=1');
    await new Promise((r) => setTimeout(r, 5));
    dev.listings.change('job', 'job_0005', { title: '改題' });
    dev.listings.remove('job', 'job_0007');
    dev.listings.upsert('job', { id: 'job_9001', title: '新着' });
    const changes = await readAll(`/api/jobs?limit=2&since=${encodeURIComponent(start.serverTime)}`);
    assert.deepEqual(changes.map((j) => j.id), ['job_0005', 'job_0007', 'job_9001']);
    assert.equal(changes[1].isActive, false);
    assert.equal(changes[1].status, 'deleted');
    const listed = await readAll('/api/jobs?limit=100');
    assert.ok(!listed.some((j) => j.id === 'job_0007'));
    assert.equal((await get('/api/jobs/job_0007')).status, 404);

    dev.listings.restore('job', 'job_0007');
    const restored = (await get('/api/jobs/job_0007')).body.job;
    assert.equal(restored.isActive, true);
    assert.equal(restored.deletedAt, undefined);
  });

  const filters = [
    ['prefecture by kanji', '/api/jobs?prefecture=大阪府', (j) => j.prefecture === '大阪府'],
    ['prefecture by id, any case', '/api/jobs?prefecture=osaka', (j) => j.prefecture === '大阪府'],
    ['"all" filters nothing', '/api/jobs?prefecture=all', () => true],
    ['city', '/api/jobs?city=横浜市', (j) => j.city.startsWith('横浜市')],
    ['station with 駅', '/api/jobs?station=新宿駅', (j) => j.nearestStation.replace(/駅$/, '') === '新宿'],
    ['station without 駅', '/api/jobs?station=新宿', (j) => j.nearestStation.replace(/駅$/, '') === '新宿'],
    ['licence', '/api/jobs?license=けん引', (j) => j.licenses.includes('けん引')],
    ['minimum salary', '/api/jobs?minSalary=450000', (j) => j.salaryMax >= 450000],
    ['free text, every word', '/api/jobs?q=' + encodeURIComponent('トレーラー 長距離'), (j) => j.title.includes('トレーラー') && j.title.includes('長距離')],
    ['author', '/api/jobs?authorId=usr_demo_logistics', (j) => j.authorId === 'usr_demo_logistics'],
  ];
  for (const [name, path, expected] of filters) {
    it(`filters jobs: ${name}`, async () => {
      const got = await readAll(`${path}&limit=100`);
      const want = dev.store.records('job').filter(expected);
      assert.ok(want.length > 0, 'the demo data has matches');
      assert.deepEqual(got.map((j) => j.id).sort(), want.map((j) => j.id).sort());
    });
  }

  it('filters schools by licence and search text; the own list keeps removed records', async () => {
    const towing = await readAll('/api/schools?license=けん引&limit=100');
    assert.ok(towing.length > 0 && towing.every((s) => s.courses.includes('けん引')));
    const name = dev.store.records('school')[10].name;
    assert.ok((await readAll(`/api/schools?search=${encodeURIComponent(name)}`)).some((s) => s.name === name));
    dev.listings.remove('job', 'job_0001');
    const own = await readAll('/api/jobs?authorId=usr_demo_logistics&mine=1&limit=100');
    assert.ok(own.some((j) => j.id === 'job_0001' && j.isActive === false));
  });

  it('refuses a cursor it did not make and a since that is not a time', async () => {
    const { body: jobs } = await get('/api/jobs?limit=5');
    for (const path of ['/api/jobs?cursor=bm9wZQ', `/api/schools?cursor=${jobs.nextCursor}`, `/api/jobs?since=yesterday`, `/api/jobs?since=x&cursor=${jobs.nextCursor}`]) {
      assert.equal((await get(path)).status, 400, path);
    }
  });
});

describe('/__admin/listings', () => {
  it('answers bare arrays in legacy mode, repeats cursors and shrinks pages when asked', async () => {
    assert.deepEqual((await admin('PUT', '', { legacy: true })).body.mode, { legacy: true, repeatCursor: false, maxPage: null });
    const legacy = await get('/api/jobs?limit=7');
    assert.ok(Array.isArray(legacy.body));
    assert.equal(legacy.body.length, 7);

    await admin('PUT', '', { legacy: false, repeatCursor: true, maxPage: 3 });
    const first = await get('/api/jobs?limit=50');
    assert.equal(first.body.items.length, 3);
    const second = await get(`/api/jobs?limit=50&cursor=${first.body.nextCursor}`);
    assert.equal(second.body.nextCursor, first.body.nextCursor);
    assert.notEqual(second.body.items[0].id, first.body.items[0].id);
  });

  it('adds, changes, removes and restores records over HTTP', async () => {
    const added = await admin('POST', '/jobs', { id: 'job_http', title: 'HTTPで追加', company: '株式会社テスト' });
    assert.equal(added.status, 201);
    assert.equal(added.body.isActive, true);
    assert.equal((await get('/api/jobs?limit=1')).body.items[0].id, 'job_http');
    assert.equal((await admin('PATCH', '/jobs/job_http', { title: '変更' })).body.title, '変更');
    assert.equal((await admin('DELETE', '/jobs/job_http')).body.isActive, false);
    assert.equal((await get('/api/jobs/job_http')).status, 404);
    assert.equal((await admin('POST', '/jobs/job_http/restore')).status, 200);
    assert.equal((await get('/api/jobs/job_http')).body.job.title, '変更');
    assert.equal((await admin('DELETE', '/jobs/nope')).status, 404);
    assert.equal((await admin('POST', '/cars', { id: 'x' })).status, 404);
    assert.equal((await admin('POST', '/schools', { title: 'no id' })).status, 400);
  });
});
