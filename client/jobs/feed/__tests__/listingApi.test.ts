import { describe, expect, it } from 'vitest';
import type { ListingApiDeps } from '../apiRequest';
import { readListResult } from '../listResult';
import { RATE_LIMIT_MESSAGE, tenvoJobsApiService } from '../tenvoJobsApiService';
import { tenvoSchoolsApiService } from '../tenvoSchoolsApiService';

type Reply = { status?: number; body?: unknown; text?: string } | 'hang';

function api(reply: (url: URL) => Reply) {
  const calls: { url: URL; headers: Headers }[] = [];
  const logged: unknown[][] = [];
  const deps: ListingApiDeps = {
    apiBase: 'https://api.test',
    request: (url, options) => {
      calls.push({ url: new URL(url), headers: new Headers(options?.headers) });
      const answer = reply(new URL(url));
      if (answer === 'hang') {
        return new Promise((_resolve, reject) => options?.signal?.addEventListener('abort', () => reject(new DOMException('aborted', 'AbortError'))));
      }
      return Promise.resolve(new Response(answer.text ?? JSON.stringify(answer.body ?? {}), { status: answer.status ?? 200, statusText: 'Status text' }));
    },
    // Time limits run out at once.
    setTimeout: (callback) => {
      queueMicrotask(callback);
      return 0;
    },
    clearTimeout: () => undefined,
    logError: (...args) => void logged.push(args),
  };
  return { jobs: tenvoJobsApiService(deps), schools: tenvoSchoolsApiService(deps), calls, logged };
}

describe('list answers', () => {
  it.each([
    ['a bare array is legacy', [{ id: 1 }], { items: [{ id: 1 }], nextCursor: null, serverTime: null, legacy: true }],
    ['jobs without cursor or clock is legacy', { jobs: [{ id: 1 }] }, { items: [{ id: 1 }], nextCursor: null, serverTime: null, legacy: true }],
    ['the server count of the whole list', { items: [], nextCursor: 'c', serverTime: null, total: 2000 }, { items: [], nextCursor: 'c', serverTime: null, legacy: false, total: 2000 }],
    ['a count that is no count is dropped', { items: [], nextCursor: null, total: '2000' }, { items: [], nextCursor: null, serverTime: null, legacy: false }],
    ['items with a null cursor and a clock', { items: [{ id: 1 }], nextCursor: null, serverTime: '2026-12-01T00:00:00Z' }, { items: [{ id: 1 }], nextCursor: null, serverTime: '2026-12-01T00:00:00Z', legacy: false }],
    ['data with a numeric cursor; a clock that is no time is dropped', { data: [{ id: 1 }, 'junk'], nextCursor: 7, serverTime: 'soon' }, { items: [{ id: 1 }], nextCursor: '7', serverTime: null, legacy: false }],
    ['seeds never reach a store', { items: [{ id: 'dev-job-3' }, { id: 2, isSeed: true }, { id: 3 }], nextCursor: '' }, { items: [{ id: 3 }], nextCursor: null, serverTime: null, legacy: false }],
  ])('%s', (_name, body, expected) => {
    expect(readListResult(body, 'jobs')).toEqual(expected);
  });

  it.each([['null', null], ['text', 'hello'], ['an object without a list', { items: 'no' }]])('reads %s as no list', (_name, body) => {
    expect(readListResult(body, 'jobs')).toBeNull();
  });
});

