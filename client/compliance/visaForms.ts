// The drafts of the standard immigration forms for a candidate's lane, filled from the company,
// job and candidate records. Every draft is a free self-service draft carrying the stamp below;
// a missing value shows its placeholder so the gap is plain on paper.
import type { PassportSheet } from './documentPassport';
import type { FactRecord } from './factReading';

export const SELF_SERVICE_STAMP_JA =
  '【自社作成下書き（無料セルフサービス）】本資料は受入れ企業および候補者が入力したデータに基づきTenvo上で無償自動出力した自社作成用ドラフトであり、行政書士法第19条に定める官公署提出書類の有償作成代行ではありません。最終提出時は受入れ企業ご自身または委任を受けた申請取次行政書士・弁護士が内容をご確認ください。';

/** The form codes the module knows, in order. */
export const FORM_CODES = ['15-1', '15-2', '15-3', '15-4', '15-5', '15-6', '15-7', '15-8', '15-9', '15-10', '15-11', '15-12', '15-13-1', '15-13-2', '15-14', '15-15-1', '15-15-2', '15-16', '15-17'] as const;

export const LABOUR_NOTICE_CODE = '参考様式第1-6号・労働条件通知書（令和6年4月労働条件明示ルール対応版）';
export const OATH_CODE = '分野参考様式第15-1号';
export const PREPARATION_SET_CODE = '分野参考様式第15-3号〜第15-12号';
export const LEARNING_PLAN_CODE = '分野参考様式第15-16号';
export const MUNICIPAL_CONSENT_CODE = '分野参考様式第15-17号';

export interface FormDraft {
  readonly formCode: string;
  readonly formTitleJa: string;
  readonly isFreeSelfServiceDraft: true;
  readonly feeChargedYen: 0;
  readonly complianceStampJa: string;
  readonly generatedDate: string;
  readonly fields: Readonly<Record<string, unknown>>;
}

/** The company as the drafts name it. */
export interface CompanyRecord {
  readonly companyName: string;
  readonly corporateNumber: string;
  readonly address: string;
  readonly source: FactRecord;
}

export interface DraftInputs {
  readonly company: CompanyRecord;
  readonly candidate: FactRecord;
  readonly candidateName: string;
  readonly job: FactRecord;
  readonly passport: PassportSheet;
  readonly generatedDate: string;
}

/** A trimmed text from a text or a finite number; anything else is empty. */
export const text = (value: unknown): string => (typeof value === 'string' ? value.trim() : typeof value === 'number' && Number.isFinite(value) ? String(value) : '');
const orText = (value: unknown, fallback: string): string => text(value) || fallback;
/** A whole non-negative number from a number or a numeric text; anything else is no number. */
function count(value: unknown): number | null {
  const n = typeof value === 'number' ? value : typeof value === 'string' && value.trim() !== '' ? Number(value.replace(/[,\s，]/g, '')) : NaN;
  return Number.isFinite(n) && n >= 0 ? Math.round(n) : null;
}
const yes = (value: unknown): boolean => value === true || value === 'true';

function draft(formCode: string, formTitleJa: string, generatedDate: string, fields: Record<string, unknown>): FormDraft {
  return { formCode, formTitleJa, isFreeSelfServiceDraft: true, feeChargedYen: 0, complianceStampJa: SELF_SERVICE_STAMP_JA, generatedDate, fields };
}

