// The registration form's rules: what the form holds, what it refuses before sending, the
// request it sends, and how the server's refusals read. No screen, storage or network here.
import { validateCorporateNumber } from './corporateNumber';

export type SignupRole = 'driver' | 'company' | 'agency';
export type CompanyType = 'logistics' | 'auto_service' | 'taxi_company' | 'bus_company' | 'special_machinery' | 'driving_school' | 'other';
export type AgencySubType = 'placement' | 'rso';

export const CONSENT_VERSION = '2026.1';
export const DEFAULT_USER_NAME = 'Tenvo User';
export const PASSWORD_MIN = 8;
export const PASSWORD_MAX = 128;

export const SCHOOL_COURSE_OPTIONS = ['Futsu', 'Gaimen', 'JunChugata', 'Chugata', 'Oogata', 'Kenin', 'Tokushu', 'OogataNishu', 'Forklift', 'Nirin'] as const;
export const SIGNUP_DRAFT_STORAGE_KEY = 'tenvo_signup_draft_v1';

export interface SignupForm {
  role: SignupRole;
  companyType: CompanyType;
  fullName: string;
  email: string;
  password: string;
  phone: string;
  birthDate: string;
  inJapan: boolean;
  driverZipCode: string;
  residenceCountry: string;
  nationalityCode: string;
  visaStatus: string;
  address: string;
  education: string;
  avatar: string;
  companyName: string;
  companyPhone: string;
  companyAddress: string;
  companyPostalCode: string;
  companyPrefecture: string;
  companyCity: string;
  companyTown: string;
  corporateNumber: string;
  contactPerson: string;
  companyDesc: string;
  website: string;
  establishedYear: string;
  employeeCount: string;
  schoolAccreditation: string;
  schoolCourses: string[];
  schoolLangs: string[];
  schoolFacilities: string[];
  schoolVehicleCount: string;
  serviceCertification: string;
  supportedVehicleClasses: string[];
  serviceLanguages: string[];
  agencySubTypes: AgencySubType[];
  mhlwPermitNumber: string;
  mhlwPermitValidUntil: string;
  isaRsoNumber: string;
  agencySupportedLangs: string[];
  /** The three legal boxes, each true only when shown and ticked. */
  consentLabor: boolean;
  consentVisa: boolean;
  consentMarketing: boolean;
  emailVerified: boolean;
  verificationToken: string;
}

export function emptySignupForm(role: SignupRole = 'driver', companyType: CompanyType = 'logistics'): SignupForm {
  return {
    role,
    companyType,
    fullName: '',
    email: '',
    password: '',
    phone: '',
    birthDate: '',
    inJapan: true,
    driverZipCode: '',
    residenceCountry: 'JP',
    nationalityCode: '',
    visaStatus: '',
    address: '',
    education: '高校卒業',
    avatar: '',
    companyName: '',
    companyPhone: '',
    companyAddress: '',
    companyPostalCode: '',
    companyPrefecture: '',
    companyCity: '',
    companyTown: '',
    corporateNumber: '',
    contactPerson: '',
    companyDesc: '',
    website: '',
    establishedYear: '',
    employeeCount: '',
    schoolAccreditation: 'designated',
    schoolCourses: ['Futsu', 'Chugata', 'Oogata'],
    schoolLangs: ['JP'],
    schoolFacilities: ['tsugaku', 'shuttle'],
    schoolVehicleCount: '',
    serviceCertification: 'certified_workshop',
    supportedVehicleClasses: ['keicar_passenger', 'medium_truck_2t_4t', 'heavy_truck_10t'],
    serviceLanguages: ['JP'],
    agencySubTypes: ['placement'],
    mhlwPermitNumber: '',
    mhlwPermitValidUntil: '',
    isaRsoNumber: '',
    agencySupportedLangs: ['ja', 'uz'],
    consentLabor: false,
    consentVisa: false,
    consentMarketing: false,
    emailVerified: false,
    verificationToken: '',
  };
}

/** The form's problems, as keys of the onboarding texts, in the order they are checked. */
export type SignupProblem =
  | 'consentMissing'
  | 'emailNotVerified'
  | 'passwordTooShort'
  | 'nameRequired'
  | 'birthDateRequired'
  | 'birthDateInvalid'
  | 'phoneRequired'
  | 'addressRequired'
  | 'corporateNumberInvalid'
  | 'agencyNameRequired'
  | 'agencyCorporateNumberRequired'
  | 'agencyCategoryRequired'
  | 'permitInvalid'
  | 'rsoInvalid';

