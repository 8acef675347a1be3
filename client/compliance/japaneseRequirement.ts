// The Japanese-language benchmark of the automobile-transport sector: A2 (JLPT N4 or JFT-Basic)
// for trucks, B1 (N3) for buses and taxis with a supervised A2 exception; from April 2027 the
// CEFR-based framework applies.
import { readDay, type CalendarDay } from './calendar';

export const JLPT_RANK: Readonly<Record<string, number>> = { N1: 5, N2: 4, N3: 3, N4: 2, N5: 1, NONE: 0 };
const NEW_FRAMEWORK_FROM = readDay('2027-04-01') as CalendarDay;
const A2_CEFR = ['A2.2', 'B1', 'B2', 'C1', 'C2'];
const B1_CEFR = ['B1', 'B2', 'C1', 'C2'];

export type JapanesePathway =
  | 'STANDARD_TRUCK_N4_OR_JFT'
  | 'NEEDS_N4_OR_JFT_BASIC'
  | 'STANDARD_PASSENGER_N3_B1'
  | 'CHARTER_BUS_REQUIRES_N3_NO_A2_EXCEPTION'
  | 'EXCEPTION_A2_BUS_REMOTE_SOLO_15_16_AND_15_17'
  | 'EXCEPTION_A2_WITH_15_16_AND_SUPPORTER'
  | 'NEEDS_LANGUAGE_CERTIFICATION';

export interface JapaneseFacts {
  readonly sector: 'truck' | 'bus' | 'taxi';
  readonly subSector?: string | undefined;
  readonly jlptLevel: string;
  readonly hasJftBasic: boolean;
  readonly cefrLevel?: string | undefined;
  readonly hasLearningPlan15_16?: boolean | undefined;
  readonly hasSupporterOnboard?: boolean | undefined;
  readonly isRemoteIslandOrPeninsula?: boolean | undefined;
  readonly hasMunicipalConsent15_17?: boolean | undefined;
  readonly hasIctEmergencySystem?: boolean | undefined;
}

export interface JapaneseRequirementResult {
  readonly met: boolean;
  readonly pathway: JapanesePathway;
  readonly soloDrivingAllowed: boolean;
  readonly requiredForms: readonly string[];
  readonly missingConditions: readonly string[];
  readonly ruleId: string;
  readonly frameworkLabelJa: string;
  readonly newFrameworkApplies: boolean;
  readonly sector: string;
  readonly subSector: string;
  readonly a2Met: boolean;
  readonly b1Met: boolean;
}

export function japaneseRequirement(facts: JapaneseFacts, reference: CalendarDay): JapaneseRequirementResult {
  const rank = JLPT_RANK[facts.jlptLevel.toUpperCase()] ?? 0;
  const cefr = (facts.cefrLevel ?? '').trim().toUpperCase();
  const newFramework = reference >= NEW_FRAMEWORK_FROM;
  const a2Met = rank >= 2 || facts.hasJftBasic || A2_CEFR.includes(cefr);
  const b1Met = rank >= 3 || (newFramework && B1_CEFR.includes(cefr));
  const suffix = newFramework ? 'B' : 'A';
  const common = {
    frameworkLabelJa: newFramework
      ? '日本語教育の参照枠（CEFR A2.2 / B1基準・令和9年4月1日適用）'
      : '現行基準＋令和8年10月9日改正基準（JLPT N4/JFT-Basic・N3）',
    newFrameworkApplies: newFramework,
    sector: facts.sector,
    a2Met,
    b1Met,
  };
  const subSector = facts.subSector?.trim() || (facts.sector === 'bus' ? 'route_bus' : facts.sector === 'taxi' ? 'taxi' : facts.sector);
  if (facts.sector === 'truck') {
    return { ...common, subSector, met: a2Met, pathway: a2Met ? 'STANDARD_TRUCK_N4_OR_JFT' : 'NEEDS_N4_OR_JFT_BASIC', soloDrivingAllowed: a2Met, requiredForms: [], missingConditions: [], ruleId: 'SSW-AUTO-003' };
  }
  if (facts.sector === 'bus' && subSector === 'charter_bus') {
    return { ...common, subSector, met: b1Met, pathway: b1Met ? 'STANDARD_PASSENGER_N3_B1' : 'CHARTER_BUS_REQUIRES_N3_NO_A2_EXCEPTION', soloDrivingAllowed: b1Met, requiredForms: [], missingConditions: [], ruleId: `SSW-AUTO-004${suffix}` };
  }
  if (b1Met) {
    return { ...common, subSector, met: true, pathway: 'STANDARD_PASSENGER_N3_B1', soloDrivingAllowed: true, requiredForms: [], missingConditions: [], ruleId: `SSW-AUTO-004${suffix}` };
  }
  if (a2Met) {
    const plan = facts.hasLearningPlan15_16 === true;
    const supporter = facts.hasSupporterOnboard === true;
    const remoteBus = facts.sector === 'bus' && facts.isRemoteIslandOrPeninsula === true && facts.hasMunicipalConsent15_17 === true && facts.hasIctEmergencySystem === true;
    const missingConditions = [
      ...(plan ? [] : ['FORM_15_16_LEARNING_PLAN']),
      ...(supporter || remoteBus ? [] : ['JAPANESE_SUPPORTER_ONBOARD_OR_REMOTE_BUS_15_17']),
    ];
    return {
      ...common,
      subSector,
      met: plan && (supporter || remoteBus),
      pathway: remoteBus ? 'EXCEPTION_A2_BUS_REMOTE_SOLO_15_16_AND_15_17' : 'EXCEPTION_A2_WITH_15_16_AND_SUPPORTER',
      soloDrivingAllowed: remoteBus,
      requiredForms: remoteBus ? ['15-16', '15-17'] : ['15-16'],
      missingConditions,
      ruleId: remoteBus ? 'SSW-AUTO-005B' : 'SSW-AUTO-005A',
    };
  }
  return { ...common, subSector: facts.subSector?.trim() || facts.sector, met: false, pathway: 'NEEDS_LANGUAGE_CERTIFICATION', soloDrivingAllowed: false, requiredForms: [], missingConditions: [], ruleId: `SSW-AUTO-004${suffix}` };
}
