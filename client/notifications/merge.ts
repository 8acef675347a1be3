// The notification list merged with the server's answer: what the server no longer lists goes,
// changed texts and server-side reads are taken over, new items go in front, and local items
// (application events and the like) stay as they are. Nothing changed: the same list object.
import { itemFromServer, readServerNotification, SERVER_TYPES, type NotificationItem, type ServerNotification } from './notificationItem';

export interface MergeContext {
  /** The interface language; broadcasts for another language are left out. */
  readonly lang: string;
  readonly dismissed: ReadonlySet<string>;
  readonly readIds: ReadonlySet<string>;
  readonly now: number;
}

/** The server records this user should see, checked, first of each id only. */
export function consideredServerItems(answer: unknown, context: MergeContext): Map<string, ServerNotification> {
  const code = context.lang.slice(0, 2).toLowerCase();
  const considered = new Map<string, ServerNotification>();
  if (!Array.isArray(answer)) return considered;
  for (const raw of answer) {
    const record = readServerNotification(raw, context.now);
    if (!record || considered.has(record.id) || context.dismissed.has(record.id)) continue;
    const wanted = record.type === 'personal' || (record.type === 'broadcast' && (record.lang === '' || record.lang === 'all' || record.lang === code));
    if (wanted) considered.set(record.id, record);
  }
  return considered;
}

function updated(item: NotificationItem, record: ServerNotification): NotificationItem {
  const titleChanged = record.title !== undefined && record.title !== item.title;
  const bodyChanged = record.body !== undefined && record.body !== item.body;
  const readNow = item.type === 'personal' && !item.read && record.readOnServer;
  if (!titleChanged && !bodyChanged && !readNow) return item;
  return {
    ...item,
    ...(titleChanged ? { title: record.title } : {}),
    ...(bodyChanged ? { body: record.body } : {}),
    ...(readNow ? { read: true } : {}),
  };
}

export function mergeNotifications(existing: readonly NotificationItem[], answer: unknown, context: MergeContext): readonly NotificationItem[] {
  const considered = consideredServerItems(answer, context);
  let changed = false;
  const seen = new Set<string>();
  const kept: NotificationItem[] = [];
  for (const item of existing) {
    if (seen.has(item.id)) {
      changed = true;
      continue;
    }
    seen.add(item.id);
    if (!SERVER_TYPES.has(item.type)) {
      kept.push(item);
      continue;
    }
    const record = considered.get(item.id);
    if (!record) {
      changed = true;
      continue;
    }
    const next = updated(item, record);
    if (next !== item) changed = true;
    kept.push(next);
  }
  const added: NotificationItem[] = [];
  for (const record of considered.values()) {
    if (seen.has(record.id)) continue;
    added.push(itemFromServer(record, context.readIds.has(record.id)));
  }
  if (!changed && added.length === 0) return existing;
  return [...added, ...kept];
}

/** The list without the server's personal items (at a change of signed-in user). */
export function withoutPersonal(list: readonly NotificationItem[]): readonly NotificationItem[] {
  const next = list.filter((item) => item.type !== 'personal');
  return next.length === list.length ? list : next;
}
