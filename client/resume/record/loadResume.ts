// The editor's record built from the stored profile data. Stored profiles come from several
// versions of the app and may be damaged: every member is read defensively, so whatever the
// profile holds, the result is a complete, well-typed record.
import { isRecord } from '../../core/records';
import { normalizeCertificateList } from '../catalogues/certificates';
import { countryByCode, DEFAULT_RESIDENCE_COUNTRY } from '../catalogues/countries';
import { normalizeLicenceList } from '../catalogues/licences';
import { readingOfName } from '../nameReading';
import {
  EMPTY_EDUCATION, GUEST_NAME, JLPT_LEVELS, MAX_HISTORY_ENTRIES,
  type AddressEntry, type EducationEntry, type Gender, type JlptStatus, type LicenceOrigin, type ResumeRecord, type StayDays, type WorkEntry,
} from './resumeRecord';

type Profile = Readonly<Record<string, unknown>>;

/** Text of a stored value: strings as they are, finite numbers written out, anything else "". */
export function textOf(value: unknown): string {
  if (typeof value === 'string') return value;
  if (typeof value === 'number' && Number.isFinite(value)) return String(value);
  return '';
}

const firstText = (...values: unknown[]): string => values.map(textOf).find((value) => value.trim() !== '') ?? '';

/** A month value "YYYY-MM" from "YYYY-MM", "YYYY/M", "YYYY.MM" or a full date; "" otherwise. */
export function monthValue(value: unknown): string {
  const match = /^(\d{4})[-/.](\d{1,2})(?:[-/.]\d{1,2})?$/.exec(textOf(value).normalize('NFKC').trim());
  if (!match) return '';
  const month = Number(match[2]);
  return month >= 1 && month <= 12 ? `${match[1]}-${String(month).padStart(2, '0')}` : '';
}

const pickerText = (value: unknown, fallback: string): string => {
  const text = textOf(value);
  return text === '' && typeof value !== 'string' ? fallback : text;
};

function stayDaysOf(profile: Profile): StayDays {
  for (const key of ['stayDaysInIssuingCountry', 'stayDays', 'stayDaysConfirmed']) {
    const value = profile[key];
    if (typeof value === 'number' && Number.isFinite(value)) return value;
    if (typeof value === 'string' && value.trim() !== '') return value;
  }
  return '';
}

const CURRENT_MARKERS = ['現在の住所', 'Current Address', 'Joriy manzil', 'Текущий адрес', '当前地址', 'Địa chỉ hiện tại', 'हालको ठेगाना'];
const CURRENT_MARKER = new RegExp(`\\s*[(（]\\s*(?:${CURRENT_MARKERS.join('|')})\\s*[)）]\\s*$`, 'i');

/** An address with its trailing current-address marker, in any interface language, removed. */
export const withoutCurrentMarker = (address: string): string => address.replace(CURRENT_MARKER, '');

export function addressHistoryOf(value: unknown): AddressEntry[] {
  if (!Array.isArray(value)) return [];
  return value.filter(isRecord).map((entry) => ({ address: textOf(entry.address), isCurrent: entry.isCurrent === true }));
}

/** The current entry of an address history (else its first); -1 when the history is empty. */
export function currentAddressIndex(history: readonly AddressEntry[]): number {
  const current = history.findIndex((entry) => entry.isCurrent);
  return current >= 0 ? current : history.length > 0 ? 0 : -1;
}

function addressOf(profile: Profile): string {
  const direct = textOf(profile.address);
  if (direct.trim() !== '') return withoutCurrentMarker(direct);
  const history = addressHistoryOf(profile.addressHistory);
  const index = currentAddressIndex(history);
  return index < 0 ? '' : withoutCurrentMarker(history[index]?.address ?? '');
}

function listOf(value: unknown): Readonly<Record<string, unknown>>[] {
  return Array.isArray(value) ? value.filter(isRecord).slice(0, MAX_HISTORY_ENTRIES) : [];
}

function legacyPickers(entry: Profile) {
  return {
    year: pickerText(entry.year, EMPTY_EDUCATION.year),
    month: pickerText(entry.month, EMPTY_EDUCATION.month),
    startYear: pickerText(entry.startYear, EMPTY_EDUCATION.startYear),
    startMonth: pickerText(entry.startMonth, EMPTY_EDUCATION.startMonth),
    endYear: pickerText(entry.endYear, EMPTY_EDUCATION.endYear),
    endMonth: pickerText(entry.endMonth, EMPTY_EDUCATION.endMonth),
  };
}

export function educationEntryOf(entry: Profile, uid?: string): EducationEntry {
  const isCurrent = entry.isCurrent === true;
  return {
    school: textOf(entry.school),
    major: firstText(entry.major, entry.degree),
    degreeLevel: textOf(entry.degreeLevel),
    startDate: monthValue(entry.startDate),
    endDate: isCurrent ? '' : monthValue(entry.endDate) || monthValue(entry.gradDate),
    status: textOf(entry.status) || EMPTY_EDUCATION.status,
    isCurrent,
    ...legacyPickers(entry),
    ...(uid ? { _uid: uid } : {}),
  };
}

