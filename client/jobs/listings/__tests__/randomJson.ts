// A seeded generator of arbitrary JSON, biased towards the field names and awkward values server
// listings actually carry, so random records reach the deep paths of the normalisers.

export type Random = () => number;

/** mulberry32: small, fast, and the same sequence for the same seed. */
export function seededRandom(seed: number): Random {
  let state = seed >>> 0;
  return () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

const pick = <T>(random: Random, list: readonly T[]): T => list[Math.floor(random() * list.length)]!;

export const LISTING_FIELDS = [
  'id', 'jobId', 'schoolId', 'title', 'company', 'name', 'salary', 'salaryRaw', 'minSalary', 'maxSalary', 'salaryMin', 'salaryMax', 'payType',
  'salaryType', 'type', 'employmentType', 'category', 'subcategory', 'location', 'prefecture', 'city', 'lat', 'lng', 'nearestStation',
  'walkTime', 'walkMinutes', 'conditions', 'contact', 'shoukai', 'shoukaiFee', 'shoukaiAmount', 'hasShoukai', 'licenses', 'license',
  'courses', 'facilities', 'langs', 'trainingStyle', 'features', 'branches', 'price', 'priceValue', 'status', 'isActive', 'deleted',
  'deletedAt', 'expiresAt', 'publishedAt', 'createdAt', 'updatedAt', 'authorId', 'companyId', 'ownerId', 'isContractVerified',
  'verificationStatus', 'authorVerified', 'registryChecked', 'tags', 'foreignerSupport', 'acceptedSswLanes', 'agencyDisclosure',
  'candidateFeeYen', 'isMine', 'moderation', 'coursePrices', 'hasAccommodation', 'phonePublic', 'phone', 'email', 'min', 'max', 'text',
  'enabled', 'amount', 'addressLine', 'fullAddress', 'postalCode', 'workShift', 'socialInsurance', 'maxAgencyFeeYen', 'key',
];

const STRINGS = [
  '', ' ', 'Osaka', '東京都', '大阪府堺市', '250000 / oyiga', '¥120,000〜', '入校金 3万円（2024年度）', '2025年度募集', 'マイカー通勤可',
  '大型二種コース', '二種免許', 'junchugata', 'Course 3', 'AT', 'Paused', 'active', 'dev-job-1', 'NaN', '1e400', '-0', '35.6812',
  '139.7671', '日給12,000円', '一般公開', 'C', 'Z', '\u0000', '𝔘𝔫𝔦𝔠𝔬𝔡𝔢', 'a'.repeat(300), '2026-13-45', '2026-01-01T00:00:00Z',
];

const NUMBERS = [0, -1, 1, 35.6812, 139.7671, 34.6863, 1e308, -1e308, 2020, 2025, 2035, 250000, 0.5, Number.MAX_SAFE_INTEGER, 5e-324, 90.0001, 181];

export function randomJson(random: Random, depth = 3): unknown {
  const roll = random();
  if (roll < 0.08) return null;
  if (roll < 0.16) return random() < 0.5;
  if (roll < 0.34) return random() < 0.6 ? pick(random, NUMBERS) : Math.floor(random() * 4000) - 1000 + (random() < 0.3 ? random() : 0);
  if (roll < 0.6 || depth <= 0) return random() < 0.8 ? pick(random, STRINGS) : String(Math.floor(random() * 2000) + 2020);
  if (roll < 0.78) {
    // Now and then a huge list of plain values, as a misbehaving server might send.
    if (random() < 0.02) return Array.from({ length: 5000 }, () => randomJson(random, 0));
    return Array.from({ length: Math.floor(random() * 5) }, () => randomJson(random, depth - 1));
  }
  return randomRecord(random, depth - 1);
}

export function randomRecord(random: Random, depth = 3): Record<string, unknown> {
  const record: Record<string, unknown> = {};
  const count = Math.floor(random() * 14);
  for (let i = 0; i < count; i += 1) {
    const field = random() < 0.9 ? pick(random, LISTING_FIELDS) : pick(random, STRINGS);
    record[field] = randomJson(random, depth);
  }
  if (random() < 0.85) record.id = random() < 0.8 ? `r${Math.floor(random() * 1e6)}` : randomJson(random, 0);
  return record;
}
