// The resume record: the members of the profile data that make up a driver's Japanese resume,
// and the defaults of its list entries. This file is the one definition of those fields.

export type Gender = 'male' | 'female' | '';
export type LicenceOrigin = 'jp_license' | 'foreign_gaimen' | 'school_planned';
export type Transmission = 'MT' | 'AT';
export const JLPT_LEVELS = ['N1', 'N2', 'N3', 'N4', 'N5'] as const;
export type JlptLevel = (typeof JLPT_LEVELS)[number];

export interface JlptStatus {
  readonly level: JlptLevel;
  readonly selfDeclared: true;
  /** The day the level was chosen, "YYYY-MM-DD" in Japan. */
  readonly date?: string;
}

/** The pickers older versions of the editor showed, kept with their defaults. */
interface LegacyPickers {
  readonly year: string;
  readonly month: string;
  readonly startYear: string;
  readonly startMonth: string;
  readonly endYear: string;
  readonly endMonth: string;
}

export interface EducationEntry extends LegacyPickers {
  readonly school: string;
  readonly major: string;
  readonly degreeLevel: string;
  /** Month values "YYYY-MM" or "". */
  readonly startDate: string;
  readonly endDate: string;
  readonly status: string;
  readonly isCurrent: boolean;
  /** Editing key, removed before saving. */
  readonly _uid?: string;
}

export interface WorkEntry extends LegacyPickers {
  readonly company: string;
  readonly position: string;
  readonly roleCategory: string;
  readonly startDate: string;
  readonly endDate: string;
  readonly isCurrent: boolean;
  readonly description: string;
  readonly _uid?: string;
}

export interface AddressEntry {
  readonly address: string;
  readonly isCurrent: boolean;
}

export type StayDays = number | string;

export interface ResumeRecord {
  readonly fullName: string;
  readonly furigana: string;
  readonly birthDate: string;
  readonly gender: Gender;
  readonly birthPlace: string;
  readonly nationality: string;
  readonly residenceCountry: string;
  readonly visaStatus: string;
  readonly licenseOrigin: LicenceOrigin;
  readonly licenseTransmission: Transmission;
  readonly maxDrivenTonnage: string;
  readonly gaimenStay3Months: 'yes' | 'no';
  readonly firstLicenseIssueDate: string;
  readonly licenseIssueDate: string;
  readonly stayDaysInIssuingCountry: StayDays;
  readonly stayDays: StayDays;
  readonly stayDaysConfirmed: StayDays;
  readonly classNkPassDate: string;
  readonly classNkDate: string;
  readonly postalCode: string;
  readonly address: string;
  readonly addressFurigana: string;
  readonly phone: string;
  readonly email: string;
  readonly motivation: string;
  readonly motivationJa: string;
  readonly selfPR: string;
  readonly selfPRJa: string;
  readonly hobbies: string;
  readonly personalRequests: string;
  readonly educationHistory: readonly EducationEntry[];
  readonly education: string;
  readonly workHistory: readonly WorkEntry[];
  readonly workExperience: string;
  readonly driverLicenses: readonly string[];
  readonly techCertificates: readonly string[];
  readonly jlptStatus: JlptStatus | null;
  readonly resumePhoto: string | null;
}

export type ResumeField = keyof ResumeRecord;

/** The fields whose value is one line or block of text. */
export const TEXT_FIELDS = [
  'fullName', 'furigana', 'birthPlace', 'nationality', 'postalCode', 'address', 'addressFurigana', 'phone', 'email',
  'motivation', 'motivationJa', 'selfPR', 'selfPRJa', 'hobbies', 'personalRequests', 'education', 'workExperience',
  'firstLicenseIssueDate', 'licenseIssueDate', 'classNkPassDate', 'classNkDate',
] as const satisfies readonly ResumeField[];
export type TextField = (typeof TEXT_FIELDS)[number];

/** The placeholder name of a visitor's profile; it counts as no name. */
export const GUEST_NAME = 'Mehmon';

export const LEGACY_PICKER_DEFAULTS: LegacyPickers = { year: '2020', month: '04', startYear: '2020', startMonth: '04', endYear: 'Present', endMonth: '' };

export const EMPTY_EDUCATION: EducationEntry = {
  school: '', major: '', degreeLevel: '', startDate: '', endDate: '', status: 'graduated', isCurrent: false, ...LEGACY_PICKER_DEFAULTS,
};

export const EMPTY_WORK: WorkEntry = {
  company: '', position: '', roleCategory: '', startDate: '', endDate: '', isCurrent: false, description: '', ...LEGACY_PICKER_DEFAULTS,
};

export const EDUCATION_KEYS = ['school', 'major', 'degreeLevel', 'startDate', 'endDate', 'status', 'isCurrent'] as const;
export const WORK_KEYS = ['company', 'position', 'roleCategory', 'startDate', 'endDate', 'isCurrent', 'description'] as const;

/** The most entries a history list holds. */
export const MAX_HISTORY_ENTRIES = 20;

/** Running editing keys for list entries ("edu_1", "work_2", …). */
export function createUidSource(): (kind: 'edu' | 'work') => string {
  let counter = 0;
  return (kind) => `${kind}_${++counter}`;
}

/** Whether an education entry carries something worth keeping. */
export const educationHasContent = (entry: EducationEntry): boolean => entry.school.trim() !== '' || entry.major.trim() !== '';
export const workHasContent = (entry: WorkEntry): boolean => entry.company.trim() !== '' || entry.position.trim() !== '' || entry.roleCategory.trim() !== '';