export function workEntryOf(entry: Profile, uid?: string): WorkEntry {
  const isCurrent = entry.isCurrent === true;
  return {
    company: textOf(entry.company),
    position: textOf(entry.position),
    roleCategory: textOf(entry.roleCategory),
    startDate: monthValue(entry.startDate),
    endDate: isCurrent ? '' : monthValue(entry.endDate),
    isCurrent,
    description: textOf(entry.description),
    ...legacyPickers(entry),
    ...(uid ? { _uid: uid } : {}),
  };
}

export function jlptStatusOf(value: unknown): JlptStatus | null {
  if (!isRecord(value)) return null;
  const level = textOf(value.level).trim().toUpperCase();
  if (!(JLPT_LEVELS as readonly string[]).includes(level)) return null;
  const date = textOf(value.date);
  return { level: level as JlptStatus['level'], selfDeclared: true, ...(/^\d{4}-\d{2}-\d{2}$/.test(date) ? { date } : {}) };
}

const genderOf = (value: unknown): Gender => (value === 'male' || value === 'female' ? value : '');

function licenceOriginOf(value: unknown, residenceCountry: string): LicenceOrigin {
  if (value === 'jp_license' || value === 'foreign_gaimen' || value === 'school_planned') return value;
  return residenceCountry !== '' && residenceCountry !== 'JP' ? 'foreign_gaimen' : 'jp_license';
}

/** A photo value the editor may hold: a data URL of an image, a media path or a web address. */
export function photoValue(value: unknown): string | null {
  const text = textOf(value).trim();
  return /^(?:data:image\/(?:jpeg|png|webp);base64,|\/api\/media\/|https:\/\/)/i.test(text) ? text : null;
}

export interface LoadOptions {
  /** Editing keys for list entries. */
  readonly uid: (kind: 'edu' | 'work') => string;
}

/** The record the editor starts from, built once from the profile data. */
export function resumeFromProfile(input: unknown, { uid }: LoadOptions): ResumeRecord {
  const profile: Profile = isRecord(input) ? input : {};
  const storedName = textOf(profile.fullName);
  const fullName = storedName.trim() === GUEST_NAME ? '' : storedName;
  const residence = textOf(profile.residenceCountry).trim().toUpperCase();
  const residenceCountry = countryByCode(residence) ? residence : DEFAULT_RESIDENCE_COUNTRY;
  const education = listOf(profile.educationHistory).map((entry) => educationEntryOf(entry, uid('edu')));
  const stayDays = stayDaysOf(profile);
  const licenceDate = firstText(profile.firstLicenseIssueDate, profile.licenseIssueDate);
  const classNk = firstText(profile.classNkPassDate, profile.classNkDate);
  return {
    fullName,
    furigana: textOf(profile.furigana) || readingOfName(fullName),
    birthDate: textOf(profile.birthDate),
    gender: genderOf(profile.gender),
    birthPlace: textOf(profile.birthPlace),
    nationality: textOf(profile.nationality),
    residenceCountry,
    visaStatus: textOf(profile.visaStatus),
    licenseOrigin: licenceOriginOf(profile.licenseOrigin, residence),
    licenseTransmission: profile.licenseTransmission === 'AT' ? 'AT' : 'MT',
    maxDrivenTonnage: textOf(profile.maxDrivenTonnage),
    gaimenStay3Months: profile.gaimenStay3Months === 'no' ? 'no' : 'yes',
    firstLicenseIssueDate: licenceDate,
    licenseIssueDate: licenceDate,
    stayDaysInIssuingCountry: stayDays,
    stayDays,
    stayDaysConfirmed: stayDays,
    classNkPassDate: classNk,
    classNkDate: classNk,
    postalCode: textOf(profile.postalCode),
    address: addressOf(profile),
    addressFurigana: textOf(profile.addressFurigana),
    phone: textOf(profile.phone),
    email: textOf(profile.email),
    motivation: textOf(profile.motivation),
    motivationJa: textOf(profile.motivationJa),
    selfPR: textOf(profile.selfPR),
    selfPRJa: textOf(profile.selfPRJa),
    hobbies: textOf(profile.hobbies),
    personalRequests: textOf(profile.personalRequests),
    educationHistory: education.length > 0 ? education : [{ ...EMPTY_EDUCATION, _uid: uid('edu') }],
    education: textOf(profile.education),
    workHistory: listOf(profile.workHistory).map((entry) => workEntryOf(entry, uid('work'))),
    workExperience: textOf(profile.workExperience),
    driverLicenses: normalizeLicenceList(profile.driverLicenses),
    techCertificates: normalizeCertificateList(profile.techCertificates),
    jlptStatus: jlptStatusOf(profile.jlptStatus),
    resumePhoto: photoValue(profile.resumePhoto) ?? photoValue(profile.photo),
  };
}

