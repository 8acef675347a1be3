// What a visitor tried to do before signing in, kept so it can run once they have: in session
// storage for this window (2 hours) with a local backup (30 minutes) for a sign-in that reloads
// the page. A record of the wrong shape, too old, or dated in the future is deleted when read.
import { PENDING_TYPES, type PendingType } from '../core/navigation/navigation';
import type { SafeStorage } from '../core/storage/safeStorage';

export { PENDING_TYPES, type PendingType };

export const PENDING_ACTION_KEY = 'tenvo_pending_apply_v1';
export const PENDING_ACTION_BACKUP_KEY = 'tenvo_pending_apply_backup_v1';
export const SESSION_VALID_MS = 2 * 60 * 60 * 1000;
export const BACKUP_VALID_MS = 30 * 60 * 1000;
export const FUTURE_TOLERANCE_MS = 60 * 1000;
export const MAX_IMAGE_DATA_URL = 8192;

export interface PendingAction {
  readonly type: PendingType;
  readonly id: string;
  readonly branchId?: string;
  readonly branchName?: string;
  /** Epoch ms. */
  readonly savedAt: number;
  readonly opts?: Readonly<Record<string, unknown>>;
  readonly itemSnapshot?: Readonly<Record<string, unknown>>;
}

export interface PendingStores {
  readonly session: SafeStorage;
  readonly local: SafeStorage;
}

// What of a listing the snapshot keeps: enough to show it and act on it after sign-in.
const SNAPSHOT_ID_FIELDS = ['id', '_id', 'jobId', 'schoolId', 'adId', 'branchId', 'ownerId', 'userId', 'companyId', 'schoolOwnerId', 'type', 'adType'];
const SNAPSHOT_TEXT_FIELD = /^(title|name|companyName|schoolName|ownerName|branchName)(Ja|Uz|En|Ru|Zh|Vi|Ne)?$/;
const SNAPSHOT_IMAGE_FIELDS = ['image', 'imageUrl', 'photo', 'logo', 'avatar', 'thumbnail', 'cover', 'images', 'photos'];

const keepImage = (value: unknown): value is string =>
  typeof value === 'string' && !(value.startsWith('data:') && value.length > MAX_IMAGE_DATA_URL);

/** A reduced copy of a listing: identifiers, titles, names, owner and images (large inline images left out). */
export function reduceSnapshot(listing: unknown): Record<string, unknown> | undefined {
  if (!listing || typeof listing !== 'object' || Array.isArray(listing)) return undefined;
  const source = listing as Record<string, unknown>;
  const snapshot: Record<string, unknown> = {};
  for (const [field, value] of Object.entries(source)) {
    if (SNAPSHOT_ID_FIELDS.includes(field) || SNAPSHOT_TEXT_FIELD.test(field)) {
      if (typeof value === 'string' || typeof value === 'number') snapshot[field] = value;
    } else if (SNAPSHOT_IMAGE_FIELDS.includes(field)) {
      if (Array.isArray(value)) {
        const images = value.filter(keepImage);
        if (images.length) snapshot[field] = images;
      } else if (keepImage(value)) snapshot[field] = value;
    }
  }
  return snapshot;
}

const isPendingType = (value: unknown): value is PendingType => typeof value === 'string' && (PENDING_TYPES as readonly string[]).includes(value);
const optionalText = (value: unknown) => value === undefined || typeof value === 'string';
const isPlainRecord = (value: unknown) => value !== null && typeof value === 'object' && !Array.isArray(value);

/** The record as stored, or null when its shape is wrong. */
export function parsePendingAction(raw: string | null): PendingAction | null {
  if (raw === null) return null;
  let value: unknown;
  try {
    value = JSON.parse(raw);
  } catch {
    return null;
  }
  if (!isPlainRecord(value)) return null;
  const record = value as Record<string, unknown>;
  if (!isPendingType(record.type) || record.type === 'service') return null;
  if (typeof record.id !== 'string' || record.id === '' || record.id.length > 256) return null;
  if (typeof record.savedAt !== 'number' || !Number.isFinite(record.savedAt)) return null;
  if (!optionalText(record.branchId) || !optionalText(record.branchName)) return null;
  if (record.opts !== undefined && !isPlainRecord(record.opts)) return null;
  if (record.itemSnapshot !== undefined && !isPlainRecord(record.itemSnapshot)) return null;
  return record as unknown as PendingAction;
}

/** Whether a record saved at `savedAt` is still good for a store that keeps it `validMs`. */
export function isFresh(savedAt: number, validMs: number, now: number): boolean {
  return savedAt - now <= FUTURE_TOLERANCE_MS && now - savedAt <= validMs;
}

export interface PendingActionStore {
  save(action: Omit<PendingAction, 'savedAt' | 'itemSnapshot'> & { readonly item?: unknown }): PendingAction;
  /** The pending action still in force, or null; stale or damaged records are deleted. */
  read(): PendingAction | null;
  clear(): void;
}

export function createPendingActionStore(stores: PendingStores, now: () => number): PendingActionStore {
  // A service request is kept in memory only: it means nothing after a reload.
  let inMemory: PendingAction | null = null;

  const readFrom = (store: SafeStorage, key: string, validMs: number): PendingAction | null => {
    const raw = store.read(key);
    if (raw === null) return null;
    const action = parsePendingAction(raw);
    if (action && isFresh(action.savedAt, validMs, now())) return action;
    store.remove(key);
    return null;
  };

  return {
    save({ item, ...action }) {
      const { promptedCompleteProfile: _internal, ...opts } = (action.opts ?? {}) as Record<string, unknown>;
      const snapshot = reduceSnapshot(item);
      const record: PendingAction = {
        ...action,
        ...(action.opts ? { opts } : {}),
        savedAt: now(),
        ...(snapshot ? { itemSnapshot: snapshot } : {}),
      };
      inMemory = record;
      if (record.type !== 'service') {
        const raw = JSON.stringify(record);
        stores.session.write(PENDING_ACTION_KEY, raw);
        stores.local.write(PENDING_ACTION_BACKUP_KEY, raw);
      }
      return record;
    },
    read() {
      if (inMemory?.type === 'service' && isFresh(inMemory.savedAt, SESSION_VALID_MS, now())) return inMemory;
      const kept = readFrom(stores.session, PENDING_ACTION_KEY, SESSION_VALID_MS);
      const backup = readFrom(stores.local, PENDING_ACTION_BACKUP_KEY, BACKUP_VALID_MS);
      return kept ?? backup;
    },
    clear() {
      inMemory = null;
      stores.session.remove(PENDING_ACTION_KEY);
      stores.local.remove(PENDING_ACTION_BACKUP_KEY);
    },
  };
}
