// A company's readiness to take on a skilled-worker driver, read from six answers: which lanes it
// can hire in now, the steps it can do itself, the steps an expert does, and the facts to know.
import { isRecord } from './factReading';

export type MlitLicenseType = 'general_or_specific_truck' | 'passenger_bus_or_taxi' | 'light_cargo_only';
export type CertificationStatus = 'none' | 'g_mark_at_target_branch' | 'hatarakiyasui_certified' | 'g_mark_other_branch_only' | 'hatarakiyasui_applied_pending';
export type SupportPlanMode = 'outsource_rso' | 'in_house';
export type FilingMode = 'outsource_gyoseishoshi' | 'self_or_inhouse';

export interface ReadinessAnswers {
  readonly mlitLicenseType: MlitLicenseType;
  readonly certificationStatus: CertificationStatus;
  readonly isCouncilMember: boolean;
  readonly meetsNoLayoffAndNoMissingRule: boolean;
  readonly supportPlanMode: SupportPlanMode;
  readonly filingMode: FilingMode;
}

/** The six questions in order: the answer field, its options (default first) and its rule. */
export const READINESS_QUESTIONS = [
  { step: 1, field: 'mlitLicenseType', options: ['general_or_specific_truck', 'passenger_bus_or_taxi', 'light_cargo_only'], ruleId: 'SSW-AUTO-007' },
  { step: 2, field: 'certificationStatus', options: ['none', 'g_mark_at_target_branch', 'hatarakiyasui_certified', 'g_mark_other_branch_only', 'hatarakiyasui_applied_pending'], ruleId: 'SSW-AUTO-007' },
  { step: 3, field: 'isCouncilMember', options: [false, true], ruleId: 'SSW-AUTO-007' },
  { step: 4, field: 'meetsNoLayoffAndNoMissingRule', options: [true, false], ruleId: 'SSW-AUTO-014' },
  { step: 5, field: 'supportPlanMode', options: ['outsource_rso', 'in_house'], ruleId: 'SSW-AUTO-012' },
  { step: 6, field: 'filingMode', options: ['outsource_gyoseishoshi', 'self_or_inhouse'], ruleId: 'GYOSEI-LAW-023' },
] as const;

export type ReadinessBadge = 'SSW_READY_NOW' | 'FAST_TRACK_1_MONTH_COUNCIL_ONLY' | 'SSW_ELIGIBLE_WITH_CERT_AND_COUNCIL' | 'LANE_C_ONLY';

export interface ReadinessItem {
  readonly code: string;
  readonly ruleId: string;
  readonly externalUrl?: string;
  readonly estimatedTime?: string;
  readonly feeYen?: number;
  readonly providerRole?: string;
}

export interface CompanyReadiness {
  readonly readinessBadge: ReadinessBadge;
  readonly canAcceptSswNow: boolean;
  readonly canAcceptSswAfterQuickSetup: boolean;
  readonly availableLanes: readonly ('C' | 'B' | 'A')[];
  readonly hasValidCertification: boolean;
  readonly isCouncilMember: boolean;
  readonly supportPlanMode: SupportPlanMode;
  readonly filingMode: FilingMode;
  readonly actionSteps80PercentSelf: readonly ReadinessItem[];
  readonly actionSteps20PercentExpert: readonly ReadinessItem[];
  readonly legalHighlights: readonly ReadinessItem[];
}

/** The official portals the steps point to. */
export interface OfficialPortals {
  readonly foreignEmploymentNotice: string;
  readonly workplaceCertification: string;
  readonly sswCouncil: string;
  readonly immigrationOnline: string;
}

export const OFFICIAL_PORTALS: OfficialPortals = {
  foreignEmploymentNotice: 'https://www.mhlw.go.jp/stf/seisakunitsuite/bunya/koyou_roudou/koyou/gaikokujin/index.html',
  workplaceCertification: 'https://www.untenshashokuba.jp/',
  sswCouncil: 'https://www.mlit.go.jp/jidosha/',
  immigrationOnline: 'https://www.moj.go.jp/isa/',
};

/** An answer from the options of its question; anything else is the default (the first option). */
function pick<T>(value: unknown, options: readonly T[]): T {
  return options.includes(value as T) ? (value as T) : (options[0] as T);
}

/** The answers read from any value, each unknown or missing answer taking its default. */
export function readReadinessAnswers(input: unknown): ReadinessAnswers {
  const answers = isRecord(input) ? input : {};
  const [license, certification, council, noLayoff, support, filing] = READINESS_QUESTIONS;
  return {
    mlitLicenseType: pick(answers.mlitLicenseType, license.options),
    certificationStatus: pick(answers.certificationStatus, certification.options),
    isCouncilMember: pick(answers.isCouncilMember, council.options),
    meetsNoLayoffAndNoMissingRule: pick(answers.meetsNoLayoffAndNoMissingRule, noLayoff.options),
    supportPlanMode: pick(answers.supportPlanMode, support.options),
    filingMode: pick(answers.filingMode, filing.options),
  };
}

