// The passport's own calculators: the basic stay check of a foreign licence, driving experience
// and age milestones. Each sets entered dates against a statutory benchmark and decides nothing.
import { addMonths, formatDay, readDay, type CalendarDay } from './calendar';
import { confirmedDayCount, countStay, REQUIRED_STAY_DAYS, STATUTE_REF, STATUTE_REF_INCOMPLETE } from './stayCheck';

/** The bodies whose translations of a foreign licence are accepted for a conversion. */
export const AUTHORIZED_TRANSLATION_BODIES_JA: readonly string[] = [
  '外国等の運転免許証を発給する権限を有する行政庁等又は在日大使館・領事館',
  '一般社団法人日本自動車連盟（JAF）',
  'ジップラス株式会社（Ziplus）',
  '一般社団法人訪日運転者支援協会',
];

export interface BasicStayResult {
  readonly status: 'INCOMPLETE_DATA' | 'MET' | 'ATTENTION_REQUIRED';
  readonly issueDate: string | null;
  readonly expiryDate: string | null;
  readonly qualifyingDays: number;
  readonly requiredMinimumDays: number;
  readonly hasContinuousThreeMonths: boolean;
  readonly meetsThreeMonthStay: boolean;
  /** Null while the licence's validity is unknown (no issue date). */
  readonly isLicenseCurrentlyValid: boolean | null;
  readonly isWithinSixMonthExpiryWindow: boolean | null;
  readonly sixMonthGraceDeadline: string | null;
  readonly meetsAllGaimenStayAndValidity: boolean;
  readonly statuteRef: string;
  readonly authorizedTranslationBodiesJa: readonly string[];
}

const dayText = (day: CalendarDay | null): string | null => (day === null ? null : formatDay(day));

/** The stay in the issuing country after the licence was issued, and whether it is still usable. */
export function stayCheck(issueDate: unknown, expiryDate: unknown, stayPeriods: unknown, confirmedDays: unknown, reference: CalendarDay): BasicStayResult {
  const issue = readDay(issueDate);
  const expiry = readDay(expiryDate);
  const common = { requiredMinimumDays: REQUIRED_STAY_DAYS, authorizedTranslationBodiesJa: AUTHORIZED_TRANSLATION_BODIES_JA, expiryDate: dayText(expiry) };
  if (issue === null) {
    return {
      ...common,
      status: 'INCOMPLETE_DATA',
      issueDate: null,
      qualifyingDays: 0,
      hasContinuousThreeMonths: false,
      meetsThreeMonthStay: false,
      isLicenseCurrentlyValid: null,
      isWithinSixMonthExpiryWindow: null,
      sixMonthGraceDeadline: expiry === null ? null : formatDay(addMonths(expiry, 6)),
      meetsAllGaimenStayAndValidity: false,
      statuteRef: STATUTE_REF_INCOMPLETE,
    };
  }
  const deadline = expiry === null ? null : addMonths(expiry, 6);
  const withinWindow = deadline === null || reference <= deadline;
  const windowEnd = expiry !== null && expiry < reference ? expiry : reference;
  const count = countStay(issue, windowEnd, stayPeriods, confirmedDayCount(confirmedDays), reference, true);
  const all = count.met && withinWindow;
  return {
    ...common,
    status: all ? 'MET' : 'ATTENTION_REQUIRED',
    issueDate: formatDay(issue),
    qualifyingDays: count.days,
    hasContinuousThreeMonths: count.continuous,
    meetsThreeMonthStay: count.met,
    isLicenseCurrentlyValid: expiry === null || expiry >= reference,
    isWithinSixMonthExpiryWindow: withinWindow,
    sixMonthGraceDeadline: dayText(deadline),
    meetsAllGaimenStayAndValidity: all,
    statuteRef: STATUTE_REF,
  };
}

/** Licence categories whose periods do not count as driving experience. */
export const EXCLUDED_LICENSE_CATEGORIES: readonly string[] = [
  'motorcycle_or_moped_only',
  'moped_only',
  'motorcycle_only',
  'small_special_only',
  '原付のみ',
  '自動二輪のみ',
  '小型特殊のみ',
];
const EXCLUDED_TENURE_JA = '対象外（自動二輪・原付・小型特殊のみの期間は道路交通法第96条の通算年数から除外）';
const DAYS_PER_MONTH = 30.4375;

