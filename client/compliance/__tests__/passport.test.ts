import { describe, expect, it } from 'vitest';
import { readDay } from '../calendar';
import { buildDocumentPassport } from '../documentPassport';
import { ageMilestones, drivingExperience, stayCheck } from '../passportCalculators';
import { parseJsonSafely, stripProhibitedFields } from '../prohibitedFields';

const day = (text: string) => readDay(text) as number;

describe('basic stay check', () => {
  it.each([
    // issue, expiry, periods, confirmed, reference → status, days, continuous
    ['one 90-day stay', '2025-01-10', null, [{ from: '2025-01-10', to: '2025-04-09' }], null, '2025-06-01', 'MET', 90, true],
    ['touching stays merge but stay short', '2025-01-01', null, [{ from: '2025-01-01', to: '2025-01-31' }, { from: '2025-02-01', to: '2025-03-01' }], null, '2025-06-01', 'ATTENTION_REQUIRED', 60, false],
    ['31 Jan to 29 Apr is one day short of clamped three months', '2025-01-31', null, [{ from: '2025-01-31', to: '2025-04-29' }], null, '2025-06-01', 'ATTENTION_REQUIRED', 89, false],
    ['31 Jan to 30 Apr covers three months', '2025-01-31', null, [{ from: '2025-01-31', to: '2025-04-30' }], null, '2025-06-01', 'MET', 90, true],
    ['expired beyond six months', '2024-01-01', '2024-12-31', [{ from: '2024-01-01', to: '2024-05-01' }], null, '2025-07-01', 'ATTENTION_REQUIRED', 122, true],
    ['confirmed days capped by the window', '2025-05-01', null, null, 500, '2025-06-01', 'ATTENTION_REQUIRED', 32, false],
    ['basic reading ignores entryDate spellings', '2025-01-10', null, [{ entryDate: '2025-01-10', exitDate: '2025-06-01' }], null, '2025-06-01', 'ATTENTION_REQUIRED', 0, false],
    ['an open stay ends on the reference day even when current', '2025-01-01', null, [{ from: '2025-03-01', to: '', current: true }], null, '2025-05-29', 'MET', 90, false],
  ])('%s', (_name, issue, expiry, periods, confirmed, reference, status, days, continuous) => {
    const result = stayCheck(issue, expiry, periods, confirmed, day(reference));
    expect([result.status, result.qualifyingDays, result.hasContinuousThreeMonths]).toEqual([status, days, continuous]);
  });

  it('reports the deadline and validity of an expired licence, and unknown validity without an issue date', () => {
    const expired = stayCheck('2024-01-01', '2024-12-31', [], 120, day('2025-07-01'));
    expect(expired).toMatchObject({ isLicenseCurrentlyValid: false, isWithinSixMonthExpiryWindow: false, sixMonthGraceDeadline: '2025-06-30', meetsThreeMonthStay: true });
    const incomplete = stayCheck('', null, [], 200, day('2025-07-01'));
    expect(incomplete).toMatchObject({ status: 'INCOMPLETE_DATA', qualifyingDays: 0, isLicenseCurrentlyValid: null, statuteRef: '道路交通法施行令 第34条の4第2項（SSW-AUTO-009）' });
    expect(incomplete.authorizedTranslationBodiesJa).toHaveLength(4);
  });
});

describe('driving experience', () => {
  it.each([
    ['exactly 730 net days', '2023-01-02', 0, 'ordinary_or_higher', '2025-01-01', 730, true, false, 'CALCULATED'],
    ['729 net days', '2023-01-03', 0, 'ordinary_or_higher', '2025-01-01', 729, false, false, 'CALCULATED'],
    ['suspension subtracted', '2022-01-01', 1, 'ordinary_or_higher', '2025-01-01', 1095, true, true, 'CALCULATED'],
    ['negative suspension counts as none', '2023-01-01', -50, 'ordinary_or_higher', '2025-01-01', 731, true, false, 'CALCULATED'],
    ['motorcycle only counts nothing', '2015-01-01', 0, 'motorcycle_or_moped_only', '2025-01-01', 0, false, false, 'EXCLUDED_LICENSE_CATEGORY'],
    ['first issue after the reference day', '2026-01-01', 0, 'ordinary_or_higher', '2025-01-01', 0, false, false, 'INCOMPLETE_DATA'],
  ])('%s', (_name, first, suspended, category, reference, net, medium, large, status) => {
    const result = drivingExperience(first, suspended, category, false, true, day(reference));
    expect([result.netDays, result.meetsMediumLicenseTwoYears, result.meetsLargeOrClass2ThreeYears, result.status]).toEqual([net, medium, large, status]);
  });

  it('formats the tenure in Japanese and echoes the overseas flags', () => {
    const result = drivingExperience('2022-09-10', 0, '', true, true, day('2024-12-31'));
    expect(result.formattedTenureJa).toBe(`${result.years}年${result.months}ヶ月（通算${result.netDays}日）`);
    expect(result.formattedTenureJa).toBe('2年3ヶ月（通算843日）');
    expect(result).toMatchObject({ needsOverseasHistoryCertificate: true, hasOverseasHistoryCertificate: true, needsPoliceConfirmationForClass2: true });
  });
});

