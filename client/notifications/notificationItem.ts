// One entry of the notification list, and how a server record becomes one. Server records are
// outside input: every field is checked, texts stay texts (never markup), and a record without
// an id is left out.

export interface NotificationItem {
  /** The server's id for server items, a local id otherwise. */
  readonly id: string;
  /** "personal" or "broadcast" for server items; application events and others for local ones. */
  readonly type: string;
  /** Personal items: the server's event kind ("missed_call", "application.accepted", …). */
  readonly kind?: string;
  readonly params?: Readonly<Record<string, unknown>>;
  readonly title?: string;
  readonly body?: string;
  /** Broadcasts: the language they are for ("", "all" or a code). */
  readonly lang?: string;
  readonly company?: string;
  readonly jobTitle?: string;
  readonly dedupeKey?: string;
  /** Where a click leads, as the server gave it (checked before it is followed). */
  readonly url?: string;
  /** Creation time in epoch milliseconds (0 when unknown). */
  readonly ts: number;
  readonly read: boolean;
  /** Employee requests: already accepted. */
  readonly accepted?: boolean;
}

export const SERVER_TYPES: ReadonlySet<string> = new Set(['personal', 'broadcast']);

const MAX_ID = 200;
const MAX_TITLE = 300;
const MAX_BODY = 4000;
const MAX_SHORT = 200;

const isRecord = (value: unknown): value is Record<string, unknown> => value !== null && typeof value === 'object' && !Array.isArray(value);

function textOf(value: unknown, limit: number): string | undefined {
  if (typeof value !== 'string') return undefined;
  const trimmed = value.trim();
  return trimmed ? trimmed.slice(0, limit) : undefined;
}

/** The id as text: a non-empty string or a finite number. */
export function idOf(value: unknown): string | null {
  if (typeof value === 'number' && Number.isFinite(value)) return String(value);
  const id = textOf(value, MAX_ID + 1);
  return id && id.length <= MAX_ID ? id : null;
}

/**
 * Epoch milliseconds of a server date: a date text or milliseconds; 0 when it is no date. A
 * date ahead of `now` is taken as now, so a wrong clock cannot pin an item above newer ones.
 */
export function timeOf(value: unknown, now: number): number {
  const parsed = typeof value === 'number' ? value : typeof value === 'string' && value.trim() ? Date.parse(value) : NaN;
  if (!Number.isFinite(parsed) || parsed <= 0) return 0;
  return Math.min(parsed, now);
}

/** A server record as it arrives, checked; null without a usable id or type. */
export interface ServerNotification {
  readonly id: string;
  readonly type: string;
  readonly kind?: string;
  readonly params: Readonly<Record<string, unknown>>;
  readonly title?: string;
  readonly body?: string;
  readonly lang: string;
  readonly dedupeKey?: string;
  readonly url?: string;
  readonly ts: number;
  readonly readOnServer: boolean;
}

export function readServerNotification(value: unknown, now: number): ServerNotification | null {
  if (!isRecord(value)) return null;
  const id = idOf(value.id);
  const type = textOf(value.type, MAX_SHORT);
  if (id === null || !type) return null;
  const params = isRecord(value.params) ? value.params : {};
  const kind = textOf(value.kind, MAX_SHORT);
  const title = textOf(value.title, MAX_TITLE);
  const body = textOf(value.body ?? value.message, MAX_BODY);
  const dedupeKey = textOf(value.dedupeKey, MAX_SHORT);
  const url = textOf(value.url, 2048) ?? textOf(params.url, 2048);
  return {
    id,
    type,
    params,
    lang: (textOf(value.lang, 16) ?? '').toLowerCase(),
    ts: timeOf(value.createdAt, now),
    readOnServer: value.read === true || (value.readAt !== undefined && value.readAt !== null && value.readAt !== ''),
    ...(kind ? { kind } : {}),
    ...(title ? { title } : {}),
    ...(body ? { body } : {}),
    ...(dedupeKey ? { dedupeKey } : {}),
    ...(url ? { url } : {}),
  };
}

/** The list's item made from a new server record. */
export function itemFromServer(record: ServerNotification, locallyRead: boolean): NotificationItem {
  const shared = {
    id: record.id,
    type: record.type,
    ts: record.ts,
    ...(record.title ? { title: record.title } : {}),
    ...(record.body ? { body: record.body } : {}),
    ...(record.dedupeKey ? { dedupeKey: record.dedupeKey } : {}),
    ...(record.url ? { url: record.url } : {}),
  };
  if (record.type === 'personal') {
    return { ...shared, params: record.params, read: record.readOnServer || locallyRead, ...(record.kind ? { kind: record.kind } : {}) };
  }
  return { ...shared, lang: record.lang, read: locallyRead };
}
