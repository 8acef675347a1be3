// The half-finished registration kept for the tab (session storage) and the form rebuilt from it
// or from the pending sign-up after a reload. The password is never part of either.
import { emptySignupForm, type AgencySubType, type CompanyType, type SignupForm, type SignupRole } from './registration';

export interface SignupDraft {
  readonly role: string;
  readonly selectedRole: SignupRole;
  readonly step: string;
  readonly companyType: CompanyType;
  readonly sessionId: string | null;
  readonly resendAvailableAt: number;
  readonly [field: string]: unknown;
}

const isOrganisation = (role: SignupRole) => role !== 'driver';

export function draftOf(form: SignupForm, step: string, code: { sessionId: string | null; resendAvailableAt: number }): SignupDraft {
  const org = isOrganisation(form.role);
  return {
    role: form.role === 'company' && form.companyType === 'driving_school' ? 'school' : form.role,
    selectedRole: form.role,
    step,
    companyType: form.companyType,
    fullName: form.fullName,
    birthDate: form.birthDate,
    phone: org ? form.companyPhone : form.phone,
    address: org ? form.companyAddress : form.address,
    education: form.education,
    email: form.email,
    companyName: org ? form.companyName : '',
    corporateNumber: form.corporateNumber,
    companyPostalCode: form.companyPostalCode,
    companyPrefecture: form.companyPrefecture,
    companyCity: form.companyCity,
    companyTown: form.companyTown,
    companyAddress: form.companyAddress,
    driverZipCode: form.driverZipCode,
    residenceCountry: form.residenceCountry,
    nationalityCode: form.nationalityCode,
    visaStatus: form.visaStatus,
    agencySubTypes: form.agencySubTypes,
    mhlwPermitNumber: form.mhlwPermitNumber,
    mhlwPermitExpiry: form.mhlwPermitValidUntil,
    mhlwPermitValidUntil: form.mhlwPermitValidUntil,
    isaRsoNumber: form.isaRsoNumber,
    agencySupportedLangs: form.agencySupportedLangs,
    serviceCertification: form.serviceCertification,
    supportedVehicleClasses: form.supportedVehicleClasses,
    serviceLanguages: form.serviceLanguages,
    sessionId: code.sessionId,
    resendAvailableAt: code.resendAvailableAt,
  };
}

const str = (value: unknown): string => (typeof value === 'string' ? value : '');
const strings = (value: unknown): string[] | null => (Array.isArray(value) && value.length > 0 && value.every((item) => typeof item === 'string') ? (value as string[]) : null);
const ROLES: readonly string[] = ['driver', 'company', 'agency'];
const COMPANY_TYPES: readonly string[] = ['logistics', 'auto_service', 'taxi_company', 'bus_company', 'special_machinery', 'driving_school', 'other'];

export interface RestoredSignup {
  readonly form: SignupForm;
  readonly step: string;
  readonly sessionId: string | null;
  readonly resendAvailableAt: number;
}

/** The form from a saved draft or pending sign-up, or null when it holds nothing worth resuming. */
export function restoreSignup(record: Record<string, unknown> | null): RestoredSignup | null {
  if (!record) return null;
  const sessionId = str(record.sessionId) || null;
  if (!str(record.email) && !str(record.fullName) && !str(record.companyName) && !sessionId && record.step !== 'register') return null;
  const school = record.role === 'school';
  const roleText = school ? 'company' : [record.role, record.selectedRole].map(str).find((value) => ROLES.includes(value)) ?? 'driver';
  const role = roleText as SignupRole;
  const companyType = (school ? 'driving_school' : COMPANY_TYPES.includes(str(record.companyType)) ? str(record.companyType) : 'logistics') as CompanyType;
  const base = emptySignupForm(role, companyType);
  const org = isOrganisation(role);
  const phone = str(record.phone);
  const address = str(record.address);
  const form: SignupForm = {
    ...base,
    email: str(record.email),
    fullName: org ? '' : str(record.fullName),
    companyName: org ? str(record.companyName) || str(record.fullName) : '',
    birthDate: str(record.birthDate),
    phone: org ? '' : phone,
    companyPhone: org ? phone || str(record.companyPhone) : '',
    education: str(record.education) || base.education,
    residenceCountry: str(record.residenceCountry) || base.residenceCountry,
    inJapan: !str(record.residenceCountry) || str(record.residenceCountry) === 'JP',
    nationalityCode: str(record.nationalityCode),
    visaStatus: str(record.visaStatus),
    driverZipCode: str(record.driverZipCode),
    address: org ? '' : address,
    corporateNumber: str(record.corporateNumber),
    companyPostalCode: str(record.companyPostalCode),
    companyPrefecture: str(record.companyPrefecture),
    companyCity: str(record.companyCity),
    companyTown: str(record.companyTown),
    companyAddress: str(record.companyAddress) || (org ? address : ''),
    agencySubTypes: (strings(record.agencySubTypes)?.filter((value): value is AgencySubType => value === 'placement' || value === 'rso') ?? base.agencySubTypes).slice(),
    agencySupportedLangs: strings(record.agencySupportedLangs) ?? base.agencySupportedLangs,
    mhlwPermitNumber: str(record.mhlwPermitNumber),
    mhlwPermitValidUntil: str(record.mhlwPermitExpiry) || str(record.mhlwPermitValidUntil),
    isaRsoNumber: str(record.isaRsoNumber),
    serviceCertification: str(record.serviceCertification) || base.serviceCertification,
    supportedVehicleClasses: strings(record.supportedVehicleClasses) ?? base.supportedVehicleClasses,
    serviceLanguages: strings(record.serviceLanguages) ?? base.serviceLanguages,
  };
  if (form.agencySubTypes.length === 0) form.agencySubTypes = base.agencySubTypes;
  const resendAvailableAt = typeof record.resendAvailableAt === 'number' && Number.isFinite(record.resendAvailableAt) ? record.resendAvailableAt : 0;
  return { form, step: str(record.step) || 'register', sessionId, resendAvailableAt };
}