export interface ExperienceResult {
  readonly status: 'INCOMPLETE_DATA' | 'CALCULATED' | 'EXCLUDED_LICENSE_CATEGORY';
  readonly firstIssueDate: string | null;
  readonly grossDays: number;
  readonly netDays: number;
  readonly years: number;
  readonly months: number;
  readonly formattedTenureJa: string;
  readonly meetsMediumLicenseTwoYears: boolean;
  readonly meetsLargeOrClass2ThreeYears: boolean;
  readonly overseasExperienceIncluded: boolean;
  readonly needsOverseasHistoryCertificate: boolean;
  readonly hasOverseasHistoryCertificate: boolean;
  readonly needsPoliceConfirmationForClass2: boolean;
}

export function drivingExperience(
  firstIssueDate: unknown,
  suspendedDays: unknown,
  licenseCategory: unknown,
  hasOverseasHistoryCertificate: boolean,
  overseasExperienceIncluded: boolean,
  reference: CalendarDay,
): ExperienceResult {
  const first = readDay(firstIssueDate);
  const overseas = {
    overseasExperienceIncluded,
    needsOverseasHistoryCertificate: overseasExperienceIncluded,
    hasOverseasHistoryCertificate,
    needsPoliceConfirmationForClass2: overseasExperienceIncluded,
  };
  if (first === null || first > reference) {
    return {
      ...overseas,
      status: 'INCOMPLETE_DATA',
      firstIssueDate: dayText(first),
      grossDays: 0,
      netDays: 0,
      years: 0,
      months: 0,
      formattedTenureJa: '',
      meetsMediumLicenseTwoYears: false,
      meetsLargeOrClass2ThreeYears: false,
    };
  }
  const excluded = typeof licenseCategory === 'string' && EXCLUDED_LICENSE_CATEGORIES.includes(licenseCategory.trim());
  const grossDays = reference - first;
  const suspended = Math.max(0, confirmedDayCount(suspendedDays) ?? 0);
  const netDays = excluded ? 0 : Math.max(0, grossDays - suspended);
  const years = Math.floor(netDays / 365);
  const months = Math.min(11, Math.floor((netDays % 365) / DAYS_PER_MONTH));
  return {
    ...overseas,
    status: excluded ? 'EXCLUDED_LICENSE_CATEGORY' : 'CALCULATED',
    firstIssueDate: formatDay(first),
    grossDays,
    netDays,
    years,
    months,
    formattedTenureJa: excluded ? EXCLUDED_TENURE_JA : `${years}年${months}ヶ月（通算${netDays}日）`,
    meetsMediumLicenseTwoYears: !excluded && netDays >= 730,
    meetsLargeOrClass2ThreeYears: !excluded && netDays >= 1095,
  };
}

export interface AgeResult {
  readonly status: 'INCOMPLETE_DATA' | 'CALCULATED';
  readonly birthDate: string | null;
  readonly years: number;
  readonly months: number;
  readonly meetsSectorExamAge17: boolean;
  readonly meetsSswEntryAge18: boolean;
  readonly meetsMediumLicenseAge: boolean;
  readonly meetsLargeOrClass2Age: boolean;
}

function ymd(day: CalendarDay): [number, number, number] {
  const date = new Date(day * 86_400_000);
  return [date.getUTCFullYear(), date.getUTCMonth(), date.getUTCDate()];
}

export function ageMilestones(birthDate: unknown, hasSpecialTraining19: boolean, reference: CalendarDay): AgeResult {
  const birth = readDay(birthDate);
  if (birth === null || birth > reference) {
    return {
      status: 'INCOMPLETE_DATA',
      birthDate: dayText(birth),
      years: 0,
      months: 0,
      meetsSectorExamAge17: false,
      meetsSswEntryAge18: false,
      meetsMediumLicenseAge: false,
      meetsLargeOrClass2Age: false,
    };
  }
  const [by, bm, bd] = ymd(birth);
  const [ry, rm, rd] = ymd(reference);
  let years = ry - by;
  let months = rm - bm - (rd < bd ? 1 : 0);
  if (months < 0) {
    months += 12;
    years -= 1;
  }
  const trained19 = hasSpecialTraining19 && years >= 19;
  return {
    status: 'CALCULATED',
    birthDate: formatDay(birth),
    years,
    months,
    meetsSectorExamAge17: years >= 17,
    meetsSswEntryAge18: years >= 18,
    meetsMediumLicenseAge: years >= 20 || trained19,
    meetsLargeOrClass2Age: years >= 21 || trained19,
  };
}
