// Hiring lanes: how an employer may take on a foreign driver, read mechanically from the
// candidate's status of residence, residence and licence. The result is shown beside the
// candidate and never used to turn anyone away.
import { FactReader, isRecord, type FactRecord, type InputWarning } from './factReading';
import type { NoticeCode } from './sswTexts';

export const ENFORCEMENT_MODE = 'FACTUAL_CLASSIFICATION_ONLY';

export const LANE = Object.freeze({ LANE_C: 'C', LANE_B: 'B', LANE_A: 'A' } as const);
export type Lane = (typeof LANE)[keyof typeof LANE];

export const LANE_C_STATUSES: readonly string[] = [
  '永住者',
  '定住者',
  '日本人の配偶者等',
  '永住者の配偶者等',
  '特別永住者',
  '日本国籍',
  'permanent_resident',
  'long_term_resident',
  'spouse_of_japanese',
  'spouse_of_permanent_resident',
  'special_permanent_resident',
  'pr_teiju_spouse',
  'jp_citizen',
];

export const CONVERTIBLE_IN_JAPAN_STATUSES: readonly string[] = [
  '特定技能1号',
  '特定活動',
  '技能実習2号',
  '技能実習3号',
  '留学',
  '技術・人文知識・国際業務',
  '家族滞在',
  'ssw1',
  'ssw1_driver',
  'tokutei_katsudo',
  'technical_intern_2',
  'technical_intern_3',
  'student',
  'student_ginou_switch',
  'engineer_humanities',
  'gijinkoku',
  'dependent',
];

export const SSW1_STATUSES: readonly string[] = ['特定技能1号', 'ssw1', 'ssw1_driver'];
export const SHORT_STAY_STATUSES: readonly string[] = ['短期滞在', 'short_term_stay'];
const SPECIAL_PERMANENT_STATUSES: readonly string[] = ['特別永住者', 'special_permanent_resident'];
export const DEFAULT_VISA_STATUS = 'none_overseas';

export const LICENSE_CLASSES = ['none', 'class1_ordinary', 'class1_medium', 'class1_large', 'class2'] as const;
export type LicenseClass = (typeof LICENSE_CLASSES)[number];
const TRUCK_SECTOR_CLASSES: readonly LicenseClass[] = ['class1_ordinary', 'class1_medium', 'class1_large', 'class2'];

export type Sector = 'truck' | 'bus' | 'taxi';

export interface EmployerDuty {
  readonly ruleId: string;
  readonly statuteJa: string;
  readonly code: string;
}

export interface LegalNotice {
  readonly ruleId: string;
  readonly severity: 'warning' | 'important' | 'info';
  readonly code: NoticeCode;
}

interface LaneResultBase {
  readonly lane: Lane;
  readonly requiresVisaApplication: boolean;
  readonly requiresCouncilMembership: boolean;
  readonly requiresSupportPlan: boolean;
  readonly allowsLightCargoOnlyCompany: boolean;
  readonly hasJapaneseLicense: boolean;
  readonly japaneseLicenseClass: LicenseClass;
  readonly isSswEligibleNationality: boolean;
  readonly hasMidPlanInternRestriction: boolean;
  readonly mandatoryEmployerDuties: readonly EmployerDuty[];
  readonly legalNotices: readonly LegalNotice[];
  readonly enforcementMode: typeof ENFORCEMENT_MODE;
  /** Facts that could not be read and were taken at their defaults. */
  readonly inputWarnings: readonly InputWarning[];
}

export interface LaneCResult extends LaneResultBase {
  readonly lane: 'C';
  readonly laneCode: 'LANE_C_DIRECT';
  readonly estimatedTimelineWeeks: '1-2' | '4-8';
  readonly needsClass2Upgrade: boolean;
}

export interface LaneBResult extends LaneResultBase {
  readonly lane: 'B';
  readonly laneCode: 'LANE_B_IN_JAPAN_SSW';
  readonly estimatedTimelineMonths: '1.5-3';
  readonly visaApplicationType: string;
  readonly hasRequiredSectorLicense: boolean;
}

export interface LaneAResult extends LaneResultBase {
  readonly lane: 'A';
  readonly laneCode: 'LANE_A_OVERSEAS_PREP';
  readonly estimatedTimelineMonths: '3-6';
  readonly visaApplicationType: string;
  readonly hasRequiredSectorLicense: boolean;
  readonly prepVisaMaxMonths: 6 | 12;
  readonly prepVisaCountsToward5YearCap: true;
}

export type LaneResult = LaneCResult | LaneBResult | LaneAResult;

/** The facts a lane is read from; every field is optional and may hold anything. */
export interface LaneInput {
  readonly visaStatus?: unknown;
  readonly residesInJapan?: unknown;
  readonly hasJapaneseLicense?: unknown;
  readonly japaneseLicenseClass?: unknown;
  readonly targetSector?: unknown;
  readonly isTechnicalInternMidPlan?: unknown;
  readonly nationalityCode?: unknown;
}

const RESIDENCE_CARD_DUTY: EmployerDuty = {
  ruleId: 'IMM-LAW-015',
  statuteJa: '出入国管理及び難民認定法 第73条の2（不法就労助長罪）',
  code: 'VERIFY_ORIGINAL_ZAIRYU_CARD',
};
const HELLO_WORK_DUTY: EmployerDuty = {
  ruleId: 'MHLW-KOYO-024',
  statuteJa: '労働施策総合推進法 第28条第1項・第50条（外国人雇用状況届出）',
  code: 'FILE_HELLO_WORK_FOREIGN_EMPLOYMENT_NOTICE',
};

