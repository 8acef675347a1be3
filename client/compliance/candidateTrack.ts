// Candidate tracks: how ready a candidate is for an employer, read from the facts the candidate
// entered against the fixed benchmarks (licence, stay after licence issue, sector exam, Japanese).
import { formatDay, readDay, referenceDay, type CalendarDay } from './calendar';
import { resolveCandidateFacts } from './candidateFacts';
import { anyTruthy, FactReader, isRecord, type FactRecord, type InputWarning } from './factReading';
import { japaneseRequirement, JLPT_RANK } from './japaneseRequirement';
import { sectorExamValidity } from './sectorExam';
import { ENFORCEMENT_MODE, LANE_C_STATUSES, readSector, SHORT_STAY_STATUSES, SSW1_STATUSES, type LicenseClass, type Sector } from './sswLanes';
import { confirmedDayCount, gaimenStayCheck, type ExtendedStayResult } from './stayCheck';
import { TRACK_A_TEXTS, TRACK_B_TEXTS, TRACK_C_TEXTS, TRACK_PREP_TEXTS, type TrackTexts } from './sswTexts';

export const TRACK = Object.freeze({
  TRACK_C: 'TRACK_C_JP_READY',
  TRACK_B: 'TRACK_B_IN_JP_CONVERT',
  TRACK_A: 'TRACK_A_OVERSEAS_SSW',
  TRACK_PREP: 'TRACK_PREP',
} as const);
export type Track = (typeof TRACK)[keyof typeof TRACK];

const TRACK_ALIASES: Readonly<Record<string, Track>> = {
  C: TRACK.TRACK_C,
  LANE_C: TRACK.TRACK_C,
  LANE_C_DIRECT: TRACK.TRACK_C,
  [TRACK.TRACK_C]: TRACK.TRACK_C,
  B: TRACK.TRACK_B,
  LANE_B: TRACK.TRACK_B,
  LANE_B_IN_JAPAN_SSW: TRACK.TRACK_B,
  [TRACK.TRACK_B]: TRACK.TRACK_B,
  A: TRACK.TRACK_A,
  LANE_A: TRACK.TRACK_A,
  LANE_A_OVERSEAS_PREP: TRACK.TRACK_A,
  [TRACK.TRACK_A]: TRACK.TRACK_A,
  PREP: TRACK.TRACK_PREP,
  [TRACK.TRACK_PREP]: TRACK.TRACK_PREP,
};

/** The track a stored value stands for, or null when it names none. */
function knownTrack(value: unknown): Track | null {
  return typeof value === 'string' ? (TRACK_ALIASES[value.trim()] ?? null) : null;
}

/** The track a stored value stands for; anything unknown counts as the preparation track. */
export function trackAlias(value: unknown): Track {
  return knownTrack(value) ?? TRACK.TRACK_PREP;
}

export interface TrackStyle {
  readonly icon: string;
  readonly badgeColor: string;
  readonly bgColor: string;
  readonly borderColor: string;
  readonly texts: TrackTexts;
}

export const TRACK_STYLES: Readonly<Record<Track, TrackStyle>> = {
  [TRACK.TRACK_C]: { icon: '🟢', badgeColor: '#16a34a', bgColor: 'rgba(22, 163, 74, 0.12)', borderColor: 'rgba(22, 163, 74, 0.35)', texts: TRACK_C_TEXTS },
  [TRACK.TRACK_B]: { icon: '🔵', badgeColor: '#2563eb', bgColor: 'rgba(37, 99, 235, 0.12)', borderColor: 'rgba(37, 99, 235, 0.35)', texts: TRACK_B_TEXTS },
  [TRACK.TRACK_A]: { icon: '🟡', badgeColor: '#d97706', bgColor: 'rgba(217, 119, 6, 0.14)', borderColor: 'rgba(217, 119, 6, 0.38)', texts: TRACK_A_TEXTS },
  [TRACK.TRACK_PREP]: { icon: '⚪', badgeColor: '#64748b', bgColor: 'rgba(100, 116, 139, 0.14)', borderColor: 'rgba(100, 116, 139, 0.35)', texts: TRACK_PREP_TEXTS },
};

