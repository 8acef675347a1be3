import { describe, expect, it } from 'vitest';
import { deriveCandidateTrack, jobAcceptsTrack, TRACK, trackAlias } from '../candidateTrack';
import { classifyLane } from '../sswLanes';
import { trackPresentation } from '../trackPresentation';

const R = '2025-06-01';
/** A candidate abroad who meets every benchmark for trucks on 2025-06-01. */
const readyAbroad = {
  residenceCountry: 'uz',
  classNkPassDate: '2024-03-01',
  jlptLevel: 'N4',
  foreignLicenseIssueDate: '2020-01-01',
  stayDaysConfirmed: 400,
};
const inJapan = { residesInJapan: true, visaStatus: '永住者' };

describe('deriveCandidateTrack', () => {
  it.each<{ name: string; record: Record<string, unknown>; sector?: string; reference?: string; track: string; missing: string[]; more?: Record<string, unknown> }>([
    { name: 'abroad with exam, N4 and 90 stay days: track A', record: readyAbroad, track: TRACK.TRACK_A, missing: [] },
    { name: 'the same candidate for a taxi job lacks N3', record: readyAbroad, sector: 'taxi', track: TRACK.TRACK_PREP, missing: ['JAPANESE_N3'] },
    { name: 'N3 is enough for a bus', record: { ...readyAbroad, jlptLevel: 'n3' }, sector: 'charter_bus', track: TRACK.TRACK_A, missing: [], more: { sector: 'bus', jlptLevel: 'N3' } },
    { name: 'JFT-Basic meets the truck language benchmark', record: { ...readyAbroad, jlptLevel: 'NONE', japaneseExam: 'jft-basic A2' }, track: TRACK.TRACK_A, missing: [], more: { hasJftBasic: true } },
    { name: 'a free-text exam naming N2 ranks as N3', record: { ...readyAbroad, jlptLevel: undefined, japaneseExam: 'JLPT N2 (2023)' }, sector: 'taxi', track: TRACK.TRACK_A, missing: [] },
    { name: 'nothing entered: every item missing', record: {}, track: TRACK.TRACK_PREP, missing: ['SSW_EXAM', 'JAPANESE_N4_OR_JFT', 'STAY_90_DAYS'], more: { hasTenkoVideo: false, hasJapaneseLicense: false, residesInJapan: false, jlptLevel: 'NONE' } },
    { name: 'a roll-call video from its metadata', record: { ...readyAbroad, tenkoVideoMeta: { id: 'm1' } }, track: TRACK.TRACK_A, missing: [], more: { hasTenkoVideo: true } },
    { name: 'a foreign licence known by its number, with confirmed stay days', record: { ...readyAbroad, foreignLicenseIssueDate: undefined, foreignLicenseNumber: 'UZ-1' }, track: TRACK.TRACK_A, missing: [] },
    { name: 'confirmed days without any foreign licence do not make the licence route', record: { ...readyAbroad, foreignLicenseIssueDate: undefined }, track: TRACK.TRACK_PREP, missing: ['STAY_90_DAYS'] },
    { name: 'exam flag without a date counts', record: { ...readyAbroad, classNkPassDate: undefined, sswExamPassed: true }, track: TRACK.TRACK_A, missing: [] },
    { name: 'certificate number counts as the exam', record: { ...readyAbroad, classNkPassDate: '', classNkCertNumber: ' NK-1 ' }, track: TRACK.TRACK_A, missing: [] },
    { name: 'exam valid on its tenth anniversary', record: { ...readyAbroad, classNkPassDate: '2015-06-01' }, track: TRACK.TRACK_A, missing: [] },
    { name: 'exam expired the day after', record: { ...readyAbroad, classNkPassDate: '2015-05-31' }, track: TRACK.TRACK_PREP, missing: ['SSW_EXAM'] },
    { name: 'exam passed in the future does not count', record: { ...readyAbroad, classNkPassDate: '2025-06-02' }, track: TRACK.TRACK_PREP, missing: ['SSW_EXAM'], more: { inputWarnings: [{ field: 'classNkPassDate', code: 'FUTURE_DATE' }] } },
    { name: '89 stay days fall short', record: { ...readyAbroad, stayDaysConfirmed: 89 }, track: TRACK.TRACK_PREP, missing: ['STAY_90_DAYS'] },
    { name: 'stay periods of exactly 90 days meet it', record: { ...readyAbroad, stayDaysConfirmed: undefined, foreignLicenseIssueDate: '2025-01-10', stayPeriods: [{ from: '2025-01-10', to: '2025-04-09' }] }, track: TRACK.TRACK_A, missing: [] },
    { name: 'a licence expired over six months ago does not count', record: { ...readyAbroad, foreignLicenseExpiryDate: '2024-11-30' }, track: TRACK.TRACK_PREP, missing: ['STAY_90_DAYS'] },
    { name: 'on the last grace day it still counts', record: { ...readyAbroad, foreignLicenseExpiryDate: '2024-12-01' }, track: TRACK.TRACK_A, missing: [] },
    { name: 'the original licence carries the stay with a driving-record certificate', record: { ...readyAbroad, stayDaysConfirmed: undefined, foreignLicenseIssueDate: '2025-01-01', originalLicenseIssueDate: '2019-01-01', stayPeriods: [{ from: '2019-01-01', to: '2019-06-30' }] }, track: TRACK.TRACK_A, missing: [], more: { requiresDrivingRecordCert: true } },
    { name: 'permanent resident in Japan with a Japanese licence: track C', record: { ...inJapan, hasJapaneseLicense: true }, track: TRACK.TRACK_C, missing: [], more: { timelineLabel: '2〜4週間', badgeColor: '#16a34a' } },
    { name: 'a licence entry in Japan counts as a Japanese licence', record: { ...inJapan, driverLicenses: ['lic_ogata'] }, track: TRACK.TRACK_C, missing: [], more: { hasJapaneseLicense: true, japaneseLicenseClass: 'class1_large' } },
    { name: 'the licence entry does not count when the licence is declared absent', record: { ...inJapan, hasJapaneseLicense: false, licenses: ['大型'] }, track: TRACK.TRACK_PREP, missing: ['STAY_90_DAYS'] },
    { name: 'a foreign-only licence is not Japanese, but its stay makes track B', record: { ...inJapan, hasJapaneseLicense: true, licenseOrigin: 'foreign_gaimen', stayDaysConfirmed: 120 }, track: TRACK.TRACK_B, missing: [], more: { hasJapaneseLicense: false } },
    { name: 'class 1 for a bus in Japan is track B, not C', record: { ...inJapan, hasJapaneseLicense: true, japaneseLicenseClass: 'class1_large' }, sector: 'バス', track: TRACK.TRACK_B, missing: [] },
    { name: 'class 2 for a taxi in Japan is track C', record: { ...inJapan, hasJapaneseLicense: true, japaneseLicenseClass: 'class2' }, sector: 'taxi', track: TRACK.TRACK_C, missing: [] },
    { name: 'a student with a Japanese licence is not work-eligible: track B', record: { residesInJapan: true, visaStatus: '留学', hasJapaneseLicense: true }, track: TRACK.TRACK_B, missing: [] },
    { name: 'residence mode in Japan counts as living there', record: { residenceMode: 'in_japan', residenceStatus: 'ssw1', japaneseLicenseHeld: true }, track: TRACK.TRACK_C, missing: [] },
    { name: 'a short-stay visitor is judged as abroad', record: { ...readyAbroad, residesInJapan: true, visaStatus: '短期滞在' }, track: TRACK.TRACK_A, missing: [] },
    { name: 'no residence card: judged as abroad', record: { ...inJapan, hasJapaneseLicense: true, hasZairyuCard: false }, track: TRACK.TRACK_PREP, missing: ['SSW_EXAM', 'JAPANESE_N4_OR_JFT'] },
    { name: 'nested sources are flattened, own fields winning', record: { applicantInfo: { jlptLevel: 'N5', residenceCountry: 'vn' }, sswDraft: { classNkPassDate: '2024-03-01' }, sswPassport: { stayDaysConfirmed: 100, foreignLicenseIssueDate: '2020-01-01' }, jlptLevel: 'N4' }, track: TRACK.TRACK_A, missing: [] },
    { name: 'the record reference date is used when none is given', record: { ...readyAbroad, referenceDate: '2034-03-02' }, reference: '', track: TRACK.TRACK_PREP, missing: ['SSW_EXAM'], more: { referenceDate: '2034-03-02' } },
    {
      name: 'malformed facts are set aside with reasons',
      record: { residenceCountry: 'uz', classNkPassDate: '31/12/2024', stayDaysConfirmed: -20, jlptLevel: 4, foreignLicenseIssueDate: '2031-01-01', targetSector: 'airplane' },
      track: TRACK.TRACK_PREP,
      missing: ['SSW_EXAM', 'JAPANESE_N4_OR_JFT', 'STAY_90_DAYS'],
      sector: '',
      more: { sector: 'truck' },
    },
  ])('$name', ({ record, sector, reference, track, missing, more }) => {
    const result = deriveCandidateTrack(record, { targetSector: sector || undefined, referenceDate: reference === '' ? undefined : (reference ?? R) });
    expect(result.track).toBe(track);
    expect(result.missingItems).toEqual(missing);
    expect(result.stayCalculation).toBe(result.stayCalc);
    if (more) expect(result).toMatchObject(more);
  });

  it('names every malformed fact it set aside', () => {
    const result = deriveCandidateTrack(
      { classNkPassDate: '31/12/2024', stayDaysConfirmed: 'many', foreignLicenseIssueDate: '2031-01-01', targetSector: 'airplane', japaneseLicenseClass: 'class7' },
      { referenceDate: R },
    );
    expect(result.inputWarnings).toEqual(
      expect.arrayContaining([
        { field: 'classNkPassDate', code: 'NOT_A_DATE' },
        { field: 'stayDaysConfirmed', code: 'NOT_A_NUMBER' },
        { field: 'foreignLicenseIssueDate', code: 'FUTURE_DATE' },
        { field: 'targetSector', code: 'UNKNOWN_SECTOR' },
        { field: 'japaneseLicenseClass', code: 'UNKNOWN_LICENSE_CLASS' },
      ]),
    );
    expect(deriveCandidateTrack({ stayDaysConfirmed: -3 }, { referenceDate: R }).inputWarnings).toEqual([{ field: 'stayDaysConfirmed', code: 'NEGATIVE_NUMBER' }]);
  });

  it('reads Japanese under the new framework from 2027-04-01', () => {
    const bus = { ...readyAbroad, jlptLevel: 'NONE', jftBasicCefrLevel: 'B1', classNkPassDate: '2026-01-01' };
    expect(deriveCandidateTrack(bus, { targetSector: 'bus', referenceDate: '2027-03-31' }).missingItems).toEqual(['JAPANESE_N3']);
    expect(deriveCandidateTrack(bus, { targetSector: 'bus', referenceDate: '2027-04-01' }).missingItems).toEqual([]);
  });

  it('takes today in Japan when no date is given', () => {
    const result = deriveCandidateTrack({}, { now: Date.UTC(2025, 11, 31, 16) });
    expect(result.referenceDate).toBe('2026-01-01');
  });
});

