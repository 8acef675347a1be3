// One page of a listing list as the stores see it, read from any answer shape the platform has
// used: a bare array (the old servers), or an object with the records under `items` (or the
// kind's own name, or `data`), a cursor and the server's clock.
import { isRecord, timestampText } from '../listings/fieldText';
import { withoutSeeds } from '../listings/seedListing';

export type RawRecord = Readonly<Record<string, unknown>>;

export interface ListResult {
  /** Server records with demonstration records removed. */
  readonly items: readonly RawRecord[];
  readonly nextCursor: string | null;
  readonly serverTime: string | null;
  /** A bare array, a 404, or an object without cursor and server time: no incremental polls. */
  readonly legacy: boolean;
  /** How many records the whole list holds, when the server says (never for a `since` read). */
  readonly total?: number;
}

export const EMPTY_LEGACY_RESULT: ListResult = Object.freeze({ items: [], nextCursor: null, serverTime: null, legacy: true });

const recordsOf = (value: unknown): RawRecord[] => (Array.isArray(value) ? value.filter(isRecord) : []);

function cursorText(value: unknown): string | null {
  if (typeof value === 'number' && Number.isFinite(value)) return String(value);
  return typeof value === 'string' && value.trim() ? value.trim() : null;
}

/** The page in the answer, or null when the answer is not a list at all. */
export function readListResult(body: unknown, kindField: 'jobs' | 'schools'): ListResult | null {
  if (Array.isArray(body)) return { items: withoutSeeds(recordsOf(body)), nextCursor: null, serverTime: null, legacy: true };
  if (!isRecord(body)) return null;
  const list = [body.items, body[kindField], body.data].find(Array.isArray);
  if (list === undefined) return null;
  const serverTime = timestampText(body.serverTime);
  const total = typeof body.total === 'number' && Number.isSafeInteger(body.total) && body.total >= 0 ? body.total : null;
  return {
    items: withoutSeeds(recordsOf(list)),
    nextCursor: cursorText(body.nextCursor),
    // A server clock that does not read as a time cannot serve as a since-mark.
    serverTime: serverTime !== null && Number.isFinite(Date.parse(serverTime)) ? serverTime : null,
    legacy: !('nextCursor' in body) && !('serverTime' in body),
    ...(total === null ? {} : { total }),
  };
}
