// What the user wants to be told about, kept on this device.
import type { SafeStorage } from '../core/storage/safeStorage';

export const NOTIFICATION_PREFS_KEY = 'tenvo_notification_prefs_v1';
export const PREFS_CHANGED_EVENT = 'tenvo:notification-prefs-changed';

export interface NotificationPrefs {
  readonly calls: boolean;
  readonly applications: boolean;
  readonly messages: boolean;
  readonly news: boolean;
  readonly quietHoursEnabled: boolean;
  /** "HH:MM", local time. */
  readonly quietHoursStart: string;
  readonly quietHoursEnd: string;
}

export type NotificationCategory = 'calls' | 'applications' | 'messages' | 'news';

export const DEFAULT_PREFS: NotificationPrefs = {
  calls: true,
  applications: true,
  messages: true,
  news: true,
  quietHoursEnabled: false,
  quietHoursStart: '22:00',
  quietHoursEnd: '07:00',
};

const FLAGS = ['calls', 'applications', 'messages', 'news', 'quietHoursEnabled'] as const;
const CLOCK = /^\d{1,2}:\d{2}$/;

/** Preferences from any stored or given shape: fields of the wrong type take their defaults. */
export function readPrefs(value: unknown): NotificationPrefs {
  const source = value !== null && typeof value === 'object' && !Array.isArray(value) ? (value as Record<string, unknown>) : {};
  const prefs: Record<string, boolean | string> = { ...DEFAULT_PREFS };
  for (const flag of FLAGS) if (typeof source[flag] === 'boolean') prefs[flag] = source[flag];
  for (const clock of ['quietHoursStart', 'quietHoursEnd'] as const) {
    const given = source[clock];
    if (typeof given === 'string' && CLOCK.test(given.trim())) prefs[clock] = given.trim();
  }
  return prefs as unknown as NotificationPrefs;
}

export function loadNotificationPrefs(storage: SafeStorage): NotificationPrefs {
  const raw = storage.read(NOTIFICATION_PREFS_KEY);
  if (!raw) return DEFAULT_PREFS;
  try {
    return readPrefs(JSON.parse(raw));
  } catch {
    return DEFAULT_PREFS;
  }
}

/** The stored preferences with `patch` applied and stored; answers the merged record. */
export function storeNotificationPrefs(storage: SafeStorage, patch: Partial<NotificationPrefs>): NotificationPrefs {
  const next = readPrefs({ ...loadNotificationPrefs(storage), ...patch });
  storage.write(NOTIFICATION_PREFS_KEY, JSON.stringify(next));
  return next;
}