describe('jobAcceptsTrack', () => {
  const { TRACK_C: C, TRACK_B: B, TRACK_A: A, TRACK_PREP: P } = TRACK;
  it.each<[string, unknown, Record<string, boolean>]>([
    ['no job', null, { [C]: true, [B]: true, [A]: true, [P]: false }],
    ['allowed tracks ["C"]', { allowedTracks: ['C'] }, { [C]: true, [B]: false, [A]: false, [P]: false }],
    ['allowed tracks by alias and value', { allowedTracks: [' LANE_B_IN_JAPAN_SSW', 'TRACK_A_OVERSEAS_SSW', 'PREP'] }, { [C]: false, [B]: true, [A]: true, [P]: true }],
    ['allowed tracks of unknown text accept nobody', { allowedTracks: ['gold'], acceptsPrepCandidates: true }, { [C]: false, [B]: false, [A]: false, [P]: false }],
    ['lanes ["a"]', { acceptedSswLanes: ['a'] }, { [C]: true, [B]: true, [A]: true, [P]: false }],
    ['lanes ["B"]', { acceptedSswLanes: ['B'] }, { [C]: true, [B]: true, [A]: false, [P]: false }],
    ['lanes ["C"] with prep', { acceptedSswLanes: ['C'], acceptsPrepCandidates: true }, { [C]: true, [B]: false, [A]: false, [P]: true }],
    ['a plain job', {}, { [C]: true, [B]: true, [A]: true, [P]: false }],
    ['a domestic-only job', { isInternational: false, foreignerSupport: ['visa'] }, { [C]: true, [B]: false, [A]: false, [P]: false }],
    ['an international job taking prep candidates', { isInternational: true, acceptsPrepCandidates: true }, { [C]: true, [B]: true, [A]: true, [P]: true }],
    ['empty lists fall through', { allowedTracks: [], acceptedSswLanes: [], isInternational: false }, { [C]: true, [B]: false, [A]: false, [P]: false }],
  ])('%s', (_name, job, expected) => {
    for (const [track, accepted] of Object.entries(expected)) expect(jobAcceptsTrack(job, track), track).toBe(accepted);
  });

  it('reads a track given as a lane or an unknown value', () => {
    expect(jobAcceptsTrack({ allowedTracks: ['C'] }, 'LANE_C_DIRECT')).toBe(true);
    expect(jobAcceptsTrack(null, 'nonsense')).toBe(false);
    expect(trackAlias(undefined)).toBe(TRACK.TRACK_PREP);
  });
});