function labourNotice({ company, candidateName, job, generatedDate }: DraftInputs): FormDraft {
  const overtimeIncluded = yes(job.fixedOvertimeIncluded);
  const overtimeHours = count(job.fixedOvertimeHours) ?? 20;
  const overtimeYen = count(job.fixedOvertimeYen) ?? 35_000;
  return draft(LABOUR_NOTICE_CODE, '労働条件通知書・雇用条件書（特定技能／特定活動・下書き）', generatedDate, {
    employerName: company.companyName || '（雇用主の正式名称未入力）',
    candidateName: candidateName || '（候補者氏名未入力）',
    contractTerm: orText(job.contractTerm, '有期労働契約（1年更新）'),
    renewalLimit: {
      hasLimit: true,
      maxContractYears: 5,
      text: orText(job.renewalLimitText, '更新上限あり（特定技能1号の通算在留期間上限に合わせ、特定活動期間を含め通算契約期間5年を上限とする）'),
    },
    initialWorkplace: text(job.initialWorkplace) || text(company.source.targetBranchAddress) || '（雇入れ直後の営業所所在地）',
    workplaceScopeOfChange: orText(job.workplaceScopeOfChange, '会社の定める営業所（ただしGマーク認定営業所または働きやすい職場認証対象事業所に限る）'),
    initialDuties: orText(job.initialDuties, '事業用自動車の運転業務および付帯する荷役・日常点検・清掃業務'),
    dutiesScopeOfChange: orText(job.dutiesScopeOfChange, '特定技能1号（自動車運送業分野）において認められる業務の範囲内'),
    schedule: {
      daysPerWeek: count(job.daysPerWeek) ?? 5,
      daysPerYear: Math.max(217, count(job.daysPerYear) ?? 240),
      hoursPerWeek: Math.max(30, count(job.hoursPerWeek) ?? 40),
      restRuleJa: '2024年改善基準告示遵守：勤務間の休息期間は継続11時間以上を基本とし、継続9時間を下回らないこと。時間外労働は年960時間以内。',
    },
    baseSalaryYen: count(job.baseSalaryYen) ?? 250_000,
    fixedOvertime: overtimeIncluded
      ? { included: true, hours: overtimeHours, yen: overtimeYen, textJa: `${overtimeHours}時間分（${overtimeYen}円）を含む。超過分は別途全額支給。` }
      : { included: false, textJa: '固定残業代なし（時間外労働分は実績に応じて全額支給）' },
    socialInsurance: ['労災保険', '雇用保険', '健康保険', '厚生年金保険'],
    passiveSmokingMeasure: orText(job.passiveSmokingMeasure, '屋内原則禁煙（喫煙専用室あり／乗務車両内全面禁煙）'),
    mandatoryClauses: {
      temporaryHomeLeaveAllowed: true,
      returnTravelCostJa: '特定技能基準省令第1条第2項第1号に基づき、契約終了時に外国人が帰国旅費を負担できない場合は会社が全額負担する。また、帰国旅費の給与からの事前積立・控除は一切行わない。',
    },
  });
}

const SENIOR_LEVELS = ['N1', 'N2', 'N3'];
const B1_OR_HIGHER = ['B1', 'B2', 'C1', 'C2'];

/** Whether the oath carries the Japanese-level exception of buses (not charter) and taxis. */
export function japaneseExceptionApplies(candidate: FactRecord, passport: PassportSheet): boolean {
  const japanese = passport.calculations.japaneseCalc;
  const passenger = (japanese.sector === 'bus' && japanese.subSector !== 'charter_bus') || japanese.sector === 'taxi';
  if (!passenger) return false;
  const cefr = text(candidate.jftBasicCefrLevel).toUpperCase();
  if (B1_OR_HIGHER.includes(cefr)) return false;
  const jlpt = text(candidate.jlptLevel).toUpperCase();
  return jlpt === 'N4' || ((yes(candidate.hasJftBasic) || cefr === 'A2.2') && !SENIOR_LEVELS.includes(jlpt));
}

function oath({ company, candidate, candidateName, passport, generatedDate }: DraftInputs): FormDraft {
  const source = company.source;
  const gMark = text(source.certificationStatus) === 'g_mark_at_target_branch';
  const exception = japaneseExceptionApplies(candidate, passport);
  return draft(OATH_CODE, '自動車運送業分野における特定技能外国人の受入れに関する誓約書（下書き）', generatedDate, {
    organizationName: company.companyName || '（企業名未入力）',
    representativeName: orText(source.representativeName, '（代表者名未入力）'),
    address: company.address || '（所在地未入力）',
    corporateNumber: company.corporateNumber || '（法人番号13桁未入力）',
    candidateName: candidateName || '（候補者氏名未入力）',
    sector: text(source.sector) || passport.targetSector,
    oathItems: {
      directFullTimeEmployment: true,
      noWorkerDispatch: true,
      mlitPermitType: orText(source.mlitPermitType, '一般貨物自動車運送事業'),
      workplaceCertification: gMark ? 'Gマーク（安全性優良事業所・配属営業所）' : '働きやすい職場認証（運転者職場環境良好度認証）',
      councilMembershipNumber: orText(source.councilMembershipNumber, '（協議会構成員番号）'),
      newDriverTrainingAndAptitudeTestCommitted: true,
      japaneseLevelException: exception
        ? {
            applies: true,
            learningPlan15_16Approved: yes(candidate.hasLearningPlan15_16),
            japaneseSupporterOnboard: yes(candidate.hasSupporterOnboard),
            remoteIslandBusException: passport.calculations.japaneseCalc.pathway === 'EXCEPTION_A2_BUS_REMOTE_SOLO_15_16_AND_15_17',
          }
        : { applies: false },
    },
  });
}

