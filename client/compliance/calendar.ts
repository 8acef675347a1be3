// Calendar days without time, as the hiring-compliance benchmarks count them. A day is held as its
// number of days since 1970-01-01 (UTC), so whole-day differences are plain subtraction.

const DAY_MS = 86_400_000;
const TOKYO_OFFSET_MS = 9 * 3_600_000;
const ISO_DAY = /^(\d{4})-(\d{2})-(\d{2})/;

/** A calendar day: days since 1970-01-01. */
export type CalendarDay = number;

function fromParts(year: number, month: number, day: number): CalendarDay | null {
  const ms = Date.UTC(year, month - 1, day);
  const check = new Date(ms);
  if (check.getUTCFullYear() !== year || check.getUTCMonth() !== month - 1 || check.getUTCDate() !== day) return null;
  return Math.floor(ms / DAY_MS);
}

/**
 * A day read from a text beginning with "YYYY-MM-DD" that names a real day (February 30 is no
 * day) or from a date value (its UTC day); anything else is no day.
 */
export function readDay(value: unknown): CalendarDay | null {
  if (value instanceof Date) {
    const ms = value.getTime();
    return Number.isFinite(ms) ? Math.floor(ms / DAY_MS) : null;
  }
  if (typeof value !== 'string') return null;
  const match = ISO_DAY.exec(value.trim());
  if (!match) return null;
  return fromParts(Number(match[1]), Number(match[2]), Number(match[3]));
}

export function formatDay(day: CalendarDay): string {
  return new Date(day * DAY_MS).toISOString().slice(0, 10);
}

/** Today in the Asia/Tokyo time zone (no daylight saving there, so a fixed offset). */
export function tokyoToday(nowMs: number = Date.now()): CalendarDay {
  return Math.floor((nowMs + TOKYO_OFFSET_MS) / DAY_MS);
}

/**
 * The reference day of a calculation: a real "YYYY-MM-DD" text as it stands; a date value or a
 * date-time text as its day in Tokyo; anything invalid is today.
 */
export function referenceDay(value: unknown, nowMs: number = Date.now()): CalendarDay {
  if (typeof value === 'string' && /^\d{4}-\d{2}-\d{2}$/.test(value.trim())) {
    return readDay(value) ?? tokyoToday(nowMs);
  }
  if (value instanceof Date || (typeof value === 'string' && value.trim() !== '') || typeof value === 'number') {
    const ms = new Date(value).getTime();
    if (Number.isFinite(ms)) return tokyoToday(ms);
  }
  return tokyoToday(nowMs);
}

/** Adds months keeping the day of the month, clamped to the last day of the target month. */
export function addMonths(day: CalendarDay, months: number): CalendarDay {
  const date = new Date(day * DAY_MS);
  const monthIndex = date.getUTCFullYear() * 12 + date.getUTCMonth() + months;
  const year = Math.floor(monthIndex / 12);
  const month = monthIndex - year * 12;
  const lastDay = new Date(Date.UTC(year, month + 1, 0)).getUTCDate();
  return Math.floor(Date.UTC(year, month, Math.min(date.getUTCDate(), lastDay)) / DAY_MS);
}

/** The day of the month of a calendar day. */
export function dayOfMonth(day: CalendarDay): number {
  return new Date(day * DAY_MS).getUTCDate();
}
