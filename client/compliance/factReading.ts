// Reading entered facts that may be missing, mistyped or contradictory. A fact that cannot be
// read falls back to its default and leaves an input warning naming the field, so a result is
// always given and says which facts it set aside.

export type InputWarningCode =
  | 'NOT_A_TEXT'
  | 'NOT_A_FLAG'
  | 'NOT_A_NUMBER'
  | 'NEGATIVE_NUMBER'
  | 'NOT_A_DATE'
  | 'FUTURE_DATE'
  | 'UNKNOWN_LICENSE_CLASS'
  | 'UNKNOWN_SECTOR'
  | 'CONTRADICTORY_LICENSE';

export interface InputWarning {
  readonly field: string;
  readonly code: InputWarningCode;
}

export type FactRecord = Readonly<Record<string, unknown>>;

export const isRecord = (value: unknown): value is FactRecord => typeof value === 'object' && value !== null && !Array.isArray(value);

export const isAbsent = (value: unknown): boolean => value === undefined || value === null;

/** Collects warnings while facts are read. */
export class FactReader {
  readonly warnings: InputWarning[] = [];

  constructor(readonly record: FactRecord) {}

  warn(field: string, code: InputWarningCode): void {
    if (!this.warnings.some((w) => w.field === field && w.code === code)) this.warnings.push({ field, code });
  }

  /** A trimmed text; numbers are taken as their text, other kinds warn and read as "". */
  text(field: string, value: unknown = this.record[field]): string {
    if (typeof value === 'string') return value.trim();
    if (typeof value === 'number' && Number.isFinite(value)) return String(value);
    if (!isAbsent(value)) this.warn(field, 'NOT_A_TEXT');
    return '';
  }

  /** A yes/no fact: a boolean, or the texts "true"/"false"; anything else warns and reads as absent. */
  flag(field: string, value: unknown = this.record[field]): boolean | undefined {
    if (typeof value === 'boolean') return value;
    if (value === 'true') return true;
    if (value === 'false') return false;
    if (!isAbsent(value)) this.warn(field, 'NOT_A_FLAG');
    return undefined;
  }
}

/** Whether any of the named facts is set to something other than "", false, 0 or absent. */
export function anyTruthy(record: FactRecord, names: readonly string[]): boolean {
  return names.some((name) => {
    const value = record[name];
    return typeof value === 'string' ? value.trim() !== '' : Boolean(value);
  });
}
