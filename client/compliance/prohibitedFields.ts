// Personal fields a hiring record must never hold, and a JSON reading that cannot touch any
// object's prototype. Both apply at every depth: a record nested in a list or an object is
// cleaned the same way as the top level.

/** Fields that must never be collected: the individual number, family register and beliefs. */
export const PROHIBITED_FIELDS: readonly string[] = [
  'myNumber',
  'kojinBango',
  'honseki',
  'birthplace',
  'birthPlace',
  'shusshinchi',
  'religion',
  'politicalBeliefs',
  'unionMembership',
  'familyIncome',
  'familyAssets',
  'rawMedicalDiagnosis',
];

/** Keys that would reach an object's prototype when assigned. */
const UNSAFE_KEYS = new Set(['__proto__', 'constructor', 'prototype']);

export const isPlainRecord = (value: unknown): value is Record<string, unknown> => {
  if (typeof value !== 'object' || value === null || Array.isArray(value)) return false;
  const proto: unknown = Object.getPrototypeOf(value);
  return proto === Object.prototype || proto === null;
};

/**
 * A deep copy without the named fields and without prototype keys; the removed field names
 * (each once, as dotted paths are not needed by readers) are collected in `removed`.
 */
export function withoutFields(value: unknown, fields: ReadonlySet<string>, removed: Set<string>, depth = 0): unknown {
  if (depth > 64) return undefined;
  if (Array.isArray(value)) return value.map((entry) => withoutFields(entry, fields, removed, depth + 1));
  if (typeof value !== 'object' || value === null) return value;
  const out: Record<string, unknown> = {};
  for (const [key, entry] of Object.entries(value)) {
    if (UNSAFE_KEYS.has(key)) continue;
    if (fields.has(key)) {
      removed.add(key);
      continue;
    }
    out[key] = withoutFields(entry, fields, removed, depth + 1);
  }
  return out;
}

const PROHIBITED = new Set(PROHIBITED_FIELDS);

export interface StripResult {
  readonly sanitized: Record<string, unknown>;
  readonly strippedFields: string[];
}

/** The record without any prohibited field at any depth; a non-record reads as empty. */
export function stripProhibitedFields(record: unknown): StripResult {
  const removed = new Set<string>();
  const cleaned = withoutFields(record, PROHIBITED, removed);
  return { sanitized: isPlainRecord(cleaned) ? cleaned : {}, strippedFields: [...removed] };
}

/** JSON parsed with prototype keys dropped at every depth; throws as JSON.parse does. */
export function parseJsonSafely(text: string): unknown {
  return JSON.parse(text, (key, value: unknown) => (UNSAFE_KEYS.has(key) ? undefined : value));
}