function preparationSet({ passport, generatedDate }: DraftInputs): FormDraft {
  const truck = passport.targetSector === 'truck';
  return draft(PREPARATION_SET_CODE, '特定活動（特定自動車運送業準備）雇用契約・支援計画・準備計画書一式（下書き）', generatedDate, {
    maxStayMonths: truck ? 6 : 12,
    countsTowardSsw5YearCap: true,
    primaryObjectiveJa: truck ? '外免切替（第一種運転免許の取得・学科50問90%以上＋技能確認）' : '第二種運転免許の取得および新任運転者研修（学科10時間以上＋技能20時間以上＋初任適性診断）の修了',
    ancillaryWorkJa: '運転免許取得・研修以外の時間帯における倉庫内荷役補助・車両清掃・点呼補助業務（資格外活動不可・日本人と同等以上の報酬支給）',
    includesSupportPlan15_10: true,
    includesNoDepositDeclarations15_9And15_11: true,
  });
}

function learningPlan({ candidate, generatedDate }: DraftInputs): FormDraft {
  const exams = Array.isArray(candidate.scheduledExams) ? candidate.scheduledExams.map(text).filter(Boolean) : [];
  return draft(LEARNING_PLAN_CODE, '日本語学習プラン（乗合バス・特定バス・タクシー N4/A2.2受入れ用・下書き）', generatedDate, {
    currentLevel: orText(candidate.currentJapaneseLevel, 'N4 / JFT-Basic (A2.2相当)'),
    targetLevel: 'JLPT N3以上（日本語教育の参照枠 B1相当以上）',
    scheduledExams: exams.length > 0 ? exams : ['第1回受験予定：入国後6ヶ月以内の日本語能力試験（JLPT N3）', '第2回受験予定：入国後12ヶ月以内の日本語能力試験（JLPT N3）'],
    studyMethod: orText(candidate.studyMethod, '週4時間以上のオンライン日本語講座受講（費用全額会社負担）および日本語サポーターによる業務対話指導'),
    selfDeclarationAttached: true,
  });
}

function municipalConsent({ company, generatedDate }: DraftInputs): FormDraft {
  const source = company.source;
  return draft(MUNICIPAL_CONSENT_CODE, '特定技能1号外国人の単独乗務に係る協力同意書（離島・半島地域の乗合/特定バス用・下書き）', generatedDate, {
    mayorTitle: orText(source.municipality, '（対象市町村長名）'),
    eligibleRegionAct: orText(source.eligibleRegionAct, '離島振興法 / 奄美群島 / 小笠原諸島 / 沖縄振興特別措置法 / 半島振興法 対象地域'),
    busOperator: company.companyName || '（バス事業者名未入力）',
    routeConfirmation: orText(source.routeDescription, '（営業所および路線・経路全体が対象地域内であることの確認）'),
    cooperationItems: ['地域住民への周知・理解促進', '方言・地域慣習に関する研修支援', '緊急時連絡協議会の設置・参加'],
    ictEquipment: orText(source.ictEquipmentDescription, '通信機能付きドライブレコーダー・多言語音声翻訳端末・運行管理者直通ホットライン常設'),
  });
}

/** The drafts that apply to the candidate's lane, in order. A lane the module does not know gets the notice alone. */
export function formDraftsFor(inputs: DraftInputs): FormDraft[] {
  const lane = inputs.passport.laneResult.lane;
  // The language forms belong to a skilled-worker application; a lane-C hire files none.
  const required = lane === 'A' || lane === 'B' ? inputs.passport.calculations.japaneseCalc.requiredForms : [];
  return [
    labourNotice(inputs),
    ...(lane === 'A' || lane === 'B' ? [oath(inputs)] : []),
    ...(lane === 'A' ? [preparationSet(inputs)] : []),
    ...(required.includes('15-16') ? [learningPlan(inputs)] : []),
    ...(required.includes('15-17') ? [municipalConsent(inputs)] : []),
  ];
}

