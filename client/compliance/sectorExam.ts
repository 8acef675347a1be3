// The automobile-transport sector skills exam certificate is valid for ten years from the pass date.
import { addMonths, formatDay, readDay, type CalendarDay } from './calendar';

export type SectorExamStatus = 'NOT_PROVIDED' | 'FUTURE_PASS_DATE' | 'VALID' | 'EXPIRED';

export interface SectorExamResult {
  readonly status: SectorExamStatus;
  readonly isValid: boolean;
  readonly passDate: string | null;
  readonly expiryDate: string | null;
  readonly remainingDays: number;
  readonly sector: string;
}

const VALIDITY_MONTHS = 120;

export function sectorExamValidity(passDate: unknown, sector: string, reference: CalendarDay): SectorExamResult {
  const pass = readDay(passDate);
  if (pass === null) return { status: 'NOT_PROVIDED', isValid: false, passDate: null, expiryDate: null, remainingDays: 0, sector };
  const expiry = addMonths(pass, VALIDITY_MONTHS);
  const dates = { passDate: formatDay(pass), expiryDate: formatDay(expiry), sector };
  if (pass > reference) return { ...dates, status: 'FUTURE_PASS_DATE', isValid: false, remainingDays: 0 };
  const remaining = expiry - reference;
  return { ...dates, status: remaining >= 0 ? 'VALID' : 'EXPIRED', isValid: remaining >= 0, remainingDays: Math.max(0, remaining) };
}