export type MissingItem = 'STAY_90_DAYS' | 'SSW_EXAM' | 'JAPANESE_N4_OR_JFT' | 'JAPANESE_N3';

export interface CandidateTrack {
  readonly track: Track;
  readonly sector: Sector;
  readonly targetSector: Sector;
  readonly referenceDate: string;
  readonly stayCalc: ExtendedStayResult;
  readonly stayCalculation: ExtendedStayResult;
  readonly missingItems: readonly MissingItem[];
  readonly hasTenkoVideo: boolean;
  readonly hasJapaneseLicense: boolean;
  readonly japaneseLicenseClass: LicenseClass;
  readonly residesInJapan: boolean;
  readonly hasSswExam: boolean;
  readonly hasClassNkPass: boolean;
  readonly meetsLanguage: boolean;
  readonly hasRequiredJapaneseExam: boolean;
  readonly jlptLevel: string;
  readonly hasJftBasic: boolean;
  readonly requiresDrivingRecordCert: boolean;
  readonly timelineLabel: string;
  readonly badgeColor: string;
  readonly enforcementMode: typeof ENFORCEMENT_MODE;
  /** Facts that could not be read and were set aside. */
  readonly inputWarnings: readonly InputWarning[];
}

export interface TrackOptions {
  readonly targetSector?: unknown;
  readonly referenceDate?: unknown;
  /** The clock, for today in Japan when no reference date is given. */
  readonly now?: number;
}

const JP_LICENSE_TEXT = /lic_o?ogata|lic_chugata|lic_junchugata|lic_jun_chugata|lic_futsu|lic_kenin|大型|中型|準中型|普通免許|二種/i;
const WORK_ELIGIBLE_TEXT =
  /特定技能1号|永住者|定住者|日本人の配偶者|特別永住者|日本国籍|permanent_resident|long_term_resident|spouse_of_japanese|spouse_of_permanent_resident|special_permanent_resident|jp_citizen|ssw1/i;
const TENKO_VIDEO_FIELDS = ['tenkoVideoMediaId', 'hasTenkoVideo', 'tenkoVideo', 'tenkoVideoId', 'tenkoVideoUrl', 'tenkoVideoUploadedAt'];
const FOREIGN_LICENSE_FIELDS = ['foreignLicenseIssueDate', 'licenseIssueDate', 'originalLicenseIssueDate', 'firstLicenseIssueDate', 'foreignLicenseNumber'];
const EXAM_FLAGS = ['hasClassNkPass', 'sswSectorExamPassed', 'sswExamPassed', 'passedSswSectorExam'];
const JFT_FLAGS = ['hasJftBasic', 'jftBasicPass', 'jftBasicPassed'];

/** The fields of the record's nested sources and its own, a later source winning. */
function flatten(record: unknown): FactRecord {
  if (!isRecord(record)) return {};
  const part = (name: string) => (isRecord(record[name]) ? record[name] : {});
  return { ...part('applicantInfo'), ...part('sswDraft'), ...part('sswPassport'), ...record };
}

/** The first date field that is set, checked: unreadable and future dates warn. */
function dateFact(reader: FactReader, fields: readonly string[], reference: CalendarDay): unknown {
  for (const field of fields) {
    const value = reader.record[field];
    if (value === undefined || value === null || value === '') continue;
    const day = readDay(value);
    if (day === null) reader.warn(field, 'NOT_A_DATE');
    else if (day > reference) reader.warn(field, 'FUTURE_DATE');
    return value;
  }
  return undefined;
}

function texts(value: unknown): string[] {
  if (typeof value === 'string') return [value];
  return Array.isArray(value) ? value.filter((entry): entry is string => typeof entry === 'string') : [];
}

/** The rank of a Japanese level: the JLPT table, else a text naming N1–N3 or N4. */
function japaneseRank(level: string): number {
  const ranked = JLPT_RANK[level];
  if (ranked !== undefined) return ranked;
  if (/\bN[123]\b/.test(level)) return 3;
  return level.includes('N4') ? 2 : 0;
}