export function evaluateCompanyReadiness(input: unknown, portals: OfficialPortals = OFFICIAL_PORTALS): CompanyReadiness {
  const answers = readReadinessAnswers(input);
  const lightCargoOnly = answers.mlitLicenseType === 'light_cargo_only';
  const noLayoff = answers.meetsNoLayoffAndNoMissingRule;
  const gMarkAtBranch = answers.mlitLicenseType === 'general_or_specific_truck' && answers.certificationStatus === 'g_mark_at_target_branch';
  const validCertification = answers.certificationStatus === 'hatarakiyasui_certified' || gMarkAtBranch;
  const council = answers.isCouncilMember;
  const readyNow = !lightCargoOnly && noLayoff && validCertification && council;
  const afterSetup = !lightCargoOnly && noLayoff;

  const self: ReadinessItem[] = [];
  const expert: ReadinessItem[] = [];
  const highlights: ReadinessItem[] = [{ code: 'LANE_C_ALWAYS_AVAILABLE', ruleId: 'MHLW-KOYO-024', externalUrl: portals.foreignEmploymentNotice }];
  if (lightCargoOnly) {
    highlights.push({ code: 'LIGHT_CARGO_ONLY_SSW_EXCLUSION', ruleId: 'SSW-AUTO-025' });
  } else if (!noLayoff) {
    highlights.push({ code: 'DISQUALIFICATION_1YR_LAYOFF_OR_MISSING_WARNING', ruleId: 'SSW-AUTO-014' });
  } else {
    if (validCertification) {
      highlights.push({ code: gMarkAtBranch ? 'GMARK_BRANCH_READY_NO_NEW_CERT_NEEDED' : 'HATARAKIYASUI_COMPANY_READY', ruleId: 'SSW-AUTO-007' });
    } else {
      const [code, estimatedTime] =
        answers.certificationStatus === 'g_mark_other_branch_only'
          ? ['OBTAIN_HATARAKIYASUI_OR_TARGET_BRANCH_GMARK', '2-3 months']
          : answers.certificationStatus === 'hatarakiyasui_applied_pending'
            ? ['WAIT_FOR_HATARAKIYASUI_CERTIFICATE_ISSUANCE', '1-2 months']
            : ['APPLY_CLASSNK_HATARAKIYASUI_CERTIFICATION', '2-3 months'];
      self.push({ code, ruleId: 'SSW-AUTO-007', estimatedTime, externalUrl: portals.workplaceCertification });
    }
    if (council) highlights.push({ code: 'MLIT_COUNCIL_ALREADY_MEMBER', ruleId: 'SSW-AUTO-007' });
    else self.push({ code: 'JOIN_MLIT_SSW_COUNCIL_FREE_ONLINE', ruleId: 'SSW-AUTO-007', feeYen: 0, estimatedTime: '~1 month (15 min online form)', externalUrl: portals.sswCouncil });
    self.push({ code: 'GENERATE_FREE_SELF_SERVICE_15_FORMS_IN_TENVO', ruleId: 'GYOSEI-LAW-023', feeYen: 0, estimatedTime: '5 minutes' });
    if (answers.supportPlanMode === 'outsource_rso') expert.push({ code: 'DELEGATE_10_SUPPORT_DUTIES_TO_COUNCIL_RSO', ruleId: 'SSW-AUTO-012', providerRole: '登録支援機関（協議会構成員）' });
    else self.push({ code: 'APPOINT_INDEPENDENT_INHOUSE_SUPPORT_OFFICER', ruleId: 'SSW-AUTO-012' });
    if (answers.filingMode === 'outsource_gyoseishoshi') expert.push({ code: 'EXPORT_FREE_VISA_PACKAGE_TO_GYOSEISHOSHI', ruleId: 'GYOSEI-LAW-023', providerRole: '行政書士（申請取次）' });
    else self.push({ code: 'FILE_DIRECTLY_VIA_ISA_ONLINE_SYSTEM', ruleId: 'GYOSEI-LAW-023', feeYen: 0, externalUrl: portals.immigrationOnline });
  }

  const readinessBadge: ReadinessBadge = readyNow
    ? 'SSW_READY_NOW'
    : afterSetup && validCertification && !council
      ? 'FAST_TRACK_1_MONTH_COUNCIL_ONLY'
      : afterSetup
        ? 'SSW_ELIGIBLE_WITH_CERT_AND_COUNCIL'
        : 'LANE_C_ONLY';
  return {
    readinessBadge,
    canAcceptSswNow: readyNow,
    canAcceptSswAfterQuickSetup: afterSetup,
    availableLanes: afterSetup ? ['C', 'B', 'A'] : ['C'],
    hasValidCertification: validCertification,
    isCouncilMember: council,
    supportPlanMode: answers.supportPlanMode,
    filingMode: answers.filingMode,
    actionSteps80PercentSelf: self,
    actionSteps20PercentExpert: expert,
    legalHighlights: highlights,
  };
}
