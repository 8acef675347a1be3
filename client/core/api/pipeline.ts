import type { SessionHooks } from '../session/sessionHooks';
import { ApiError } from './apiError';
import type { ApiFailure } from './apiIncident';
import { isAuthCall, isAuthFormCall } from './endpoints';

export const REQUEST_TIMEOUT_MS = 15_000;
export const RETRY_DELAY_MS = 350;
const RETRIED_METHODS = new Set(['GET', 'HEAD', 'OPTIONS']);
const READ_ONLY_METHODS = RETRIED_METHODS;
const RETRIED_STATUSES = new Set([502, 503, 504]);

export interface RequestOptions extends Omit<RequestInit, 'signal'> {
  signal?: AbortSignal | null;
  /** A person started this request: its failures may show a banner. */
  isUserAction?: boolean;
}

export class TimeoutError extends Error {
  override readonly name = 'TimeoutError';
  constructor(readonly limitMs: number) {
    super(`Request timed out after ${limitMs}ms`);
  }
}

export interface PipelineDeps {
  readonly fetch: typeof fetch;
  readonly apiBase: string;
  /** Read on every request, so the session service can install itself later. */
  readonly session: () => SessionHooks;
  readonly deviceHeaders: () => Record<string, string>;
  readonly reportIncident: (failure: ApiFailure) => void;
  /** Announces that the session ended (the `tenvo:session-expired` window event). */
  readonly sessionExpired: () => void;
  readonly setTimeout: (callback: () => void, ms: number) => unknown;
  readonly clearTimeout: (handle: unknown) => void;
  readonly timeoutMs?: number;
  readonly retryDelayMs?: number;
}

export interface ApiClient {
  authorizedRequest(url: string, options?: RequestOptions): Promise<Response>;
  get(url: string, options?: RequestOptions): Promise<Response>;
  post(url: string, body?: unknown, options?: RequestOptions): Promise<Response>;
  put(url: string, body?: unknown, options?: RequestOptions): Promise<Response>;
  delete(url: string, options?: RequestOptions): Promise<Response>;
  apiJson<T = Record<string, unknown>>(path: string, method?: string, body?: unknown, options?: RequestOptions): Promise<T>;
  /** Completed token refreshes started by this client. */
  refreshCount(): number;
}

/** Bodies that carry their own content type; the JSON default must not replace it. */
function hasOwnContentType(body: unknown): boolean {
  return (
    (typeof FormData !== 'undefined' && body instanceof FormData) ||
    (typeof URLSearchParams !== 'undefined' && body instanceof URLSearchParams) ||
    (typeof Blob !== 'undefined' && body instanceof Blob)
  );
}

/** The answer's JSON body; an empty or unreadable body reads as an empty object. */
export async function readJsonBody(response: Response): Promise<unknown> {
  try {
    const text = await response.text();
    return text ? JSON.parse(text) : {};
  } catch {
    return {};
  }
}

function asBody(body: unknown): BodyInit | undefined {
  if (body === undefined) return undefined;
  if (typeof body === 'string' || hasOwnContentType(body) || body instanceof ArrayBuffer || ArrayBuffer.isView(body)) {
    return body as BodyInit;
  }
  return JSON.stringify(body);
}

function readOnlyRefusal(): Response {
  return new Response(JSON.stringify({ success: false, error: 'Admin view: read-only', code: 'IMPERSONATION_READ_ONLY' }), {
    status: 403,
    headers: { 'Content-Type': 'application/json' },
  });
}

async function discard(response: Response): Promise<void> {
  try {
    await response.body?.cancel();
  } catch {
    // nothing to free
  }
}

