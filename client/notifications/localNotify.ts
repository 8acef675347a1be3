// Raising a notification on the desktop through the web view's notification facility (the
// desktop shell shows it as a desktop notification). Preferences and quiet hours decide first.
import { mayRaise, minuteOfDay } from './quietHours';
import type { NotificationCategory, NotificationPrefs } from './prefs';

export type PermissionState = 'granted' | 'denied' | 'default' | 'unsupported';

export interface ShownNotification {
  onclick: ((event: Event) => void) | null;
  close(): void;
}

export interface LocalNotifyDeps {
  readonly prefs: () => NotificationPrefs;
  readonly now: () => number;
  readonly permission: () => PermissionState;
  readonly create: (title: string, options: { body: string; tag: string; renotify: boolean }) => ShownNotification;
  /** Brings the window forward and follows the notification (its tag given). */
  readonly onClick: (tag: string) => void;
}

export interface LocalNotification {
  readonly category?: NotificationCategory;
  readonly title?: string;
  readonly body?: string;
  readonly tag?: string;
  readonly urgent?: boolean;
}

/** The permission of the page's notification facility. */
export function notificationPermission(facility: { permission?: string } | undefined = globalThis.Notification): PermissionState {
  const value = facility?.permission;
  return value === 'granted' || value === 'denied' || value === 'default' ? value : 'unsupported';
}

/** Shows the notification when the preferences, the quiet hours and the permission allow; answers whether it did. */
export function showLocalNotification(deps: LocalNotifyDeps, request: LocalNotification): boolean {
  const category = request.category ?? 'news';
  const at = deps.now();
  if (!mayRaise(deps.prefs(), { ...request, category }, minuteOfDay(new Date(at)))) return false;
  if (deps.permission() !== 'granted') return false;
  const tag = request.tag || `tenvo-${category}-${at}`;
  try {
    const shown = deps.create(request.title ?? '', { body: request.body ?? '', tag, renotify: request.urgent === true });
    shown.onclick = () => {
      shown.close();
      deps.onClick(tag);
    };
    return true;
  } catch {
    return false;
  }
}
