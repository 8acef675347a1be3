// Numbers, yen amounts and dates as the interface language writes them (digit grouping, digits,
// currency sign and date order from the language's locale). Formatters are made once per
// language and kind, since lists format thousands of values.
import { localeTag, type InterfaceLanguage } from './languages';

const formatters = new Map<string, Intl.NumberFormat | Intl.DateTimeFormat>();

function formatter<T extends Intl.NumberFormat | Intl.DateTimeFormat>(lang: InterfaceLanguage, kind: string, make: (tag: string) => T): T {
  const id = `${lang}:${kind}`;
  let made = formatters.get(id) as T | undefined;
  if (!made) {
    made = make(localeTag(lang));
    formatters.set(id, made);
  }
  return made;
}

/** A count or amount with the language's digit grouping ("2,000", "2 000", "२,०००"). */
export function formatNumber(lang: InterfaceLanguage, value: number): string {
  return formatter(lang, 'number', (tag) => new Intl.NumberFormat(tag, { maximumFractionDigits: 0 })).format(value);
}

/** Whole yen as the language writes money ("¥250,000", "250 000 ¥"). */
export function formatYen(lang: InterfaceLanguage, value: number): string {
  return formatter(lang, 'yen', (tag) => new Intl.NumberFormat(tag, { style: 'currency', currency: 'JPY', maximumFractionDigits: 0 })).format(Math.round(value));
}

/** A calendar date as the language writes it; an unreadable date gives "". */
export function formatDate(lang: InterfaceLanguage, value: string | number | Date): string {
  const date = value instanceof Date ? value : new Date(value);
  if (!Number.isFinite(date.getTime())) return '';
  return formatter(lang, 'date', (tag) => new Intl.DateTimeFormat(tag, { year: 'numeric', month: 'short', day: 'numeric' })).format(date);
}
