// The client's driving-school record, made once from whatever shape the server sent.
import { isListingActive } from './listingActivity';
import { joinParts, prefectureOf } from './listingAddress';
import { normalizeBranches, type ListingBranch } from './listingBranch';
import { repairCoordinates, SCHOOL_PLACEHOLDERS } from './listingCoordinates';
import { DEFAULT_SCHOOL_IMAGE, DEFAULT_SCHOOL_NAME } from './listingDefaults';
import { listingVerification } from './listingVerification';
import {
  firstId,
  firstNumber,
  firstText,
  idText,
  isRecord,
  numberOrNull,
  positiveOrNull,
  recordCopy,
  recordOf,
  textList,
  timestampText,
  trimmed,
  yenText,
  type LooseRecord,
} from './fieldText';
import { receptionStyle } from './jobTables';
import { parseYenAmount } from './parseYenAmount';
import { schoolCourseKeys, schoolLicenseKeys } from './schoolLicenseKeys';
import { FEATURES, own, TEACHING_LANGUAGES, TRAINING_STYLES } from './schoolTables';

export interface SchoolListing {
  readonly id: string;
  readonly isSchool: true;
  readonly name: string;
  readonly price?: string;
  readonly priceValue: number | null;
  readonly prefecture: string;
  readonly city: string;
  readonly location: string;
  readonly fullAddress: string;
  readonly postalCode: string;
  readonly detailAddress: string;
  readonly townAddress: string;
  readonly buildingAddress: string;
  readonly trainLine: string;
  readonly nearestStation: string;
  readonly walkTime: number | null;
  readonly walkMinutes: number;
  readonly image: string;
  readonly images: readonly string[];
  readonly logo: string;
  readonly lat: number | null;
  readonly lng: number | null;
  /** The point is a prefecture centre standing in for a placeholder. */
  readonly coordsApproximate?: true;
  readonly courses: readonly string[];
  readonly coursePrices: Readonly<Record<string, unknown>>;
  readonly courseSubsidy: Readonly<Record<string, unknown>>;
  readonly licenses: readonly string[];
  readonly licenseKeys: readonly string[];
  readonly facilities: readonly string[];
  readonly trainingStyle: readonly string[];
  readonly features: readonly string[];
  readonly tags: readonly unknown[];
  readonly langs: readonly string[];
  readonly description: string;
  readonly type: string;
  readonly discount: string;
  readonly phone: string;
  readonly email: string;
  readonly shoukaiConditions: string;
  readonly phoneMode: string;
  readonly callReceptionStyle: string;
  readonly hasShoukai: boolean;
  readonly shoukaiFee: number;
  readonly shoukai: string;
  readonly shoukaiAmount: string;
  readonly hiringScope: string;
  readonly branches: readonly ListingBranch[];
  readonly authorId: string;
  readonly companyId: string;
  readonly ownerId: string;
  readonly verified: boolean;
  readonly isContractVerified: boolean;
  readonly corporateNumberVerified: boolean;
  readonly verifiedAt: string | null;
  readonly expiresAt: string | null;
  readonly status: string;
  readonly moderation: Readonly<Record<string, unknown>> | null;
  readonly hasAccommodation: boolean;
  readonly isActive: boolean;
  readonly deleted?: true;
  readonly deletedAt?: string | number;
  readonly isMine?: true;
}

function priceText(price: unknown): string | undefined {
  if (typeof price === 'number') return Number.isFinite(price) ? yenText(price) : undefined;
  if (typeof price === 'string') return price.trim();
  if (typeof price === 'boolean') return String(price);
  return undefined;
}

/** The referral fee a school pays, 0 when it pays none. */
export function schoolReferralFee(source: LooseRecord): number {
  if (source.hasShoukai === false || source.hasShoukai === 'no') return 0;
  const nested = isRecord(source.shoukai) ? source.shoukai : null;
  if (nested?.enabled === false) return 0;
  const fee = nested?.enabled ? numberOrNull(nested.amount) : firstNumber(source.shoukaiFee, source.shoukaiAmount);
  return positiveOrNull(fee) ?? 0;
}

const oneOrList = (value: unknown): string[] => (Array.isArray(value) ? textList(value) : textList([value]));

function stylesAndFeatures(source: LooseRecord, facilities: readonly string[], hasAccommodation: boolean, fee: number) {
  const styles = new Set(oneOrList(source.trainingStyle));
  const features = new Set(textList(source.features));
  for (const label of facilities) {
    const style = own(TRAINING_STYLES, label);
    const feature = own(FEATURES, label);
    if (style) styles.add(style);
    if (feature) features.add(feature);
  }
  if (hasAccommodation) {
    styles.add('Gashuku');
    features.add('dormitory');
  }
  if (fee > 0) features.add('shoukai');
  return { trainingStyle: [...styles], features: [...features] };
}

function teachingLanguages(value: unknown): string[] {
  const codes = new Set(oneOrList(value).map((label) => own(TEACHING_LANGUAGES, label) ?? own(TEACHING_LANGUAGES, label.toUpperCase()) ?? label.toUpperCase()));
  if (codes.has('VI') || codes.has('VN')) {
    codes.add('VI');
    codes.add('VN');
  }
  return [...codes];
}

