// The candidate document passport: the dates and certificates a candidate entered, set row by
// row against the statutory benchmarks of a licence conversion and of the sector's SSW route.
// A factual display only; it never decides anything about the candidate.
import { referenceDay, formatDay, type CalendarDay } from './calendar';
import { resolveCandidateFacts } from './candidateFacts';
import { isRecord } from './factReading';
import { japaneseRequirement, type JapaneseRequirementResult } from './japaneseRequirement';
import { ageMilestones, drivingExperience, stayCheck, type AgeResult, type BasicStayResult, type ExperienceResult } from './passportCalculators';
import { stripProhibitedFields } from './prohibitedFields';
import { sectorExamValidity, type SectorExamResult } from './sectorExam';
import { classifyLane, readSector, type LaneResult } from './sswLanes';

export const PASSPORT_SCHEMA_VERSION = '5.0.0';
export const PASSPORT_ENFORCEMENT_MODE = 'FACTUAL_MECHANICAL_DISPLAY_ONLY';
export const PASSPORT_DISCLAIMER_JA =
  '※本シートは応募者が入力した事実情報および法令上の基準値を機械的に対照表示したものであり、Tenvoによる選考・適格性保証ではありません。外免切替および在留資格の最終判断は各都道府県公安委員会および出入国在留管理庁が行います。';

export type SourceStatus = 'document_attached' | 'self_reported' | 'not_entered';

export type PassportRowId =
  | 'visa_and_lane'
  | 'gaimen_3month_stay_and_validity'
  | 'driving_experience_and_age'
  | 'class_nk_sector_exam'
  | 'japanese_proficiency'
  | 'new_driver_statutory_training'
  | 'no_deposit_or_penalty_declaration';

export interface PassportRow {
  readonly id: PassportRowId;
  readonly ruleId: string;
  readonly labelJa: string;
  readonly factJa: string;
  readonly fact: Readonly<Record<string, unknown>>;
  readonly officialRequirement: string;
  readonly sourceStatus: SourceStatus;
  readonly metCondition: boolean;
  readonly status: 'READY' | 'PENDING';
}

export interface PassportSheet {
  readonly schemaVersion: string;
  readonly referenceDate: string;
  readonly targetSector: string;
  readonly subSector: string | null;
  readonly laneResult: LaneResult;
  readonly calculations: {
    readonly stayCalc: BasicStayResult;
    readonly experienceCalc: ExperienceResult;
    readonly ageCalc: AgeResult;
    readonly classNkCalc: SectorExamResult;
    readonly japaneseCalc: JapaneseRequirementResult;
  };
  readonly items: readonly PassportRow[];
  readonly completenessPercent: number;
  readonly thirdPartySharingConsentGranted: boolean;
  readonly myNumberExcludedConfirmed: true;
  readonly strippedProhibitedFields: readonly string[];
  readonly disclaimerJa: string;
  readonly enforcementMode: typeof PASSPORT_ENFORCEMENT_MODE;
}

const REQUIREMENTS = {
  visa: '在留資格または特定活動・特定技能1号の受入れ対象区分（入管法別表第一・第二）',
  stay: '外国免許取得後の発給国滞在期間が通算3ヶ月（90日）以上、かつ有効期間内（または満了後6ヶ月以内）（道路交通法施行令第34条の4第2項）',
  experience: '特定技能1号上陸時18歳以上、中型免許は20歳以上・経歴2年以上、大型免許・第二種免許は21歳以上・経歴3年以上（道路交通法第88条・第96条、国交省Q&A Q9）',
  exam: '自動車運送業分野特定技能1号評価試験合格証明書（発行日から10年間有効・実施要領第6）',
  trainingTruck: '貨物自動車運送事業輸送安全規則第10条・告示第1366号（初任運転者に対する特別な指導：座学15時間以上＋安全運転実技20時間以上）',
  trainingPassenger: '旅客自動車運送事業運輸規則第38条・告示第1676号（初任運転者に対する特別な指導：座学10時間以上＋実車20時間以上）',
  deposit: '保証金の徴収・財産の管理・違約金契約がないことの確認（特定技能基準省令第1条・参考様式第1-16号）',
};
const HOURS_TRUCK = '座学15時間以上＋実車20時間以上（告示第1366号）';
const HOURS_PASSENGER = '座学10時間以上＋実車20時間以上（告示第1676号・新任運転者研修）';

