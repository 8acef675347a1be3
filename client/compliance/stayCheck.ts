// The stay in the licence-issuing country that a foreign-licence conversion needs: 90 days, or
// three continuous months, after the licence was issued and while it was valid.
import { addMonths, dayOfMonth, formatDay, readDay, type CalendarDay } from './calendar';

export const REQUIRED_STAY_DAYS = 90;
export const STATUTE_REF = '道路交通法施行令 第34条の4第2項・第39条の5（SSW-AUTO-009）';
export const STATUTE_REF_INCOMPLETE = '道路交通法施行令 第34条の4第2項（SSW-AUTO-009）';

export type ExtendedStayStatus =
  | 'INCOMPLETE_DATA'
  | 'MET'
  | 'SHORTFALL'
  | 'EXPIRED_OVER_SIX_MONTHS'
  | 'MET_WITH_DRIVING_RECORD_CERT'
  | 'INSUFFICIENT_STAY';

export interface ExtendedStayResult {
  readonly status: ExtendedStayStatus;
  readonly issueDate: string | null;
  readonly originalIssueDate: string | null;
  readonly expiryDate: string | null;
  readonly qualifyingDays: number;
  readonly qualifyingStayDays: number;
  readonly renewedQualifyingDays: number;
  readonly originalQualifyingDays: number | null;
  readonly requiredMinimumDays: number;
  readonly shortfallDays: number;
  readonly meets90Days: boolean;
  readonly meetsThreeMonthStay: boolean;
  readonly requiresDrivingRecordCert: boolean;
  readonly hasContinuousThreeMonths: boolean;
  readonly meetsByThreeCalendarMonths: boolean;
  readonly isLicenseCurrentlyValid: boolean;
  readonly isWithinSixMonthExpiryWindow: boolean;
  readonly sixMonthGraceDeadline: string | null;
  readonly meetsAllGaimenStayAndValidity: boolean;
  readonly statuteRef: string;
}

export interface StayCount {
  readonly days: number;
  readonly continuous: boolean;
  readonly met: boolean;
}

const NO_COUNT: StayCount = { days: 0, continuous: false, met: false };

const firstPresent = (record: Record<string, unknown>, names: readonly string[]): unknown => {
  for (const name of names) {
    const value = record[name];
    if (value !== undefined && value !== null && value !== '') return value;
  }
  return undefined;
};

/** A confirmed day count: a finite number (or numeric text) of at least 0, else none. */
export function confirmedDayCount(value: unknown): number | null {
  if (value === null || value === undefined || value === '' || typeof value === 'boolean') return null;
  const count = typeof value === 'number' ? value : typeof value === 'string' ? Number(value.trim()) : NaN;
  return Number.isFinite(count) && count >= 0 ? Math.floor(count) : null;
}

/** Whether [start, end] covers three calendar months counted from its first day. */
function coversThreeMonths(start: CalendarDay, end: CalendarDay): boolean {
  const threeMonthsOn = addMonths(start, 3);
  const clamped = dayOfMonth(threeMonthsOn) < dayOfMonth(start);
  return end >= (clamped ? threeMonthsOn : threeMonthsOn - 1);
}

/**
 * The stay periods as day ranges. The basic reading takes only `from` and `to`, and an open
 * `to` always ends on the reference day.
 */
function readPeriods(periods: unknown, windowEnd: CalendarDay, reference: CalendarDay, basic: boolean): [CalendarDay, CalendarDay][] {
  if (!Array.isArray(periods)) return [];
  const read: [CalendarDay, CalendarDay][] = [];
  for (const period of periods) {
    if (!period || typeof period !== 'object') continue;
    const record = period as Record<string, unknown>;
    const start = readDay(firstPresent(record, basic ? ['from'] : ['from', 'start', 'entryDate', 'arrivalDate']));
    const endText = firstPresent(record, basic ? ['to'] : ['to', 'end', 'exitDate', 'departureDate']);
    const end = endText !== undefined ? readDay(endText) : record.current === true && !basic ? windowEnd : reference;
    if (start === null || end === null || end < start) continue;
    read.push([start, end]);
  }
  return read;
}

/** Days of stay inside [windowStart, windowEnd], from the periods or else the confirmed count. */
export function countStay(
  windowStart: CalendarDay,
  windowEnd: CalendarDay,
  periods: unknown,
  confirmed: number | null,
  reference: CalendarDay,
  basic = false,
): StayCount {
  const clipped = readPeriods(periods, windowEnd, reference, basic)
    .map(([start, end]): [CalendarDay, CalendarDay] => [Math.max(start, windowStart), Math.min(end, windowEnd)])
    .filter(([start, end]) => end >= start)
    .sort((a, b) => a[0] - b[0]);
  if (clipped.length === 0) {
    if (confirmed === null || windowEnd < windowStart) return NO_COUNT;
    const days = Math.min(confirmed, windowEnd - windowStart + 1);
    return { days, continuous: false, met: days >= REQUIRED_STAY_DAYS };
  }
  const merged: [CalendarDay, CalendarDay][] = [];
  for (const [start, end] of clipped) {
    const last = merged[merged.length - 1];
    if (last && start <= last[1] + 1) last[1] = Math.max(last[1], end);
    else merged.push([start, end]);
  }
  const days = merged.reduce((sum, [start, end]) => sum + (end - start) + 1, 0);
  const continuous = merged.some(([start, end]) => coversThreeMonths(start, end));
  return { days, continuous, met: continuous || days >= REQUIRED_STAY_DAYS };
}

