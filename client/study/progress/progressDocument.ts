// The progress document: cards, per-kanji notes and study statistics. Reading (from storage, the
// server or before a merge) repairs what it can card by card and note by note and drops only the
// entries it cannot repair; the compact form is what the server receives; the merge makes two
// devices' progress converge.
import { CARD_STATES, cardMastery, roundTo, type CardState, type ItemType, type StudyCard } from './scheduler';

export interface StudyNote {
  note: string;
  traceCount: number;
  bestTestScore: number;
  mastery: number;
  updatedAt: number;
  noteUpdatedAt: number;
  jlpt?: string;
  readingLocked?: boolean | number;
  meaningLocked?: boolean | number;
  bookmarked?: boolean;
  starred?: boolean;
}

export interface StudyStats {
  totalReviews: number;
  streakDays: number;
  activeStreakDays: number;
  lastStudyDate: string;
  bestSprintScore: number;
}

export interface ProgressDocument {
  version: 1;
  updatedAt: number;
  cards: Record<string, StudyCard>;
  notes: Record<string, StudyNote>;
  stats: StudyStats;
}

/** Wire card: [jlpt, state index, D, S, reps, lapses, last review (s), due (s), interval days, mastery]. */
export type CompactCard = [string, number, number, number, number, number, number, number, number, number];

export interface CompactDocument {
  version: 1;
  compact: 1;
  updatedAt: number;
  cards: Record<string, CompactCard>;
  notes: Record<string, Partial<StudyNote>>;
  stats: { totalReviews: number; streakDays: number; lastStudyDate: string; bestSprintScore: number };
}

const SECONDS_BELOW = 100_000_000_000;
/** A grading may claim to lie at most this far ahead of the clock (other devices' clocks drift). */
const CLOCK_SLACK_MS = 86_400_000;
const DATE = /^\d{4}-\d{2}-\d{2}$/;

const isRecord = (value: unknown): value is Record<string, unknown> =>
  value !== null && typeof value === 'object' && !Array.isArray(value);
const finite = (value: unknown): number | null => (typeof value === 'number' && Number.isFinite(value) ? value : null);
const clamp = (value: number, low: number, high: number) => Math.min(high, Math.max(low, value));
const count = (value: unknown): number => {
  const n = finite(value);
  return n === null || n < 0 ? 0 : Math.floor(n);
};

/** A time in ms, or null: ≤ 0 or unreadable is none, small numbers are seconds. */
export function readTime(value: unknown): number | null {
  let n: number | null = null;
  if (typeof value === 'number') n = value;
  else if (typeof value === 'string' && value.trim() !== '') {
    const numeric = Number(value);
    n = Number.isFinite(numeric) ? numeric : Date.parse(value);
  }
  if (n === null || !Number.isFinite(n) || n <= 0) return null;
  return n < SECONDS_BELOW ? n * 1000 : n;
}

/** Local calendar date "YYYY-MM-DD" of a time. */
export function localDate(ms: number): string {
  const d = new Date(ms);
  const pad = (n: number) => String(n).padStart(2, '0');
  return `${d.getFullYear()}-${pad(d.getMonth() + 1)}-${pad(d.getDate())}`;
}

export function yesterdayOf(ms: number): string {
  const d = new Date(ms);
  d.setDate(d.getDate() - 1);
  return localDate(d.getTime());
}

/** The streak as it stands today: kept only when the last study day is today or yesterday. */
export function liveStreak(streak: number, lastStudyDate: string, now: number): number {
  return lastStudyDate === localDate(now) || lastStudyDate === yesterdayOf(now) ? streak : 0;
}

export function emptyDocument(now = 0): ProgressDocument {
  return {
    version: 1,
    updatedAt: now,
    cards: {},
    notes: {},
    stats: { totalReviews: 0, streakDays: 0, activeStreakDays: 0, lastStudyDate: '', bestSprintScore: 0 },
  };
}

export function splitKey(key: string): { itemType: ItemType; itemId: string } {
  const at = key.indexOf(':');
  if (at < 0) return { itemType: 'kanji', itemId: key };
  const prefix = key.slice(0, at);
  return { itemType: prefix === 'vocab' || prefix === 'v' ? 'vocab' : 'kanji', itemId: key.slice(at + 1) };
}