describe('trackPresentation', () => {
  it.each<[string, unknown, string, Record<string, unknown>, Record<string, string>]>([
    ['C with a large licence', 'C', 'en', { japaneseLicenseClass: 'class1_large' }, { icon: '🟢', headline: '🟢 Holds Japanese license • Ready to drive in as fast as 2 weeks', timelineLabel: '2–4 weeks' }],
    ['C with no class given', TRACK.TRACK_C, 'en', {}, { headline: '🟢 Holds Japanese license • Ready to drive in as fast as 2 weeks' }],
    ['C with an ordinary licence', 'LANE_C', 'en', { japaneseLicenseClass: 'class1_ordinary' }, { headline: '🟢 Holds Japanese driver license • Ready to start in 2–4 weeks' }],
    ['A for trucks with N4', 'A', 'en', { sector: 'truck', jlptLevel: 'N4' }, { headline: '🟡 SSW Sector Exam + Japanese N4/JFT passed • 90-day stay verified', badgeColor: '#d97706', bgColor: 'rgba(217, 119, 6, 0.14)', borderColor: 'rgba(217, 119, 6, 0.38)' }],
    ['A for taxi', 'A', 'en', { sector: 'taxi' }, { headline: '🟡 SSW Sector Exam + Japanese N3+ passed • 90-day stay verified' }],
    ['A for trucks with n2', 'A', 'en', { jlptLevel: 'n2' }, { headline: '🟡 SSW Sector Exam + Japanese N3+ passed • 90-day stay verified' }],
    ['B in Vietnamese from a regional code', 'B', 'vi-VN', {}, { shortLabel: 'Lộ trình B • Ở Nhật (chuyển đổi bằng lái/visa)', badgeColor: '#2563eb' }],
    ['an unknown track as Prep', 'Z', 'ja', {}, { track: TRACK.TRACK_PREP, timelineLabel: '準備中', icon: '⚪', badgeColor: '#64748b' }],
    ['an unsupported language in English', 'B', 'fr', {}, { timelineLabel: '1–3 months' }],
  ])('%s', (_name, track, language, options, expected) => {
    expect(trackPresentation(track, language, options)).toMatchObject(expected);
  });
});

