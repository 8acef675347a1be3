// A small fake of everything the session touches: two storages, a scripted server behind the
// real request pipeline, timers fired by hand, a broadcast bus shared by "windows", a lock
// manager, a keyring and an administrator view.
import { createApiClient } from '../../api/pipeline';
import { draftAccountState } from '../draftAccountState';
import { memoryStorage, safeStorage } from '../../storage/safeStorage';
import { createAccountStateRegistry } from '../accountState';
import { createAuthService, type LockManagerLike } from '../authService';
import type { AdminViewApi, BiometricApi, NativeSecretStore, SessionUser } from '../contracts';
import { inactiveAdminView, unsupportedBiometric } from './inactiveSeams';
import { createTokenStore, type BroadcastLike } from '../tokenStore';

export const NOW = Date.UTC(2026, 11, 12, 12, 0, 0);
export const API = 'https://api.test';

export const jwt = (payload: Record<string, unknown>) => `h.${Buffer.from(JSON.stringify(payload)).toString('base64url')}.s`;
/** An access token valid for an hour after NOW (or expired when `ttlSec` is negative). */
export const accessToken = (sub: string, ttlSec = 3600) => jwt({ sub, exp: Math.floor(NOW / 1000) + ttlSec });

export interface Call {
  path: string;
  method: string;
  body: Record<string, unknown> | null;
  headers: Record<string, string>;
}

export type Handler = (call: Call) => Response | Promise<Response> | { status?: number; body?: unknown; raw?: string };

export const json = (status: number, body: unknown) => new Response(JSON.stringify(body), { status, headers: { 'Content-Type': 'application/json' } });

/** A server that answers from per-path handlers (a list is consumed one answer per call). */
export function fakeServer() {
  const calls: Call[] = [];
  const routes = new Map<string, Handler | Handler[]>();
  const fetch = async (input: RequestInfo | URL, init: RequestInit = {}): Promise<Response> => {
    const url = new URL(String(input));
    const headers: Record<string, string> = {};
    new Headers(init.headers).forEach((value, name) => (headers[name] = value));
    let body: Record<string, unknown> | null = null;
    try {
      body = typeof init.body === 'string' ? (JSON.parse(init.body) as Record<string, unknown>) : null;
    } catch {
      body = null;
    }
    const call: Call = { path: url.pathname, method: (init.method ?? 'GET').toUpperCase(), body, headers };
    calls.push(call);
    const route = routes.get(`${call.method} ${call.path}`) ?? routes.get(call.path);
    const handler = Array.isArray(route) ? route.shift() : route;
    if (!handler) return json(404, { error: 'not found' });
    if (init.signal?.aborted) throw new DOMException('aborted', 'AbortError');
    const aborted = new Promise<never>((_, reject) =>
      init.signal?.addEventListener('abort', () => reject(new DOMException('aborted', 'AbortError')), { once: true }),
    );
    const answer = await Promise.race([Promise.resolve(handler(call)), aborted]);
    if (answer instanceof Response) return answer;
    return answer.raw !== undefined ? new Response(answer.raw, { status: answer.status ?? 200 }) : json(answer.status ?? 200, answer.body ?? {});
  };
  return {
    calls,
    fetch,
    on(route: string, handler: Handler | Handler[]) {
      routes.set(route, handler);
    },
    callsTo: (path: string) => calls.filter((c) => c.path === path),
  };
}

/** Real timers, for waits on conditions that another "window" fulfils. */
export const realTimers = () => ({
  setTimeout: (run: () => void, ms: number) => globalThis.setTimeout(run, ms),
  clearTimeout: (id: unknown) => globalThis.clearTimeout(id as ReturnType<typeof setTimeout>),
  fire: () => undefined,
  pendingDelays: () => [] as number[],
});

/** Timers that only run when the test says so. */
export function manualTimers() {
  let next = 1;
  const pending = new Map<number, { ms: number; run: () => void }>();
  return {
    setTimeout: (run: () => void, ms: number) => {
      const id = next++;
      pending.set(id, { ms, run });
      return id;
    },
    clearTimeout: (id: unknown) => void pending.delete(id as number),
    /** Runs every pending timer of exactly `ms`. */
    fire(ms: number) {
      for (const [id, timer] of [...pending]) if (timer.ms === ms) (pending.delete(id), timer.run());
    },
    pendingDelays: () => [...pending.values()].map((t) => t.ms),
  };
}

/** A broadcast bus: every channel of one bus hears the others (not itself), asynchronously. */
export function broadcastBus() {
  const channels = new Set<{ deliver: (data: unknown) => void }>();
  return {
    open(): BroadcastLike {
      const listeners: ((event: { data: unknown }) => void)[] = [];
      const self = { deliver: (data: unknown) => listeners.forEach((l) => l({ data: structuredClone(data) })) };
      channels.add(self);
      return {
        postMessage: (message) => {
          for (const other of channels) if (other !== self) queueMicrotask(() => other.deliver(message));
        },
        addEventListener: (_type, listener) => void listeners.push(listener),
        close: () => void channels.delete(self),
      };
    },
  };
}

