// The client's job record, made once from whatever shape the server sent.
import { isListingActive } from './listingActivity';
import { composedAddress, prefectureOf } from './listingAddress';
import { normalizeBranches, type ListingBranch } from './listingBranch';
import { JOB_PLACEHOLDERS, repairCoordinates } from './listingCoordinates';
import { DEFAULT_COMPANY_LOGO, DEFAULT_COMPANY_NAME, DEFAULT_JOB_IMAGE, DEFAULT_JOB_TITLE } from './listingDefaults';
import { listingVerification } from './listingVerification';
import {
  firstId,
  firstNumber,
  firstText,
  firstTimestamp,
  idText,
  isRecord,
  numberOrNull,
  positiveOrNull,
  recordOf,
  textList,
  timestampText,
  trimmed,
  yenText,
  type LooseRecord,
} from './fieldText';
import { jobLicenseKey, jobLicenseKeys } from './jobLicenseKeys';
import { jobSalary, payTypeOf } from './jobSalary';
import { DRIVER_CATEGORY_ALIASES, EMPLOYMENT_TYPES, mapped, receptionStyle, SSW_LANES, SUBCATEGORIES } from './jobTables';

export interface JobListing {
  readonly id: string;
  readonly publishedAt: string | null;
  readonly updatedAt: string | null;
  readonly companyId: string | null;
  readonly authorId: string | null;
  readonly ownerId: string | null;
  readonly status: string;
  readonly moderation: Readonly<Record<string, unknown>> | null;
  readonly company: string;
  readonly title: string;
  readonly salary: string;
  readonly salaryRaw: string;
  readonly salaryMin: number | null;
  readonly salaryMax: number | null;
  readonly type: string;
  readonly category: string;
  readonly subcategory: string;
  readonly payType: string;
  readonly duration: string;
  readonly startTime: string | null;
  readonly transportPaid: boolean;
  readonly noExperienceOk: boolean;
  readonly shoukai: string;
  readonly shoukaiAmount: string;
  readonly shoukaiFee: number;
  readonly hasShoukai: boolean;
  readonly shoukaiConditions: string;
  readonly image: string;
  readonly verified: boolean;
  readonly isContractVerified: boolean;
  readonly corporateNumberVerified: boolean;
  readonly verifiedAt: string | null;
  readonly expiresAt: string | null;
  readonly location: string;
  readonly prefecture: string;
  readonly city: string;
  readonly ward: string;
  readonly postalCode: string;
  readonly detailAddress: string;
  readonly townAddress: string;
  readonly buildingAddress: string;
  readonly trainLine: string;
  readonly lat: number | null;
  readonly lng: number | null;
  readonly coordsApproximate?: true;
  readonly fullAddress: string;
  readonly nearestStation: string;
  readonly carCommuteOk: boolean;
  readonly walkTime: number | null;
  readonly hours: string;
  readonly workHours: string;
  readonly dayOff: string;
  readonly bonus: string;
  readonly insurance: string;
  readonly foreigners: string;
  readonly foreignerSupport: readonly string[];
  readonly housing: string;
  readonly license: string;
  readonly licenses: readonly string[];
  readonly tags: readonly unknown[];
  readonly description: string;
  readonly logo: string;
  readonly phone: string;
  readonly email: string;
  readonly phoneMode: string;
  readonly isInternational: boolean;
  readonly isActive: boolean;
  readonly deleted?: true;
  readonly deletedAt?: string | number;
  readonly hiringScope: string;
  readonly branches: readonly ListingBranch[];
  readonly acceptedSswLanes: readonly string[];
  readonly allowedTracks: readonly string[];
  readonly acceptsAgencyPitches: boolean;
  readonly maxAgencyFeeYen: number | null;
  readonly maxAgencyFeePercent: number | null;
  readonly overseasStrictGate: boolean;
  readonly listingSource: string;
  readonly agencyDisclosure: Readonly<Record<string, unknown>> | null;
  readonly postedByRole: string;
  readonly agencyUserId: string | null;
  readonly candidateFeeYen: number;
  readonly fixedOvertimeDisclosure: string;
  readonly passiveSmokingMeasure: string;
  readonly workplaceScopeOfChange: string;
  readonly dutiesScopeOfChange: string;
  readonly renewalLimitText: string;
  /** Set by the owner's own lists, never by the server. */
  readonly isMine?: boolean;
  // Working conditions some posting forms send; kept only when the record has them.
  readonly highwayOk?: boolean;
  readonly hasNavi?: boolean;
  readonly hasCamera?: boolean;
  readonly dedicatedTruck?: boolean;
  readonly hasPaidLeave?: boolean;
  readonly promotion?: boolean;
  readonly experienceRequired?: boolean;
  readonly retentionBenefit?: boolean | string;
  readonly loadingMethod?: string;
  readonly truckType?: string;
  readonly salaryType?: string;
  readonly workingHours?: string;
  readonly shift?: string;
  readonly workShift?: string;
  readonly commute?: string;
  readonly features?: readonly string[];
  readonly benefits?: readonly string[];
}

