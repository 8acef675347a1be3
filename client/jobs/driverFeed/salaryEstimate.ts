// A listing's pay as yen per month, for the minimum-salary filter and the salary sorts. Hourly,
// daily and yearly amounts are brought to a month of 22 working days of 8 hours.
import { parseYenAmount } from '../listings/parseYenAmount';

export const HOURS_PER_MONTH = 176;
export const DAYS_PER_MONTH = 22;

type Basis = 'hourly' | 'daily' | 'yearly' | '';

const YEAR_WORDS = /年|年度|募集|採用|卒/;

const textOf = (value: unknown): string => (typeof value === 'string' ? value : typeof value === 'number' ? String(value) : '');

/** The amount written in a salary text, in yen, or 0. */
export function salaryTextAmount(text: string): number {
  const parsed = parseYenAmount(text);
  if (parsed !== null) return parsed;
  const normalized = text.normalize('NFKC').replace(/[,，]/g, '');
  const run = /\d{3,}/.exec(normalized);
  if (run) {
    const value = Number(run[0]);
    if (!(value >= 2020 && value <= 2035 && YEAR_WORDS.test(normalized))) return value;
  } else {
    const joined = Number(normalized.replace(/\D+/g, ''));
    if (Number.isFinite(joined) && joined > 0) return joined;
  }
  return 0;
}

function basisOf(type: string, text: string): Basis {
  const t = type.toLowerCase();
  const s = text.toLowerCase();
  if (t === 'hourly' || s.includes('時給') || s.includes('/soat') || s.includes('/h')) return 'hourly';
  if (t === 'daily' || s.includes('日給') || s.includes('/kun') || s.includes('/day')) return 'daily';
  if (t === 'yearly' || s.includes('年収') || s.includes('/yil') || s.includes('/year')) return 'yearly';
  return '';
}

interface SalaryFields {
  readonly salaryMin?: unknown;
  readonly salary?: unknown;
  readonly salaryType?: unknown;
  readonly payType?: unknown;
}

/** The monthly pay estimate in yen (0 when the listing names no amount). */
export function monthlySalaryEstimate(listing: SalaryFields): number {
  const text = textOf(listing.salary);
  const min = typeof listing.salaryMin === 'number' && Number.isFinite(listing.salaryMin) && listing.salaryMin > 0 ? listing.salaryMin : 0;
  const amount = min || salaryTextAmount(text);
  if (!(amount > 0)) return 0;
  const basis = basisOf(textOf(listing.salaryType) || textOf(listing.payType), text);
  let monthly: number;
  if (basis === 'hourly' && amount < 10_000) monthly = amount * HOURS_PER_MONTH;
  else if (basis === 'daily' && amount >= 5_000 && amount < 60_000) monthly = amount * DAYS_PER_MONTH;
  else if (basis === 'yearly' && amount >= 2_000_000) monthly = amount / 12;
  else if (amount < 5_000) monthly = amount * HOURS_PER_MONTH;
  else if (amount < 40_000) monthly = amount * DAYS_PER_MONTH;
  else monthly = amount;
  return Math.round(monthly);
}

const estimates = new WeakMap<object, number>();

/** The estimate, kept per listing object (listings are never changed in place). */
export function cachedMonthlyEstimate(listing: SalaryFields & object): number {
  let value = estimates.get(listing);
  if (value === undefined) estimates.set(listing, (value = monthlySalaryEstimate(listing)));
  return value;
}
