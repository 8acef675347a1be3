// The moment a client last caught up with the server. Times are compared as instants, never as
// text: "2026-12-01T09:00:00+09:00" is earlier than "2026-12-01T01:00:00.001Z".
import { isRecord, timestampText } from '../listings/fieldText';

/** Epoch milliseconds of a timestamp (text or number), or null. */
export function instantOf(value: unknown): number | null {
  const text = timestampText(value);
  if (text === null) return null;
  const ms = Date.parse(text);
  return Number.isFinite(ms) ? ms : null;
}

/** The latest of the records' first readable time field, as given, or null. */
export function latestStamp(records: Iterable<unknown>, fields: readonly string[]): string | null {
  let best: string | null = null;
  let bestMs = -Infinity;
  for (const record of records) {
    if (!isRecord(record)) continue;
    for (const field of fields) {
      const ms = instantOf(record[field]);
      if (ms === null) continue;
      if (ms > bestMs) {
        bestMs = ms;
        best = timestampText(record[field]);
      }
      break;
    }
  }
  return best;
}

/**
 * The mark after a fetch: the server's clock when it sent one; else the latest change among the
 * listings (`updatedAt`, else `publishedAt`); else the mark as it was.
 */
export function nextSinceMark(current: string | null, serverTime: string | null, listings: Iterable<unknown>, fields: readonly string[] = ['updatedAt', 'publishedAt']): string | null {
  if (serverTime !== null && instantOf(serverTime) !== null) return serverTime;
  return latestStamp(listings, fields) ?? current;
}