const DASH_LIKE = /[－−‐ー―]/g;
/** A permit or registration number as typed: full-width folded, dash-likes turned into "-". */
export const normalizeLicenceNumber = (value: string): string => value.normalize('NFKC').replace(DASH_LIKE, '-').trim();
export const isPermitNumber = (value: string): boolean => /^\d{2}-ユ-\d{6}$/.test(normalizeLicenceNumber(value));
export const isRsoNumber = (value: string): boolean => /^\d{2}登-\d{6}$/.test(normalizeLicenceNumber(value));

/** The driver's address: typed or looked up, else "〒" and a 7-digit postal code in Japan. */
export function driverAddress(form: Pick<SignupForm, 'address' | 'inJapan' | 'driverZipCode'>): string {
  const typed = form.address.trim();
  if (typed) return typed;
  const digits = form.driverZipCode.replace(/\D/g, '');
  return form.inJapan && digits.length === 7 ? `〒${postalForm(digits)}` : '';
}

export const postalForm = (digits: string): string => `${digits.slice(0, 3)}-${digits.slice(3, 7)}`;

export function checkSignupForm(form: SignupForm, isValidBirthDate: (value: string) => boolean): SignupProblem | null {
  if (!form.consentLabor || !form.consentVisa) return 'consentMissing';
  if (!form.emailVerified) return 'emailNotVerified';
  if (form.password.length < PASSWORD_MIN) return 'passwordTooShort';
  if (form.role === 'driver') {
    if (!form.fullName.trim()) return 'nameRequired';
    if (!form.birthDate) return 'birthDateRequired';
    if (!isValidBirthDate(form.birthDate)) return 'birthDateInvalid';
    if (!form.phone.trim()) return 'phoneRequired';
    if (!driverAddress(form)) return 'addressRequired';
    return null;
  }
  const corporate = validateCorporateNumber(form.corporateNumber);
  if (form.corporateNumber.trim() && !corporate.valid) return 'corporateNumberInvalid';
  if (form.role === 'agency') {
    if (!form.companyName.trim()) return 'agencyNameRequired';
    if (!corporate.valid) return 'agencyCorporateNumberRequired';
    if (form.agencySubTypes.length === 0) return 'agencyCategoryRequired';
    if (form.agencySubTypes.includes('placement') && (!isPermitNumber(form.mhlwPermitNumber) || !form.mhlwPermitValidUntil)) return 'permitInvalid';
    if (form.agencySubTypes.includes('rso') && (!isRsoNumber(form.isaRsoNumber) || form.agencySupportedLangs.length === 0)) return 'rsoInvalid';
  }
  return null;
}

export interface RequestContext {
  /** The label of the kind when the name is empty: "Driving School", "Auto Service", "Company". */
  readonly kindLabel: string;
  /** The katakana reading of a driver's name. */
  readonly reading: (name: string) => string;
  /** The nationality's name in the interface language. */
  readonly countryName: (code: string) => string;
}

type Json = Record<string, unknown>;

