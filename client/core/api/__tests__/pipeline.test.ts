import { afterEach, describe, expect, it, vi } from 'vitest';
import type { ApiFailure } from '../apiIncident';
import { ApiError, isMissingEndpoint } from '../apiError';
import { createApiClient, TimeoutError, type PipelineDeps } from '../pipeline';
import { fakeSession } from './fakeSession';

const BASE = 'https://api.tenvo.jp';
type Handler = (url: string, init: RequestInit) => Response | Promise<Response>;

function setup(handler: Handler, session = fakeSession(), over: Partial<PipelineDeps> = {}) {
  const incidents: ApiFailure[] = [];
  const calls: { url: string; init: RequestInit; auth: string | null }[] = [];
  const expired = vi.fn();
  const fetch = vi.fn(async (input: RequestInfo | URL, init: RequestInit = {}) => {
    const url = String(input);
    calls.push({ url, init, auth: new Headers(init.headers).get('Authorization') });
    return handler(url, init);
  });
  const client = createApiClient({
    fetch: fetch as unknown as typeof globalThis.fetch,
    apiBase: BASE,
    session: () => session.hooks,
    deviceHeaders: () => ({ 'X-Tenvo-Device-Id': 'mdev_test0001', 'X-Tenvo-Platform': 'linux', 'X-Tenvo-App-Version': '1.1.1' }),
    reportIncident: (f) => incidents.push(f),
    sessionExpired: expired,
    setTimeout: (cb, ms) => setTimeout(cb, ms),
    clearTimeout: (h) => clearTimeout(h as ReturnType<typeof setTimeout>),
    ...over,
  });
  return { client, calls, incidents, expired, session, fetch };
}

const json = (status: number, body: unknown = {}) => new Response(JSON.stringify(body), { status, headers: { 'Content-Type': 'application/json' } });
const bearerOf = (init: RequestInit) => new Headers(init.headers).get('Authorization')?.replace('Bearer ', '');

afterEach(() => {
  vi.useRealTimers();
});

describe('time-out', () => {
  it('aborts after 15,000 ms with a TimeoutError and reports no answer', async () => {
    vi.useFakeTimers();
    const { client, incidents } = setup((_url, init) => new Promise((_resolve, reject) => {
      init.signal?.addEventListener('abort', () => reject(new DOMException('aborted', 'AbortError')));
    }));
    const pending = client.get(`${BASE}/api/jobs`);
    const outcome = expect(pending).rejects.toMatchObject({ name: 'TimeoutError', message: 'Request timed out after 15000ms' });
    await vi.advanceTimersByTimeAsync(14_999);
    await vi.advanceTimersByTimeAsync(1);
    await outcome;
    expect(incidents).toEqual([{ url: `${BASE}/api/jobs`, status: 0, message: 'Request timed out after 15000ms', isUserAction: false }]);
  });

  it('leaves timing to a caller that brings its own signal, and reports nothing when the caller aborts', async () => {
    vi.useFakeTimers();
    const { client, incidents } = setup((_url, init) => new Promise((_resolve, reject) => {
      init.signal?.addEventListener('abort', () => reject(new DOMException('aborted', 'AbortError')));
    }));
    const controller = new AbortController();
    const pending = client.get(`${BASE}/api/jobs`, { signal: controller.signal });
    const outcome = expect(pending).rejects.toMatchObject({ name: 'AbortError' });
    await vi.advanceTimersByTimeAsync(20_000);
    controller.abort();
    await outcome;
    expect(incidents).toEqual([]);
  });
});

