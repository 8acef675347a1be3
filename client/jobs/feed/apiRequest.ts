// The listing services' access to the platform: the authenticated request of the pipeline, a
// time limit that names the call, and JSON bodies read without trusting them.
import type { RequestOptions } from '../../core/api/pipeline';
import { requestWithin } from '../../core/api/requestWithin';

export interface ListingApiDeps {
  /** The pipeline's authenticated request (base address, bearer token, refresh). */
  readonly request: (url: string, options?: RequestOptions) => Promise<Response>;
  readonly apiBase: string;
  readonly setTimeout: (callback: () => void, ms: number) => unknown;
  readonly clearTimeout: (handle: unknown) => void;
  /** Where the plain school fetch reports its failures (console.error by default). */
  readonly logError?: (message: string, detail: unknown) => void;
}

export const DETAIL_TIMEOUT_MS = 15_000;

export const JSON_HEADERS = Object.freeze({ 'Content-Type': 'application/json', Accept: 'application/json' });

export class RequestTimedOut extends Error {
  override readonly name = 'RequestTimedOut';
  readonly code = 'REQUEST_TIMEOUT';
}

/** A GET that gives up after the limit with the given message. */
export async function getWithin(deps: ListingApiDeps, url: string, limitMs: number, timeoutMessage: string): Promise<Response> {
  try {
    return await requestWithin(deps, url, { method: 'GET', headers: JSON_HEADERS }, limitMs, () => new RequestTimedOut(timeoutMessage));
  } catch (error) {
    // A time-out from further down (the pipeline's own) reads the same to the caller.
    if (error instanceof Error && error.name === 'TimeoutError') throw new RequestTimedOut(timeoutMessage);
    throw error;
  }
}

/** The body as JSON, or undefined when it is empty or not JSON. */
export async function jsonBody(response: Response): Promise<unknown> {
  try {
    const text = await response.text();
    return text ? (JSON.parse(text) as unknown) : undefined;
  } catch {
    return undefined;
  }
}

/** The body as text for an error message, never throwing. */
export async function bodyText(response: Response): Promise<string> {
  try {
    return (await response.text()) || response.statusText;
  } catch {
    return response.statusText;
  }
}

/** Query text with trimmed values; empty values and "all" place values left out. */
export function queryString(entries: ReadonlyArray<readonly [string, unknown]>): string {
  const params = new URLSearchParams();
  for (const [key, value] of entries) {
    if (value === undefined || value === null) continue;
    const text = typeof value === 'number' ? (Number.isFinite(value) ? String(value) : '') : typeof value === 'string' ? value.trim() : '';
    if (text) params.set(key, text);
  }
  const text = params.toString();
  return text ? `?${text}` : '';
}