export function createApiClient(deps: PipelineDeps): ApiClient {
  const timeoutMs = deps.timeoutMs ?? REQUEST_TIMEOUT_MS;
  const retryDelayMs = deps.retryDelayMs ?? RETRY_DELAY_MS;
  // The one refresh in progress: resolves to the new access token, or null when none came.
  let refreshing: Promise<string | null> | null = null;
  let refreshes = 0;

  const pause = (ms: number) => new Promise<void>((resolve) => deps.setTimeout(resolve, ms));

  async function sendOnce(url: string, init: RequestInit, callerSignal: AbortSignal | null | undefined): Promise<Response> {
    if (callerSignal) return deps.fetch(url, { ...init, signal: callerSignal });
    const controller = new AbortController();
    let timedOut = false;
    const timer = deps.setTimeout(() => {
      timedOut = true;
      controller.abort();
    }, timeoutMs);
    try {
      return await deps.fetch(url, { ...init, signal: controller.signal });
    } catch (error) {
      throw timedOut ? new TimeoutError(timeoutMs) : error;
    } finally {
      deps.clearTimeout(timer);
    }
  }

  // Sends, retries a read answered 502/503/504 once, and reports what diagnostics must see.
  async function send(url: string, init: RequestInit, method: string, callerSignal: AbortSignal | null | undefined, isUserAction: boolean) {
    let response: Response;
    try {
      response = await sendOnce(url, init, callerSignal);
      if (RETRIED_METHODS.has(method) && RETRIED_STATUSES.has(response.status)) {
        await discard(response);
        await pause(retryDelayMs);
        response = await sendOnce(url, init, callerSignal);
      }
    } catch (error) {
      if (!callerSignal?.aborted) {
        const message = error instanceof Error && error.message ? error.message : 'Network Error';
        deps.reportIncident({ url, status: 0, message, isUserAction });
      }
      throw error;
    }
    const { status } = response;
    if (status === 413 || status === 429 || status >= 500) deps.reportIncident({ url, status, isUserAction });
    return response;
  }

  async function endSession(session: SessionHooks): Promise<void> {
    try {
      await session.logoutUser();
    } catch (error) {
      console.error('[api] sign-out after a lost session failed', error);
    }
    deps.sessionExpired();
  }

  async function refreshOnce(session: SessionHooks, epoch: number): Promise<string | null> {
    const result = await session.refreshAccessToken();
    const sameSession = session.getSessionEpoch() === epoch;
    if (result === true && sameSession) {
      refreshes += 1;
      return session.getStoredToken();
    }
    if (result === false && sameSession) await endSession(session);
    return null;
  }

  async function authorizedRequest(url: string, options: RequestOptions = {}): Promise<Response> {
    const { isUserAction: userActionOption, signal: callerSignal, headers: callerHeaders, ...rest } = options;
    const session = deps.session();
    const method = (options.method ?? 'GET').toUpperCase();

    if (session.isAdminViewActive() && !READ_ONLY_METHODS.has(method)) return readOnlyRefusal();

    const authCall = isAuthCall(url);
    const epoch = session.getSessionEpoch();
    let sessionLost = false;

    if (!authCall) {
      const stored = session.getStoredToken();
      if (!stored || session.isTokenExpiringSoon(stored)) {
        // A failing refresh check is "not now": it never ends a session by itself.
        const fresh = await session.ensureFreshAccessToken().catch((error: unknown) => {
          console.warn('[api] token check failed', error instanceof Error ? error.message : error);
          return null;
        });
        // Only an expired stored token means a lost session: a visitor without one is
        // simply anonymous.
        const current = session.getStoredToken();
        if (fresh === false && stored && current && session.isTokenExpired(current)) {
          sessionLost = true;
          if (session.getSessionEpoch() === epoch) await endSession(session);
        }
      }
    }

    const buildInit = (bearer: string | null): RequestInit => {
      const headers = new Headers();
      if (!hasOwnContentType(rest.body)) headers.set('Content-Type', 'application/json');
      for (const [name, value] of Object.entries(deps.deviceHeaders())) headers.set(name, value);
      new Headers(callerHeaders).forEach((value, name) => headers.set(name, value));
      if (bearer) headers.set('Authorization', `Bearer ${bearer}`);
      return { ...rest, method, headers };
    };

    const callerSetAuthorization = new Headers(callerHeaders).has('Authorization');
    const usable = (token: string | null) => (token && !session.isPlaceholderToken(token) ? token : null);
    const sentToken = sessionLost || callerSetAuthorization ? null : usable(session.getStoredToken());
    const isUserAction = userActionOption ?? isAuthFormCall(url);

    const response = await send(url, buildInit(sentToken), method, callerSignal, isUserAction);
    if (response.status !== 401 || authCall || sentToken === null) return response;

    const resendWith = async (token: string) => {
      await discard(response);
      return send(url, buildInit(usable(token)), method, callerSignal, isUserAction);
    };

    if (sessionLost || session.getSessionEpoch() !== epoch) return response;
    const stored = session.getStoredToken();
    if (stored && stored !== sentToken) return resendWith(stored);

    if (refreshing) {
      const token = await refreshing;
      return token && session.getSessionEpoch() === epoch ? resendWith(token) : response;
    }

    const run = refreshOnce(session, epoch);
    refreshing = run;
    try {
      const token = await run;
      return token ? resendWith(token) : response;
    } finally {
      if (refreshing === run) refreshing = null;
    }
  }

  const withMethod = (method: string) => (url: string, body: unknown, options: RequestOptions = {}) =>
    authorizedRequest(url, { ...options, method, ...(body === undefined ? {} : { body: asBody(body) }) });

  async function apiJson<T>(path: string, method = 'GET', body?: unknown, options: RequestOptions = {}): Promise<T> {
    const response = await authorizedRequest(`${deps.apiBase}${path}`, {
      ...options,
      method,
      ...(body === undefined ? {} : { body: asBody(body) }),
    });
    const data = await readJsonBody(response);
    const record = data !== null && typeof data === 'object' ? (data as Record<string, unknown>) : {};
    if (!response.ok) throw new ApiError(response.status, Array.isArray(record) ? {} : record);
    return record as T;
  }

  return {
    authorizedRequest,
    get: (url, options) => authorizedRequest(url, { ...options, method: 'GET' }),
    post: withMethod('POST'),
    put: withMethod('PUT'),
    delete: (url, options) => authorizedRequest(url, { ...options, method: 'DELETE' }),
    apiJson,
    refreshCount: () => refreshes,
  };
}