/** The request the form sends to the registration endpoint (the session layer adds the device). */
export function buildRegistrationRequest(form: SignupForm, context: RequestContext): Json {
  const email = form.email.trim().toLowerCase();
  const corporate = validateCorporateNumber(form.corporateNumber);
  const consents = {
    terms: form.consentLabor && form.consentVisa,
    privacy: form.consentLabor && form.consentVisa,
    labor: form.consentLabor,
    visa: form.consentVisa,
    marketing: form.consentMarketing,
    version: CONSENT_VERSION,
  };
  const common = {
    email,
    password: form.password,
    role: form.role,
    consents,
    ...(form.verificationToken ? { verificationToken: form.verificationToken } : {}),
  };
  if (form.role === 'driver') {
    const fullName = form.fullName.trim() || DEFAULT_USER_NAME;
    const address = driverAddress(form);
    const nationality = form.nationalityCode ? context.countryName(form.nationalityCode) : '';
    const profileData: Json = {
      fullName,
      furigana: context.reading(fullName),
      email,
      phone: form.phone.trim(),
      isEmailVerified: true,
      avatar: form.avatar,
      gender: 'male',
      birthDate: form.birthDate,
      residenceCountry: form.inJapan ? 'JP' : form.residenceCountry,
      ...(form.nationalityCode ? { nationalityCode: form.nationalityCode, nationality } : {}),
      ...(form.visaStatus ? { visaStatus: form.visaStatus } : {}),
      postalCode: form.inJapan ? form.driverZipCode.trim() : '',
      driverLicenses: [],
      techCertificates: [],
      workHistory: [],
      educationHistory: [],
      addressHistory: address ? [{ address, isCurrent: true }] : [],
      address,
      education: form.education,
    };
    return { ...common, fullName, phone: form.phone.trim(), profileData };
  }
  const placeAddress = form.companyAddress.trim() || [form.companyPrefecture, form.companyCity, form.companyTown].filter(Boolean).join(' ');
  const companyPhone = form.companyPhone.trim();
  const corporateNumber = corporate.valid ? corporate.corporateNumber : '';
  const place = {
    email,
    isEmailVerified: true,
    avatar: form.avatar,
    companyPostalCode: form.companyPostalCode,
    companyPrefecture: form.companyPrefecture,
    companyCity: form.companyCity,
    companyTown: form.companyTown,
    companyAddress: placeAddress,
    address: placeAddress,
    contactPerson: form.contactPerson.trim(),
    companyPhone,
    phone: companyPhone,
    companyDesc: form.companyDesc.trim(),
    corporateNumber,
    checkDigitValid: corporate.valid,
    registryChecked: false,
  };
  if (form.role === 'agency') {
    const name = form.companyName.trim();
    const placement = form.agencySubTypes.includes('placement');
    const rso = form.agencySubTypes.includes('rso');
    const agencyProfile = {
      corpNumber: corporateNumber,
      agencyName: name,
      agencySubTypes: [...form.agencySubTypes],
      mhlwPermitNumber: placement ? normalizeLicenceNumber(form.mhlwPermitNumber) : '',
      mhlwPermitValidUntil: placement ? form.mhlwPermitValidUntil : '',
      isaRsoNumber: rso ? normalizeLicenceNumber(form.isaRsoNumber) : '',
      supportedLanguages: [...form.agencySupportedLangs],
      prefecture: form.companyPrefecture,
      address: placeAddress,
      phone: companyPhone,
      verifiedByAdmin: false,
    };
    return { ...common, fullName: name, phone: companyPhone, agencyProfile, profileData: { fullName: name, companyName: name, ...place, agencyProfile } };
  }
  const name = form.companyName.trim() || context.kindLabel;
  const extra: Json =
    form.companyType === 'driving_school'
      ? { schoolAccreditation: form.schoolAccreditation, schoolCourses: [...form.schoolCourses], schoolLangs: [...form.schoolLangs], schoolFacilities: [...form.schoolFacilities], schoolVehicleCount: form.schoolVehicleCount }
      : form.companyType === 'auto_service'
        ? { serviceCertification: form.serviceCertification, supportedVehicleClasses: [...form.supportedVehicleClasses], supportedLanguages: [...form.serviceLanguages] }
        : {};
  const profileData: Json = {
    fullName: name,
    companyName: name,
    ...place,
    companyType: form.companyType,
    employeeCount: form.employeeCount,
    invoiceNumber: corporate.valid ? corporate.invoiceNumber : '',
    isContractVerified: false,
    website: form.website.trim(),
    establishedYear: form.establishedYear,
    ...extra,
  };
  return { ...common, fullName: name, phone: companyPhone, companyType: form.companyType, profileData };
}

// ---- the server's refusals -----------------------------------------------------------------

export interface FailureLike {
  readonly name?: string;
  readonly message?: string;
  readonly status?: number | undefined;
  readonly code?: string | undefined;
}

export type RegisterFailure =
  | 'emailExists'
  | 'emailVerificationExpired'
  | 'birthDateInvalid'
  | 'consentRequired'
  | 'payloadTooLarge'
  | 'rateLimited'
  | 'maintenance'
  | 'corporateNumberRejected'
  | 'networkError'
  | 'registerErrorMsg';

const NETWORK_WORDS = /network|failed to fetch|load failed|timed out|internet|ulanish|aloqa/i;