export function deriveCandidateTrack(record: unknown, options: TrackOptions = {}): CandidateTrack {
  const facts = flatten(record);
  const reader = new FactReader(facts);
  const reference = referenceDay(options.referenceDate ?? facts.referenceDate, options.now);

  const sectorText = reader.text('targetSector', options.targetSector ?? facts.targetSector);
  const sectorRead = readSector(sectorText);
  if (!sectorRead.known) reader.warn('targetSector', 'UNKNOWN_SECTOR');
  const sector = sectorRead.sector;

  const resolved = resolveCandidateFacts(facts);
  for (const warning of resolved.inputWarnings) reader.warn(warning.field, warning.code);
  const residesInJapan = resolved.resolvedResidesInJapan || facts.residenceMode === 'in_japan';

  const licenseTexts = [...texts(facts.licenses), ...texts(facts.driverLicenses), ...texts(facts.licenseType)];
  const licenseOrigin = reader.text('licenseOrigin');
  const foreignOnly = reader.flag('foreignLicenseOnly') === true || licenseOrigin === 'foreign_gaimen' || licenseOrigin === 'foreign';
  const hasJapaneseLicenseFlag = reader.flag('hasJapaneseLicense');
  const hasJapaneseLicense =
    ((resolved.resolvedHasJapaneseLicense || reader.flag('japaneseLicenseHeld') === true) && !foreignOnly) ||
    (residesInJapan && !foreignOnly && hasJapaneseLicenseFlag !== false && licenseTexts.some((text) => JP_LICENSE_TEXT.test(text)));
  const hasForeignLicense = licenseOrigin === 'foreign_gaimen' || foreignOnly || anyTruthy(facts, FOREIGN_LICENSE_FIELDS) || reader.flag('hasForeignLicense') === true;
  const tenkoMeta = isRecord(facts.tenkoVideoMeta) ? facts.tenkoVideoMeta : {};
  const hasTenkoVideo = anyTruthy(facts, TENKO_VIDEO_FIELDS) || anyTruthy(tenkoMeta, ['id']);

  const confirmed = facts.stayDaysConfirmed;
  if (confirmed !== undefined && confirmed !== null && confirmed !== '' && confirmedDayCount(confirmed) === null) {
    const count = typeof confirmed === 'number' ? confirmed : Number(confirmed);
    reader.warn('stayDaysConfirmed', Number.isFinite(count) && count < 0 ? 'NEGATIVE_NUMBER' : 'NOT_A_NUMBER');
  }
  const stayCalc = gaimenStayCheck(
    dateFact(reader, ['foreignLicenseIssueDate', 'licenseIssueDate'], reference),
    dateFact(reader, ['originalLicenseIssueDate', 'firstLicenseIssueDate'], reference),
    facts.foreignLicenseExpiryDate ?? facts.licenseExpiryDate,
    facts.stayPeriodsInIssuingCountry ?? facts.stayPeriods,
    confirmed,
    reference,
  );

  const status = reader.text('visaStatus') || reader.text('residenceStatus');
  const isShortStay = SHORT_STAY_STATUSES.includes(status);
  const workEligible = status !== '' && (LANE_C_STATUSES.includes(status) || SSW1_STATUSES.includes(status) || WORK_ELIGIBLE_TEXT.test(status));

  const resolvedLevel = resolved.resolvedJlptLevel.toUpperCase();
  const jlptLevel = resolvedLevel !== 'NONE' ? resolvedLevel : reader.text('japaneseExam').toUpperCase() || 'NONE';
  const rank = japaneseRank(jlptLevel);
  const jlptStatus = isRecord(facts.jlptStatus) ? facts.jlptStatus : {};
  const hasJftBasic = anyTruthy(facts, JFT_FLAGS) || anyTruthy(jlptStatus, ['jftBasic']) || /jft/i.test(reader.text('japaneseExam'));
  const languageRule = japaneseRequirement(
    {
      sector,
      subSector: reader.text('subSector'),
      jlptLevel,
      hasJftBasic,
      cefrLevel: reader.text('jftBasicCefrLevel'),
      hasLearningPlan15_16: reader.flag('hasLearningPlan15_16'),
      hasSupporterOnboard: reader.flag('hasSupporterOnboard'),
      isRemoteIslandOrPeninsula: reader.flag('isRemoteIslandOrPeninsula'),
      hasMunicipalConsent15_17: reader.flag('hasMunicipalConsent15_17'),
      hasIctEmergencySystem: reader.flag('hasIctEmergencySystem'),
    },
    reference,
  );
  const meetsLanguage = sector === 'truck' ? rank >= 2 || hasJftBasic || languageRule.met : rank >= 3 || languageRule.met;

  const examDate = dateFact(reader, ['classNkPassDate', 'sswExamPassDate'], reference);
  const hasSswExam =
    examDate !== undefined && readDay(examDate) !== null
      ? sectorExamValidity(examDate, sector, reference).isValid
      : anyTruthy(facts, EXAM_FLAGS) || reader.text('classNkCertNumber') !== '';

  const licenseRouteReady = hasJapaneseLicense || (hasForeignLicense && stayCalc.meets90Days && stayCalc.isWithinSixMonthExpiryWindow !== false);
  const licenseClass = resolved.inferredLicenseClass;

  let track: Track;
  const missingItems: MissingItem[] = [];
  if (residesInJapan && !isShortStay && reader.flag('hasZairyuCard') !== false) {
    if (hasJapaneseLicense && (sector === 'truck' || licenseClass === 'class2' || licenseClass === 'none') && workEligible) track = TRACK.TRACK_C;
    else if (licenseRouteReady) track = TRACK.TRACK_B;
    else {
      track = TRACK.TRACK_PREP;
      missingItems.push('STAY_90_DAYS');
    }
  } else {
    if (!hasSswExam) missingItems.push('SSW_EXAM');
    if (!meetsLanguage) missingItems.push(sector === 'truck' ? 'JAPANESE_N4_OR_JFT' : 'JAPANESE_N3');
    if (!licenseRouteReady) missingItems.push('STAY_90_DAYS');
    track = missingItems.length === 0 ? TRACK.TRACK_A : TRACK.TRACK_PREP;
  }
  const style = TRACK_STYLES[track];
  return {
    track,
    sector,
    targetSector: sector,
    referenceDate: formatDay(reference),
    stayCalc,
    stayCalculation: stayCalc,
    missingItems,
    hasTenkoVideo,
    hasJapaneseLicense,
    japaneseLicenseClass: licenseClass,
    residesInJapan,
    hasSswExam,
    hasClassNkPass: hasSswExam,
    meetsLanguage,
    hasRequiredJapaneseExam: meetsLanguage,
    jlptLevel,
    hasJftBasic,
    requiresDrivingRecordCert: stayCalc.requiresDrivingRecordCert,
    timelineLabel: style.texts.timeline.ja,
    badgeColor: style.badgeColor,
    enforcementMode: ENFORCEMENT_MODE,
    inputWarnings: reader.warnings,
  };
}

