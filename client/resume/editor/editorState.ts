// The editor's changes to the record, as pure transitions: each answers the new record (the
// same object when nothing changes), with the rules that tie fields together.
import type { InterfaceLanguage } from '../../core/i18n/languages';
import type { TextTemplate } from '../catalogues/templates';
import { normalizeLicenceId } from '../catalogues/licences';
import { japanToday } from '../record/japanDate';
import { followName } from '../nameReading';
import {
  EMPTY_EDUCATION, EMPTY_WORK, MAX_HISTORY_ENTRIES,
  type EducationEntry, type JlptLevel, type ResumeRecord, type TextField, type WorkEntry,
} from '../record/resumeRecord';

export type HistoryList = 'educationHistory' | 'workHistory';
type Entry<L extends HistoryList> = L extends 'educationHistory' ? EducationEntry : WorkEntry;

/** A text field typed into, with the fields that follow it. */
export function setText(record: ResumeRecord, field: TextField, value: string): ResumeRecord {
  if (record[field] === value) return record;
  const next: Record<string, unknown> = { ...record, [field]: value };
  if (field === 'fullName') next.furigana = followName(record.furigana, record.fullName, value);
  if (field === 'motivation') next.motivationJa = '';
  if (field === 'selfPR') next.selfPRJa = '';
  if (field === 'address' && value.trim() === '') next.addressFurigana = '';
  return next as unknown as ResumeRecord;
}

/** A field chosen from a list (country, visa status, gender, licence origin…). */
export function setChoice<F extends 'gender' | 'residenceCountry' | 'visaStatus' | 'licenseOrigin' | 'licenseTransmission' | 'maxDrivenTonnage' | 'gaimenStay3Months'>(
  record: ResumeRecord,
  field: F,
  value: ResumeRecord[F],
): ResumeRecord {
  return record[field] === value ? record : { ...record, [field]: value };
}

export const setBirthDate = (record: ResumeRecord, birthDate: string): ResumeRecord => (record.birthDate === birthDate ? record : { ...record, birthDate });

export function toggleInList(list: readonly string[], id: string): string[] {
  return list.includes(id) ? list.filter((entry) => entry !== id) : [...list, id];
}

export function toggleLicence(record: ResumeRecord, value: string): ResumeRecord {
  const id = normalizeLicenceId(value);
  return id ? { ...record, driverLicenses: toggleInList(record.driverLicenses, id) } : record;
}

export const toggleCertificate = (record: ResumeRecord, id: string): ResumeRecord => ({ ...record, techCertificates: toggleInList(record.techCertificates, id) });

/** Choosing a level sets it (dated today in Japan); the same level again, or none, clears it. */
export function chooseJlpt(record: ResumeRecord, level: JlptLevel | null, nowMs: number): ResumeRecord {
  if (level === null || record.jlptStatus?.level === level) return record.jlptStatus === null ? record : { ...record, jlptStatus: null };
  return { ...record, jlptStatus: { level, selfDeclared: true, date: japanToday(nowMs) } };
}

export function addEntry(record: ResumeRecord, list: HistoryList, uid: (kind: 'edu' | 'work') => string): ResumeRecord {
  if (record[list].length >= MAX_HISTORY_ENTRIES) return record;
  const entry = list === 'educationHistory' ? { ...EMPTY_EDUCATION, _uid: uid('edu') } : { ...EMPTY_WORK, _uid: uid('work') };
  return { ...record, [list]: [...record[list], entry] };
}

export function updateEntry<L extends HistoryList>(record: ResumeRecord, list: L, index: number, patch: Partial<Entry<L>>): ResumeRecord {
  const entries = record[list] as readonly Entry<L>[];
  const current = entries[index];
  if (!current) return record;
  const next = { ...current, ...patch } as Entry<L>;
  if (patch.isCurrent === true) (next as { endDate: string }).endDate = '';
  return { ...record, [list]: entries.map((entry, i) => (i === index ? next : entry)) };
}

export function removeEntry(record: ResumeRecord, list: HistoryList, index: number): ResumeRecord {
  if (index < 0 || index >= record[list].length) return record;
  return { ...record, [list]: record[list].filter((_, i) => i !== index) };
}

/** A ready-made text: the text in the interface language, and its Japanese form for the resume. */
export function applyTemplate(record: ResumeRecord, template: TextTemplate, lang: InterfaceLanguage): ResumeRecord {
  const japanese = template.section === 'motivation' ? 'motivationJa' : 'selfPRJa';
  return { ...record, [template.section]: template.nativeTexts[lang], [japanese]: template.jaText };
}

/** A polished text becomes both the written text and its Japanese form. */
export function applyPolished(record: ResumeRecord, section: 'motivation' | 'selfPR', text: string): ResumeRecord {
  return { ...record, [section]: text, [section === 'motivation' ? 'motivationJa' : 'selfPRJa']: text };
}

/** Whether a list entry holds something the user typed (removing it asks first). */
export function entryHasContent(entry: EducationEntry | WorkEntry): boolean {
  const texts = 'school' in entry ? [entry.school, entry.major, entry.degreeLevel] : [entry.company, entry.position, entry.roleCategory, entry.description];
  return texts.some((text) => text.trim() !== '') || entry.startDate !== '' || entry.endDate !== '';
}
