// Reading and dismissing as transitions of the list, each with what must follow it: the ids to
// record on this device and the server calls to make.
import type { NotificationItem } from './notificationItem';

export interface ListChange {
  readonly list: readonly NotificationItem[];
  readonly recordRead: readonly string[];
  readonly recordDismissed: readonly string[];
  /** POST /api/notifications/<id>/read for each. */
  readonly readOnServer: readonly string[];
  /** POST /api/notifications/read-all. */
  readonly readAllOnServer: boolean;
}

const none = (list: readonly NotificationItem[]): ListChange => ({ list, recordRead: [], recordDismissed: [], readOnServer: [], readAllOnServer: false });

export function markRead(list: readonly NotificationItem[], id: string): ListChange {
  const item = list.find((entry) => entry.id === id);
  if (!item) return none(list);
  const next = item.read ? list : list.map((entry) => (entry.id === id ? { ...entry, read: true } : entry));
  return { ...none(next), recordRead: [id], readOnServer: item.type === 'personal' && !item.read ? [id] : [] };
}

export function markAllRead(list: readonly NotificationItem[]): ListChange {
  const anyUnread = list.some((item) => !item.read);
  const next = anyUnread ? list.map((item) => (item.read ? item : { ...item, read: true })) : list;
  return {
    ...none(next),
    recordRead: list.map((item) => item.id),
    readAllOnServer: list.some((item) => item.type === 'personal' && !item.read),
  };
}

export function dismiss(list: readonly NotificationItem[], id: string): ListChange {
  if (!list.some((item) => item.id === id)) return none(list);
  return { ...none(list.filter((item) => item.id !== id)), recordDismissed: [id] };
}

export function clearAll(list: readonly NotificationItem[]): ListChange {
  return { ...none(list.length ? [] : list), recordDismissed: list.map((item) => item.id) };
}

export const unreadCount = (list: readonly NotificationItem[]): number => list.reduce((n, item) => n + (item.read ? 0 : 1), 0);
