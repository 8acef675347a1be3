// How long a refused code request must wait, from the answer's body and headers.

/** When a rate-limited answer names no wait. */
export const RATE_LIMIT_DEFAULT_SECONDS = 60;
/**
 * The longest wait shown. Servers and proxies send odd values (a reset time in milliseconds, a
 * year-long window); a countdown of days helps nobody, and the server refuses early tries anyway.
 */
export const MAX_COOLDOWN_SECONDS = 24 * 60 * 60;
/** `RateLimit-Reset` values up to this are seconds from now, larger ones an absolute time in seconds. */
const RESET_DELTA_LIMIT = 1_000_000_000;

export interface HeaderReader {
  get(name: string): string | null;
}

/** Whole seconds, rounded up and bounded; null for anything that is not a positive finite number. */
export function positiveSeconds(value: unknown): number | null {
  const digits = typeof value === 'string' && /^\s*\d+(\.\d+)?\s*$/.test(value);
  const number = typeof value === 'number' ? value : digits ? Number(value) : NaN;
  // A run of digits too long for a double is still a (very long) wait.
  if (digits && number === Infinity) return MAX_COOLDOWN_SECONDS;
  if (!Number.isFinite(number) || number <= 0) return null;
  return Math.min(Math.ceil(number), MAX_COOLDOWN_SECONDS);
}

function header(headers: HeaderReader | null | undefined, name: string): string | null {
  try {
    const value = headers?.get(name);
    return typeof value === 'string' && value.trim() ? value.trim() : null;
  } catch {
    return null;
  }
}

/** `Retry-After`: seconds, or an HTTP date (only a text with letters is read as one). */
function retryAfter(value: string | null, nowMs: number): number | null {
  if (value === null) return null;
  if (/^\d+(\.\d+)?$/.test(value)) return positiveSeconds(value);
  if (!/[A-Za-z]/.test(value)) return null;
  const at = Date.parse(value);
  return Number.isFinite(at) ? positiveSeconds((at - nowMs) / 1000) : null;
}

function rateLimitReset(value: string | null, nowMs: number): number | null {
  if (value === null || !/^\d+(\.\d+)?$/.test(value)) return null;
  const number = Number(value);
  if (!Number.isFinite(number)) return MAX_COOLDOWN_SECONDS;
  return number <= RESET_DELTA_LIMIT ? positiveSeconds(number) : positiveSeconds(number - nowMs / 1000);
}

export interface CooldownInput {
  readonly body: Readonly<Record<string, unknown>>;
  readonly headers: HeaderReader | null | undefined;
  readonly rateLimited: boolean;
  readonly nowMs: number;
}

/**
 * The wait in whole seconds, first found: the body's `retryAfterSec` or `resendAfterSec`, the
 * `Retry-After` header, the `RateLimit-Reset` or `X-RateLimit-Reset` header; else 60 when
 * rate-limited and 0 otherwise. Values that are negative, malformed or already past count as
 * absent; never negative, never more than a day.
 */
export function resolveCooldownSeconds({ body, headers, rateLimited, nowMs }: CooldownInput): number {
  return (
    positiveSeconds(body.retryAfterSec) ??
    positiveSeconds(body.resendAfterSec) ??
    retryAfter(header(headers, 'Retry-After'), nowMs) ??
    rateLimitReset(header(headers, 'RateLimit-Reset'), nowMs) ??
    rateLimitReset(header(headers, 'X-RateLimit-Reset'), nowMs) ??
    (rateLimited ? RATE_LIMIT_DEFAULT_SECONDS : 0)
  );
}

/** Whole seconds from now until `endsAt` (both in milliseconds), rounded up; never negative. */
export function secondsUntil(endsAt: number, nowMs: number): number {
  const seconds = Math.ceil((endsAt - nowMs) / 1000);
  return Number.isFinite(seconds) && seconds > 0 ? seconds : 0;
}