/** One card from a stored or received entry, repaired; null when it names no item. */
export function readCard(key: string, value: unknown, now: number): StudyCard | null {
  let fields: Record<string, unknown>;
  if (Array.isArray(value)) {
    const [jlpt, state, difficulty, stability, reps, lapses, last, due, scheduledDays, mastery] = value as unknown[];
    fields = {
      jlpt,
      state: typeof state === 'number' ? CARD_STATES[state] : state,
      difficulty,
      stability,
      reps,
      lapses,
      lastReviewAt: last,
      dueAt: due,
      scheduledDays,
      mastery,
    };
  } else if (isRecord(value)) fields = value;
  else return null;
  let { itemType, itemId } = splitKey(key);
  if ((fields.itemType === 'kanji' || fields.itemType === 'vocab') && typeof fields.itemId === 'string' && fields.itemId) {
    itemType = fields.itemType;
    itemId = fields.itemId;
  }
  if (!itemId) return null;
  let lastReviewAt = readTime(fields.lastReviewAt);
  if (lastReviewAt !== null && lastReviewAt > now + CLOCK_SLACK_MS) lastReviewAt = now;
  const rawState = fields.state;
  let state: CardState = CARD_STATES.includes(rawState as CardState) ? (rawState as CardState) : lastReviewAt ? 'review' : 'new';
  const stabilityIn = finite(fields.stability);
  const stability = stabilityIn === null || stabilityIn < 0 ? 0 : roundTo(stabilityIn, 3);
  const difficultyIn = finite(fields.difficulty);
  const difficulty = difficultyIn === null || difficultyIn === 0 ? 5 : roundTo(clamp(difficultyIn, 1, 10), 3);
  if (state !== 'new' && lastReviewAt === null) state = 'new';
  const reps = count(fields.reps);
  const lapses = count(fields.lapses);
  const daysIn = finite(fields.scheduledDays);
  const card: StudyCard = {
    key: `${itemType}:${itemId}`,
    itemType,
    itemId,
    jlpt: typeof fields.jlpt === 'string' && fields.jlpt ? fields.jlpt : 'N5',
    state,
    difficulty,
    stability,
    reps,
    lapses,
    lastReviewAt,
    dueAt: readTime(fields.dueAt) ?? now,
    scheduledDays: daysIn === null || daysIn < 0 ? 0 : daysIn,
    mastery: 0,
  };
  const masteryIn = finite(fields.mastery);
  card.mastery = masteryIn === null ? cardMastery(card) : Math.round(clamp(masteryIn, 0, 100));
  return card;
}

const lockOf = (value: unknown): boolean | number | undefined =>
  typeof value === 'boolean' ? value : typeof value === 'number' && Number.isFinite(value) && value >= 0 ? value : undefined;

export function readNote(value: unknown): StudyNote | null {
  if (!isRecord(value)) return null;
  const note = typeof value.note === 'string' ? value.note : '';
  const bestTestScore = clamp(finite(value.bestTestScore) ?? 0, 0, 100);
  const updatedAt = readTime(value.updatedAt) ?? 0;
  const out: StudyNote = {
    note,
    traceCount: count(value.traceCount),
    bestTestScore,
    mastery: clamp(finite(value.mastery) ?? bestTestScore, 0, 100),
    updatedAt,
    noteUpdatedAt: readTime(value.noteUpdatedAt) ?? (note ? updatedAt : 0),
  };
  if (typeof value.jlpt === 'string' && value.jlpt) out.jlpt = value.jlpt;
  const reading = lockOf(value.readingLocked);
  const meaning = lockOf(value.meaningLocked);
  if (reading !== undefined) out.readingLocked = reading;
  if (meaning !== undefined) out.meaningLocked = meaning;
  if (typeof value.bookmarked === 'boolean') out.bookmarked = value.bookmarked;
  if (typeof value.starred === 'boolean') out.starred = value.starred;
  return out;
}

/** Of two cards for one key, the one reviewed later (the first on a tie). */
const laterCard = (a: StudyCard, b: StudyCard) => ((b.lastReviewAt ?? 0) > (a.lastReviewAt ?? 0) ? b : a);

