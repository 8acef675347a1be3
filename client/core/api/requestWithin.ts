import type { RequestOptions } from './pipeline';

export interface TimedRequestDeps {
  readonly request: (url: string, options?: RequestOptions) => Promise<Response>;
  readonly setTimeout: (callback: () => void, ms: number) => unknown;
  readonly clearTimeout: (handle: unknown) => void;
}

/**
 * A request that is aborted once `limitMs` has passed without an answer; the abort then fails
 * with `timeoutError()` instead of the abort error. Other failures pass through unchanged.
 */
export async function requestWithin(deps: TimedRequestDeps, url: string, options: RequestOptions, limitMs: number, timeoutError: () => Error): Promise<Response> {
  const controller = new AbortController();
  let timedOut = false;
  const timer = deps.setTimeout(() => {
    timedOut = true;
    controller.abort();
  }, limitMs);
  try {
    return await deps.request(url, { ...options, signal: controller.signal });
  } catch (error) {
    throw timedOut ? timeoutError() : error;
  } finally {
    deps.clearTimeout(timer);
  }
}