describe('age milestones', () => {
  it.each([
    ['2006-06-15', false, '2025-06-14', 18, 11, true, false],
    ['2006-06-15', false, '2025-06-15', 19, 0, true, false],
    ['2006-06-15', true, '2025-06-15', 19, 0, true, true],
    ['2008-02-29', false, '2026-02-28', 17, 11, false, false],
  ])('born %s (training %s) on %s is %i years %i months', (birth, training, reference, years, months, ssw, medium) => {
    const result = ageMilestones(birth, training, day(reference));
    expect([result.years, result.months, result.meetsSswEntryAge18, result.meetsMediumLicenseAge]).toEqual([years, months, ssw, medium]);
  });

  it('gives no age for a missing, impossible or future birth date', () => {
    for (const birth of [null, '2006-02-30', '2030-01-01']) expect(ageMilestones(birth, false, day('2025-01-01')).status).toBe('INCOMPLETE_DATA');
  });
});

describe('prohibited fields', () => {
  it('are stripped at every depth and reported once each', () => {
    const { sanitized, strippedFields } = stripProhibitedFields({
      name: 'Aziz',
      religion: 'x',
      myNumber: '123456789012',
      family: { spouse: { familyIncome: 1, name: 'B' } },
      stays: [{ from: '2025-01-01', birthplace: 'Tashkent' }],
    });
    expect(sanitized).toEqual({ name: 'Aziz', family: { spouse: { name: 'B' } }, stays: [{ from: '2025-01-01' }] });
    expect(strippedFields.sort()).toEqual(['birthplace', 'familyIncome', 'myNumber', 'religion']);
  });

  it('parsed JSON never reaches a prototype', () => {
    const parsed = parseJsonSafely('{"__proto__":{"polluted":true},"a":{"constructor":{"prototype":{"x":1}}}}') as Record<string, unknown>;
    expect(({} as Record<string, unknown>).polluted).toBeUndefined();
    expect(Object.getPrototypeOf(parsed)).toBe(Object.prototype);
    expect(parsed).toEqual({ a: {} });
  });
});

describe('document passport sheet', () => {
  const candidate = {
    visaStatus: 'none_overseas',
    targetSector: 'truck',
    foreignLicenseIssueDate: '2020-01-10',
    stayPeriodsInIssuingCountry: [{ from: '2020-01-10', to: '2020-06-01' }],
    birthDate: '1995-04-01',
    classNkPassDate: '2024-05-01',
    jlptLevel: 'N4',
    confirmedNoDepositOrPenalty: true,
    religion: 'x',
    myNumber: '1',
    referenceDate: '2025-06-01',
  };

  it('sets the seven rows in order with their facts, sources and readiness', () => {
    const sheet = buildDocumentPassport(candidate);
    expect(sheet.items.map((row) => [row.id, row.factJa, row.sourceStatus, row.status])).toEqual([
      ['visa_and_lane', '未入力（海外在住等） (LANE_A_OVERSEAS_PREP)', 'self_reported', 'READY'],
      ['gaimen_3month_stay_and_validity', '滞在144日', 'self_reported', 'READY'],
      ['driving_experience_and_age', '30歳・経歴5年', 'self_reported', 'READY'],
      ['class_nk_sector_exam', '合格済', 'self_reported', 'READY'],
      ['japanese_proficiency', 'N4', 'self_reported', 'READY'],
      ['new_driver_statutory_training', '入国後予定', 'not_entered', 'PENDING'],
      ['no_deposit_or_penalty_declaration', '確認済', 'self_reported', 'READY'],
    ]);
    expect(sheet.items[4]?.ruleId).toBe('SSW-AUTO-003');
    expect(sheet.completenessPercent).toBe(86);
    expect([...sheet.strippedProhibitedFields].sort()).toEqual(['myNumber', 'religion']);
    expect(sheet).toMatchObject({ schemaVersion: '5.0.0', myNumberExcludedConfirmed: true, enforcementMode: 'FACTUAL_MECHANICAL_DISPLAY_ONLY', thirdPartySharingConsentGranted: false });
  });

  it('marks the lane-C rows ready, and reads the consent from any of its three places', () => {
    const laneC = buildDocumentPassport({ visaStatus: '永住者', hasJapaneseLicense: true, japaneseLicenseClass: 'class1_medium', targetSector: 'bus', referenceDate: '2025-06-01', sswConsents: { thirdPartySharingConsentGranted: true } });
    expect(laneC.laneResult.lane).toBe('C');
    expect(laneC.items.map((row) => row.status)).toEqual(['READY', 'READY', 'PENDING', 'READY', 'READY', 'READY', 'READY']);
    expect(laneC.items[1]?.factJa).toBe('日本の運転免許保有');
    expect(laneC.items[5]?.fact.requiredHoursSummary).toBe('座学10時間以上＋実車20時間以上（告示第1676号・新任運転者研修）');
    expect(laneC.thirdPartySharingConsentGranted).toBe(true);
  });
});