/**
 * The stay check for a conversion, with the licence held now (perhaps a renewal) and the first
 * licence of the same country: the first may carry the stay when the renewal does not, and then
 * a driving-record certificate is needed.
 */
export function gaimenStayCheck(
  issueDate: unknown,
  originalIssueDate: unknown,
  expiryDate: unknown,
  stayPeriods: unknown,
  confirmedDays: unknown,
  reference: CalendarDay,
): ExtendedStayResult {
  const issue = readDay(issueDate);
  const original = readDay(originalIssueDate);
  const expiry = readDay(expiryDate);
  const confirmed = confirmedDayCount(confirmedDays);
  const deadline = expiry === null ? null : addMonths(expiry, 6);
  const isLicenseCurrentlyValid = expiry === null || expiry >= reference;
  const isWithinSixMonthExpiryWindow = deadline === null || reference <= deadline;
  const dates = {
    issueDate: issue === null ? null : formatDay(issue),
    originalIssueDate: original === null ? null : formatDay(original),
    expiryDate: expiry === null ? null : formatDay(expiry),
    requiredMinimumDays: REQUIRED_STAY_DAYS,
    isLicenseCurrentlyValid,
    isWithinSixMonthExpiryWindow,
    sixMonthGraceDeadline: deadline === null ? null : formatDay(deadline),
  };
  if (issue === null && original === null) {
    if (confirmed === null) {
      return {
        ...dates,
        status: 'INCOMPLETE_DATA',
        qualifyingDays: 0,
        qualifyingStayDays: 0,
        renewedQualifyingDays: 0,
        originalQualifyingDays: null,
        shortfallDays: REQUIRED_STAY_DAYS,
        meets90Days: false,
        meetsThreeMonthStay: false,
        requiresDrivingRecordCert: false,
        hasContinuousThreeMonths: false,
        meetsByThreeCalendarMonths: false,
        meetsAllGaimenStayAndValidity: false,
        statuteRef: STATUTE_REF_INCOMPLETE,
      };
    }
    const met = confirmed >= REQUIRED_STAY_DAYS;
    return {
      ...dates,
      status: met ? 'MET' : 'SHORTFALL',
      qualifyingDays: confirmed,
      qualifyingStayDays: confirmed,
      renewedQualifyingDays: confirmed,
      originalQualifyingDays: null,
      shortfallDays: met ? 0 : Math.max(0, REQUIRED_STAY_DAYS - confirmed),
      meets90Days: met,
      meetsThreeMonthStay: met,
      requiresDrivingRecordCert: false,
      hasContinuousThreeMonths: false,
      meetsByThreeCalendarMonths: false,
      // An expired licence past its grace window cannot be converted, however long the stay.
      meetsAllGaimenStayAndValidity: met && isWithinSixMonthExpiryWindow,
      statuteRef: STATUTE_REF,
    };
  }
  const windowEnd = expiry !== null && expiry < reference ? expiry : reference;
  const renewed = issue === null ? NO_COUNT : countStay(issue, windowEnd, stayPeriods, confirmed, reference);
  const originalUsable = original !== null && original <= reference && (issue === null || original <= issue);
  const first = originalUsable ? countStay(original, windowEnd, stayPeriods, confirmed, reference) : NO_COUNT;
  const expiredStatus = isWithinSixMonthExpiryWindow ? null : 'EXPIRED_OVER_SIX_MONTHS';
  let status: ExtendedStayStatus;
  let chosen: StayCount;
  let requiresDrivingRecordCert = false;
  if (renewed.met) {
    status = expiredStatus ?? 'MET';
    chosen = renewed;
  } else if (originalUsable && first.met) {
    status = expiredStatus ?? 'MET_WITH_DRIVING_RECORD_CERT';
    chosen = first;
    requiresDrivingRecordCert = true;
  } else {
    status = 'INSUFFICIENT_STAY';
    chosen = { days: Math.max(renewed.days, first.days), continuous: false, met: false };
  }
  return {
    ...dates,
    status,
    qualifyingDays: chosen.days,
    qualifyingStayDays: chosen.days,
    renewedQualifyingDays: renewed.days,
    originalQualifyingDays: first.days,
    shortfallDays: chosen.met ? 0 : Math.max(0, REQUIRED_STAY_DAYS - chosen.days),
    meets90Days: chosen.met,
    meetsThreeMonthStay: chosen.met,
    requiresDrivingRecordCert,
    hasContinuousThreeMonths: chosen.continuous,
    meetsByThreeCalendarMonths: chosen.continuous && chosen.days < REQUIRED_STAY_DAYS,
    meetsAllGaimenStayAndValidity: chosen.met && isWithinSixMonthExpiryWindow,
    statuteRef: STATUTE_REF,
  };
}