/** Reads any stored or received document; never throws, repairs or drops entry by entry. */
export function normaliseDocument(input: unknown, now: number): ProgressDocument {
  const doc = emptyDocument(0);
  if (!isRecord(input)) return doc;
  doc.updatedAt = readTime(input.updatedAt) ?? 0;
  if (isRecord(input.cards)) {
    for (const [key, value] of Object.entries(input.cards)) {
      const card = readCard(key, value, now);
      if (!card) continue;
      const held = doc.cards[card.key];
      doc.cards[card.key] = held ? laterCard(held, card) : card;
    }
  }
  if (isRecord(input.notes)) {
    for (const [key, value] of Object.entries(input.notes)) {
      const note = readNote(value);
      if (note && key) doc.notes[key] = note;
    }
  }
  const stats = isRecord(input.stats) ? input.stats : {};
  const pick = (name: string) => (stats[name] !== undefined ? stats[name] : input[name]);
  const lastStudyDate = typeof pick('lastStudyDate') === 'string' && DATE.test(pick('lastStudyDate') as string) ? (pick('lastStudyDate') as string) : '';
  const streak = liveStreak(count(pick('streakDays')), lastStudyDate, now);
  doc.stats = {
    totalReviews: Math.max(count(stats.totalReviews), count(input.totalReviews)),
    bestSprintScore: Math.max(count(stats.bestSprintScore), count(input.bestSprintScore)),
    streakDays: streak,
    activeStreakDays: streak,
    lastStudyDate,
  };
  return doc;
}

export function hasContent(doc: ProgressDocument): boolean {
  return (
    Object.keys(doc.cards).length > 0 ||
    Object.keys(doc.notes).length > 0 ||
    doc.stats.totalReviews > 0 ||
    doc.stats.bestSprintScore > 0
  );
}

function noteHasContent(note: StudyNote): boolean {
  return (
    note.note.trim() !== '' ||
    note.traceCount > 0 ||
    note.bestTestScore > 0 ||
    note.mastery > 0 ||
    note.noteUpdatedAt > 0 ||
    Boolean(note.readingLocked) ||
    Boolean(note.meaningLocked) ||
    Boolean(note.bookmarked) ||
    Boolean(note.starred)
  );
}

const seconds = (ms: number | null) => (ms ? Math.round(ms / 1000) : 0);

export function compactCard(card: StudyCard): CompactCard {
  return [
    card.jlpt || 'N5',
    CARD_STATES.indexOf(card.state),
    roundTo(card.difficulty || 5, 2),
    roundTo(card.stability, 2),
    card.reps,
    card.lapses,
    seconds(card.lastReviewAt),
    seconds(card.dueAt),
    roundTo(card.scheduledDays, 3),
    card.mastery,
  ];
}

export function compactNote(note: StudyNote): Partial<StudyNote> {
  const out: Partial<StudyNote> = {};
  if (note.note) out.note = note.note;
  for (const name of ['traceCount', 'bestTestScore', 'mastery', 'updatedAt', 'noteUpdatedAt'] as const) {
    if (note[name]) out[name] = note[name];
  }
  if (note.jlpt) out.jlpt = note.jlpt;
  for (const flag of ['readingLocked', 'meaningLocked', 'bookmarked', 'starred'] as const) {
    if (note[flag] !== undefined) (out as Record<string, unknown>)[flag] = note[flag];
  }
  return out;
}

/** The wire form; `keys` limits it to some cards and notes (a partial upload). */
export function compactDocument(doc: ProgressDocument, keys?: { cards: Iterable<string>; notes: Iterable<string> }): CompactDocument {
  const cards: Record<string, CompactCard> = {};
  const notes: Record<string, Partial<StudyNote>> = {};
  for (const key of keys ? keys.cards : Object.keys(doc.cards)) {
    const card = doc.cards[key];
    if (card) cards[key] = compactCard(card);
  }
  for (const key of keys ? keys.notes : Object.keys(doc.notes)) {
    const note = doc.notes[key];
    if (note && noteHasContent(note)) notes[key] = compactNote(note);
  }
  const { totalReviews, streakDays, lastStudyDate, bestSprintScore } = doc.stats;
  return { version: 1, compact: 1, updatedAt: doc.updatedAt, cards, notes, stats: { totalReviews, streakDays, lastStudyDate, bestSprintScore } };
}

