// Dates on the Japanese resume: era dates (令和, 平成, 昭和) for full dates and for the year
// column of the tables. Every date is read by an explicit parser; what it cannot read prints
// nothing rather than a wrong year.
import { parseWrittenDate } from '../record/birthDate';
import { compareDates, isCalendarDay, type CalendarDate } from '../record/japanDate';

interface Era {
  readonly name: string;
  /** The era's first day. */
  readonly start: CalendarDate;
}

// Newest first.
const ERAS: readonly Era[] = [
  { name: '令和', start: { year: 2019, month: 5, day: 1 } },
  { name: '平成', start: { year: 1989, month: 1, day: 8 } },
  { name: '昭和', start: { year: 1926, month: 12, day: 25 } },
];


const ISO_STAMP = /^(\d{4})-(\d{2})-(\d{2})T\d{2}:\d{2}(?::\d{2}(?:\.\d+)?)?(?:Z|[+-]\d{2}:?\d{2})?$/;

/** A full date written as 1995-04-15, 1995/4/15, 1995.4.15, 1995年4月15日 or an ISO time stamp (its own calendar day), else null. */
export function parseFullDate(value: unknown): CalendarDate | null {
  if (typeof value !== 'string') return null;
  const written = parseWrittenDate(value);
  if (written) return written;
  const stamp = ISO_STAMP.exec(value.trim());
  if (!stamp) return null;
  const date = { year: Number(stamp[1]), month: Number(stamp[2]), day: Number(stamp[3]) };
  return date.year >= 1868 && date.year <= 2100 && isCalendarDay(date.year, date.month, date.day) ? date : null;
}

function eraOf(date: CalendarDate): { era: string; year: string } | null {
  const era = ERAS.find((entry) => compareDates(date, entry.start) >= 0);
  if (!era) return null;
  const number = date.year - era.start.year + 1;
  return { era: era.name, year: number === 1 ? '元' : String(number) };
}

/** 1995-04-15 → 平成7年4月15日; dates before 昭和 as 1920年5月1日; "" for no readable date. */
export function eraDateText(value: unknown): string {
  const date = parseFullDate(value);
  if (!date) return '';
  const era = eraOf(date);
  const year = era ? `${era.era}${era.year}` : String(date.year);
  return `${year}年${date.month}月${date.day}日`;
}

export interface MonthValue {
  readonly year: number;
  readonly month: number;
}

const MONTH_FORMS = [/^(\d{4})[-/.](\d{1,2})(?![\d])/, /^(\d{4})\s*年\s*(\d{1,2})\s*月/];

/** The year and month of a history entry's date ("2019-04", "2019/4", "2019年4月", a full date), else null. */
export function parseMonthValue(value: unknown): MonthValue | null {
  if (typeof value !== 'string') return null;
  const text = value.normalize('NFKC').trim();
  for (const form of MONTH_FORMS) {
    const match = form.exec(text);
    if (!match) continue;
    const year = Number(match[1]);
    const month = Number(match[2]);
    return year >= 1900 && year <= 2100 && month >= 1 && month <= 12 ? { year, month } : null;
  }
  const full = parseFullDate(text);
  return full ? { year: full.year, month: full.month } : null;
}

/**
 * The year column: the era of the month's last day, so April 2019 is 平成31 and May 2019 令和元;
 * January 1989 is 平成元 and December 1926 昭和元. Years before 昭和 print as the plain number.
 */
export function eraYearText(value: MonthValue): string {
  const lastDay = new Date(Date.UTC(value.year, value.month, 0)).getUTCDate();
  const era = eraOf({ year: value.year, month: value.month, day: lastDay });
  return era ? `${era.era}${era.year}` : String(value.year);
}
