// The salary line of a job and its pay period, from any of the shapes the server has used.
import { firstNumber, isRecord, positiveOrNull, trimmed, yenText, type LooseRecord } from './fieldText';

export interface JobSalary {
  readonly salary: string;
  readonly salaryRaw: string;
  readonly salaryMin: number | null;
  readonly salaryMax: number | null;
}

export type PayType = 'monthly' | 'daily' | 'weekly' | 'hourly';

const MONTH_SUFFIX = /\s*\/\s*oyiga\s*$/i;
const DIGITS_ONLY = /^\d+$/;

function salaryText(source: LooseRecord): string {
  const { salary } = source;
  if (isRecord(salary)) return trimmed(salary.text);
  if (typeof salary === 'number') return Number.isFinite(salary) ? String(salary) : '';
  return trimmed(source.salaryRaw) || trimmed(salary);
}

export function jobSalary(source: LooseRecord): JobSalary {
  const nested = isRecord(source.salary) ? source.salary : null;
  // Zero and negative amounts say nothing about pay; they read as absent.
  const salaryMin = positiveOrNull(nested ? firstNumber(nested.min) : firstNumber(source.minSalary, source.salaryMin));
  const salaryMax = positiveOrNull(nested ? firstNumber(nested.max) : firstNumber(source.maxSalary, source.salaryMax));
  const text = salaryText(source);
  const range = salaryMax !== null && salaryMax !== salaryMin;
  if (text) {
    const bare = text.replace(MONTH_SUFFIX, '').trim();
    const display = typeof source.salary === 'number' || DIGITS_ONLY.test(bare) ? yenText(Number(bare)) : text;
    return { salary: display, salaryRaw: bare, salaryMin, salaryMax };
  }
  if (salaryMin !== null) {
    return {
      salary: range ? `${yenText(salaryMin)}〜${yenText(salaryMax)}` : yenText(salaryMin),
      salaryRaw: range ? `${salaryMin}〜${salaryMax}` : String(salaryMin),
      salaryMin,
      salaryMax,
    };
  }
  return { salary: '', salaryRaw: '', salaryMin, salaryMax };
}

const PAY_TYPES = new Set<string>(['monthly', 'daily', 'weekly', 'hourly']);

/** The pay period: a known `payType`, else keywords in the pay fields and salary text. */
export function payTypeOf(source: LooseRecord, salary: JobSalary): string {
  const given = trimmed(source.payType).toLowerCase();
  if (PAY_TYPES.has(given)) return given;
  const words = [trimmed(source.payType), trimmed(source.salaryType), salaryText(source), salary.salary].join(' ');
  if (/日払い|日給|\bdaily\b/i.test(words)) return 'daily';
  if (/週払い|\bweekly\b/i.test(words)) return 'weekly';
  if (/soat|時給|\bhourly\b/i.test(words)) return 'hourly';
  return given || 'monthly';
}
