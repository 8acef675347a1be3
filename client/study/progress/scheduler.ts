// The review scheduler: FSRS-5 with its default weights at a fixed desired retention of 0.9,
// no interval fuzz and no maximum interval, plus the study screen's own step rules (a 10-minute
// step after a failure, the hard/good/easy spreads of review cards). Pure functions over plain
// cards; the progress store applies them.

export type Rating = 'again' | 'hard' | 'good' | 'easy';
export type CardState = 'new' | 'learning' | 'review' | 'relearning';
export type ItemType = 'kanji' | 'vocab';

export interface StudyCard {
  key: string;
  itemType: ItemType;
  itemId: string;
  jlpt: string;
  state: CardState;
  difficulty: number;
  stability: number;
  reps: number;
  lapses: number;
  lastReviewAt: number | null;
  dueAt: number;
  scheduledDays: number;
  mastery: number;
}

export const RATINGS: readonly Rating[] = ['again', 'hard', 'good', 'easy'];
export const CARD_STATES: readonly CardState[] = ['new', 'learning', 'review', 'relearning'];
export const DAY_MS = 86_400_000;
export const STEP_MS = 600_000;
const STEP_DAYS = 10 / 1440;

/** FSRS-5 default weights w0…w18. */
export const FSRS5_WEIGHTS: readonly number[] = [
  0.40255, 1.18385, 3.173, 15.69105, 7.1949, 0.5345, 1.4604, 0.0046, 1.54575, 0.1192, 1.01925, 1.9395, 0.11, 0.29605,
  2.2698, 0.2315, 2.9898, 0.51655, 0.6621,
];
export const DESIRED_RETENTION = 0.9;
const DECAY = -0.5;
const FACTOR = 19 / 81;
const W = FSRS5_WEIGHTS;
const INTERVAL_MODIFIER = (DESIRED_RETENTION ** (1 / DECAY) - 1) / FACTOR;
const E_W8 = Math.exp(W[8]!);

type Grade = 1 | 2 | 3 | 4;

/** Rounds half up to `places` decimals (tolerant of binary representation: 1.0005 → 1.001). */
export function roundTo(value: number, places: number): number {
  const scale = 10 ** places;
  return Math.round(value * scale + Math.sign(value) * 1e-7) / scale;
}

const clamp = (value: number, low: number, high: number) => Math.min(high, Math.max(low, value));

export function gradeOf(rating: string): Grade {
  switch (rating) {
    case 'again':
      return 1;
    case 'hard':
      return 2;
    case 'easy':
      return 4;
    default:
      return 3;
  }
}

export const initialDifficulty = (g: number) => clamp(W[4]! - Math.exp(W[5]! * (g - 1)) + 1, 1, 10);
export const initialStability = (g: number) => Math.max(0.1, W[g - 1]!);
const D0_EASY = initialDifficulty(4);

export function retrievability(elapsedDays: number, stability: number): number {
  if (stability <= 0) return 0;
  return (1 + (FACTOR * Math.max(0, elapsedDays)) / stability) ** DECAY;
}

export function nextDifficulty(d: number, g: number): number {
  const damped = d - (W[6]! * (g - 3) * (10 - d)) / 9;
  return clamp(W[7]! * D0_EASY + (1 - W[7]!) * damped, 1, 10);
}

export function recallStability(d: number, s: number, r: number, g: number): number {
  const hard = g === 2 ? W[15]! : 1;
  const easy = g === 4 ? W[16]! : 1;
  const growth = E_W8 * (11 - d) * Math.max(0.1, s) ** -W[9]! * (Math.exp((1 - r) * W[10]!) - 1) * hard * easy;
  return Math.max(0.1, s * (1 + growth));
}

export function forgetStability(d: number, s: number, r: number): number {
  return Math.max(0.1, W[11]! * d ** -W[12]! * ((Math.max(0.1, s) + 1) ** W[13]! - 1) * Math.exp((1 - r) * W[14]!));
}

export function sameDayStability(s: number, g: number): number {
  return Math.max(0.1, Math.max(0.1, s) * Math.exp(W[17]! * (g - 3 + W[18]!)));
}

/** Interval in whole days for a stability (equals max(1, round(S)) at retention 0.9). */
export function intervalDays(s: number): number {
  return Math.max(1, Math.round(roundTo(s * INTERVAL_MODIFIER, 6)));
}

/** Derived 0–100 score shown as mastery. */
export function cardMastery(card: Pick<StudyCard, 'reps' | 'lapses' | 'stability'>): number {
  if (!(card.reps > 0)) return 0;
  const fromStability = Math.min(82, Math.round(24 * Math.log(1 + Math.max(0, card.stability))));
  return clamp(fromStability + Math.min(18, 4 * card.reps) - Math.min(25, 6 * card.lapses), 5, 100);
}

interface Outcome {
  state: CardState;
  difficulty: number;
  stability: number;
  /** Whole days, or null for the 10-minute step. */
  days: number | null;
  lapse: boolean;
}

