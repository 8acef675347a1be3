// The request pipeline against the real stand-in server over loopback HTTP.
import { afterAll, beforeAll, beforeEach, describe, expect, it } from 'vitest';
import { startStandIn, type StandIn } from '../../../tests/standIn';
import type { ApiFailure } from '../apiIncident';
import { createApiClient, type PipelineDeps } from '../pipeline';
import { fakeSession } from './fakeSession';

let standIn: StandIn;
beforeAll(async () => {
  standIn = await startStandIn();
});
afterAll(async () => {
  await standIn?.close();
});
beforeEach(() => {
  standIn.dev.clearScripts();
  standIn.dev.clearRequests();
});

function client(over: Partial<PipelineDeps> = {}, session = fakeSession()) {
  const incidents: ApiFailure[] = [];
  const api = createApiClient({
    fetch: globalThis.fetch,
    apiBase: standIn.baseUrl,
    session: () => session.hooks,
    deviceHeaders: () => ({ 'X-Tenvo-Device-Id': 'mdev_standin01', 'X-Tenvo-Platform': 'web', 'X-Tenvo-App-Version': '1.1.1', 'X-Tenvo-Session-Id': 'sess_1' }),
    reportIncident: (f) => incidents.push(f),
    sessionExpired: () => undefined,
    setTimeout: (cb, ms) => setTimeout(cb, ms),
    clearTimeout: (h) => clearTimeout(h as ReturnType<typeof setTimeout>),
    ...over,
  });
  return { api, incidents, session };
}

const logged = (path: string) => standIn.dev.requests.filter((r) => r.path === path);

describe('pipeline against the stand-in server', () => {
  it('sends JSON type, device headers and bearer, with the caller winning on every name', async () => {
    const { api } = client();
    await api.get(`${standIn.baseUrl}/api/jobs`);
    await api.post(`${standIn.baseUrl}/api/echo`, 'plain words', { headers: { 'content-type': 'text/plain', 'X-Tenvo-Platform': 'caller', 'X-Extra': '1' } });
    const [plain, custom] = standIn.dev.requests;
    expect(plain!.headers).toMatchObject({
      'content-type': 'application/json',
      'x-tenvo-device-id': 'mdev_standin01',
      'x-tenvo-platform': 'web',
      'x-tenvo-app-version': '1.1.1',
      'x-tenvo-session-id': 'sess_1',
      authorization: 'Bearer tok_1',
    });
    expect(custom!.headers).toMatchObject({ 'content-type': 'text/plain', 'x-tenvo-platform': 'caller', 'x-extra': '1', 'x-tenvo-device-id': 'mdev_standin01' });
    expect(custom!.body).toBe('plain words');
  });

  it('retries a GET answered 503 once after 350 ms and returns the 200', async () => {
    standIn.dev.script({ path: '/api/jobs', status: 503, times: 1, body: { error: 'busy' } });
    const { api, incidents } = client();
    const started = performance.now();
    const response = await api.get(`${standIn.baseUrl}/api/jobs?limit=1`);
    const elapsed = performance.now() - started;
    expect(response.status).toBe(200);
    expect(((await response.json()) as { jobs: unknown[] }).jobs).toHaveLength(1);
    expect(logged('/api/jobs').map((r) => r.status)).toEqual([503, 200]);
    expect(elapsed).toBeGreaterThanOrEqual(340);
    expect(incidents).toEqual([]);
  });

  it('retries only once: a second 503 is the answer', async () => {
    standIn.dev.script({ path: '/api/jobs', status: 503, times: 2 });
    const { api, incidents } = client({ retryDelayMs: 10 });
    expect((await api.get(`${standIn.baseUrl}/api/jobs`)).status).toBe(503);
    expect(logged('/api/jobs')).toHaveLength(2);
    expect(incidents.map((i) => i.status)).toEqual([503]);
  });

  it('returns a POST answered 503 at once, with one incident', async () => {
    standIn.dev.script({ path: '/api/applications', method: 'POST', status: 503, times: 1 });
    const { api, incidents } = client();
    const response = await api.post(`${standIn.baseUrl}/api/applications`, { jobId: 'job_001' }, { isUserAction: true });
    expect(response.status).toBe(503);
    expect(logged('/api/applications')).toHaveLength(1);
    expect(incidents).toEqual([{ url: `${standIn.baseUrl}/api/applications`, status: 503, isUserAction: true }]);
  });

  it('times out a server that never answers, with its message', async () => {
    standIn.dev.script({ path: '/api/content', hang: true, times: 1 });
    const { api, incidents } = client({ timeoutMs: 300 });
    await expect(api.get(`${standIn.baseUrl}/api/content`)).rejects.toMatchObject({ name: 'TimeoutError', message: 'Request timed out after 300ms' });
    expect(incidents).toEqual([expect.objectContaining({ status: 0, message: 'Request timed out after 300ms' })]);
  });

  it('reports a dropped connection as unreachable and passes the failure on', async () => {
    standIn.dev.script({ path: '/api/jobs', drop: true, times: 1 });
    const { api, incidents } = client();
    await expect(api.get(`${standIn.baseUrl}/api/jobs`, { isUserAction: true })).rejects.toThrow();
    expect(incidents).toEqual([expect.objectContaining({ status: 0, isUserAction: true })]);
  });

  it('refuses writes during an administrator view without contacting the server', async () => {
    const session = fakeSession();
    session.state.adminView = true;
    const { api } = client({}, session);
    const response = await api.put(`${standIn.baseUrl}/api/auth/me`, { fullName: 'X' });
    expect(response.status).toBe(403);
    expect(await response.json()).toEqual({ success: false, error: 'Admin view: read-only', code: 'IMPERSONATION_READ_ONLY' });
    expect((await api.get(`${standIn.baseUrl}/api/jobs`)).status).toBe(200);
    expect(standIn.dev.requests.map((r) => `${r.method} ${r.path}`)).toEqual(['GET /api/jobs']);
  });

  it('reads the stand-in content through apiJson', async () => {
    const { api } = client();
    const body = await api.apiJson<{ flags: Record<string, unknown>; appConfig: { version: string } }>('/api/content');
    expect(body.flags.maintenance).toBe(false);
    expect(body.appConfig.version).toBe('1.3.0');
  });
});