/** Condition flags read as they are, from the record or its `conditions`. */
const CONDITION_FLAGS = ['highwayOk', 'hasNavi', 'hasCamera', 'dedicatedTruck', 'hasPaidLeave', 'promotion', 'experienceRequired'] as const;
const CONDITION_TEXTS = ['loadingMethod', 'truckType', 'salaryType', 'workingHours', 'shift', 'workShift', 'commute'] as const;
const CONDITION_LISTS = ['features', 'benefits'] as const;

function copyConditions(listing: Record<string, unknown>, source: LooseRecord, conditions: LooseRecord): void {
  for (const field of CONDITION_FLAGS) {
    const value = typeof source[field] === 'boolean' ? source[field] : conditions[field];
    if (typeof value === 'boolean') listing[field] = value;
  }
  for (const field of CONDITION_TEXTS) {
    const value = firstText(source[field], conditions[field]);
    if (value) listing[field] = value;
  }
  for (const field of CONDITION_LISTS) {
    const value = textList(listFrom(source, conditions, field));
    if (value.length) listing[field] = value;
  }
  const retention = source.retentionBenefit ?? conditions.retentionBenefit;
  if (retention === true || (typeof retention === 'string' && retention.trim() !== '')) listing.retentionBenefit = retention === true ? true : (retention as string).trim();
}

export interface JobNormalizeOptions {
  /** The owner's own lists keep branch phones marked private. */
  readonly keepPrivatePhones?: boolean;
}

type Mutable<T> = { -readonly [K in keyof T]: T[K] };

const CAR_COMMUTE = 'マイカー通勤可';

const recordOrNull = (value: unknown): Readonly<Record<string, unknown>> | null => (isRecord(value) ? { ...value } : null);

/** The list in the record, else the one in `conditions`. */
const listFrom = (source: LooseRecord, conditions: LooseRecord, field: string): unknown =>
  Array.isArray(source[field]) ? source[field] : conditions[field];

function referralFee(source: LooseRecord): { fee: number; label: string; amount: string; has: boolean } {
  const nested = isRecord(source.shoukai) ? source.shoukai : null;
  const fee = positiveOrNull(numberOrNull(source.shoukaiFee)) ?? positiveOrNull(numberOrNull(nested?.amount)) ?? 0;
  const has = source.hasShoukai === true || source.has_shoukai === true || nested?.enabled === true || fee > 0;
  const label = fee > 0 ? yenText(fee) : typeof source.shoukai === 'string' ? source.shoukai.trim() : has ? '' : '0';
  return { fee, label, amount: fee > 0 ? yenText(fee) : trimmed(source.shoukaiAmount), has };
}

/** The licences as keys (companies type Japanese names; older forms other spellings). */
function licensesOf(source: LooseRecord): { license: string; licenses: string[] } {
  let licenses = textList(source.licenses);
  if (!licenses.length) licenses = Array.isArray(source.license) ? textList(source.license) : textList([source.license]);
  const single = trimmed(source.license);
  return { license: single ? jobLicenseKey(single) : jobLicenseKeys(licenses)[0] || '', licenses: jobLicenseKeys(licenses) };
}

