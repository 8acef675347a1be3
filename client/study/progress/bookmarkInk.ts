// Where the learner left the study screen, and the last strokes drawn per character, kept per
// user in local storage. Ink is stored small: the last 24 strokes, at most 64 points a stroke,
// coordinates as 0–255, at most 60 characters (the oldest drawings go first).
import type { SafeStorage } from '../../core/storage/safeStorage';

export interface StudyBookmark {
  mode: 'kanji' | 'vocab';
  packId: string;
  pageIdx: number;
  charOrWord: string;
  updatedAt: number;
}

export interface InkPoint {
  x: number;
  y: number;
}

interface InkEntry {
  t: number;
  s: number[][];
}

export const MAX_INK_STROKES = 24;
export const MAX_INK_POINTS = 64;
export const MAX_INK_CHARS = 60;

const isRecord = (value: unknown): value is Record<string, unknown> =>
  value !== null && typeof value === 'object' && !Array.isArray(value);

function readJson(storage: SafeStorage, key: string): unknown {
  try {
    return JSON.parse(storage.read(key) ?? 'null');
  } catch {
    return null;
  }
}

export function readBookmark(value: unknown): StudyBookmark | null {
  if (!isRecord(value)) return null;
  const pageIdx = typeof value.pageIdx === 'number' && Number.isFinite(value.pageIdx) ? Math.max(0, Math.floor(value.pageIdx)) : 0;
  return {
    mode: value.mode === 'vocab' ? 'vocab' : 'kanji',
    packId: typeof value.packId === 'string' && value.packId ? value.packId : 'N5',
    pageIdx,
    charOrWord: typeof value.charOrWord === 'string' ? value.charOrWord : '',
    updatedAt: typeof value.updatedAt === 'number' && Number.isFinite(value.updatedAt) ? value.updatedAt : 0,
  };
}

export function saveBookmark(storage: SafeStorage, key: string, bookmark: Partial<StudyBookmark>, now: number): StudyBookmark | null {
  const stored = readBookmark({ ...bookmark, updatedAt: now });
  return stored && storage.write(key, JSON.stringify(stored)) ? stored : null;
}

export const loadBookmark = (storage: SafeStorage, key: string): StudyBookmark | null => readBookmark(readJson(storage, key));

const quantise = (value: number) => Math.round(255 * Math.min(1, Math.max(0, value)));

/** One stroke as a flat list x0, y0, x1, y1…: resampled to at most 64 points, 0–255. */
export function encodeStroke(points: readonly InkPoint[]): number[] {
  const kept = points.filter((p) => Number.isFinite(p.x) && Number.isFinite(p.y));
  const m = kept.length;
  const n = Math.min(m, MAX_INK_POINTS);
  const out: number[] = [];
  for (let k = 0; k < n; k++) {
    const p = m <= MAX_INK_POINTS ? kept[k]! : kept[Math.round((k * (m - 1)) / (n - 1))]!;
    out.push(quantise(p.x), quantise(p.y));
  }
  return out;
}

export function decodeStroke(flat: readonly number[]): InkPoint[] {
  const out: InkPoint[] = [];
  for (let i = 0; i + 1 < flat.length; i += 2) out.push({ x: flat[i]! / 255, y: flat[i + 1]! / 255 });
  return out;
}

function readInk(storage: SafeStorage, key: string): Record<string, InkEntry> {
  const raw = readJson(storage, key);
  const out: Record<string, InkEntry> = {};
  if (!isRecord(raw)) return out;
  for (const [char, entry] of Object.entries(raw)) {
    if (isRecord(entry) && Array.isArray(entry.s)) {
      out[char] = { t: typeof entry.t === 'number' ? entry.t : 0, s: entry.s.filter((s): s is number[] => Array.isArray(s) && s.every((v) => typeof v === 'number')) };
    }
  }
  return out;
}

/** Stores a character's drawing (an empty one deletes it); answers what is stored. */
export function saveInk(storage: SafeStorage, key: string, char: string, strokes: readonly (readonly InkPoint[])[], now: number): InkPoint[][] {
  const ink = readInk(storage, key);
  const encoded = strokes.slice(-MAX_INK_STROKES).map(encodeStroke).filter((s) => s.length > 0);
  if (encoded.length === 0) delete ink[char];
  else ink[char] = { t: now, s: encoded };
  const chars = Object.keys(ink).sort((a, b) => ink[b]!.t - ink[a]!.t);
  for (const old of chars.slice(MAX_INK_CHARS)) delete ink[old];
  storage.write(key, JSON.stringify(ink));
  return (ink[char]?.s ?? []).map(decodeStroke);
}

export const loadInk = (storage: SafeStorage, key: string, char: string): InkPoint[][] => (readInk(storage, key)[char]?.s ?? []).map(decodeStroke);