describe('bearer token and the lost session', () => {
  it('sends a visitor without a stored token anonymously and never ends a session for it', async () => {
    const session = fakeSession({ token: null });
    const { client, calls, expired } = setup(() => json(401, { code: 'UNAUTHORIZED' }), session);
    const response = await client.get(`${BASE}/api/jobs`);
    expect(response.status).toBe(401);
    expect(calls).toHaveLength(1);
    expect(calls[0]!.auth).toBeNull();
    expect(session.state).toMatchObject({ logouts: 0, refreshCalls: 0 });
    expect(expired).not.toHaveBeenCalled();
  });

  it('ends a session whose stored token expired and could not be renewed, and sends the request without it', async () => {
    const session = fakeSession({ token: 'expired_1', ensureFreshAccessToken: async () => false });
    const { client, calls, expired } = setup(() => json(401), session);
    expect((await client.get(`${BASE}/api/jobs`)).status).toBe(401);
    expect(calls[0]!.auth).toBeNull();
    expect(session.state.logouts).toBe(1);
    expect(session.state.refreshCalls).toBe(0);
    expect(expired).toHaveBeenCalledTimes(1);
  });

  it('keeps working when the session hooks fail', async () => {
    const warn = vi.spyOn(console, 'warn').mockImplementation(() => undefined);
    const error = vi.spyOn(console, 'error').mockImplementation(() => undefined);
    const session = fakeSession({
      token: 'expired_1',
      ensureFreshAccessToken: async () => Promise.reject(new Error('storage gone')),
    });
    const { client, calls, expired } = setup(() => json(200), session);
    expect((await client.get(`${BASE}/api/jobs`)).status).toBe(200);
    expect(calls[0]!.auth).toBe('Bearer expired_1');
    expect(expired).not.toHaveBeenCalled();

    const lost = fakeSession({ token: 'expired_1', ensureFreshAccessToken: async () => false, logoutUser: () => { throw new Error('broken'); } });
    const second = setup(() => json(200), lost);
    expect((await second.client.get(`${BASE}/api/jobs`)).status).toBe(200);
    expect(second.expired).toHaveBeenCalledTimes(1);
    warn.mockRestore();
    error.mockRestore();
  });

  it('never sends a placeholder token, nor overrides the caller Authorization', async () => {
    const { client, calls } = setup(() => json(200), fakeSession({ token: 'preview_token' }));
    await client.get(`${BASE}/api/jobs`);
    expect(calls[0]!.auth).toBeNull();
    const second = setup(() => json(200));
    await second.client.get(`${BASE}/api/jobs`, { headers: { authorization: 'Bearer mine' } });
    expect(second.calls[0]!.auth).toBe('Bearer mine');
  });
});

describe('401 recovery', () => {
  it('ten requests meeting 401 together share one refresh and are all resent with the new token', async () => {
    const session = fakeSession();
    let release!: () => void;
    const gate = new Promise<void>((r) => (release = r));
    session.hooks.refreshAccessToken = async () => {
      session.state.refreshCalls += 1;
      await gate;
      session.state.token = 'tok_new';
      return true;
    };
    const { client, calls } = setup((_url, init) => json(bearerOf(init) === 'tok_new' ? 200 : 401), session);
    const all = Promise.all(Array.from({ length: 10 }, (_, i) => client.get(`${BASE}/api/jobs?i=${i}`)));
    await vi.waitFor(() => expect(session.state.refreshCalls).toBe(1));
    release();
    const responses = await all;
    expect(responses.map((r) => r.status)).toEqual(Array(10).fill(200));
    expect(session.state.refreshCalls).toBe(1);
    expect(client.refreshCount()).toBe(1);
    expect(calls.filter((c) => c.auth === 'Bearer tok_new')).toHaveLength(10);
  });

  it.each([
    ['terminal: signs out once and announces it', false, 1, 1],
    ['transient: keeps the session', undefined, 0, 0],
  ] as const)('refresh %s', async (_name, answer, logouts, events) => {
    const session = fakeSession({ refreshAccessToken: async () => answer });
    const { client, expired } = setup(() => json(401), session);
    const responses = await Promise.all([client.get(`${BASE}/api/jobs`), client.get(`${BASE}/api/schools`)]);
    expect(responses.map((r) => r.status)).toEqual([401, 401]);
    expect(session.state.logouts).toBe(logouts);
    expect(expired).toHaveBeenCalledTimes(events);
  });

  it('resends once with a token another request stored meanwhile, without refreshing', async () => {
    const session = fakeSession();
    const { client, calls } = setup((_url, init) => {
      if (bearerOf(init) === 'tok_1') {
        session.state.token = 'tok_other';
        return json(401);
      }
      return json(200);
    }, session);
    expect((await client.get(`${BASE}/api/jobs`)).status).toBe(200);
    expect(calls.map((c) => c.auth)).toEqual(['Bearer tok_1', 'Bearer tok_other']);
    expect(session.state.refreshCalls).toBe(0);
  });

  it('returns the 401 when the session changed while the request ran', async () => {
    const session = fakeSession();
    const { client } = setup(() => {
      session.state.epoch += 1;
      return json(401);
    }, session);
    expect((await client.get(`${BASE}/api/jobs`)).status).toBe(401);
    expect(session.state.refreshCalls).toBe(0);
  });

  it('passes a refresh that throws to the caller', async () => {
    const session = fakeSession({ refreshAccessToken: async () => Promise.reject(new Error('lock broken')) });
    const { client } = setup(() => json(401), session);
    await expect(client.get(`${BASE}/api/jobs`)).rejects.toThrow('lock broken');
  });

  it('leaves authentication calls alone', async () => {
    const session = fakeSession();
    const { client } = setup(() => json(401), session);
    expect((await client.post(`${BASE}/api/auth/login`, { email: 'a@b.jp' })).status).toBe(401);
    expect(session.state.refreshCalls).toBe(0);
  });
});

