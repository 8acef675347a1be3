// The interface through which the voice agent writes into the resume. An effect is checked as a
// whole before anything changes: only fields of the resume, values of their kind and list
// entries within the list (or the next new one) are accepted, so a confused or hostile agent
// answer cannot write other profile members or grow lists without end. Applying an effect
// answers the new record, the fields it touched and the record to go back to.
import { CERTIFICATES, normalizeCertificateList } from './catalogues/certificates';
import { countryByCode } from './catalogues/countries';
import { licenceById, normalizeLicenceList } from './catalogues/licences';
import { DEGREE_LEVELS, DRIVEN_TONNAGES, optionById, VISA_STATUSES, WORK_ROLES } from './catalogues/options';
import { isRecord } from '../core/records';
import { isValidBirthDate } from './record/birthDate';
import { japanToday } from './record/japanDate';
import { monthValue } from './record/loadResume';
import {
  EDUCATION_KEYS, EMPTY_EDUCATION, EMPTY_WORK, JLPT_LEVELS, TEXT_FIELDS, WORK_KEYS,
  type EducationEntry, type JlptLevel, type ResumeField, type ResumeRecord, type WorkEntry,
} from './record/resumeRecord';
import { followName } from './nameReading';

export type ResumeEffect =
  | { readonly type: 'text'; readonly field: string; readonly value: unknown }
  | { readonly type: 'birthDate'; readonly value: unknown }
  | { readonly type: 'gender'; readonly value: unknown }
  | { readonly type: 'licenses'; readonly value: unknown }
  | { readonly type: 'certificates'; readonly value: unknown }
  | { readonly type: 'jlpt'; readonly value: unknown }
  | { readonly type: 'list'; readonly list: unknown; readonly index: unknown; readonly key: unknown; readonly value: unknown; readonly defaults?: unknown }
  | { readonly type: 'multi'; readonly effects: unknown };

export type EffectRefusal = 'unknownEffect' | 'unknownField' | 'badValue' | 'indexOutOfRange' | 'tooManyEffects';

export type EffectResult =
  | { readonly ok: true; readonly record: ResumeRecord; readonly touched: readonly ResumeField[]; readonly before: ResumeRecord }
  | { readonly ok: false; readonly reason: EffectRefusal };

/** The longest text an effect may write. */
export const MAX_EFFECT_TEXT = 5_000;
const MAX_EFFECTS = 50;

/** Fields set to one of a fixed set of values. */
const CHOICES: Readonly<Partial<Record<ResumeField, (value: string) => boolean>>> = {
  residenceCountry: (value) => countryByCode(value) !== undefined,
  visaStatus: (value) => value === '' || optionById(VISA_STATUSES, value) !== undefined,
  licenseOrigin: (value) => ['jp_license', 'foreign_gaimen', 'school_planned'].includes(value),
  licenseTransmission: (value) => value === 'MT' || value === 'AT',
  maxDrivenTonnage: (value) => value === '' || optionById(DRIVEN_TONNAGES, value) !== undefined,
  gaimenStay3Months: (value) => value === 'yes' || value === 'no',
};

const isTextField = (field: string): field is (typeof TEXT_FIELDS)[number] => (TEXT_FIELDS as readonly string[]).includes(field);

type Step = { ok: true; record: ResumeRecord; touched: ResumeField[] } | { ok: false; reason: EffectRefusal };
const refuse = (reason: EffectRefusal): Step => ({ ok: false, reason });