function gradeNew(g: Grade): Outcome {
  const difficulty = initialDifficulty(g);
  const stability = initialStability(g);
  if (g === 1) return { state: 'learning', difficulty, stability, days: null, lapse: true };
  if (g === 2) return { state: 'learning', difficulty, stability, days: 1, lapse: false };
  const i = intervalDays(stability);
  return { state: 'review', difficulty, stability, days: g === 4 ? Math.max(4, i) : i, lapse: false };
}

function gradeLearning(card: StudyCard, d: number, t: number, g: Grade): Outcome {
  const difficulty = nextDifficulty(d, g);
  const s = card.stability;
  if (g === 1) return { state: card.state, difficulty, stability: sameDayStability(s, 1), days: null, lapse: true };
  const r = retrievability(t, s);
  const after = (grade: Grade) =>
    t < 1 ? sameDayStability(s, grade) : recallStability(nextDifficulty(d, grade), s, r, grade);
  const stability = after(g);
  if (g === 2) {
    if (stability < 1) return { state: card.state, difficulty, stability, days: intervalDays(stability), lapse: false };
    return { state: 'review', difficulty, stability, days: intervalDays(stability), lapse: false };
  }
  if (g === 3) return { state: 'review', difficulty, stability, days: intervalDays(stability), lapse: false };
  const good = intervalDays(after(3));
  return { state: 'review', difficulty, stability, days: Math.max(good + 1, intervalDays(stability)), lapse: false };
}

function gradeReview(card: StudyCard, d: number, t: number, g: Grade): Outcome {
  const r = retrievability(t, card.stability);
  const difficulty = nextDifficulty(d, g);
  if (g === 1) {
    return { state: 'relearning', difficulty, stability: forgetStability(difficulty, card.stability, r), days: null, lapse: true };
  }
  const stability = recallStability(difficulty, card.stability, r, g);
  const i = intervalDays(stability);
  const p = Math.max(0, Math.round(card.scheduledDays || 0));
  let days: number;
  if (g === 2) days = Math.max(1, Math.min(i, Math.max(1, Math.round(1.2 * (p || 1)))));
  else if (g === 3) days = Math.max(p + 1, i);
  else days = Math.max(2, Math.round(Math.max(Math.max(1, p) + 2, 1.25 * i)));
  return { state: 'review', difficulty, stability, days, lapse: false };
}

/** Grades a card at `now`; answers the graded card (the input is left alone). */
export function scheduleCard(card: StudyCard, rating: string, now: number): StudyCard {
  const g = gradeOf(rating);
  const d = card.difficulty > 0 ? card.difficulty : 5;
  const isNew = card.state === 'new' || card.lastReviewAt === null || !(card.stability > 0);
  const t = isNew ? 0 : Math.max(0, now - (card.lastReviewAt ?? now)) / DAY_MS;
  const outcome = isNew
    ? gradeNew(g)
    : card.state === 'review'
      ? gradeReview(card, d, t, g)
      : gradeLearning(card, d, t, g);
  const next: StudyCard = {
    ...card,
    state: outcome.state,
    difficulty: roundTo(outcome.difficulty, 3),
    stability: roundTo(outcome.stability, 3),
    reps: card.reps + 1,
    lapses: card.lapses + (outcome.lapse ? 1 : 0),
    lastReviewAt: now,
    dueAt: outcome.days === null ? now + STEP_MS : now + outcome.days * DAY_MS,
    scheduledDays: outcome.days === null ? STEP_DAYS : outcome.days,
  };
  next.mastery = cardMastery(next);
  return next;
}

/** A compact label for an interval in days: 10m, 3d, 5w, 4mo, 1.1y. */
export function intervalLabel(days: number): string {
  if (days < 1) return `${Math.max(1, Math.round(1440 * days))}m`;
  if (days < 14) return `${Math.round(days)}d`;
  if (days < 60) return `${Math.round(days / 7)}w`;
  if (days < 365) return `${Math.round(days / 30)}mo`;
  return `${roundTo(days / 365, 1)}y`;
}

export interface IntervalPreview {
  days: number;
  dueAt: number;
  label: string;
}

/** What each rating would give the card at `now`. */
export function previewIntervals(card: StudyCard, now: number): Record<Rating, IntervalPreview> {
  const out = {} as Record<Rating, IntervalPreview>;
  for (const rating of RATINGS) {
    const graded = scheduleCard(card, rating, now);
    out[rating] = { days: graded.scheduledDays, dueAt: graded.dueAt, label: intervalLabel(graded.scheduledDays) };
  }
  return out;
}

export function newCard(itemType: ItemType, itemId: string, jlpt: string, now: number): StudyCard {
  return {
    key: `${itemType}:${itemId}`,
    itemType,
    itemId,
    jlpt,
    state: 'new',
    difficulty: 5,
    stability: 0,
    reps: 0,
    lapses: 0,
    lastReviewAt: null,
    dueAt: now,
    scheduledDays: 0,
    mastery: 0,
  };
}
