// The notification list of the signed-in user: fetched every 60 s while the window is visible,
// merged, read and dismissed; new unread items are raised as local notifications.
import { createStore, type Readable } from '../core/store/createStore';
import type { Host } from '../core/store/host';
import type { SafeStorage } from '../core/storage/safeStorage';
import { DISMISSED_IDS_KEY, READ_IDS_KEY, readIdSet, recordIds } from './idSets';
import { clearAll, dismiss, markAllRead, markRead, type ListChange } from './listOps';
import { mergeNotifications, withoutPersonal } from './merge';
import type { NotificationItem } from './notificationItem';
import type { NotificationCategory } from './prefs';

export const NOTIFICATIONS_POLL_MS = 60_000;
export const NOTIFICATIONS_PATH = '/api/notifications';

export interface NotificationListState {
  readonly items: readonly NotificationItem[];
  /** Whose list it is. */
  readonly userId: string | null;
  /** The first answer for this user has arrived. */
  readonly loaded: boolean;
}

export interface NotificationServiceDeps extends Pick<Host, 'now' | 'setInterval' | 'clearInterval' | 'isVisible' | 'onVisibilityChange'> {
  readonly local: SafeStorage;
  readonly lang: () => string;
  readonly userId: () => string | null;
  /** An authorised request to an API path. */
  readonly request: (path: string, init?: { method?: string; body?: string }) => Promise<Response>;
  /** Raises a new item on the desktop. */
  readonly raise: (item: NotificationItem, category: NotificationCategory) => void;
}

export interface NotificationService extends Readable<NotificationListState> {
  start(): void;
  stop(): void;
  /** Fetches now; only the newest fetch's answer is applied. */
  refresh(): Promise<void>;
  markRead(id: string): void;
  markAllRead(): void;
  dismiss(id: string): void;
  clearAll(): void;
}

/** What a personal item's kind is about, for the user's preferences. */
export function categoryOf(item: NotificationItem): NotificationCategory {
  if (item.type === 'broadcast') return 'news';
  const kind = item.kind ?? item.type;
  if (/call/.test(kind)) return 'calls';
  if (/^(application|interview|accepted|hired|reviewed|reviewing|rejected)/.test(kind)) return 'applications';
  return 'messages';
}

export function createNotificationService(deps: NotificationServiceDeps): NotificationService {
  const state = createStore<NotificationListState>({ items: [], userId: null, loaded: false }, { name: 'notifications' });
  let latest = 0;
  let interval: unknown = null;
  let stopVisibility: (() => void) | null = null;

  // At a change of user the previous user's personal items go before anything is fetched.
  function followUser(): string | null {
    const userId = deps.userId();
    const current = state.get();
    if (current.userId !== userId) state.set({ items: withoutPersonal(current.items), userId, loaded: false });
    return userId;
  }

  async function refresh(): Promise<void> {
    const userId = followUser();
    if (userId === null) return;
    const ticket = ++latest;
    let answer: unknown;
    try {
      const response = await deps.request(NOTIFICATIONS_PATH);
      if (!response.ok) {
        void response.body?.cancel().catch(() => undefined);
        return;
      }
      answer = await response.json();
    } catch {
      return;
    }
    if (ticket !== latest || deps.userId() !== userId) return;
    const items = answer !== null && typeof answer === 'object' ? (answer as { items?: unknown }).items : undefined;
    const before = state.get();
    const merged = mergeNotifications(before.items, items, {
      lang: deps.lang(),
      dismissed: readIdSet(deps.local, DISMISSED_IDS_KEY),
      readIds: readIdSet(deps.local, READ_IDS_KEY),
      now: deps.now(),
    });
    if (merged !== before.items || !before.loaded) state.set({ items: merged, userId, loaded: true });
    // Items already there when the list first arrived are not news; later ones are.
    if (!before.loaded || merged === before.items) return;
    const known = new Set(before.items.map((item) => item.id));
    for (const item of merged) if (!item.read && !known.has(item.id)) deps.raise(item, categoryOf(item));
  }

  function apply(change: ListChange): void {
    const current = state.get();
    if (change.list !== current.items) state.set({ ...current, items: change.list });
    recordIds(deps.local, READ_IDS_KEY, change.recordRead);
    recordIds(deps.local, DISMISSED_IDS_KEY, change.recordDismissed);
    // Failed read calls leave the local state as it is; the next merge agrees with it.
    const post = (path: string) => void deps.request(path, { method: 'POST', body: '' }).then((r) => void r.body?.cancel().catch(() => undefined), () => undefined);
    for (const id of change.readOnServer) post(`${NOTIFICATIONS_PATH}/${encodeURIComponent(id)}/read`);
    if (change.readAllOnServer) post(`${NOTIFICATIONS_PATH}/read-all`);
  }

  return {
    get: state.get,
    subscribe: state.subscribe,
    refresh,
    start() {
      if (interval !== null) return;
      void refresh();
      interval = deps.setInterval(() => {
        if (deps.isVisible()) void refresh();
      }, NOTIFICATIONS_POLL_MS);
      stopVisibility = deps.onVisibilityChange(() => {
        if (deps.isVisible()) void refresh();
      });
    },
    stop() {
      if (interval !== null) deps.clearInterval(interval);
      interval = null;
      stopVisibility?.();
      stopVisibility = null;
    },
    markRead: (id) => apply(markRead(state.get().items, id)),
    markAllRead: () => apply(markAllRead(state.get().items)),
    dismiss: (id) => apply(dismiss(state.get().items, id)),
    clearAll: () => apply(clearAll(state.get().items)),
  };
}