function insuranceOf(source: LooseRecord, conditions: LooseRecord): string {
  const text = firstText(source.insurance, source.socialInsurance, conditions.socialInsurance);
  if (text) return text;
  return source.socialInsurance === true || conditions.socialInsurance === true || source.insurance === true ? 'insurance_full' : '';
}

/** The job record, or null for a record without an id. */
export function normalizeJobListing(raw: unknown, options: JobNormalizeOptions = {}): JobListing | null {
  if (!isRecord(raw)) return null;
  const id = idText(raw.id);
  if (id === null) return null;
  const source = raw;
  const location = isRecord(source.location) ? source.location : null;
  const loc = recordOf(location);
  const conditions = recordOf(source.conditions);
  const contact = recordOf(source.contact);

  const authorId = firstId(source.authorId, source.ownerId);
  const salary = jobSalary(source);
  const referral = referralFee(source);
  const city = firstText(source.city, loc.city);
  const givenPrefecture = firstText(source.prefecture, loc.prefecture);
  const fullAddress = composedAddress(source, location, givenPrefecture, city);
  const prefecture = prefectureOf(givenPrefecture, fullAddress);
  const point = repairCoordinates(firstNumber(source.lat, loc.lat), firstNumber(source.lng, loc.lng), prefecture, city, JOB_PLACEHOLDERS);
  const stationField = firstText(source.nearestStation, source.nearest_station, loc.nearestStation);
  const walkTime = positiveOrNull(firstNumber(source.walkTime, source.walkMinutes, loc.walkMinutes));
  const { license, licenses } = licensesOf(source);
  const foreignerSupport = textList(source.foreignerSupport);
  const agencyDisclosure = recordOrNull(source.agencyDisclosure);
  const deletedAt = typeof source.deletedAt === 'string' || typeof source.deletedAt === 'number' ? source.deletedAt : undefined;
  const category = trimmed(source.category);
  const verification = listingVerification(source);

  // One plain object literal (no spreads): the feed normalises thousands of records at a time.
  const listing: Mutable<JobListing> = {
    id,
    publishedAt: firstTimestamp(source.publishedAt, source.published_at, source.createdAt, source.created_at),
    updatedAt: timestampText(source.updatedAt),
    companyId: firstId(source.companyId, source.company_id, source.authorId, source.ownerId),
    authorId,
    ownerId: firstId(source.ownerId, source.authorId, source.companyId),
    status: trimmed(source.status) || 'active',
    moderation: recordOrNull(source.moderation),
    company: trimmed(source.company) || DEFAULT_COMPANY_NAME,
    title: trimmed(source.title) || DEFAULT_JOB_TITLE,
    salary: salary.salary,
    salaryRaw: salary.salaryRaw,
    salaryMin: salary.salaryMin,
    salaryMax: salary.salaryMax,
    type: mapped(EMPLOYMENT_TYPES, firstText(source.type, source.employmentType)) || 'fulltime',
    category: !category || DRIVER_CATEGORY_ALIASES.has(category) ? 'delivery_driver' : category,
    subcategory: mapped(SUBCATEGORIES, firstText(source.subcategory, source.subCategory)) || 'delivery_local',
    payType: payTypeOf(source, salary),
    duration: trimmed(source.duration) || 'long',
    startTime: trimmed(source.startTime) || null,
    transportPaid: source.transportPaid === true,
    noExperienceOk: source.noExperienceOk === true,
    shoukai: referral.label,
    shoukaiAmount: referral.amount,
    shoukaiFee: referral.fee,
    hasShoukai: referral.has,
    shoukaiConditions: firstText(source.shoukaiConditions, source.shoukai_conditions),
    image: trimmed(source.image) || DEFAULT_JOB_IMAGE,
    verified: verification.verified,
    isContractVerified: verification.isContractVerified,
    corporateNumberVerified: verification.corporateNumberVerified,
    verifiedAt: verification.verifiedAt,
    expiresAt: timestampText(source.expiresAt),
    location: typeof source.location === 'string' ? source.location.trim() : fullAddress,
    prefecture,
    city,
    ward: firstText(source.ward, loc.ward),
    postalCode: firstText(source.postalCode, loc.postalCode),
    detailAddress: firstText(source.detailAddress, source.city),
    townAddress: firstText(source.townAddress, source.addressLine, loc.addressLine),
    buildingAddress: firstText(source.buildingAddress, source.building, loc.building),
    trainLine: trimmed(source.trainLine),
    lat: point.lat,
    lng: point.lng,
    fullAddress,
    nearestStation: stationField === CAR_COMMUTE ? '' : stationField,
    carCommuteOk: source.carCommuteOk === true || conditions.carCommuteOk === true || stationField === CAR_COMMUTE,
    walkTime,
    hours: firstText(source.hours, source.workShift, conditions.workShift, source.workHours, conditions.workHours),
    workHours: firstText(source.workHours, conditions.workHours),
    dayOff: firstText(source.dayOff, source.holidayType, conditions.holidayType),
    bonus: firstText(source.bonus, source.bonusPrivilege),
    insurance: insuranceOf(source, conditions),
    foreigners: firstText(source.foreigners, foreignerSupport[0]),
    foreignerSupport,
    housing: firstText(source.housing, source.dormitorySupport, conditions.dormitorySupport),
    license,
    licenses,
    tags: Array.isArray(source.tags) ? source.tags.slice() : [],
    description: trimmed(source.description),
    logo: trimmed(source.logo) || DEFAULT_COMPANY_LOGO,
    phone: firstText(source.phone, contact.phone),
    email: firstText(source.email, contact.email),
    phoneMode: receptionStyle(firstText(source.phoneMode, source.callReceptionStyle, contact.callReceptionStyle)),
    isInternational: source.isInternational === true,
    isActive: isListingActive(source),
    hiringScope: firstText(source.hiringScope, source.hiring_scope) || 'headquarters',
    branches: normalizeBranches(source.branches, { keepPrivatePhones: options.keepPrivatePhones === true }),
    acceptedSswLanes: textList(listFrom(source, conditions, 'acceptedSswLanes')).filter((lane) => SSW_LANES.has(lane)),
    allowedTracks: textList(listFrom(source, conditions, 'allowedTracks')),
    acceptsAgencyPitches: source.acceptsAgencyPitches === true || conditions.acceptsAgencyPitches === true,
    maxAgencyFeeYen: firstNumber(source.maxAgencyFeeYen, conditions.maxAgencyFeeYen),
    maxAgencyFeePercent: firstNumber(source.maxAgencyFeePercent, conditions.maxAgencyFeePercent),
    overseasStrictGate: source.overseasStrictGate === true || conditions.overseasStrictGate === true,
    listingSource: firstText(source.listingSource, source.listing_source) || (agencyDisclosure ? 'agency' : ''),
    agencyDisclosure,
    postedByRole: firstText(source.postedByRole, source.posted_by_role),
    agencyUserId: idText(source.agencyUserId),
    candidateFeeYen: firstNumber(source.candidateFeeYen, source.candidate_fee_yen) ?? 0,
    fixedOvertimeDisclosure: firstText(source.fixedOvertimeDisclosure, conditions.fixedOvertimeDisclosure),
    passiveSmokingMeasure: firstText(source.passiveSmokingMeasure, conditions.passiveSmokingMeasure),
    workplaceScopeOfChange: firstText(source.workplaceScopeOfChange, conditions.workplaceScopeOfChange),
    dutiesScopeOfChange: firstText(source.dutiesScopeOfChange, conditions.dutiesScopeOfChange),
    renewalLimitText: firstText(source.renewalLimitText, conditions.renewalLimitText),
  };
  copyConditions(listing as Record<string, unknown>, source, conditions);
  if (point.approximate || source.coordsApproximate === true || loc.coordsApproximate === true) listing.coordsApproximate = true;
  if (source.deleted === true) listing.deleted = true;
  if (deletedAt !== undefined && deletedAt !== '') listing.deletedAt = deletedAt;
  return listing;
}
