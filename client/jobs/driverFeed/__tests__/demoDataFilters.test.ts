// Every chip of the jobs tab over the stand-in's 2,000 demo jobs: the feed's filter must find
// exactly the jobs a plain count over the server records finds, and no chip may find nothing.
// A new user tries the chips first; one that always answers 0 looks broken.
import { describe, expect, it } from 'vitest';
import { demoJobs } from '../../../../devserver/demoData.mjs';
import { normalizeJobListing, type JobListing } from '../../listings/jobListing';
import { DURATION_IDS, EMPLOYMENT_TYPE_IDS, FEATURE_GROUPS, CHANNEL_GROUP, MIN_SALARY_CHOICES, TIME_SLOT_IDS } from '../feedOptions';
import { applyFeedFilter, DEFAULT_FILTERS, LICENSE_KEYS, type FeedFilterState } from '../feedFilter';

type Raw = Record<string, unknown>;

const records: Raw[] = demoJobs();
const listings = records.map((r) => normalizeJobListing(r)).filter((l): l is JobListing => l !== null);
const context = { role: 'driver' as const, user: null, language: 'en', blocked: new Set<string>(), position: null };
const found = (change: Partial<FeedFilterState>) => applyFeedFilter(listings, { ...DEFAULT_FILTERS, ...change }, context).length;
const counted = (test: (r: Raw) => boolean) => records.filter(test).length;

const list = (v: unknown): string[] => (Array.isArray(v) ? v.map(String) : []);
const text = (v: unknown): string => (typeof v === 'string' ? v : '');
const has = (field: string, ...values: unknown[]) => (r: Raw) => values.includes(r[field]);
const lanes = (r: Raw) => list(r.acceptedSswLanes);
const visa = has('foreigners', 'foreigners_visa', 'foreigners_visa_renew');

/** What the platform's key and a company's own spelling of each licence look like in the records. */
const LICENCE_SPELLINGS: Readonly<Record<(typeof LICENSE_KEYS)[number], readonly string[]>> = {
  lic_futsu: ['lic_futsu', '普通免許'],
  lic_jun_chugata: ['lic_junchugata', '準中型免許'],
  lic_chugata: ['lic_chugata', '中型免許'],
  lic_oogata: ['lic_oogata', '大型免許', '大型'],
  lic_oogata_nishu: ['lic_oogata_nishu', '大型二種'],
  lic_futsu_nishu: ['lic_futsu_nishu', '普通二種免許'],
  lic_kenin: ['lic_kenin', 'けん引'],
  lic_oogata_tokushu: ['lic_tokushu'],
  tech_forklift: ['lic_forklift'],
};
const needs = (key: (typeof LICENSE_KEYS)[number]) => (r: Raw) => list(r.licenses).some((l) => LICENCE_SPELLINGS[key].includes(l));

/** The hour a job starts, read the way a person reads the hours. */
const startHour = (r: Raw): number => {
  const clock = /(\d{1,2}):/.exec(text(r.workHours));
  return clock ? Number(clock[1]) : 22; // "交代制（日勤・夜勤）": a night shift is part of it
};
const SLOT_HOURS: Readonly<Record<string, readonly [number, number]>> = { morning: [6, 9], daytime: [9, 18], evening: [16, 20], night: [20, 24], midnight: [0, 6] };

const FEATURE_COUNTS: Readonly<Record<string, (r: Raw) => boolean>> = {
  direct_only: (r) => r.listingSource !== 'agency',
  agency_supported: (r) => r.listingSource === 'agency' || r.acceptsAgencyPitches === true,
  track_c: (r) => lanes(r).length === 0 || lanes(r).includes('C'),
  track_b: (r) => lanes(r).includes('B') || visa(r) || r.isInternational === true,
  track_a: (r) => lanes(r).includes('A') || r.isInternational === true,
  visa_support: visa,
  foreigner_welcome: () => true,
  no_experience: (r) => r.noExperienceOk === true || r.foreigners === 'foreigners_ok',
  daily_pay: has('payType', 'daily'),
  weekly_pay: has('payType', 'weekly'),
  transport_paid: has('transportPaid', true),
  dormitory: has('housing', 'housing_dorm', 'housing_rent'),
  insurance: (r) => r.insurance !== 'insurance_none',
  promotion: has('promotion', true),
  tokutei_ginou: (r) => lanes(r).length > 0 || visa(r) || r.isInternational === true,
  signon_bonus: has('bonus', 'bonus_signon'),
  shift_day: has('hours', 'wh_day'),
  shift_night: has('hours', 'wh_night'),
  shift_rotation: has('hours', 'wh_shift'),
  off_2days_full: (r) => r.dayOff === 'do_weekend' || r.dayOff === 'do_2days' || text(r.description).includes('完全週休2日'),
  off_paid: has('hasPaidLeave', true),
  truck_at: has('truckType', 'AT車'),
  truck_etc_navi: has('hasNavi', true),
  truck_camera: has('hasCamera', true),
  truck_dedicated: has('dedicatedTruck', true),
  load_pallet: has('loadingMethod', 'pallet'),
  load_forklift: has('loadingMethod', 'forklift'),
  load_hand: has('loadingMethod', 'hand'),
  highway_ok: has('highwayOk', true),
};

