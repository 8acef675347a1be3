// The record as it is saved: pairs made equal, empty list entries dropped, editing keys removed,
// the summaries derived, the address written back into the address history, and all of it
// merged into the profile data.
import { isRecord } from '../../core/records';
import { addressHistoryOf, currentAddressIndex, textOf } from './loadResume';
import {
  educationHasContent, GUEST_NAME, workHasContent,
  type AddressEntry, type EducationEntry, type ResumeRecord, type StayDays, type WorkEntry,
} from './resumeRecord';

type Profile = Readonly<Record<string, unknown>>;

const firstFilled = <T extends StayDays>(...values: T[]): T | '' => values.find((value) => String(value).trim() !== '') ?? '';

function withoutUid<T extends { readonly _uid?: string }>(entry: T): Omit<T, '_uid'> {
  const { _uid: _ignored, ...rest } = entry;
  return rest;
}

const educationSummary = (entry: EducationEntry): string => [entry.school.trim(), entry.major.trim()].filter((part) => part !== '').join(' - ');

function addressHistoryFor(address: string, stored: unknown): AddressEntry[] {
  const history = addressHistoryOf(stored);
  const index = currentAddressIndex(history);
  if (address.trim() === '') return index < 0 ? history : history.filter((_, i) => i !== index);
  if (index < 0) return [{ address, isCurrent: true }];
  return history.map((entry, i) => (i === index ? { ...entry, address } : entry));
}

export type SavedResume = Omit<ResumeRecord, 'educationHistory' | 'workHistory'> & {
  readonly educationHistory: readonly Omit<EducationEntry, '_uid'>[];
  readonly workHistory: readonly Omit<WorkEntry, '_uid'>[];
  readonly addressHistory: readonly AddressEntry[];
};

/** The record in its saved form, given the profile it belongs to. */
export function normalizeResumeForSave(record: ResumeRecord, profileInput: unknown): SavedResume {
  const profile: Profile = isRecord(profileInput) ? profileInput : {};
  const keepGuestName = record.fullName.trim() === '' && textOf(profile.fullName).trim() === GUEST_NAME;
  const licenceDate = firstFilled(record.firstLicenseIssueDate, record.licenseIssueDate);
  const classNk = firstFilled(record.classNkPassDate, record.classNkDate);
  const stayDays = firstFilled(record.stayDaysInIssuingCountry, record.stayDays, record.stayDaysConfirmed);
  const education = record.educationHistory.filter(educationHasContent).map(withoutUid);
  const work = record.workHistory.filter(workHasContent).map(withoutUid);
  const first = education[0];
  const storedEducation = textOf(profile.education);
  const educationText = first
    ? educationSummary(first)
    : record.education.trim() === '' && storedEducation.trim() !== '' ? storedEducation : '';
  return {
    ...record,
    fullName: keepGuestName ? GUEST_NAME : record.fullName,
    firstLicenseIssueDate: licenceDate,
    licenseIssueDate: licenceDate,
    classNkPassDate: classNk,
    classNkDate: classNk,
    stayDaysInIssuingCountry: stayDays,
    stayDays,
    stayDaysConfirmed: stayDays,
    educationHistory: education,
    education: educationText,
    workHistory: work,
    workExperience: work.length === 0 ? '' : record.workExperience,
    addressHistory: addressHistoryFor(record.address, profile.addressHistory),
  };
}

export interface MergeOptions {
  /** The user removed the photo in this visit: the profile's photo and avatar go too. */
  readonly photoRemoved?: boolean;
}

/** The profile data with the saved resume merged in. */
export function mergeResumeIntoProfile(profileInput: unknown, saved: SavedResume, { photoRemoved = false }: MergeOptions = {}): Record<string, unknown> {
  const profile: Record<string, unknown> = isRecord(profileInput) ? { ...profileInput } : {};
  const merged: Record<string, unknown> = { ...profile, ...saved };
  if (photoRemoved) {
    merged.resumePhoto = null;
    merged.photo = null;
    delete merged.avatar;
  }
  return merged;
}