function setText(record: ResumeRecord, field: string, value: unknown): Step {
  if (typeof value !== 'string' || value.length > MAX_EFFECT_TEXT) return refuse('badValue');
  if (isTextField(field)) {
    const next: Record<string, unknown> = { ...record, [field]: value };
    const touched: ResumeField[] = [field];
    if (field === 'fullName') {
      next.furigana = record.furigana.trim() === '' ? followName('', record.fullName, value) : record.furigana;
      touched.push('furigana');
    }
    if (field === 'address' && value.trim() === '') (next.addressFurigana = ''), touched.push('addressFurigana');
    if (field === 'motivation') (next.motivationJa = ''), touched.push('motivationJa');
    if (field === 'selfPR') (next.selfPRJa = ''), touched.push('selfPRJa');
    return { ok: true, record: next as unknown as ResumeRecord, touched };
  }
  const accepts = Object.hasOwn(CHOICES, field) ? CHOICES[field as ResumeField] : undefined;
  if (!accepts) return refuse('unknownField');
  const choice = value.trim();
  return accepts(choice) ? { ok: true, record: { ...record, [field]: choice }, touched: [field as ResumeField] } : refuse('badValue');
}

function setListValue(record: ResumeRecord, effect: Extract<ResumeEffect, { type: 'list' }>, uid: (kind: 'edu' | 'work') => string): Step {
  const isEducation = effect.list === 'educationHistory';
  if (!isEducation && effect.list !== 'workHistory') return refuse('unknownField');
  const keys: readonly string[] = isEducation ? EDUCATION_KEYS : WORK_KEYS;
  if (typeof effect.key !== 'string' || !keys.includes(effect.key)) return refuse('unknownField');
  const list: readonly (EducationEntry | WorkEntry)[] = isEducation ? record.educationHistory : record.workHistory;
  const index = effect.index;
  if (typeof index !== 'number' || !Number.isInteger(index) || index < 0 || index > list.length || index >= 20) return refuse('indexOutOfRange');
  const value = readListValue(effect.key, effect.value, isEducation);
  if (value === undefined) return refuse('badValue');
  if (isRecord(effect.defaults) && Object.keys(effect.defaults).some((key) => !keys.includes(key))) return refuse('unknownField');
  const defaults = readDefaults(effect.defaults, isEducation);
  if (defaults === undefined) return refuse('badValue');
  const base = isEducation ? { ...EMPTY_EDUCATION, startDate: '2020-04' } : { ...EMPTY_WORK, startDate: '2020-04' };
  const entries = [...list];
  if (index === entries.length) entries.push({ ...base, ...defaults, _uid: uid(isEducation ? 'edu' : 'work') } as EducationEntry & WorkEntry);
  const entry = entries[index] as unknown as Record<string, unknown>;
  entries[index] = { ...entry, [effect.key]: value, ...(effect.key === 'isCurrent' && value === true ? { endDate: '' } : {}) } as EducationEntry & WorkEntry;
  const field: ResumeField = isEducation ? 'educationHistory' : 'workHistory';
  return { ok: true, record: { ...record, [field]: entries }, touched: [field] };
}

function readListValue(key: string, value: unknown, isEducation: boolean): unknown {
  if (key === 'isCurrent') return typeof value === 'boolean' ? value : undefined;
  if (typeof value !== 'string' || value.length > MAX_EFFECT_TEXT) return undefined;
  if (key === 'startDate' || key === 'endDate') return value === '' ? '' : monthValue(value) || undefined;
  if (key === 'degreeLevel' && isEducation) return value === '' || optionById(DEGREE_LEVELS, value) ? value : undefined;
  if (key === 'roleCategory' && !isEducation) return value === '' || optionById(WORK_ROLES, value) ? value : undefined;
  return value;
}

function readDefaults(defaults: unknown, isEducation: boolean): Record<string, unknown> | undefined {
  if (defaults === undefined || defaults === null) return {};
  if (!isRecord(defaults)) return undefined;
  const out: Record<string, unknown> = {};
  for (const [key, value] of Object.entries(defaults)) {
    const read = readListValue(key, value, isEducation);
    if (read === undefined) return undefined;
    out[key] = read;
  }
  return out;
}

interface StepContext {
  readonly now: number;
  readonly uid: (kind: 'edu' | 'work') => string;
  count: number;
}

