// The date of birth: what counts as a valid one (a real day, not in the future, an age of 16 to
// 100 on today's date in Japan) and how the three input fields turn into the stored value.
import { compareDates, formatCalendarDate, isCalendarDay, japanDateOf, type CalendarDate } from './japanDate';

export const MIN_AGE = 16;
export const MAX_AGE = 100;

const FORMS = [/^(\d{4})[-/.](\d{1,2})[-/.](\d{1,2})$/, /^(\d{4})\s*年\s*(\d{1,2})\s*月\s*(\d{1,2})\s*日?$/];

/** A written date ("1990-04-05", "1990/4/5", "1990.04.05", "1990年4月5日") as a calendar date, or null. */
export function parseWrittenDate(value: unknown): CalendarDate | null {
  if (typeof value !== 'string') return null;
  const text = value.normalize('NFKC').trim();
  for (const form of FORMS) {
    const match = form.exec(text);
    if (!match) continue;
    const date = { year: Number(match[1]), month: Number(match[2]), day: Number(match[3]) };
    return date.year >= 1868 && date.year <= 2100 && isCalendarDay(date.year, date.month, date.day) ? date : null;
  }
  return null;
}

/** Whole years between birth and the day; one less when the birthday has not yet come that year. */
export function yearsBetween(birth: CalendarDate, on: CalendarDate): number {
  const years = on.year - birth.year;
  return on.month < birth.month || (on.month === birth.month && on.day < birth.day) ? years - 1 : years;
}

/** The age on the given moment (Japan's date), or null when the date is not valid or outside 16–100. */
export function ageOn(birthDate: unknown, nowMs: number): number | null {
  const birth = parseWrittenDate(birthDate);
  if (!birth) return null;
  const today = japanDateOf(nowMs);
  if (compareDates(birth, today) > 0) return null;
  const age = yearsBetween(birth, today);
  return age >= MIN_AGE && age <= MAX_AGE ? age : null;
}

export const isValidBirthDate = (birthDate: unknown, nowMs: number): boolean => ageOn(birthDate, nowMs) !== null;

/** The stored form "YYYY-MM-DD" of a valid birth date, else "". */
export function storedBirthDate(birthDate: unknown, nowMs: number): string {
  const birth = parseWrittenDate(birthDate);
  return birth && isValidBirthDate(birthDate, nowMs) ? formatCalendarDate(birth) : '';
}

export interface BirthInputs {
  readonly day: string;
  readonly month: string;
  readonly year: string;
}

/** The three inputs of a stored birth date, month and day without leading zeros. */
export function splitBirthDate(birthDate: unknown): BirthInputs {
  const birth = parseWrittenDate(birthDate);
  if (!birth) return { day: '', month: '', year: '' };
  return { day: String(birth.day), month: String(birth.month), year: String(birth.year) };
}

/**
 * What the inputs mean for the stored date: `clear` when all three are empty, `store` a valid
 * date, `invalid` a complete date that cannot be stored (the user is told), `incomplete` while
 * typing (nothing changes, nothing is said).
 */
export type BirthInputResult =
  | { readonly kind: 'clear' }
  | { readonly kind: 'store'; readonly birthDate: string }
  | { readonly kind: 'invalid' }
  | { readonly kind: 'incomplete' };

export function readBirthInputs(inputs: BirthInputs, nowMs: number): BirthInputResult {
  const day = inputs.day.normalize('NFKC').trim();
  const month = inputs.month.normalize('NFKC').trim();
  const year = inputs.year.normalize('NFKC').trim();
  if (!day && !month && !year) return { kind: 'clear' };
  if (!/^\d{4}$/.test(year) || !month || !day) return { kind: 'incomplete' };
  if (!/^\d{1,2}$/.test(month) || !/^\d{1,2}$/.test(day)) return { kind: 'invalid' };
  if (Number(month) === 0 || Number(day) === 0) return { kind: 'incomplete' };
  const written = `${year}-${month.padStart(2, '0')}-${day.padStart(2, '0')}`;
  return isValidBirthDate(written, nowMs) ? { kind: 'store', birthDate: written } : { kind: 'invalid' };
}