const lockCount = (value: boolean | number | undefined) =>
  typeof value === 'number' ? Math.max(0, Math.floor(value)) : value === true ? 1 : 0;

function mergeLock(a: boolean | number | undefined, b: boolean | number | undefined): boolean | number | undefined {
  if (typeof a === 'number' || typeof b === 'number') return Math.max(lockCount(a), lockCount(b));
  if (typeof a === 'boolean' || typeof b === 'boolean') return Boolean(a) || Boolean(b);
  return undefined;
}

const textTime = (note: StudyNote) => note.noteUpdatedAt || (note.note ? note.updatedAt || 1 : 0);

export function mergeNotes(a: StudyNote, b: StudyNote): StudyNote {
  const tA = textTime(a);
  const tB = textTime(b);
  let note = a.note;
  let noteUpdatedAt = a.noteUpdatedAt;
  if (b.note && !a.note) {
    if (!(a.noteUpdatedAt > tB)) {
      note = b.note;
      noteUpdatedAt = b.noteUpdatedAt || tB;
    }
  } else if (a.note && !b.note) {
    if (b.noteUpdatedAt > tA) {
      note = '';
      noteUpdatedAt = b.noteUpdatedAt;
    }
  } else if (tB > tA) {
    note = b.note;
    noteUpdatedAt = b.noteUpdatedAt;
  }
  const out: StudyNote = {
    note,
    noteUpdatedAt,
    traceCount: Math.max(a.traceCount, b.traceCount),
    bestTestScore: Math.max(a.bestTestScore, b.bestTestScore),
    mastery: Math.max(a.mastery, b.mastery),
    updatedAt: Math.max(a.updatedAt, b.updatedAt),
  };
  const jlpt = a.jlpt || b.jlpt;
  if (jlpt) out.jlpt = jlpt;
  for (const lock of ['readingLocked', 'meaningLocked'] as const) {
    const merged = mergeLock(a[lock], b[lock]);
    if (merged !== undefined) out[lock] = merged;
  }
  for (const flag of ['bookmarked', 'starred'] as const) {
    if (a[flag] === undefined && b[flag] === undefined) continue;
    const value = b.updatedAt > a.updatedAt && b[flag] !== undefined ? b[flag] : a[flag] !== undefined ? a[flag] : b[flag];
    if (value !== undefined) out[flag] = value;
  }
  return out;
}

/** Merges two documents (A wins ties); both are read first, so any input shape is accepted. */
export function mergeDocuments(inA: unknown, inB: unknown, now: number): ProgressDocument {
  const a = normaliseDocument(inA, now);
  const b = normaliseDocument(inB, now);
  const cards = { ...a.cards };
  for (const [key, card] of Object.entries(b.cards)) {
    const held = cards[key];
    cards[key] = held ? laterCard(held, card) : card;
  }
  const notes = { ...a.notes };
  for (const [key, note] of Object.entries(b.notes)) {
    const held = notes[key];
    notes[key] = held ? mergeNotes(held, note) : note;
  }
  const lastStudyDate = a.stats.lastStudyDate > b.stats.lastStudyDate ? a.stats.lastStudyDate : b.stats.lastStudyDate;
  const streak = liveStreak(Math.max(a.stats.streakDays, b.stats.streakDays), lastStudyDate, now);
  return {
    version: 1,
    updatedAt: Math.max(a.updatedAt, b.updatedAt, now),
    cards,
    notes,
    stats: {
      totalReviews: Math.max(a.stats.totalReviews, b.stats.totalReviews),
      bestSprintScore: Math.max(a.stats.bestSprintScore, b.stats.bestSprintScore),
      streakDays: streak,
      activeStreakDays: streak,
      lastStudyDate,
    },
  };
}

/** The streak and review count after a grading on `now` (a re-grade changes neither). */
export function statsAfterGrading(stats: StudyStats, now: number, isRegrade: boolean): StudyStats {
  if (isRegrade) return stats;
  const today = localDate(now);
  const live = liveStreak(stats.streakDays, stats.lastStudyDate, now);
  const streak = stats.lastStudyDate === today ? Math.max(1, live) : stats.lastStudyDate === yesterdayOf(now) ? live + 1 : 1;
  return { ...stats, streakDays: streak, activeStreakDays: streak, lastStudyDate: today, totalReviews: stats.totalReviews + 1 };
}
