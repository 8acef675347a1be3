import { describe, expect, it } from 'vitest';
import { resolveCandidateFacts } from '../candidateFacts';
import { normalizeLicenseList } from '../licenseIds';
import { classifyLane, type LaneInput } from '../sswLanes';

const codes = (list: readonly { code: string }[]) => list.map((entry) => entry.code);
const BOTH_DUTIES = ['VERIFY_ORIGINAL_ZAIRYU_CARD', 'FILE_HELLO_WORK_FOREIGN_EMPLOYMENT_NOTICE'];

describe('classifyLane', () => {
  it.each<{ name: string; input: LaneInput | null; expect: Record<string, unknown>; duties?: string[]; notices?: string[] }>([
    {
      name: 'permanent resident with a large licence for trucks: lane C in 1-2 weeks',
      input: { visaStatus: '永住者', residesInJapan: true, hasJapaneseLicense: true, japaneseLicenseClass: 'class1_large' },
      expect: { lane: 'C', laneCode: 'LANE_C_DIRECT', estimatedTimelineWeeks: '1-2', needsClass2Upgrade: false, requiresVisaApplication: false, requiresCouncilMembership: false, requiresSupportPlan: false, allowsLightCargoOnlyCompany: true },
      duties: BOTH_DUTIES,
      notices: [],
    },
    {
      name: 'special permanent resident: only the residence-card duty',
      input: { visaStatus: ' special_permanent_resident ' },
      expect: { lane: 'C', estimatedTimelineWeeks: '4-8' },
      duties: ['VERIFY_ORIGINAL_ZAIRYU_CARD'],
    },
    {
      name: 'long-term resident for a bus job with class 1: needs the class 2 upgrade',
      input: { visaStatus: 'long_term_resident', hasJapaneseLicense: true, japaneseLicenseClass: 'class1_large', targetSector: 'bus' },
      expect: { lane: 'C', needsClass2Upgrade: true, estimatedTimelineWeeks: '4-8' },
    },
    {
      name: 'spouse with class 2 for taxi: no upgrade',
      input: { visaStatus: '日本人の配偶者等', hasJapaneseLicense: true, japaneseLicenseClass: 'class2', targetSector: 'taxi' },
      expect: { lane: 'C', needsClass2Upgrade: false, estimatedTimelineWeeks: '1-2' },
    },
    {
      name: 'short-stay visitor in Japan with a licence: lane A with the warning',
      input: { visaStatus: '短期滞在', residesInJapan: true, hasJapaneseLicense: true, japaneseLicenseClass: 'class1_medium' },
      expect: { lane: 'A', hasRequiredSectorLicense: true, prepVisaMaxMonths: 6 },
      notices: ['SHORT_STAY_NO_JUMINHYO_GAIMEN_WARNING'],
    },
    {
      name: 'SSW type 1 holder in Japan: lane B, important notice then council note',
      input: { visaStatus: 'ssw1_driver', residesInJapan: true },
      expect: {
        lane: 'B',
        laneCode: 'LANE_B_IN_JAPAN_SSW',
        estimatedTimelineMonths: '1.5-3',
        visaApplicationType: '在留資格変更許可申請（特定技能1号）',
        requiresCouncilMembership: true,
        requiresSupportPlan: true,
        allowsLightCargoOnlyCompany: false,
        hasRequiredSectorLicense: false,
      },
      duties: BOTH_DUTIES,
      notices: ['SSW1_EMPLOYER_CHANGE_REQUIRES_PERMISSION_BEFORE_WORK', 'COUNCIL_NO_POACHING_COMPLIANCE_NOTE'],
    },
    {
      name: 'a resident with any status but the sector licence: lane B',
      input: { visaStatus: 'designated_other', residesInJapan: true, hasJapaneseLicense: true, japaneseLicenseClass: 'class1_ordinary' },
      expect: { lane: 'B', hasRequiredSectorLicense: true },
    },
    {
      name: 'class 1 is not the sector licence for a bus, and the status does not convert: lane A, 12 months',
      input: { visaStatus: 'designated_other', residesInJapan: true, hasJapaneseLicense: true, japaneseLicenseClass: 'class1_large', targetSector: 'route_bus' },
      expect: { lane: 'A', hasRequiredSectorLicense: false, prepVisaMaxMonths: 12, prepVisaCountsToward5YearCap: true },
    },
    {
      name: 'a student living abroad: lane A',
      input: { visaStatus: '留学', residesInJapan: false },
      expect: { lane: 'A', laneCode: 'LANE_A_OVERSEAS_PREP', estimatedTimelineMonths: '3-6', visaApplicationType: '在留資格認定証明書交付申請（特定活動・特定自動車運送業準備 → 特定技能1号）', requiresVisaApplication: true, allowsLightCargoOnlyCompany: false },
    },
    {
      name: 'nationality "ir" in lower case: the MOC notice first, not eligible',
      input: { nationalityCode: 'ir', visaStatus: '短期滞在', isTechnicalInternMidPlan: true },
      expect: { lane: 'A', isSswEligibleNationality: false, hasMidPlanInternRestriction: true },
      notices: ['NATIONALITY_MOC_EXCLUSION_NOTICE', 'SHORT_STAY_NO_JUMINHYO_GAIMEN_WARNING', 'TECHNICAL_INTERN_MID_PLAN_RESTRICTION'],
    },
    {
      name: 'nothing entered: living abroad, lane A',
      input: null,
      expect: { lane: 'A', isSswEligibleNationality: true, hasJapaneseLicense: false, japaneseLicenseClass: 'none', inputWarnings: [] },
      duties: BOTH_DUTIES,
    },
    {
      name: 'malformed facts fall back to their defaults and say so',
      input: { visaStatus: 42 as unknown as string, residesInJapan: 'yes', hasJapaneseLicense: true, japaneseLicenseClass: 'class9', targetSector: 'plane' },
      expect: {
        lane: 'A',
        japaneseLicenseClass: 'none',
        inputWarnings: [
          { field: 'residesInJapan', code: 'NOT_A_FLAG' },
          { field: 'japaneseLicenseClass', code: 'UNKNOWN_LICENSE_CLASS' },
          { field: 'targetSector', code: 'UNKNOWN_SECTOR' },
        ],
      },
    },
    {
      name: 'a class without the licence is a contradiction: the licence is not counted',
      input: { visaStatus: 'designated_other', residesInJapan: true, hasJapaneseLicense: false, japaneseLicenseClass: 'class2' },
      expect: { lane: 'A', hasRequiredSectorLicense: false, inputWarnings: [{ field: 'japaneseLicenseClass', code: 'CONTRADICTORY_LICENSE' }] },
    },
  ])('$name', ({ input, expect: expected, duties, notices }) => {
    const result = classifyLane(input);
    expect(result).toMatchObject({ ...expected, enforcementMode: 'FACTUAL_CLASSIFICATION_ONLY' });
    if (duties) expect(codes(result.mandatoryEmployerDuties)).toEqual(duties);
    if (notices) expect(codes(result.legalNotices)).toEqual(notices);
  });
});