export function registerFailure(error: FailureLike): RegisterFailure {
  const code = (error.code ?? '').toUpperCase();
  const message = error.message ?? '';
  if (error.status === 409 || code === 'EMAIL_EXISTS' || /allaqachon|already exists|既に登録/i.test(message)) return 'emailExists';
  if (code === 'EMAIL_VERIFICATION_INVALID' || code === 'EMAIL_NOT_VERIFIED') return 'emailVerificationExpired';
  if (code === 'INVALID_BIRTH_DATE') return 'birthDateInvalid';
  if (code === 'CONSENT_REQUIRED') return 'consentRequired';
  if (code === 'PAYLOAD_TOO_LARGE' || error.status === 413) return 'payloadTooLarge';
  if (code === 'RATE_LIMITED' || error.status === 429) return 'rateLimited';
  if (code === 'MAINTENANCE_MODE' || error.status === 503) return 'maintenance';
  if (code === 'CORPORATE_NUMBER_INVALID') return 'corporateNumberRejected';
  if (code === 'NETWORK_ERROR' || ['TypeError', 'TimeoutError', 'AbortError'].includes(error.name ?? '') || (!error.status && NETWORK_WORDS.test(message))) return 'networkError';
  return 'registerErrorMsg';
}

export type LoginFailure =
  | { readonly kind: 'roleMismatch'; readonly registeredAs: RoleKind }
  | { readonly kind: 'suspended'; readonly until: string | null; readonly reason: string }
  | { readonly kind: 'invalidCredentials' }
  | { readonly kind: 'tooManyAttempts' | 'timeout' | 'unreachable'; readonly report: true };

/** What an account is, as the role cards name it. */
export type RoleKind = 'drivingSchool' | 'autoService' | 'company' | 'agency' | 'driver';

export function roleKindOf(role: string | undefined, companyType: string | undefined): RoleKind {
  if (role === 'agency') return 'agency';
  if (role === 'company') return companyType === 'driving_school' ? 'drivingSchool' : companyType === 'auto_service' ? 'autoService' : 'company';
  return 'driver';
}

/** The date part of a suspension end (YYYY-MM-DD), or null when there is none or it is unreadable. */
function dateOnly(value: unknown): string | null {
  if (typeof value !== 'string' && typeof value !== 'number') return null;
  const time = new Date(value).getTime();
  return Number.isFinite(time) ? new Date(time).toISOString().slice(0, 10) : null;
}

export function loginFailure(error: FailureLike & { actualRole?: string | undefined; actualCompanyType?: string | undefined; until?: unknown; reason?: unknown }): LoginFailure {
  const code = (error.code ?? '').toUpperCase();
  if (code === 'ROLE_MISMATCH') return { kind: 'roleMismatch', registeredAs: roleKindOf(error.actualRole, error.actualCompanyType) };
  if (code === 'SUSPENDED') return { kind: 'suspended', until: dateOnly(error.until), reason: typeof error.reason === 'string' ? error.reason.trim() : '' };
  if (error.status === 401 || code === 'INVALID_CREDENTIALS' || code === 'AUTH_FAILED') return { kind: 'invalidCredentials' };
  if (error.status === 429) return { kind: 'tooManyAttempts', report: true };
  if (error.name === 'TimeoutError' || error.name === 'AbortError' || /timed out/i.test(error.message ?? '')) return { kind: 'timeout', report: true };
  return { kind: 'unreachable', report: true };
}

// ---- password strength ---------------------------------------------------------------------

const COMMON_PASSWORDS = new Set(['password', '12345678', 'qwerty123', 'password123']);

export interface PasswordStrength {
  readonly score: 0 | 1 | 2 | 3 | 4;
  readonly label: 'empty' | 'weak' | 'fair' | 'good' | 'strong';
  readonly hasMinLength: boolean;
  readonly hasLetter: boolean;
  readonly hasNumber: boolean;
  readonly hasSpecial: boolean;
}

const LABELS = ['weak', 'weak', 'fair', 'good', 'strong'] as const;

export function passwordStrength(password: string): PasswordStrength {
  const hasMinLength = password.length >= PASSWORD_MIN;
  const hasLetter = /[A-Za-z]/.test(password);
  const hasNumber = /[0-9]/.test(password);
  const hasSpecial = /[^A-Za-z0-9]/.test(password);
  const facts = { hasMinLength, hasLetter, hasNumber, hasSpecial };
  if (!password) return { score: 0, label: 'empty', ...facts };
  let score = (hasMinLength ? 1 : 0) + (password.length >= 12 ? 1 : 0) + (hasLetter && hasNumber ? 1 : 0) + (hasSpecial ? 1 : 0);
  if (COMMON_PASSWORDS.has(password.toLowerCase())) score = 1;
  const capped = Math.min(4, score) as PasswordStrength['score'];
  return { score: capped, label: LABELS[capped], ...facts };
}