/** An exclusive lock manager shared by windows. */
export function lockManager(): LockManagerLike & { held: () => boolean } {
  let tail: Promise<unknown> = Promise.resolve();
  let holding = false;
  const shared = new Map<string, number>();
  return {
    held: () => holding,
    async hold(name) {
      shared.set(name, (shared.get(name) ?? 0) + 1);
      return () => {
        const count = (shared.get(name) ?? 1) - 1;
        if (count > 0) shared.set(name, count);
        else shared.delete(name);
      };
    },
    heldNames: async () => [...shared.keys()],
    request<T>(_name: string, callback: () => Promise<T>): Promise<T> {
      const run = tail.then(async () => {
        holding = true;
        try {
          return await callback();
        } finally {
          holding = false;
        }
      });
      tail = run.catch(() => undefined);
      return run;
    },
  };
}

export function fakeKeyring(options: { available?: boolean; failWrites?: boolean } = {}) {
  const data = new Map<string, string>();
  const log: string[] = [];
  const store: NativeSecretStore = {
    available: async () => options.available !== false,
    get: async (key) => data.get(key) ?? null,
    set: async (key, value) => {
      log.push(`set ${key}`);
      if (options.failWrites) return false;
      await Promise.resolve();
      data.set(key, value);
      return true;
    },
    remove: async (key) => {
      log.push(`remove ${key}`);
      data.delete(key);
      return true;
    },
  };
  return { store, data, log };
}

/** An administrator view the test switches on and off. */
export function fakeAdminView(token: string | null = null) {
  let viewToken = token;
  let viewUser: SessionUser | null = null;
  let ended = 0;
  const view: AdminViewApi = {
    ...inactiveAdminView,
    isAdminViewActive: () => viewToken !== null,
    getAdminViewToken: () => viewToken,
    getAdminViewUser: () => viewUser,
    setAdminViewUser: (user) => void (viewUser = user),
    endAdminView: () => {
      ended += 1;
      viewToken = null;
    },
  };
  return { view, ended: () => ended, user: () => viewUser };
}

export interface WindowOptions {
  server: ReturnType<typeof fakeServer>;
  local?: ReturnType<typeof memoryStorage>;
  bus?: ReturnType<typeof broadcastBus>;
  locks?: LockManagerLike | null;
  keyring?: NativeSecretStore | null;
  adminView?: AdminViewApi;
  biometric?: BiometricApi;
  timers?: ReturnType<typeof manualTimers> | ReturnType<typeof realTimers>;
}

/** One window of the client: its own session storage and memory, shared local storage. */
export function openWindow(options: WindowOptions) {
  const localData = options.local ?? memoryStorage();
  const sessionData = memoryStorage();
  const local = safeStorage(() => localData);
  const session = safeStorage(() => sessionData);
  const timers = options.timers ?? manualTimers();
  const logs: string[] = [];
  const events: string[] = [];
  const deletedDatabases: string[] = [];
  const adminView = options.adminView ?? inactiveAdminView;
  const store = createTokenStore({
    local,
    session,
    now: () => NOW,
    openChannel: () => options.bus?.open() ?? null,
    secretStore: options.keyring ?? null,
    adminView,
    biometric: options.biometric ?? unsupportedBiometric,
    log: (message) => logs.push(message),
  });
  let hooks = null as unknown as ReturnType<typeof createAuthService>['sessionHooks'];
  const api = createApiClient({
    fetch: options.server.fetch as typeof fetch,
    apiBase: API,
    session: () => hooks,
    deviceHeaders: () => ({ 'X-Tenvo-Device-Id': 'mdev_test' }),
    reportIncident: () => undefined,
    sessionExpired: () => events.push('session-expired'),
    setTimeout: timers.setTimeout,
    clearTimeout: timers.clearTimeout,
  });
  const registry = createAccountStateRegistry();
  // The draft store's clean-up, as the client registers it.
  registry.register(draftAccountState);
  const auth = createAuthService({
    store,
    request: api.authorizedRequest,
    apiBase: API,
    deviceMetadata: () => ({ deviceId: 'mdev_test', platform: 'linux', appVersion: '1.1.1', deviceName: 'Linux PC (Tenvo Desktop)' }),
    adminView,
    locks: options.locks ?? null,
    local,
    session,
    registry,
    setTimeout: timers.setTimeout,
    clearTimeout: timers.clearTimeout,
    dispatchWindowEvent: (name) => events.push(name),
    deleteDatabase: (name) => deletedDatabases.push(name),
    log: (message, detail) => logs.push(detail === undefined ? message : `${message} ${String(detail)}`),
  });
  hooks = auth.sessionHooks;
  return { auth, store, api, localStore: localData, localData: localData.data, sessionData: sessionData.data, local, session, logs, events, deletedDatabases, registry, timers };
}

/** Lets queued promise callbacks and broadcast deliveries run. */
export const settle = async (rounds = 20) => {
  for (let i = 0; i < rounds; i += 1) await Promise.resolve();
  await new Promise((resolve) => setImmediate(resolve));
};

export const userRecord = (id: string, extra: Record<string, unknown> = {}): SessionUser => ({ id, email: `${id}@example.jp`, role: 'driver', fullName: `User ${id}`, ...extra });

/** A sign-in answer of the stand-in shape. */
export const signInAnswer = (id: string, extra: Record<string, unknown> = {}, userExtra: Record<string, unknown> = {}) => ({
  token: accessToken(id),
  refreshToken: `r-${id}-1`,
  sessionId: `s-${id}`,
  refreshExpiresAt: '2027-01-12T00:00:00Z',
  user: userRecord(id, userExtra),
  ...extra,
});
