// The check the detail fetch and the owner's own-list fetch make before trusting a record: a job
// needs a title, a company, a positive salary, a place in Japan and at least one licence; a school
// a name, a place in Japan and a course. A record that fails is used as received.
import { isRecord, trimmed, type LooseRecord } from './fieldText';
import { parseYenAmount } from './parseYenAmount';

export const VALIDATION_MESSAGES = {
  notObject: 'Payload must be a valid JSON object.',
  title: 'Job title is required and must be a string.',
  company: 'Company name is required and must be a string.',
  minSalary: 'Minimum salary is required and must be a positive number.',
  maxSalary: 'Maximum salary must be a valid number greater than or equal to minimum salary.',
  salary: 'Salary object with min value is required.',
  prefecture: 'Prefecture is required.',
  lat: 'Latitude (lat) must be a valid float within Japan bounds (20.0 to 46.0).',
  lng: 'Longitude (lng) must be a valid float within Japan bounds (122.0 to 154.0).',
  location: 'Location object with prefecture, lat, and lng is required.',
  licenses: 'Licenses array is required and must contain at least one valid license category.',
  licenseItems: 'All items in licenses array must be valid strings.',
  schoolName: 'School name is required and must be a string.',
  courses: 'Driving school must have at least one valid course or license offering.',
} as const;

export type Validation<T> = { readonly ok: true; readonly value: T } | { readonly ok: false; readonly message: string };

const fail = (message: string): { ok: false; message: string } => ({ ok: false, message });

const present = (value: unknown) => value !== undefined && value !== null && value !== '';
const asNumber = (value: unknown): number => (typeof value === 'number' ? value : typeof value === 'string' && value.trim() ? Number(value) : NaN);
const round6 = (n: number) => Math.round(n * 1e6) / 1e6;

interface SalaryRange {
  readonly min: number;
  readonly max: number | null;
}

function salaryRange(record: LooseRecord): Validation<SalaryRange> {
  let min: unknown;
  let max: unknown;
  let fromText = false;
  if (isRecord(record.salary)) ({ min, max } = record.salary);
  else if (present(record.minSalary) || present(record.maxSalary)) [min, max] = [record.minSalary, record.maxSalary];
  else if (typeof record.salary === 'string') {
    const numbers = (record.salary.normalize('NFKC').replace(/[,，]/g, '').match(/\d+(?:\.\d+)?/g) ?? []).map(Number);
    fromText = true;
    min = numbers[0] ?? 0;
    max = numbers[1] !== undefined && numbers[1] >= (numbers[0] ?? 0) ? numbers[1] : null;
  } else return fail(VALIDATION_MESSAGES.salary);
  const low = asNumber(min);
  if (!Number.isFinite(low) || low < 0 || (low === 0 && !fromText)) return fail(VALIDATION_MESSAGES.minSalary);
  if (!present(max) || asNumber(max) === 0) return { ok: true, value: { min: low, max: null } };
  const high = asNumber(max);
  if (!Number.isFinite(high) || high < low) return fail(VALIDATION_MESSAGES.maxSalary);
  return { ok: true, value: { min: low, max: high } };
}

interface Place {
  readonly base: LooseRecord;
  readonly prefecture: string;
  readonly city: string;
  readonly lat: number;
  readonly lng: number;
}

function placeOf(record: LooseRecord): Validation<Place> {
  const base = isRecord(record.location) ? record.location : present(record.prefecture) || present(record.lat) || present(record.lng) ? record : null;
  if (!base) return fail(VALIDATION_MESSAGES.location);
  const prefecture = trimmed(base.prefecture);
  if (!prefecture) return fail(VALIDATION_MESSAGES.prefecture);
  const lat = round6(asNumber(base.lat));
  if (!(lat >= 20 && lat <= 46)) return fail(VALIDATION_MESSAGES.lat);
  const lng = round6(asNumber(base.lng));
  if (!(lng >= 122 && lng <= 154)) return fail(VALIDATION_MESSAGES.lng);
  return { ok: true, value: { base: isRecord(record.location) ? record.location : {}, prefecture, city: trimmed(base.city), lat, lng } };
}

function licensesOf(value: unknown): Validation<string[]> {
  if (!Array.isArray(value) || value.length === 0) return fail(VALIDATION_MESSAGES.licenses);
  if (!value.every((entry) => typeof entry === 'string' && entry.trim() !== '')) return fail(VALIDATION_MESSAGES.licenseItems);
  return { ok: true, value: value.map((entry: string) => entry.trim()) };
}