/** A small seeded generator, so a failing record can be replayed. */
function random(seed: number) {
  let state = seed >>> 0;
  return () => {
    state = (state * 1664525 + 1013904223) >>> 0;
    return state / 2 ** 32;
  };
}

describe('any fact record', () => {
  const next = random(20251213);
  const pick = <T,>(values: readonly T[]): T => values[Math.floor(next() * values.length)] as T;
  const junk = [undefined, null, '', ' ', 'true', 'false', true, false, 0, -1, 1e9, NaN, Infinity, '2025-02-30', '2024-02-29', '2099-01-01', '1900-01-01', 'N3', 'bus', '永住者', 'ssw1', [], ['lic_ogata', 3], {}, { level: 'N2' }, { from: '2024-01-01' }, [{ from: '2024-01-01', to: 'x' }, null]];
  const fields = [
    'visaStatus', 'residenceStatus', 'residesInJapan', 'residenceCountry', 'residenceMode', 'hasJapaneseLicense', 'japaneseLicenseClass', 'japaneseLicenseHeld', 'licenseOrigin', 'driverLicenses', 'licenses',
    'licenseType', 'licenseCategory', 'foreignLicenseOnly', 'targetSector', 'subSector', 'jlptLevel', 'jlptStatus', 'japaneseExam', 'hasJftBasic', 'classNkPassDate', 'sswExamPassDate', 'classNkCertNumber',
    'foreignLicenseIssueDate', 'originalLicenseIssueDate', 'foreignLicenseExpiryDate', 'stayPeriods', 'stayPeriodsInIssuingCountry', 'stayDaysConfirmed', 'hasZairyuCard', 'nationalityCode',
    'isTechnicalInternMidPlan', 'referenceDate', 'applicantInfo', 'sswDraft', 'tenkoVideoMeta', 'allowedTracks', 'acceptedSswLanes', 'isInternational', 'acceptsPrepCandidates',
  ];
  const tracks = Object.values(TRACK);

  it('always answers a defined lane and track carrying the marker', () => {
    for (let i = 0; i < 500; i += 1) {
      const record: Record<string, unknown> = {};
      for (const field of fields) if (next() < 0.5) record[field] = pick(junk);
      const subject = next() < 0.05 ? pick(junk) : record;
      const lane = classifyLane(subject as never);
      const track = deriveCandidateTrack(subject, { referenceDate: pick([undefined, '2025-06-01', 'garbage', 12]), targetSector: pick(junk) });
      expect(['A', 'B', 'C'], JSON.stringify(record)).toContain(lane.lane);
      expect(lane.enforcementMode).toBe('FACTUAL_CLASSIFICATION_ONLY');
      expect(tracks, JSON.stringify(record)).toContain(track.track);
      expect(track.enforcementMode).toBe('FACTUAL_CLASSIFICATION_ONLY');
      expect(typeof jobAcceptsTrack(subject, track.track)).toBe('boolean');
      expect(trackPresentation(track.track, pick(['ja', 'ne', 'xx', undefined])).headline).not.toBe('');
    }
  });
});