describe('job API service', () => {
  it('sends trimmed query keys, leaves out empty and "all" places, and asks for JSON', async () => {
    const { jobs, calls } = api(() => ({ body: { items: [], nextCursor: null, serverTime: null } }));
    await jobs.fetchJobPage({ limit: 20, cursor: ' c1 ', since: '', prefecture: 'all', city: ' 横浜市 ', station: '', license: '大型', minSalary: 250000, q: ' トレーラー ' });
    expect(Object.fromEntries(calls[0]!.url.searchParams)).toEqual({ limit: '20', cursor: 'c1', city: '横浜市', license: '大型', minSalary: '250000', q: 'トレーラー' });
    expect(calls[0]!.headers.get('content-type')).toBe('application/json');
    expect(calls[0]!.headers.get('accept')).toBe('application/json');
  });

  it.each([
    [404, { items: [], nextCursor: null, serverTime: null, legacy: true }],
    [500, 'GET /api/jobs failed (500)'],
    [429, 'GET /api/jobs failed (429)'],
  ])('answers status %s of a page', async (status, expected) => {
    const { jobs } = api(() => ({ status }));
    if (typeof expected === 'string') await expect(jobs.fetchJobPage()).rejects.toThrow(expected);
    else await expect(jobs.fetchJobPage()).resolves.toEqual(expected);
  });

  it.each([
    ['job under job', { status: 200, body: { job: { id: 'a b', title: 'x' } } }, { id: 'a b', title: 'x' }],
    ['job under data', { status: 200, body: { data: { id: 'a b' } } }, { id: 'a b' }],
    ['not found', { status: 404 }, new Error('Job post not found (ID: a b).')],
    ['a server error with its body', { status: 500, text: 'database down' }, new Error('API Error (500): database down')],
    ['a server error without body', { status: 503, text: '' }, new Error('API Error (503): Status text')],
    ['no answer in time', 'hang' as const, new Error('GET /api/jobs/a b request timed out.')],
  ])('fetches one job: %s', async (_name, reply, expected) => {
    const { jobs, calls } = api(() => reply);
    const result = jobs.fetchJobDetail('a b');
    if (expected instanceof Error) await expect(result).rejects.toThrow(expected.message);
    else await expect(result).resolves.toMatchObject(expected);
    expect(calls[0]!.url.pathname).toBe('/api/jobs/a%20b');
  });

  it('reads the whole own list page by page, as the owner', async () => {
    const { jobs, calls } = api((url) =>
      url.searchParams.get('cursor') ? { body: { items: [{ id: 'j3' }], nextCursor: 'p2' } } : { body: { items: [{ id: 'j1' }, { id: 'dev-job-9' }], nextCursor: 'p2' } },
    );
    const own = await jobs.fetchOwnJobs({ accountId: 'usr_1', company: 'ignored' });
    expect(own.map((r) => (r as { id: string }).id)).toEqual(['j1', 'j3']);
    expect(Object.fromEntries(calls[0]!.url.searchParams)).toEqual({ authorId: 'usr_1', mine: '1', limit: '100' });
    expect(calls).toHaveLength(2);
    const byCompany = api(() => ({ body: [] }));
    await byCompany.jobs.fetchOwnJobs({ company: '株式会社A' });
    expect(Object.fromEntries(byCompany.calls[0]!.url.searchParams)).toEqual({ company: '株式会社A', limit: '100' });
  });

  it.each([
    [{ status: 429 }, RATE_LIMIT_MESSAGE, undefined],
    [{ status: 500, text: 'boom' }, 'API Error (500): boom', undefined],
    ['hang' as const, 'GET /api/jobs request timed out', 'REQUEST_TIMEOUT'],
  ])('fails the own list on %j', async (reply, message, code) => {
    const { jobs } = api(() => reply);
    const error = (await jobs.fetchOwnJobs({ accountId: 'u' }).then(
      () => new Error('no failure'),
      (e: unknown) => e,
    )) as Error & { code?: string };
    expect(error.message).toBe(message);
    expect(error.code).toBe(code);
  });

  it('reads a missing own-list endpoint as an empty list', async () => {
    await expect(api(() => ({ status: 404 })).jobs.fetchOwnJobs({ accountId: 'u' })).resolves.toEqual([]);
  });
});

describe('school API service', () => {
  const mixed = { items: [{ id: 'a' }, { id: 'b', isActive: false }, { id: 'c', status: 'Hidden' }, { id: 'd', deletedAt: 1 }, { id: 'e', status: 'pending' }], nextCursor: null, serverTime: null };

  it('keeps only active schools without a mark, every school with one, 50 a page by default', async () => {
    const { schools, calls } = api(() => ({ body: mixed }));
    expect((await schools.fetchSchoolPage({ search: ' 大型 ', limit: 12.7 })).items.map((r) => r.id)).toEqual(['a', 'e']);
    expect((await schools.fetchSchoolPage({ since: '2026-12-01T00:00:00Z' })).items).toHaveLength(5);
    expect(Object.fromEntries(calls[0]!.url.searchParams)).toEqual({ search: '大型', limit: '12' });
    expect(calls[1]!.url.searchParams.get('limit')).toBe('50');
  });

  it.each([
    ['school under school', { body: { school: { id: 's1', name: 'A' } } }, { id: 's1', name: 'A' }],
    ['not found', { status: 404 }, new Error('Driving school post not found (ID: s1).')],
    ['no answer in time', 'hang' as const, new Error('GET /api/schools/s1 request timed out.')],
  ])('fetches one school: %s', async (_name, reply, expected) => {
    const result = api(() => reply).schools.fetchSchoolDetail('s1');
    if (expected instanceof Error) await expect(result).rejects.toThrow(expected.message);
    else await expect(result).resolves.toMatchObject(expected);
  });

  it('keeps inactive schools in the own list', async () => {
    const own = await api(() => ({ body: mixed })).schools.fetchOwnSchools('usr_1');
    expect(own).toHaveLength(5);
  });

  it('logs and raises a failed plain read instead of answering an empty list', async () => {
    const { schools, logged } = api(() => ({ status: 502 }));
    await expect(schools.fetchAllSchools()).rejects.toThrow('Maktablar ma‘lumotini olib bo‘lmadi');
    expect(logged[0]![0]).toBe('Fetch Schools Error:');
    const ok = api(() => ({ body: mixed }));
    expect((await ok.schools.fetchAllSchools()).map((r) => r.id)).toEqual(['a', 'e']);
    expect(await ok.schools.fetchAllSchools({ mine: true, authorId: 'u' })).toHaveLength(5);
  });
});
