import { describe, expect, it } from 'vitest';
import { createServiceApi, MalformedListError, ServiceApiError } from '../serviceApi';

function fakeServer(answer: { status?: number; body?: unknown; raw?: string }) {
  const calls: { url: string; method: string; body: unknown }[] = [];
  const api = createServiceApi(async (url, init) => {
    calls.push({ url, method: init.method, body: init.body === undefined ? undefined : JSON.parse(init.body) });
    return new Response(answer.raw ?? JSON.stringify(answer.body ?? {}), { status: answer.status ?? 200 });
  }, 'https://api.test');
  return { api, calls };
}

describe('service calls', () => {
  it.each<[string, unknown, string[]]>([
    ['a bare list', [{ id: 'a' }, { title: 'no id' }], ['a']],
    ['items', { items: [{ id: 'b' }] }, ['b']],
    ['services when items is missing', { services: [{ id: 'c' }] }, ['c']],
  ])('lists workshops from %s', async (_name, body, ids) => {
    const { api } = fakeServer({ body });
    expect((await api.listWorkshops()).map((w) => w.id)).toEqual(ids);
  });

  it.each([[{ ok: true }], ['text'], [{ items: 'nope' }]])('refuses a list answer %j that holds no list', async (body) => {
    const { api } = fakeServer({ body });
    await expect(api.listWorkshops()).rejects.toBeInstanceOf(MalformedListError);
  });

  it('leaves empty, "all" and false filters out of the query', async () => {
    const { api, calls } = fakeServer({ body: { items: [] } });
    await api.listWorkshops({ prefecture: 'all', category: '', mine: true, open: false, q: 'tyre fix' });
    expect(calls[0]?.url).toBe('https://api.test/api/services?mine=true&q=tyre+fix');
  });

  it.each([
    [{ status: 403, body: { error: 'Only owners', code: 'NOT_OWNER' } }, 'Only owners', 403, 'NOT_OWNER'],
    [{ status: 502, raw: '<html>bad gateway</html>' }, 'HTTP 502', 502, undefined],
  ])('raises the answer of a failed call', async (answer, message, status, code) => {
    const { api } = fakeServer(answer);
    const error = await api.deleteWorkshop('x').catch((e: unknown) => e);
    expect(error).toBeInstanceOf(ServiceApiError);
    expect(error).toMatchObject({ message, status, code });
  });

  it('sends every call to its path with ids encoded and records normalised', async () => {
    const { api, calls } = fakeServer({ body: { service: { id: 'w/1', title: 'T' }, inquiry: { id: 'i1', status: 'quoted', quotedYen: 5000, box: 'received' }, items: [] } });
    expect((await api.createWorkshop({ title: '  T ', serviceMenu: [{ name: '' }] }))?.id).toBe('w/1');
    await api.updateWorkshop('w/1', { title: 'T' });
    await api.deleteWorkshop('w/1');
    await api.restoreWorkshop('w/1');
    expect(await api.sendInquiry('w/1', { vehicleClass: '', vehicleModel: '', preferredDate: '', preferredTimeWindow: 'anytime', message: 'hi', contactPhone: '', contactEmail: '', applicantName: 'A' })).toMatchObject({ id: 'i1', quotedYen: 5000, box: 'received' });
    await api.myInquiries();
    await api.answerInquiry('i 1', { status: 'quoted', workshopNote: 'ok', quotedYen: 5000 });
    expect(calls.map((c) => `${c.method} ${c.url.replace('https://api.test', '')}`)).toEqual([
      'POST /api/services',
      'PATCH /api/services/w%2F1',
      'DELETE /api/services/w%2F1',
      'POST /api/services/w%2F1/restore',
      'POST /api/services/w%2F1/inquiries',
      'GET /api/services/inquiries/mine',
      'PATCH /api/services/inquiries/i%201',
    ]);
    expect(calls[0]?.body).toMatchObject({ title: 'T', serviceMenu: [], languages: ['JP'] });
  });
});
