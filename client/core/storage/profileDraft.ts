// The profile draft keeps only the fields the profile screens edit; pictures only when they are
// a link the client can show or an inline image of reasonable size.
import { isRecord } from '../records';

export const PROFILE_DRAFT_FIELDS: readonly string[] = [
  'fullName', 'furigana', 'birthDate', 'gender', 'birthPlace', 'nationality', 'nationalityCode', 'avatar', 'photo', 'resumePhoto',
  'logo', 'companyLogo', 'residenceCountry', 'postalCode', 'prefecture', 'city', 'town', 'address', 'addressFurigana', 'addressHistory',
  'phone', 'email', 'isEmailVerified', 'licenseType', 'licenseOrigin', 'licenseTransmission', 'maxDrivenTonnage', 'gaimenStay3Months',
  'motivation', 'motivationJa', 'motivationPresetId', 'selfPR', 'selfPRJa', 'selfPRPresetId', 'hobbies', 'personalRequests',
  'desiredConditions', 'drivingRecord', 'education', 'educationHistory', 'workHistory', 'driverLicenses', 'techCertificates', 'jlptStatus',
  'savedItems', 'vehicles', 'hasPrivateVehicle', 'companyName', 'companyNameJa', 'companyNameKana', 'companyType', 'representativeName',
  'contactPerson', 'companyPhone', 'corporateNumber', 'invoiceNumber', 'registryChecked', 'registryVerifiedAt', 'registryCompanyName',
  'registryAddress', 'isContractVerified', 'contractRequestedAt', 'verifiedAt', 'establishedYear', 'capital', 'employeeCount', 'fleetSize',
  'businessTypes', 'companyDescription', 'companyDesc', 'website', 'businessHours', 'holidays', 'companyPostalCode', 'companyPrefecture',
  'companyCity', 'companyTown', 'companyBuilding', 'companyAddress', 'schoolAccreditation', 'schoolCourses', 'schoolLangs',
  'schoolFacilities', 'schoolVehicleCount', 'branches', 'verificationStatus', 'verificationDocName', 'verificationSubmittedAt', 'visaStatus',
  'residesInJapan', 'hasJapaneseLicense', 'japaneseLicenseClass', 'targetSector', 'subSector', 'stayDaysConfirmed', 'stayDays',
  'stayDaysInIssuingCountry', 'firstLicenseIssueDate', 'licenseIssueDate', 'suspendedDays', 'licenseCategory', 'jlptLevel', 'jftBasicPassed',
  'hasLearningPlan15_16', 'isRemoteIslandOrPeninsula', 'hasMunicipalConsent15_17', 'hasIctEmergencySystem', 'confirmedNoDepositOrPenalty',
  'completedNewDriverTraining', 'thirdPartySharingConsentGranted', 'foreignLicenseNumber', 'foreignLicenseIssueDate',
  'foreignLicenseExpiryDate', 'stayPeriodsInIssuingCountry', 'classNkSubsector', 'classNkPassDate', 'classNkDate', 'japaneseTests',
  'drivingHistory', 'currentResidenceLocation', 'currentVisaStatus', 'japaneseLicenseClasses', 'gaimenKirikaeStage', 'hasSupportOrganization',
  'consentThirdPartyVisaExport', 'consentPassportSelfCheck', 'consentDirectApplication', 'sswConsents', 'sswReadinessAnswers', 'calendarNotes',
  'companyEmployees', 'agentSupportOptIn', 'agentSupportLangs', 'tenkoVideoMediaId', 'hasTenkoVideo', 'stayPeriods', 'originalLicenseIssueDate',
  'requiresDrivingRecordCert', 'hasClassNkPass', 'agencyProfile',
];

export const PROFILE_IMAGE_FIELDS: readonly string[] = ['avatar', 'photo', 'resumePhoto', 'logo', 'companyLogo'];
export const MAX_PROFILE_IMAGE_CHARS = 120_000;
const IMAGE_SOURCE = /^(?:\/api\/media\/|\/images\/|https?:\/\/|data:image\/)/i;

/** An image value the profile may keep: non-empty text, at most 120,000 characters, of a known source. */
export const isKeptProfileImage = (value: unknown): value is string =>
  typeof value === 'string' && value.length > 0 && value.length <= MAX_PROFILE_IMAGE_CHARS && IMAGE_SOURCE.test(value);

const WHITELIST = new Set(PROFILE_DRAFT_FIELDS);
const IMAGES = new Set(PROFILE_IMAGE_FIELDS);

/** The whitelisted copy of a profile record; anything that is not a record gives an empty one. */
export function sanitizeProfileDraft(profile: unknown): Record<string, unknown> {
  const copy: Record<string, unknown> = {};
  if (!isRecord(profile)) return copy;
  for (const [field, value] of Object.entries(profile)) {
    if (!WHITELIST.has(field) || value === undefined) continue;
    if (IMAGES.has(field) && !isKeptProfileImage(value)) continue;
    copy[field] = value;
  }
  return copy;
}