/** The school record, or null for a record without an id. */
export function normalizeSchoolListing(raw: unknown): SchoolListing | null {
  if (!isRecord(raw)) return null;
  const id = idText(raw.id);
  if (id === null) return null;
  const source = raw;
  const location = isRecord(source.location) ? source.location : null;
  const loc = recordOf(location);

  const city = firstText(source.city, loc.city, source.detailAddress);
  const postalCode = firstText(source.postalCode, loc.postalCode);
  const townAddress = firstText(source.addressLine, source.townAddress);
  const buildingAddress = firstText(source.building, source.buildingAddress);
  const givenPrefecture = firstText(source.prefecture, loc.prefecture);
  const locationText = location
    ? trimmed(source.fullAddress) || joinParts([givenPrefecture, city, trimmed(loc.addressLine)], ', ')
    : firstText(source.fullAddress, source.location);
  const prefecture = prefectureOf(givenPrefecture, locationText);
  const fullAddress =
    trimmed(source.fullAddress) || joinParts([postalCode ? `〒${postalCode}` : '', `${prefecture}${city}${townAddress}`, buildingAddress], ' ');
  const point = repairCoordinates(firstNumber(source.lat, loc.lat), firstNumber(source.lng, loc.lng), prefecture, city, SCHOOL_PLACEHOLDERS);
  const walk = positiveOrNull(firstNumber(source.walkTime, source.walkMinutes, loc.walkMinutes));
  const courses = schoolCourseKeys(source.courses);
  const licenses = textList(source.licenses);
  const facilities = textList(source.facilities);
  const hasAccommodation = typeof source.hasAccommodation === 'boolean' ? source.hasAccommodation : facilities.includes('合宿免許');
  const fee = schoolReferralFee(source);
  const branches = normalizeBranches(source.branches, { keepPrivatePhones: source.isMine === true });
  const givenScope = firstText(source.hiringScope, source.hiring_scope);
  const owner = firstId(source.authorId, source.ownerId, source.companyId) ?? '';
  const phoneMode = receptionStyle(firstText(source.phoneMode, source.callReceptionStyle));
  const price = priceText(source.price);
  const deletedAt = typeof source.deletedAt === 'string' || typeof source.deletedAt === 'number' ? source.deletedAt : undefined;

  return {
    id,
    isSchool: true,
    name: trimmed(source.name) || DEFAULT_SCHOOL_NAME,
    ...(price !== undefined ? { price } : {}),
    priceValue: firstNumber(source.priceValue) ?? parseYenAmount(source.price),
    prefecture,
    city,
    location: locationText,
    fullAddress,
    postalCode,
    detailAddress: city,
    townAddress,
    buildingAddress,
    trainLine: trimmed(source.trainLine),
    nearestStation: firstText(source.nearestStation, loc.nearestStation),
    walkTime: walk,
    walkMinutes: walk ?? 0,
    image: trimmed(source.image) || DEFAULT_SCHOOL_IMAGE,
    images: textList(source.images),
    logo: trimmed(source.logo),
    lat: point.lat,
    lng: point.lng,
    ...(point.approximate || source.coordsApproximate === true || loc.coordsApproximate === true ? { coordsApproximate: true as const } : {}),
    courses,
    coursePrices: recordCopy(source.coursePrices),
    courseSubsidy: recordCopy(source.courseSubsidy),
    licenses,
    licenseKeys: schoolLicenseKeys(courses, licenses),
    facilities,
    ...stylesAndFeatures(source, facilities, hasAccommodation, fee),
    tags: Array.isArray(source.tags) ? [...source.tags] : [],
    langs: teachingLanguages(source.langs),
    description: trimmed(source.description),
    type: trimmed(source.type),
    discount: trimmed(source.discount),
    phone: trimmed(source.phone),
    email: trimmed(source.email),
    shoukaiConditions: trimmed(source.shoukaiConditions),
    phoneMode,
    callReceptionStyle: phoneMode,
    hasShoukai: fee > 0,
    shoukaiFee: fee,
    shoukai: fee > 0 ? yenText(fee) : '0',
    shoukaiAmount: trimmed(source.shoukaiAmount) || (fee > 0 ? String(fee) : ''),
    hiringScope: givenScope === 'branch' || givenScope === 'headquarters' ? givenScope : branches.length ? 'both' : 'headquarters',
    branches,
    authorId: owner,
    companyId: owner,
    ownerId: firstId(source.ownerId) ?? owner,
    ...listingVerification(source),
    expiresAt: timestampText(source.expiresAt),
    status: trimmed(source.status) || 'active',
    moderation: isRecord(source.moderation) ? { ...source.moderation } : null,
    hasAccommodation,
    isActive: isListingActive(source),
    ...(source.deleted === true ? { deleted: true as const } : {}),
    ...(deletedAt !== undefined && deletedAt !== '' ? { deletedAt } : {}),
    ...(source.isMine === true ? { isMine: true as const } : {}),
  };
}
