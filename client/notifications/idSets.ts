// The ids read and dismissed on this device. Only the platform's own ids are kept (local items
// never come back from the server), and only the most recent 300 of each.
import type { SafeStorage } from '../core/storage/safeStorage';

export const READ_IDS_KEY = 'tenvo_broadcast_read';
export const DISMISSED_IDS_KEY = 'tenvo_broadcast_dismissed';
export const ID_SET_LIMIT = 300;

const SERVER_ID = /^(ntf|unt|un_)/;
export const isServerId = (id: string): boolean => SERVER_ID.test(id);

export function readIdSet(storage: SafeStorage, key: string): ReadonlySet<string> {
  const raw = storage.read(key);
  if (!raw) return new Set();
  try {
    const parsed: unknown = JSON.parse(raw);
    return new Set(Array.isArray(parsed) ? parsed.filter((id): id is string => typeof id === 'string') : []);
  } catch {
    return new Set();
  }
}

/** Adds the server ids among `ids` (a repeated id moves to the end); keeps the last 300. */
export function recordIds(storage: SafeStorage, key: string, ids: readonly string[]): void {
  const fresh = ids.filter(isServerId);
  if (fresh.length === 0) return;
  const list = [...readIdSet(storage, key)].filter((id) => !fresh.includes(id));
  list.push(...new Set(fresh));
  storage.write(key, JSON.stringify(list.slice(-ID_SET_LIMIT)));
}
