// What a lane badge says: from a lane letter, a lane result, or raw candidate facts.
import { resolveCandidateFacts } from './candidateFacts';
import { isRecord } from './factReading';
import { classifyLane, type Lane, type LaneResult } from './sswLanes';
import { LANE_TEXTS, NO_SCREENING_LINE, NOTICE_TEXTS, pickSswText } from './sswTexts';

export interface LaneBadgeContent {
  readonly lane: Lane;
  readonly badge: string;
  readonly fixedLine: string;
  readonly title: string;
  readonly summary: string;
  readonly noticeLines: readonly string[];
}

const LANES: readonly string[] = ['C', 'B', 'A'];

const isLaneResult = (value: unknown): value is LaneResult =>
  isRecord(value) && typeof value.lane === 'string' && LANES.includes(value.lane) && Array.isArray(value.legalNotices);

/** A lane result from a candidate's profile or resume facts. */
export function laneOfCandidate(facts: unknown): LaneResult {
  const record = isRecord(facts) ? facts : {};
  const resolved = resolveCandidateFacts(record);
  return classifyLane({
    visaStatus: record.visaStatus,
    residesInJapan: resolved.resolvedResidesInJapan,
    hasJapaneseLicense: resolved.resolvedHasJapaneseLicense,
    japaneseLicenseClass: resolved.inferredLicenseClass,
    targetSector: record.targetSector,
    isTechnicalInternMidPlan: record.isTechnicalInternMidPlan,
    nationalityCode: record.nationalityCode,
  });
}

export function laneBadgeContent(subject: unknown, language: unknown): LaneBadgeContent {
  const result = typeof subject === 'string' && LANES.includes(subject.trim().toUpperCase()) ? null : isLaneResult(subject) ? subject : laneOfCandidate(subject);
  const lane = (result?.lane ?? (subject as string).trim().toUpperCase()) as Lane;
  const texts = LANE_TEXTS[lane];
  return {
    lane,
    badge: pickSswText(texts.badge, language),
    fixedLine: pickSswText(NO_SCREENING_LINE, language),
    title: pickSswText(texts.title, language),
    summary: pickSswText(texts.summary, language),
    noticeLines: (result?.legalNotices ?? []).map((notice) => `• [${notice.ruleId}] ${NOTICE_TEXTS[notice.code] ? pickSswText(NOTICE_TEXTS[notice.code], language) : notice.code}`),
  };
}