/**
 * The sector of a text: anything naming a bus ("charter_bus", "バス") is bus, anything naming a
 * taxi is taxi, everything else is truck. Null for a non-empty text that names none of them.
 */
export function readSector(value: unknown): { sector: Sector; known: boolean } {
  const text = typeof value === 'string' ? value.trim().toLowerCase() : '';
  if (text.includes('bus') || text.includes('バス')) return { sector: 'bus', known: true };
  if (text.includes('taxi') || text.includes('タクシー')) return { sector: 'taxi', known: true };
  return { sector: 'truck', known: text === '' || text === 'truck' || text.includes('トラック') };
}

function readLicenseClass(reader: FactReader, field: string): LicenseClass {
  const text = reader.text(field);
  if (text === '') return 'none';
  if ((LICENSE_CLASSES as readonly string[]).includes(text)) return text as LicenseClass;
  reader.warn(field, 'UNKNOWN_LICENSE_CLASS');
  return 'none';
}

export function classifyLane(input: LaneInput | null | undefined): LaneResult {
  const reader = new FactReader(isRecord(input) ? (input as FactRecord) : {});
  const status = reader.text('visaStatus') || DEFAULT_VISA_STATUS;
  const residesInJapan = reader.flag('residesInJapan') ?? false;
  const hasJapaneseLicense = reader.flag('hasJapaneseLicense') ?? false;
  const licenseClass = readLicenseClass(reader, 'japaneseLicenseClass');
  if (!hasJapaneseLicense && licenseClass !== 'none') reader.warn('japaneseLicenseClass', 'CONTRADICTORY_LICENSE');
  const sectorRead = readSector(reader.text('targetSector'));
  if (!sectorRead.known) reader.warn('targetSector', 'UNKNOWN_SECTOR');
  const sector = sectorRead.sector;
  const midPlanIntern = reader.flag('isTechnicalInternMidPlan') ?? false;
  const nationality = reader.text('nationalityCode').toUpperCase();

  const duties = SPECIAL_PERMANENT_STATUSES.includes(status) ? [RESIDENCE_CARD_DUTY] : [RESIDENCE_CARD_DUTY, HELLO_WORK_DUTY];
  const isSsw1 = SSW1_STATUSES.includes(status);
  const isShortStay = SHORT_STAY_STATUSES.includes(status);
  const notices: LegalNotice[] = [];
  if (nationality === 'IR') notices.push({ ruleId: 'SSW-AUTO-022', severity: 'warning', code: 'NATIONALITY_MOC_EXCLUSION_NOTICE' });
  if (isShortStay) notices.push({ ruleId: 'SSW-AUTO-009', severity: 'warning', code: 'SHORT_STAY_NO_JUMINHYO_GAIMEN_WARNING' });
  if (midPlanIntern) notices.push({ ruleId: 'SSW-AUTO-014', severity: 'warning', code: 'TECHNICAL_INTERN_MID_PLAN_RESTRICTION' });
  if (isSsw1) {
    notices.push({ ruleId: 'IMM-LAW-015', severity: 'important', code: 'SSW1_EMPLOYER_CHANGE_REQUIRES_PERMISSION_BEFORE_WORK' });
    notices.push({ ruleId: 'SSW-AUTO-008', severity: 'info', code: 'COUNCIL_NO_POACHING_COMPLIANCE_NOTE' });
  }
  const common = {
    hasJapaneseLicense,
    japaneseLicenseClass: licenseClass,
    isSswEligibleNationality: nationality !== 'IR',
    hasMidPlanInternRestriction: midPlanIntern,
    mandatoryEmployerDuties: duties,
    legalNotices: notices,
    enforcementMode: ENFORCEMENT_MODE,
    inputWarnings: reader.warnings,
  } as const;

  if (LANE_C_STATUSES.includes(status)) {
    const needsClass2Upgrade = sector !== 'truck' && licenseClass !== 'class2';
    return {
      ...common,
      lane: 'C',
      laneCode: 'LANE_C_DIRECT',
      estimatedTimelineWeeks: hasJapaneseLicense && !needsClass2Upgrade ? '1-2' : '4-8',
      needsClass2Upgrade,
      requiresVisaApplication: false,
      requiresCouncilMembership: false,
      requiresSupportPlan: false,
      allowsLightCargoOnlyCompany: true,
    };
  }
  const hasRequiredSectorLicense = hasJapaneseLicense && (sector === 'truck' ? TRUCK_SECTOR_CLASSES.includes(licenseClass) : licenseClass === 'class2');
  const sswRoute = { requiresVisaApplication: true, requiresCouncilMembership: true, requiresSupportPlan: true, allowsLightCargoOnlyCompany: false, hasRequiredSectorLicense } as const;
  if (residesInJapan && !isShortStay && (hasRequiredSectorLicense || CONVERTIBLE_IN_JAPAN_STATUSES.includes(status))) {
    return {
      ...common,
      ...sswRoute,
      lane: 'B',
      laneCode: 'LANE_B_IN_JAPAN_SSW',
      estimatedTimelineMonths: '1.5-3',
      visaApplicationType: '在留資格変更許可申請（特定技能1号）',
    };
  }
  return {
    ...common,
    ...sswRoute,
    lane: 'A',
    laneCode: 'LANE_A_OVERSEAS_PREP',
    estimatedTimelineMonths: '3-6',
    visaApplicationType: '在留資格認定証明書交付申請（特定活動・特定自動車運送業準備 → 特定技能1号）',
    prepVisaMaxMonths: sector === 'truck' ? 6 : 12,
    prepVisaCountsToward5YearCap: true,
  };
}
