// What a listing offers, read from its fields and, where the poster only wrote prose, from its
// texts: benefits, job features, the Japanese level it asks for and the hour work starts.
// Listings come from many posting forms over the years, so every field is read loosely.

/** Any listing record; fields are read loosely. */
export type Listing = object;

/** The listing's fields, for reading. */
export const F = (l: object): Readonly<Record<string, unknown>> => l as Readonly<Record<string, unknown>>;

const text = (value: unknown): string =>
  typeof value === 'string' ? value : typeof value === 'number' ? String(value) : Array.isArray(value) ? value.map(text).join(' ') : '';
const lower = (value: unknown) => text(value).toLowerCase();
const list = (value: unknown): string[] => (Array.isArray(value) ? value.map(text).filter(Boolean) : text(value) ? [text(value)] : []);
const has = (haystack: string, needles: readonly string[]) => needles.some((n) => haystack.includes(n));
const word = (haystack: string, w: string) => new RegExp(`(^|[^a-z])${w}([^a-z]|$)`).test(haystack);

/** The listing's `features`, `benefits` and `tags` joined. */
export const featuresText = (l: Listing): string => [text(F(l).features), text(F(l).benefits), text(F(l).tags)].join(' ');

// ---- benefits -------------------------------------------------------------------------------

const HOUSING_NONE = new Set(['housing_none', 'hou_none', 'dorm_none', 'none']);

export function offersHousing(l: Listing): boolean {
  const value = text(F(l).housing).trim();
  if (!value || HOUSING_NONE.has(value.toLowerCase())) return false;
  return !has(value.toLowerCase(), ["yo'q", 'なし', '寮なし']);
}

const foreignerValues = (l: Listing): string[] => [...list(F(l).foreigners), ...list(F(l).foreignerSupport)].map((v) => v.trim()).filter(Boolean);

export function welcomesForeigners(l: Listing): boolean {
  const values = foreignerValues(l);
  return values.length > 0 && !values.every((v) => v === 'foreigners_none' || v === 'for_none' || v === 'none');
}

export function offersBonus(l: Listing): boolean {
  const value = text(F(l).bonus).trim();
  if (!value || value === 'bonus_none' || value === 'bon_none') return false;
  return !(value.includes('なし') || value.includes("Yo'q") || value.includes('No Bonus'));
}

export function offersInsurance(l: Listing): boolean {
  const value = text(F(l).insurance).trim();
  return (value.startsWith('insurance_') || value.startsWith('ins_')) && value !== 'insurance_none' && value !== 'ins_none';
}

const RETENTION_TAGS = ['retention_bonus', 'career_bonus', '定着支援', '資格取得支援'];

const hasRetentionBenefit = (l: Listing): boolean => {
  const value = F(l).retentionBenefit;
  return value === true || (typeof value === 'string' && value.trim() !== '');
};

export function offersSignOn(l: Listing): boolean {
  if (text(F(l).bonus).trim() === 'bonus_signon' || hasRetentionBenefit(l)) return true;
  return list(F(l).tags).some((tag) => RETENTION_TAGS.some((w) => tag.includes(w)));
}

export const BENEFIT_TESTS: Readonly<Record<string, (l: Listing) => boolean>> = {
  housing: offersHousing,
  foreigner: welcomesForeigners,
  bonus: offersBonus,
  insurance: offersInsurance,
  international: (l) => F(l).isInternational === true,
  signon_bonus: offersSignOn,
};

// ---- Japanese level ---------------------------------------------------------------------------

const LEVEL_RANK: Readonly<Record<string, number>> = { all: 4, none: 0, n5_n4: 1, N5: 1, N4: 1, n3: 2, N3: 2, n2_n1: 3, N2: 3, N1: 3 };

export const langLevelRank = (level: string): number => LEVEL_RANK[level] ?? 4;

/** The Japanese a job asks for: 0 none, 1 N5/N4, 2 N3, 3 N2 or more (or not said). */
export function requiredLangRank(l: Listing): number {
  const joined = foreignerValues(l).join(' ');
  if (has(joined, ['foreigners_nolang', 'no_jp', 'beginner'])) return 0;
  if (has(joined, ['foreigners_n4', 'for_n4', 'foreigners_ok', 'for_welcome', 'foreigners_visa', 'for_visa'])) return 1;
  if (has(joined, ['foreigners_n3', 'for_n3'])) return 2;
  return 3;
}

