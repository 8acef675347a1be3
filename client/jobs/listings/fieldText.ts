// Reading loose server values: trimmed text, first non-empty of several sources, numbers that may
// arrive as text, ids that may arrive as numbers. Nothing here throws on any JSON value.

export type LooseRecord = Readonly<Record<string, unknown>>;

const EMPTY: LooseRecord = Object.freeze({});

export function isRecord(value: unknown): value is LooseRecord {
  return typeof value === 'object' && value !== null && !Array.isArray(value);
}

/** The value when it is a record, else an empty record, so nested reads need no checks. */
export const recordOf = (value: unknown): LooseRecord => (isRecord(value) ? value : EMPTY);

/** A string with surrounding white space removed; any other value is empty. */
export const trimmed = (value: unknown): string => (typeof value === 'string' ? value.trim() : '');

/** The first source that is non-empty trimmed text, else "". */
export function firstText(...values: readonly unknown[]): string {
  for (const value of values) {
    const text = trimmed(value);
    if (text) return text;
  }
  return '';
}

/** Empty text, null or absent give null; otherwise the number, or null when it is not finite. */
export function numberOrNull(value: unknown): number | null {
  if (typeof value === 'number') return Number.isFinite(value) ? value : null;
  if (typeof value !== 'string' || value.trim() === '') return null;
  const n = Number(value);
  return Number.isFinite(n) ? n : null;
}

/** The first source that reads as a number, else null. */
export function firstNumber(...values: readonly unknown[]): number | null {
  for (const value of values) {
    const n = numberOrNull(value);
    if (n !== null) return n;
  }
  return null;
}

export const positiveOrNull = (n: number | null): number | null => (n !== null && n > 0 ? n : null);

/** An id as the client keeps it: trimmed text, numbers as their text; anything else is none. */
export function idText(value: unknown): string | null {
  if (typeof value === 'number') return Number.isFinite(value) ? String(value) : null;
  const text = trimmed(value);
  return text || null;
}

export function firstId(...values: readonly unknown[]): string | null {
  for (const value of values) {
    const id = idText(value);
    if (id !== null) return id;
  }
  return null;
}

/** Non-empty trimmed texts of a list (numbers as text); anything but a list gives []. */
export function textList(value: unknown): string[] {
  if (!Array.isArray(value)) return [];
  const out: string[] = [];
  for (const entry of value) {
    const text = typeof entry === 'number' && Number.isFinite(entry) ? String(entry) : trimmed(entry);
    if (text) out.push(text);
  }
  return out;
}

/** A timestamp as text: a non-empty string, or epoch milliseconds as an ISO date. */
export function timestampText(value: unknown): string | null {
  if (typeof value === 'number' && Number.isFinite(value)) {
    const date = new Date(value);
    return Number.isNaN(date.getTime()) ? null : date.toISOString();
  }
  return trimmed(value) || null;
}

export function firstTimestamp(...values: readonly unknown[]): string | null {
  for (const value of values) {
    const text = timestampText(value);
    if (text !== null) return text;
  }
  return null;
}

const yenGrouping = new Intl.NumberFormat('ja-JP', { maximumFractionDigits: 0 });
const THOUSANDS = /\B(?=(\d{3})+(?!\d))/g;

/** Yen as shown everywhere: "¥" and the whole amount grouped by thousands, the Japanese way. */
export function yenText(amount: number): string {
  const whole = Math.round(amount);
  // Plain grouping is the same text as the ja-JP format and far cheaper on a feed of thousands;
  // amounts too large for plain digits go through the formatter.
  return Math.abs(whole) < 1e21 ? `¥${String(whole).replace(THOUSANDS, ',')}` : `¥${yenGrouping.format(whole)}`;
}

/** A shallow copy of a record, or an empty one. */
export const recordCopy = (value: unknown): Record<string, unknown> => (isRecord(value) ? { ...value } : {});