describe('bodies, user action and the JSON helper', () => {
  it('sends objects as JSON text but leaves form data to set its own type', async () => {
    const { client, calls } = setup(() => json(200));
    await client.post(`${BASE}/api/applications`, { jobId: 'job_001' });
    await client.put(`${BASE}/api/media/avatar`, new FormData());
    expect(calls[0]!.init.body).toBe('{"jobId":"job_001"}');
    expect(new Headers(calls[0]!.init.headers).get('Content-Type')).toBe('application/json');
    expect(calls[1]!.init.body).toBeInstanceOf(FormData);
    expect(new Headers(calls[1]!.init.headers).get('Content-Type')).toBeNull();
  });

  it.each([
    ['sign-in calls are user actions by default', '/api/auth/login', undefined, true],
    ['other calls are not', '/api/jobs', undefined, false],
    ['the caller decides', '/api/auth/login', false, false],
  ] as const)('%s', async (_name, path, isUserAction, expected) => {
    const { client, incidents } = setup(() => json(503));
    await client.post(`${BASE}${path}`, {}, isUserAction === undefined ? {} : { isUserAction });
    expect(incidents[0]!.isUserAction).toBe(expected);
  });

  it('apiJson returns the record, and raises ApiError with the server message, status and code', async () => {
    const answers = [json(200, { jobs: [] }), json(409, { error: 'Email exists', code: 'EMAIL_EXISTS' }), new Response('<html>oops', { status: 502 }), json(404, [])];
    const { client, calls } = setup(() => answers.shift()!, fakeSession(), { retryDelayMs: 0 });
    await expect(client.apiJson('/api/jobs')).resolves.toEqual({ jobs: [] });
    const conflict = await client.apiJson('/api/auth/register', 'POST', { email: 'a@b.jp' }).catch((e: unknown) => e);
    expect(conflict).toBeInstanceOf(ApiError);
    expect(conflict).toMatchObject({ name: 'ApiError', message: 'Email exists', status: 409, code: 'EMAIL_EXISTS', data: { error: 'Email exists', code: 'EMAIL_EXISTS' } });
    expect(calls[1]!.init.body).toBe('{"email":"a@b.jp"}');
    await expect(client.apiJson('/api/x', 'POST')).rejects.toMatchObject({ message: 'Request failed (502)', data: {} });
    const missing = await client.apiJson('/api/kanji-sync').catch((e: unknown) => e);
    expect(isMissingEndpoint(missing)).toBe(true);
  });

  it('names the time-out error', () => {
    expect(new TimeoutError(8000)).toMatchObject({ name: 'TimeoutError', message: 'Request timed out after 8000ms' });
  });
});
