import { localeTag, type InterfaceLanguage } from '../i18n/languages';

// The grace period of a requested account deletion, as the profile shows it.

const DAY_MS = 24 * 60 * 60 * 1000;
export const GRACE_DAYS_MIN = 1;
export const GRACE_DAYS_MAX = 30;

/** The scheduled deletion time in milliseconds, or null when the record names none that parses. */
export function deletionTime(deletion: unknown): number | null {
  if (deletion === null || typeof deletion !== 'object' || Array.isArray(deletion)) return null;
  const value = (deletion as Record<string, unknown>).deleteAt;
  const ms = typeof value === 'string' && value.trim() ? Date.parse(value) : typeof value === 'number' ? value : NaN;
  return Number.isFinite(ms) ? ms : null;
}

/** Whole days from now to the deletion, rounded up and kept within 1 to 30. */
export function deletionDaysLeft(deleteAtMs: number, nowMs: number): number {
  const days = Math.ceil((deleteAtMs - nowMs) / DAY_MS);
  if (!Number.isFinite(days)) return GRACE_DAYS_MIN;
  return Math.min(GRACE_DAYS_MAX, Math.max(GRACE_DAYS_MIN, days));
}

/** The deletion date in the language's calendar style (Tokyo time: the platform's day). */
export function deletionDateText(deleteAtMs: number, lang: InterfaceLanguage): string {
  try {
    return new Intl.DateTimeFormat(localeTag(lang), { year: 'numeric', month: 'long', day: 'numeric', timeZone: 'Asia/Tokyo' }).format(new Date(deleteAtMs));
  } catch {
    return new Date(deleteAtMs).toISOString().slice(0, 10);
  }
}
