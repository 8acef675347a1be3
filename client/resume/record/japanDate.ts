// Calendar dates as they are in Japan. Japan keeps no daylight saving time, so its date is the
// UTC date nine hours on, whatever time zone the machine is set to.
const JAPAN_OFFSET_MS = 9 * 60 * 60 * 1000;

export interface CalendarDate {
  readonly year: number;
  readonly month: number;
  readonly day: number;
}

export function japanDateOf(epochMs: number): CalendarDate {
  const shifted = new Date(epochMs + JAPAN_OFFSET_MS);
  return { year: shifted.getUTCFullYear(), month: shifted.getUTCMonth() + 1, day: shifted.getUTCDate() };
}

const pad = (value: number, width = 2): string => String(value).padStart(width, '0');

export const formatCalendarDate = (date: CalendarDate): string => `${pad(date.year, 4)}-${pad(date.month)}-${pad(date.day)}`;

/** Today's date in Japan as "YYYY-MM-DD". */
export const japanToday = (epochMs: number): string => formatCalendarDate(japanDateOf(epochMs));

/** Whether year, month and day name a day of the calendar (29 February only in leap years). */
export function isCalendarDay(year: number, month: number, day: number): boolean {
  if (!Number.isInteger(year) || !Number.isInteger(month) || !Number.isInteger(day)) return false;
  if (month < 1 || month > 12 || day < 1) return false;
  const last = new Date(Date.UTC(year, month, 0)).getUTCDate();
  return day <= last;
}

export const compareDates = (a: CalendarDate, b: CalendarDate): number => a.year - b.year || a.month - b.month || a.day - b.day;