/** Only `true` (or the text "true") counts as a ticked box. */
const yes = (value: unknown): boolean => value === true || value === 'true';
const text = (value: unknown): string => (typeof value === 'string' ? value.trim() : typeof value === 'number' && Number.isFinite(value) ? String(value) : '');
const source = (attached: boolean, entered: boolean): SourceStatus => (attached ? 'document_attached' : entered ? 'self_reported' : 'not_entered');

function row(id: PassportRowId, ruleId: string, labelJa: string, factJa: string, fact: Record<string, unknown>, officialRequirement: string, sourceStatus: SourceStatus, met: boolean): PassportRow {
  return { id, ruleId, labelJa, factJa, fact, officialRequirement, sourceStatus, metCondition: met, status: met ? 'READY' : 'PENDING' };
}

/** Whether the record grants the candidate's consent to share with a third party. */
export function consentGranted(record: Readonly<Record<string, unknown>>): boolean {
  const nested = isRecord(record.sswConsents) ? record.sswConsents : {};
  return yes(record.thirdPartySharingConsentGranted) || yes(record.consentThirdPartyVisaExport) || yes(nested.thirdPartySharingConsentGranted);
}

export function buildDocumentPassport(input: unknown, nowMs: number = Date.now()): PassportSheet {
  const { sanitized: record, strippedFields } = stripProhibitedFields(input);
  const facts = resolveCandidateFacts(record);
  const reference: CalendarDay = referenceDay(record.referenceDate, nowMs);
  const sectorText = text(record.targetSector);
  const sector = readSector(sectorText || 'truck').sector;
  const subSector = text(record.subSector) || null;
  const laneResult = classifyLane({
    visaStatus: record.visaStatus,
    residesInJapan: facts.resolvedResidesInJapan,
    hasJapaneseLicense: facts.resolvedHasJapaneseLicense,
    japaneseLicenseClass: facts.inferredLicenseClass,
    targetSector: sector,
    isTechnicalInternMidPlan: record.isTechnicalInternMidPlan,
    nationalityCode: record.nationalityCode,
  });
  const holdsJapanese = facts.resolvedHasJapaneseLicense;
  const laneC = laneResult.lane === 'C';

  const stayCalc = stayCheck(record.foreignLicenseIssueDate, record.foreignLicenseExpiryDate, record.stayPeriodsInIssuingCountry, record.stayDaysConfirmed, reference);
  const experienceCalc = drivingExperience(
    record.firstLicenseIssueDate ?? record.foreignLicenseIssueDate,
    record.suspendedDays,
    facts.inferredLicenseCategory,
    yes(record.hasOverseasHistoryCertificate),
    !holdsJapanese,
    reference,
  );
  const ageCalc = ageMilestones(record.birthDate, yes(record.hasSpecialTraining19), reference);
  const classNkCalc = sectorExamValidity(record.classNkPassDate, sector, reference);
  const jlpt = facts.resolvedJlptLevel.toUpperCase();
  const japaneseCalc = japaneseRequirement(
    {
      sector,
      subSector: subSector ?? undefined,
      jlptLevel: jlpt,
      hasJftBasic: yes(record.hasJftBasic),
      cefrLevel: text(record.jftBasicCefrLevel),
      hasLearningPlan15_16: yes(record.hasLearningPlan15_16),
      hasSupporterOnboard: yes(record.hasSupporterOnboard),
      isRemoteIslandOrPeninsula: yes(record.isRemoteIslandOrPeninsula),
      hasMunicipalConsent15_17: yes(record.hasMunicipalConsent15_17),
      hasIctEmergencySystem: yes(record.hasIctEmergencySystem),
    },
    reference,
  );

  const status = text(record.visaStatus);
  const statusShown = status === '' || status === 'none_overseas' ? '未入力（海外在住等）' : status;
  const trained = yes(record.completedNewDriverTraining);
  const declared = yes(record.confirmedNoDepositOrPenalty);
  const truck = sector === 'truck';
  const hasLevel = jlpt !== 'NONE' && jlpt !== '';
  const items: PassportRow[] = [
    row('visa_and_lane', 'IMM-LAW-015', '在留資格', `${statusShown} (${laneResult.laneCode})`, { visaStatus: status || null, lane: laneResult.lane, laneCode: laneResult.laneCode }, REQUIREMENTS.visa, source(yes(record.zairyuCardVerified), status !== ''), true),
    row(
      'gaimen_3month_stay_and_validity',
      'SSW-AUTO-009',
      '外免切替・免許',
      holdsJapanese ? '日本の運転免許保有' : `滞在${stayCalc.qualifyingDays}日`,
      { hasJapaneseLicense: holdsJapanese, qualifyingDays: stayCalc.qualifyingDays, status: stayCalc.status },
      REQUIREMENTS.stay,
      source(yes(record.passportStampsAttached), stayCalc.issueDate !== null || holdsJapanese),
      holdsJapanese || stayCalc.meetsAllGaimenStayAndValidity,
    ),
    row(
      'driving_experience_and_age',
      'SSW-AUTO-025',
      '運転経歴・年齢',
      `${ageCalc.status === 'CALCULATED' ? `${ageCalc.years}歳` : '年齢未入力'}・経歴${experienceCalc.years}年`,
      { ageYears: ageCalc.status === 'CALCULATED' ? ageCalc.years : null, experienceYears: experienceCalc.years, netDays: experienceCalc.netDays },
      REQUIREMENTS.experience,
      source(yes(record.hasOverseasHistoryCertificate), experienceCalc.status !== 'INCOMPLETE_DATA'),
      ageCalc.meetsSswEntryAge18,
    ),
    row(
      'class_nk_sector_exam',
      'SSW-AUTO-011',
      '分野別評価試験',
      classNkCalc.isValid ? '合格済' : '確認中',
      { status: classNkCalc.status, expiryDate: classNkCalc.expiryDate, remainingDays: classNkCalc.remainingDays },
      REQUIREMENTS.exam,
      source(yes(record.classNkCertificateAttached), classNkCalc.passDate !== null),
      laneC || classNkCalc.isValid,
    ),
    row(
      'japanese_proficiency',
      japaneseCalc.ruleId,
      '日本語能力',
      hasLevel ? jlpt : yes(record.hasJftBasic) ? 'JFT-Basic' : '未登録',
      { jlptLevel: jlpt || 'NONE', hasJftBasic: yes(record.hasJftBasic), pathway: japaneseCalc.pathway },
      japaneseCalc.frameworkLabelJa,
      source(yes(record.japaneseCertificateAttached), hasLevel || yes(record.hasJftBasic)),
      laneC || japaneseCalc.met,
    ),
    row(
      'new_driver_statutory_training',
      'SSW-AUTO-010',
      '初任運転者研修',
      trained ? '受講済' : '入国後予定',
      { completed: trained, requiredHoursSummary: truck ? HOURS_TRUCK : HOURS_PASSENGER },
      truck ? REQUIREMENTS.trainingTruck : REQUIREMENTS.trainingPassenger,
      source(yes(record.newDriverTrainingCertAttached), trained),
      laneC || trained,
    ),
    row('no_deposit_or_penalty_declaration', 'SSW-AUTO-014', '保証金・違約金なし', declared ? '確認済' : '未確認', { declared }, REQUIREMENTS.deposit, source(false, declared), laneC || declared),
  ];
  const entered = items.filter((item) => item.sourceStatus !== 'not_entered').length;
  return {
    schemaVersion: PASSPORT_SCHEMA_VERSION,
    referenceDate: formatDay(reference),
    targetSector: sector,
    subSector,
    laneResult,
    calculations: { stayCalc, experienceCalc, ageCalc, classNkCalc, japaneseCalc },
    items,
    completenessPercent: Math.round((100 * entered) / items.length),
    thirdPartySharingConsentGranted: consentGranted(record),
    myNumberExcludedConfirmed: true,
    strippedProhibitedFields: strippedFields,
    disclaimerJa: PASSPORT_DISCLAIMER_JA,
    enforcementMode: PASSPORT_ENFORCEMENT_MODE,
  };
}