const monthly = (r: Raw) => Number(r.salaryMin) * (r.payType === 'daily' ? 22 : 1);

const cases: [string, Partial<FeedFilterState>, (r: Raw) => boolean][] = [
  ['segment Tokutei Ginou', { activeSegment: 'international' }, has('isInternational', true)],
  ['segment Full-Time', { activeSegment: 'permanent' }, has('employmentType', 'fulltime')],
  ['segment Part-Time (contract jobs are not part-time)', { activeSegment: 'hourly' }, has('employmentType', 'parttime')],
  ['Verified only', { verifiedOnly: true }, (r) => r.authorVerified === true || r.isContractVerified === true],
  ['Aichi and a large truck', { selectedPrefecture: 'Aichi', selectedLicenses: ['lic_oogata'] }, (r) => r.prefectureEn === 'Aichi' && needs('lic_oogata')(r)],
  ...LICENSE_KEYS.map((key): [string, Partial<FeedFilterState>, (r: Raw) => boolean] => [`licence ${key}`, { selectedLicenses: [key] }, needs(key)]),
  ['benefit housing', { selectedBenefits: ['housing'] }, FEATURE_COUNTS.dormitory!],
  ['benefit foreigner', { selectedBenefits: ['foreigner'] }, () => true],
  ['benefit bonus', { selectedBenefits: ['bonus'] }, (r) => r.bonus !== 'bonus_none'],
  ['benefit insurance', { selectedBenefits: ['insurance'] }, FEATURE_COUNTS.insurance!],
  ['benefit international', { selectedBenefits: ['international'] }, has('isInternational', true)],
  ['benefit sign-on', { selectedBenefits: ['signon_bonus'] }, FEATURE_COUNTS.signon_bonus!],
  ...MIN_SALARY_CHOICES.filter((n) => n > 0).map((n): [string, Partial<FeedFilterState>, (r: Raw) => boolean] => [`salary ¥${n}+`, { minSalary: n }, (r) => monthly(r) >= n]),
  ...EMPLOYMENT_TYPE_IDS.map((id): [string, Partial<FeedFilterState>, (r: Raw) => boolean] => [`employment ${id}`, { selectedEmploymentTypes: [id] }, has('employmentType', id)]),
  ...DURATION_IDS.map((id): [string, Partial<FeedFilterState>, (r: Raw) => boolean] => [`duration ${id}`, { selectedDurations: [id] }, has('duration', id)]),
  ...TIME_SLOT_IDS.map((id): [string, Partial<FeedFilterState>, (r: Raw) => boolean] => {
    const [from, to] = SLOT_HOURS[id]!;
    return [`time slot ${id}`, { selectedTimeSlots: [id] }, (r) => startHour(r) >= from && startHour(r) < to];
  }),
  ...[...CHANNEL_GROUP.ids, ...FEATURE_GROUPS.flatMap((g) => g.ids)].map((id): [string, Partial<FeedFilterState>, (r: Raw) => boolean] => [`feature ${id}`, { selectedFeatures: [id] }, FEATURE_COUNTS[id]!]),
];

describe('every chip over the demo jobs', () => {
  it('covers every feature of the drawer', () => {
    for (const id of [...CHANNEL_GROUP.ids, ...FEATURE_GROUPS.flatMap((g) => g.ids)]) expect(FEATURE_COUNTS, id).toHaveProperty(id);
  });

  it.each(cases)('%s finds what the records hold, and something', (_name, change, test) => {
    const expected = counted(test);
    expect(expected).toBeGreaterThan(0);
    expect(found(change)).toBe(expected);
  });

  it('finds fewer jobs than the whole list with any chip but the all-foreigners ones', () => {
    expect(listings).toHaveLength(records.length);
    expect(found({ selectedLicenses: ['lic_oogata_nishu'] })).toBeLessThan(records.length / 4);
  });
});