function step(record: ResumeRecord, input: unknown, context: StepContext): Step {
  if (!isRecord(input) || typeof input.type !== 'string') return refuse('unknownEffect');
  if (++context.count > MAX_EFFECTS) return refuse('tooManyEffects');
  const effect = input as ResumeEffect;
  switch (effect.type) {
    case 'text':
      return typeof effect.field === 'string' ? setText(record, effect.field, effect.value) : refuse('unknownField');
    case 'birthDate':
      return typeof effect.value === 'string' && /^\d{4}-\d{2}-\d{2}$/.test(effect.value) && isValidBirthDate(effect.value, context.now)
        ? { ok: true, record: { ...record, birthDate: effect.value }, touched: ['birthDate'] }
        : refuse('badValue');
    case 'gender':
      return effect.value === 'male' || effect.value === 'female' || effect.value === ''
        ? { ok: true, record: { ...record, gender: effect.value }, touched: ['gender'] }
        : refuse('badValue');
    case 'licenses': {
      const ids = normalizeLicenceList(effect.value);
      if (ids.length === 0 || ids.some((id) => !licenceById(id))) return refuse('badValue');
      return { ok: true, record: { ...record, driverLicenses: [...new Set([...record.driverLicenses, ...ids])] }, touched: ['driverLicenses'] };
    }
    case 'certificates': {
      const ids = normalizeCertificateList(effect.value);
      if (ids.length === 0 || ids.some((id) => !CERTIFICATES.some((entry) => entry.id === id))) return refuse('badValue');
      return { ok: true, record: { ...record, techCertificates: [...new Set([...record.techCertificates, ...ids])] }, touched: ['techCertificates'] };
    }
    case 'jlpt': {
      if (effect.value === null) return { ok: true, record: { ...record, jlptStatus: null }, touched: ['jlptStatus'] };
      if (typeof effect.value !== 'string' || !(JLPT_LEVELS as readonly string[]).includes(effect.value)) return refuse('badValue');
      const jlptStatus = { level: effect.value as JlptLevel, selfDeclared: true as const, date: japanToday(context.now) };
      return { ok: true, record: { ...record, jlptStatus }, touched: ['jlptStatus'] };
    }
    case 'list':
      return setListValue(record, effect, context.uid);
    case 'multi': {
      if (!Array.isArray(effect.effects)) return refuse('badValue');
      let current = record;
      const touched: ResumeField[] = [];
      for (const inner of effect.effects) {
        const result = step(current, inner, context);
        if (!result.ok) return result;
        current = result.record;
        for (const field of result.touched) if (!touched.includes(field)) touched.push(field);
      }
      return { ok: true, record: current, touched };
    }
    default:
      return refuse('unknownEffect');
  }
}

/** Checks and applies a voice effect; nothing changes unless every part of it is acceptable. */
export function applyResumeEffect(record: ResumeRecord, effect: unknown, options: { readonly now: number; readonly uid: (kind: 'edu' | 'work') => string }): EffectResult {
  const result = step(record, effect, { ...options, count: 0 });
  return result.ok ? { ok: true, record: result.record, touched: result.touched, before: record } : result;
}

/** The record with the touched fields put back as they were before the effect. */
export function undoResumeEffect(current: ResumeRecord, applied: { readonly touched: readonly ResumeField[]; readonly before: ResumeRecord }): ResumeRecord {
  const next: Record<string, unknown> = { ...current };
  for (const field of applied.touched) next[field] = applied.before[field];
  return next as unknown as ResumeRecord;
}

/**
 * The field update event's detail as an effect: licences and certificates merge into their
 * lists; known fields are set as the text effect sets them; anything else is refused.
 */
export function effectOfFieldUpdate(detail: unknown): ResumeEffect | null {
  if (!isRecord(detail) || typeof detail.field !== 'string') return null;
  const { field, value } = detail;
  if (field === 'driverLicenses') return { type: 'licenses', value: Array.isArray(value) ? value : [value] };
  if (field === 'techCertificates') return { type: 'certificates', value: Array.isArray(value) ? value : [value] };
  if (field === 'birthDate') return { type: 'birthDate', value };
  if (field === 'gender') return { type: 'gender', value };
  if (field === 'jlptStatus') return { type: 'jlpt', value: isRecord(value) ? value.level : value };
  return { type: 'text', field, value };
}