// ---- start hour -------------------------------------------------------------------------------

const HOUR_TEXT_FIELDS = ['workHours', 'workingHours', 'shift', 'hours', 'workShift'] as const;
const HOUR_KEYWORDS: readonly [readonly string[], readonly string[], number][] = [
  [['夜間', '深夜', '夜勤', 'wh_night', 'time_night'], ['night'], 22],
  [[], ['midnight'], 1],
  [['早朝', '朝'], ['morning'], 7],
  [['夕方'], ['evening'], 17],
  [['日勤', '昼', 'wh_day', 'time_day'], ['daytime', 'day'], 10],
];

/** The hour (0-23) work starts, or null when nothing says. */
export function startHourOf(l: Listing): number | null {
  const start = /\d{1,2}/.exec(text(F(l).startTime).normalize('NFKC'));
  if (start) {
    const hour = Number(start[0]);
    if (hour <= 24) return hour % 24;
  }
  const hoursText = HOUR_TEXT_FIELDS.map((f) => text(F(l)[f])).join(' ').normalize('NFKC');
  const clock = /(?<!\d)(\d{1,2})\s*[:時]/g;
  for (let m = clock.exec(hoursText); m; m = clock.exec(hoursText)) {
    const hour = Number(m[1]);
    if (hour <= 23) return hour;
  }
  const low = hoursText.toLowerCase();
  for (const [marks, words, hour] of HOUR_KEYWORDS) {
    if (has(low, marks) || words.some((w) => word(low, w))) return hour;
  }
  return null;
}

export const TIME_SLOTS: Readonly<Record<string, readonly [number, number]>> = {
  morning: [6, 9],
  daytime: [9, 18],
  evening: [16, 20],
  night: [20, 24],
  midnight: [0, 6],
};

export function inTimeSlots(l: Listing, slots: readonly string[]): boolean {
  const hour = startHourOf(l);
  if (hour === null) return false;
  return slots.some((slot) => {
    const range = TIME_SLOTS[slot];
    return range !== undefined && hour >= range[0] && hour < range[1];
  });
}

// ---- features ---------------------------------------------------------------------------------

const isAgencyListing = (l: Listing) => F(l).listingSource === 'agency' || F(l).postedByRole === 'agency';
const hasDisclosure = (l: Listing) => typeof F(l).agencyDisclosure === 'object' && F(l).agencyDisclosure !== null;
const tracks = (l: Listing) => list(F(l).allowedTracks);
const lanes = (l: Listing) => list(F(l).acceptedSswLanes);
const VISA_VALUES = ['foreigners_visa', 'foreigners_visa_renew', 'for_visa'];
const hasVisaValue = (l: Listing) => foreignerValues(l).some((v) => VISA_VALUES.includes(v));
const desc = (l: Listing) => text(F(l).description);
const hoursValue = (l: Listing) => lower(F(l).hours).trim();

const trackB = (l: Listing) => tracks(l).includes('TRACK_B_IN_JP_CONVERT') || lanes(l).includes('B') || hasVisaValue(l) || F(l).isInternational === true;
const trackA = (l: Listing) => tracks(l).includes('TRACK_A_OVERSEAS_SSW') || lanes(l).includes('A') || F(l).isInternational === true;

const payTexts = (l: Listing) => [text(F(l).payType), text(F(l).salaryType), text(F(l).salary), featuresText(l)].join(' ');

const AT_IN_DESCRIPTION = /(?:^|[^A-Za-z0-9])AT(?:限定|車|免許|可|OK)?(?:[^A-Za-z0-9]|$)/;
const HIGHWAY_DENIED = /高速(?:道路|利用|走行|乗務)?[はの]?(?:なし|無し|不可|使いません|使用しません|乗りません|不使用|利用しません|ありません)/;

/** Whether the job lets the driver use expressways (at the company's cost). */
export function allowsHighway(l: Listing): boolean {
  if (F(l).highwayOk === true) return true;
  if (F(l).highwayOk === false) return false;
  const d = desc(l);
  return d.includes('高速') && !HIGHWAY_DENIED.test(d);
}