export interface CanonicalOptions {
  /** The owner's own list: the moderation and ownership fields stay as the server sent them. */
  readonly ownList?: boolean;
  readonly now?: () => number;
}

const createdAtOf = (record: LooseRecord, now: () => number): unknown => (present(record.createdAt) ? record.createdAt : new Date(now()).toISOString());

const restored = (record: LooseRecord, fields: readonly string[]) =>
  Object.fromEntries(fields.filter((field) => field in record).map((field) => [field, record[field]]));

export function validateJobRecord(input: unknown, options: CanonicalOptions = {}): Validation<Record<string, unknown>> {
  if (!isRecord(input)) return fail(VALIDATION_MESSAGES.notObject);
  const title = typeof input.title === 'string' ? input.title.trim() : '';
  if (!title) return fail(VALIDATION_MESSAGES.title);
  const company = typeof input.company === 'string' ? input.company.trim() : '';
  if (!company) return fail(VALIDATION_MESSAGES.company);
  const salary = salaryRange(input);
  if (!salary.ok) return salary;
  const place = placeOf(input);
  if (!place.ok) return place;
  const licenses = licensesOf(input.licenses);
  if (!licenses.ok) return licenses;
  const { min, max } = salary.value;
  const { base, prefecture, city, lat, lng } = place.value;
  const value: Record<string, unknown> = {
    ...input,
    title,
    company,
    salary: { min, max },
    location: { ...base, prefecture, city, lat, lng },
    licenses: licenses.value,
    tags: Array.isArray(input.tags) ? input.tags.map((tag) => (typeof tag === 'string' ? tag.trim() : tag)) : [],
    createdAt: createdAtOf(input, options.now ?? Date.now),
    id: input.id,
  };
  if (typeof input.salary === 'string') {
    value.salary = input.salary;
    value.minSalary = present(input.minSalary) ? input.minSalary : min;
    value.maxSalary = present(input.maxSalary) ? input.maxSalary : max;
  }
  if (options.ownList) Object.assign(value, restored(input, ['authorId', 'authorVerified', 'authorVerifiedAt', 'status', 'moderation', 'expiresAt']));
  return { ok: true, value };
}

function canonicalCourses(record: LooseRecord): Record<string, unknown>[] {
  const source = Array.isArray(record.courses) && record.courses.length ? record.courses : Array.isArray(record.licenses) ? record.licenses.map((license) => ({ license })) : [];
  return source
    .filter((entry) => isRecord(entry) || trimmed(entry) !== '')
    .map((entry, at) => {
      const course: LooseRecord = isRecord(entry) ? entry : { license: entry };
      const canonical: Record<string, unknown> = {
        name: trimmed(course.name) || `Course ${at + 1}`,
        license: trimmed(course.license) || trimmed(course.key) || 'AT',
        price: parseYenAmount(course.price),
      };
      if (present(course.duration)) canonical.duration = course.duration;
      return canonical;
    });
}

export function validateSchoolRecord(input: unknown, options: CanonicalOptions = {}): Validation<Record<string, unknown>> {
  if (!isRecord(input)) return fail(VALIDATION_MESSAGES.notObject);
  const name = trimmed(input.name) || trimmed(input.title);
  if (!name) return fail(VALIDATION_MESSAGES.schoolName);
  const place = placeOf(input);
  if (!place.ok) return place;
  const courses = canonicalCourses(input);
  if (!courses.length) return fail(VALIDATION_MESSAGES.courses);
  const { base, prefecture, city, lat, lng } = place.value;
  const ownCourses = Array.isArray(input.courses) ? input.courses.map((entry) => (typeof entry === 'string' ? entry.trim() : entry)) : [];
  const value: Record<string, unknown> = {
    ...input,
    name,
    location: { ...base, prefecture, city, lat, lng },
    courses: ownCourses.length ? ownCourses : courses,
    createdAt: createdAtOf(input, options.now ?? Date.now),
    id: input.id,
  };
  if (options.ownList) Object.assign(value, restored(input, ['isActive', 'deleted', 'deletedAt']));
  return { ok: true, value };
}

/** The record with its checked fields laid over it, or the record unchanged when it fails. */
export function canonicalizeJobRecord(input: unknown, options: CanonicalOptions = {}): unknown {
  const result = validateJobRecord(input, options);
  return result.ok ? result.value : input;
}

export function canonicalizeSchoolRecord(input: unknown, options: CanonicalOptions = {}): unknown {
  const result = validateSchoolRecord(input, options);
  return result.ok ? result.value : input;
}
