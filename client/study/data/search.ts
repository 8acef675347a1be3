// Ranked search over kanji records and vocabulary items, by writing, reading (kana or romaji)
// and meaning in any study language. Pure functions over loaded lists.
import type { KanjiRecord, Localized, VocabItem } from './records';
import { expandLongVowels, readingKey, romajiToKana, toHiragana } from './reading';

/** Old form ↔ standard form: a lookup tries the character as given and its variant. */
export const VARIANTS: Readonly<Record<string, string>> = { 叱: '𠮟', '𠮟': '叱', 填: '塡', 塡: '填', 剥: '剝', 剝: '剥', 頬: '頰', 頰: '頬', 曾: '曽', 曽: '曾' };
export const variantOf = (c: string): string | null => VARIANTS[c] ?? null;

const HAN = /\p{Script=Han}/u;

interface QueryForms {
  readonly raw: string;
  readonly lower: string;
  readonly normal: string;
  readonly reading: string;
  readonly kana: string;
  readonly expanded: string;
  readonly kanji: ReadonlySet<string>;
}

/** The forms a query is matched in; null for a blank query, which matches nothing. */
export function queryForms(query: string): QueryForms | null {
  const raw = query.trim();
  if (!raw) return null;
  const lower = raw.toLowerCase();
  const normal = normalise(raw);
  const reading = readingKey(raw);
  const kana = /^[a-z0-9 \-'.]+$/i.test(raw) ? romajiToKana(lower) : toHiragana(raw);
  const expanded = expandLongVowels(reading || kana);
  const kanji = new Set<string>();
  for (const c of raw) {
    if (!HAN.test(c)) continue;
    kanji.add(c);
    const v = variantOf(c);
    if (v) kanji.add(v);
  }
  return { raw, lower, normal, reading, kana: /[a-z]/.test(kana) ? '' : kana, expanded, kanji };
}

/** Lower case, typographic apostrophes and primes folded to "'", spaces collapsed. */
export const normalise = (text: string): string => text.toLowerCase().replace(/[‘’ʼʻ′`´]/g, "'").replace(/\s+/g, ' ').trim();

interface Keys {
  readonly key: string;
  readonly expanded: string;
}
const keyCache = new Map<string, Keys>();
function keysOf(reading: string): Keys {
  let keys = keyCache.get(reading);
  if (!keys) {
    const key = readingKey(reading);
    keys = { key, expanded: expandLongVowels(key) };
    keyCache.set(reading, keys);
  }
  return keys;
}

const normalCache = new WeakMap<Localized, Map<string, string>>();
function normalMeanings(meaning: Localized): Map<string, string> {
  let out = normalCache.get(meaning);
  if (!out) {
    out = new Map();
    for (const [code, text] of Object.entries(meaning)) if (text) out.set(code, normalise(text));
    normalCache.set(meaning, out);
  }
  return out;
}

/** 2 for a meaning in the learner's language that starts with the query, 1 for one holding it. */
function meaningMatch(meaning: Localized, lang: string, n: string): { own: 0 | 1 | 2; other: boolean } {
  const all = normalMeanings(meaning);
  const own = all.get(lang);
  const ownScore = own === undefined || !own.includes(n) ? 0 : own.startsWith(n) ? 2 : 1;
  let other = false;
  if (!ownScore) for (const [code, text] of all) if (code !== lang && text.includes(n)) { other = true; break; }
  return { own: ownScore, other };
}

function vocabScore(item: VocabItem, q: QueryForms, lang: string): number {
  if (item.word === q.raw) return 100;
  if (item.word.includes(q.raw)) return 90;
  const { key, expanded } = keysOf(item.reading);
  if (key && ((q.reading && key === q.reading) || (q.expanded && expanded === q.expanded))) return 88;
  if (key && ((q.reading && key.startsWith(q.reading)) || (q.expanded && expanded.startsWith(q.expanded)))) return 80;
  if (key && ((q.reading && key.includes(q.reading)) || (q.kana && key.includes(q.kana)) || (q.expanded && expanded.includes(q.expanded)))) return 72;
  const m = meaningMatch(item.meaning, lang, q.normal);
  if (m.own) return m.own === 2 ? 78 : 68;
  if (m.other) return 58;
  if (item.exampleJa.includes(q.raw)) return 45;
  return 0;
}

const ranked = <T>(items: readonly T[], score: (item: T) => number): T[] => items
  .map((item, order) => ({ item, order, score: score(item) }))
  .filter((s) => s.score > 0)
  .sort((a, b) => b.score - a.score || a.order - b.order)
  .map((s) => s.item);

/** Vocabulary ranked by how well it matches; an empty query matches nothing. */
export function searchVocabList(items: readonly VocabItem[], query: string, lang: string): VocabItem[] {
  const q = queryForms(query);
  return q ? ranked(items, (item) => vocabScore(item, q, lang)) : [];
}

export interface KanjiFilters {
  /** A component a kanji must hold (its radical or any other part). */
  readonly radical?: string;
  /** An exact stroke count, or a range. */
  readonly strokes?: number | { readonly min?: number; readonly max?: number };
  readonly minStrokes?: number;
  readonly maxStrokes?: number;
}

function strokeRange(filters: KanjiFilters): [number, number] | null {
  const { strokes, minStrokes, maxStrokes } = filters;
  if (typeof strokes === 'number') return [strokes, strokes];
  if (strokes) return [strokes.min ?? 0, strokes.max ?? 99];
  if (minStrokes !== undefined || maxStrokes !== undefined) return [minStrokes ?? 0, maxStrokes ?? 99];
  return null;
}

function kanjiScore(record: KanjiRecord, q: QueryForms, lang: string): number {
  const variant = variantOf(record.char);
  if (record.char === q.lower || variant === q.lower) return 100;
  if (q.kanji.has(record.char)) return 95;
  for (const reading of [...record.onyomi, ...record.kunyomi]) {
    const { key, expanded } = keysOf(reading);
    if (!key) continue;
    if ((q.reading && key === q.reading) || (q.expanded && expanded === q.expanded)) return 90;
    if (q.kana && key === q.kana) return 88;
    if ((q.reading && key.startsWith(q.reading)) || (q.expanded && expanded.startsWith(q.expanded))) return 76;
    if (q.kana && key.includes(q.kana)) return 68;
  }
  for (const example of record.examples) {
    if (example.word.includes(q.lower)) return 85;
    const { key, expanded } = keysOf(example.reading);
    if ((q.reading && key.includes(q.reading)) || (q.expanded && expanded.includes(q.expanded))) return 72;
  }
  const m = meaningMatch(record.meaning, lang, q.normal);
  if (m.own) return m.own === 2 ? 82 : 70;
  if (m.other) return 60;
  for (const example of record.examples) {
    for (const text of normalMeanings(example.meaning).values()) if (text.includes(q.normal)) return 50;
  }
  return 0;
}

/**
 * Kanji ranked by how well they match the query, within the filters. Without a query the filters
 * alone list kanji in their order; with neither, nothing is listed.
 */
export function searchKanjiList(records: readonly KanjiRecord[], query: string, lang: string, filters: KanjiFilters = {}): KanjiRecord[] {
  const range = strokeRange(filters);
  const radical = filters.radical?.trim() || null;
  const filtered = range || radical
    ? records.filter((r) => (!range || (r.strokes >= range[0] && r.strokes <= range[1])) && (!radical || r.radicals.includes(radical)))
    : records;
  const q = queryForms(query);
  if (!q) return range || radical ? [...filtered] : [];
  return ranked(filtered, (r) => kanjiScore(r, q, lang));
}