describe('resolveCandidateFacts', () => {
  it.each([
    [{}, { resolvedJlptLevel: 'NONE', resolvedResidesInJapan: false, resolvedHasJapaneseLicense: false, inferredLicenseClass: 'none', inferredLicenseCategory: 'ordinary_or_higher' }],
    [{ jlptStatus: { level: 'N3' }, residenceCountry: ' Japan ', licenseOrigin: 'jp_license' }, { resolvedJlptLevel: 'N3', resolvedResidesInJapan: true, resolvedHasJapaneseLicense: true }],
    [{ jlptLevel: 'N4', jlptStatus: { level: 'N2' }, residesInJapan: false, residenceCountry: 'jp', hasJapaneseLicense: false, licenseOrigin: 'jp_license' }, { resolvedJlptLevel: 'N4', resolvedResidesInJapan: false, resolvedHasJapaneseLicense: false }],
    [{ residenceCountry: 'Yaponiya' }, { resolvedResidesInJapan: true }],
    [{ japaneseLicenseClass: 'class1_medium', driverLicenses: ['oogata_nishu'] }, { inferredLicenseClass: 'class1_medium' }],
    [{ japaneseLicenseClass: 'none', driverLicenses: ['lic_futsu', 'ogata2'] }, { inferredLicenseClass: 'class2' }],
    [{ licenseType: '第二種' }, { inferredLicenseClass: 'class2' }],
    [{ driverLicenses: ['lic_ogata'] }, { inferredLicenseClass: 'class1_large' }],
    [{ licenseType: '大型免許' }, { inferredLicenseClass: 'class1_large' }],
    [{ licenseType: 'CHUGATA' }, { inferredLicenseClass: 'class1_medium' }],
    [{ driverLicenses: ['lic_jun_chugata'] }, { inferredLicenseClass: 'class1_ordinary' }],
    [{ licenseType: '普通' }, { inferredLicenseClass: 'class1_ordinary' }],
    [{ driverLicenses: ['nirin', 'gentsuki', 'kogata_tokushu'] }, { inferredLicenseClass: 'none', inferredLicenseCategory: 'motorcycle_or_moped_only' }],
    [{ driverLicenses: ['nirin', 'futsu'] }, { inferredLicenseCategory: 'ordinary_or_higher' }],
    [{ licenseCategory: 'moped_only', driverLicenses: ['futsu'] }, { inferredLicenseCategory: 'moped_only' }],
    [{ japaneseLicenseClass: 'super', driverLicenses: 'futsu', jlptLevel: { n: 3 } }, { inferredLicenseClass: 'none', resolvedJlptLevel: 'NONE' }],
  ])('%j resolves to %j', (profile, expected) => {
    expect(resolveCandidateFacts(profile)).toMatchObject(expected);
  });

  it('normalises licence lists entry by entry without duplicates', () => {
    expect(normalizeLicenseList([' LIC_FUTSU ', 'futsu', '', 7, 'kenbiki', 'lic_kenbiki', 'oogata_motorcycle', 'lic_forklift'])).toEqual([
      'futsu',
      'kenin',
      'oogata_nirin',
      'forklift',
    ]);
  });
});
