// Whether a local notification may be raised now: its category switched on and, for anything
// that is not urgent or a call, outside the quiet hours.
import type { NotificationCategory, NotificationPrefs } from './prefs';

/** Minutes after midnight of "HH:MM"; an unreadable hour gives `fallbackHour`, unreadable minutes 0. */
export function clockMinutes(text: string, fallbackHour: number): number {
  const [hourText = '', minuteText = ''] = String(text).split(':');
  const hour = /^\d{1,2}$/.test(hourText.trim()) ? Number(hourText) : NaN;
  const minute = /^\d{1,2}$/.test(minuteText.trim()) ? Number(minuteText) : NaN;
  const h = Number.isInteger(hour) && hour >= 0 && hour <= 23 ? hour : fallbackHour;
  const m = Number.isInteger(minute) && minute >= 0 && minute <= 59 ? minute : 0;
  return h * 60 + m;
}

/**
 * Whether `minute` (after local midnight) lies in the quiet window [start, end). A window whose
 * start is after its end runs across midnight; equal start and end make an empty window.
 */
export function isQuietMinute(prefs: Pick<NotificationPrefs, 'quietHoursEnabled' | 'quietHoursStart' | 'quietHoursEnd'>, minute: number): boolean {
  if (!prefs.quietHoursEnabled) return false;
  const start = clockMinutes(prefs.quietHoursStart, 22);
  const end = clockMinutes(prefs.quietHoursEnd, 7);
  return start <= end ? start <= minute && minute < end : minute >= start || minute < end;
}

export interface RaiseRequest {
  readonly category?: NotificationCategory;
  readonly title?: string;
  readonly urgent?: boolean;
}

/** Whether a local notification passes the user's preferences at `minute` after local midnight. */
export function mayRaise(prefs: NotificationPrefs, request: RaiseRequest, minute: number): boolean {
  const category = request.category ?? 'news';
  if (!request.title) return false;
  if (!prefs[category]) return false;
  if (request.urgent || category === 'calls') return true;
  return !isQuietMinute(prefs, minute);
}

export const minuteOfDay = (date: Date): number => date.getHours() * 60 + date.getMinutes();