const loading = (method: string, mark: string) => (l: Listing) => lower(F(l).loadingMethod) === method || desc(l).includes(mark);

export const FEATURE_TESTS: Readonly<Record<string, (l: Listing) => boolean>> = {
  direct_only: (l) => !isAgencyListing(l) && !hasDisclosure(l),
  agency_supported: (l) => isAgencyListing(l) || hasDisclosure(l) || F(l).acceptsAgencyPitches === true,
  track_c: (l) => tracks(l).length === 0 || tracks(l).includes('TRACK_C_JP_READY'),
  track_b: trackB,
  track_a: trackA,
  visa_support: hasVisaValue,
  foreigner_welcome: welcomesForeigners,
  no_experience: (l) =>
    F(l).noExperienceOk === true ||
    F(l).experienceRequired === false ||
    foreignerValues(l).includes('foreigners_ok') ||
    text(F(l).title).includes('未経験') ||
    desc(l).includes('未経験'),
  daily_pay: (l) => lower(F(l).payType) === 'daily' || has(payTexts(l), ['日払い', '日給']) || word(payTexts(l).toLowerCase(), 'daily'),
  weekly_pay: (l) => lower(F(l).payType) === 'weekly' || payTexts(l).includes('週払い') || word(payTexts(l).toLowerCase(), 'weekly'),
  transport_paid: (l) =>
    F(l).transportPaid === true || has(featuresText(l).toLowerCase(), ['transport', '交通費']) || text(F(l).commute).includes('交通費支給') || desc(l).includes('交通費支給'),
  dormitory: offersHousing,
  insurance: offersInsurance,
  promotion: (l) =>
    F(l).promotion === true || has(`${featuresText(l)} ${desc(l)}`.toLowerCase(), ['promotion', 'fulltime_conversion', '正社員登用', '昇格', 'キャリアアップ']),
  tokutei_ginou: (l) =>
    F(l).isInternational === true || lanes(l).length > 0 || trackA(l) || trackB(l) || has(`${text(F(l).title)} ${desc(l)} ${featuresText(l)}`, ['特定技能']),
  signon_bonus: (l) => text(F(l).bonus).trim() === 'bonus_signon' || hasRetentionBenefit(l) || has(featuresText(l), RETENTION_TAGS),
  shift_day: (l) => ['day', 'daytime', 'time_day', 'wh_day'].includes(hoursValue(l)) || desc(l).includes('日勤'),
  shift_night: (l) => ['night', 'midnight', 'time_night', 'wh_night'].includes(hoursValue(l)) || has(desc(l), ['夜勤', '深夜']),
  shift_rotation: (l) => ['shift', 'time_shift', 'time_flex', 'wh_shift', 'wh_flex'].includes(hoursValue(l)) || desc(l).includes('シフト'),
  off_2days_full: (l) => text(F(l).dayOff).trim() === 'do_weekend' || text(F(l).dayOff).normalize('NFKC').includes('2') || desc(l).normalize('NFKC').includes('完全週休2日'),
  off_paid: (l) => F(l).hasPaidLeave === true || desc(l).includes('有給'),
  truck_at: (l) => {
    const truck = text(F(l).truckType);
    return /(?:^|[^A-Za-z])AT(?:[^A-Za-z]|$)/.test(truck) || truck.includes('オートマ') || AT_IN_DESCRIPTION.test(desc(l)) || desc(l).includes('オートマ');
  },
  truck_etc_navi: (l) => F(l).hasNavi === true || has(desc(l), ['カーナビ', 'ETC']),
  truck_camera: (l) => F(l).hasCamera === true || has(desc(l), ['バックカメラ', 'ドラレコ']),
  truck_dedicated: (l) => F(l).dedicatedTruck === true || desc(l).includes('専用車'),
  load_pallet: loading('pallet', 'パレット'),
  load_forklift: loading('forklift', 'フォークリフト'),
  load_hand: loading('hand', '手積み'),
  highway_ok: allowsHighway,
};

export const hasFeature = (l: Listing, feature: string): boolean => FEATURE_TESTS[feature]?.(l) ?? false;