const isFilled = (value: unknown): value is readonly unknown[] => Array.isArray(value) && value.length > 0;

/** Whether a job advertisement takes candidates of a track; a display aid, never a filter on people. */
export function jobAcceptsTrack(job: unknown, track: unknown): boolean {
  const wanted = trackAlias(track);
  if (!isRecord(job)) return wanted !== TRACK.TRACK_PREP;
  const acceptsPrep = job.acceptsPrepCandidates === true;
  if (isFilled(job.allowedTracks)) {
    return job.allowedTracks.some((entry) => (knownTrack(entry) ?? (typeof entry === 'string' ? entry.trim() : '')) === wanted);
  }
  if (isFilled(job.acceptedSswLanes)) {
    const lanes = job.acceptedSswLanes.map((lane) => (typeof lane === 'string' ? lane.trim().toUpperCase() : ''));
    switch (wanted) {
      case TRACK.TRACK_C:
        return true;
      case TRACK.TRACK_B:
        return lanes.includes('B') || lanes.includes('A');
      case TRACK.TRACK_A:
        return lanes.includes('A');
      default:
        return acceptsPrep;
    }
  }
  if (wanted === TRACK.TRACK_C) return true;
  if (wanted === TRACK.TRACK_PREP) return acceptsPrep;
  const international = job.isInternational === true || isFilled(job.foreignerSupport) || job.isInternational === undefined || job.isInternational === null;
  return job.isInternational !== false && international;
}
