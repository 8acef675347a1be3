// Ranked search over kanji records and vocabulary items, by writing, reading (kana or romaji)
// and meaning in any study language. Pure functions over loaded lists.
import type { KanjiRecord, Localized, VocabItem } from './records';
import { expandLongVowels, readingKey, romajiToKana, toHiragana } from './reading';
import { translationEpoch } from './vocabRows';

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
  /** The distinct forms above and the query's kanji: a text holding none of them cannot match. */
  readonly needles: readonly string[];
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
  const kanaForm = /[a-z]/.test(kana) ? '' : kana;
  const needles = [...new Set([raw, lower, normal, reading, kanaForm, expanded, ...kanji])].filter(Boolean);
  return { raw, lower, normal, reading, kana: kanaForm, expanded, kanji, needles };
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

/** Meanings prepared for matching: normalised per language, and all of them joined. */
interface MeaningIndex {
  readonly byLang: ReadonlyMap<string, string>;
  readonly joined: string;
  readonly epoch: number;
}
const SEPARATOR = '\u0001';
const meaningCache = new WeakMap<Localized, MeaningIndex>();
function meaningIndex(meaning: Localized): MeaningIndex {
  let index = meaningCache.get(meaning);
  // Translation tables merged into vocabulary items after the index was made: make it again.
  if (!index || index.epoch !== translationEpoch()) {
    const byLang = new Map<string, string>();
    for (const [code, text] of Object.entries(meaning)) if (text) byLang.set(code, normalise(text));
    index = { byLang, joined: [...byLang.values()].join(SEPARATOR), epoch: translationEpoch() };
    meaningCache.set(meaning, index);
  }
  return index;
}

/**
 * 2 for a meaning in the learner's language that starts with the query, 1 for one holding it,
 * -1 for a meaning in another language holding it, 0 for none.
 */
function meaningMatch(meaning: Localized, lang: string, n: string): number {
  const index = meaningIndex(meaning);
  const own = index.byLang.get(lang);
  if (own !== undefined && own.includes(n)) return own.startsWith(n) ? 2 : 1;
  // The learner's own meaning did not hold the query, so a hit in the joined texts is another's.
  return index.joined.includes(n) ? -1 : 0;
}

function vocabScore(item: VocabItem, q: QueryForms, lang: string): number {
  if (item.word === q.raw) return 100;
  if (item.word.includes(q.raw)) return 90;
  const { key, expanded } = keysOf(item.reading);
  if (key) {
    if ((q.reading && key === q.reading) || (q.expanded && expanded === q.expanded)) return 88;
    if ((q.reading && key.startsWith(q.reading)) || (q.expanded && expanded.startsWith(q.expanded))) return 80;
    if ((q.reading && key.includes(q.reading)) || (q.kana && key.includes(q.kana)) || (q.expanded && expanded.includes(q.expanded))) return 72;
  }
  const m = meaningMatch(item.meaning, lang, q.normal);
  if (m > 0) return m === 2 ? 78 : 68;
  if (m < 0) return 58;
  if (item.exampleJa.includes(q.raw)) return 45;
  return 0;
}

/**
 * Every text an item can match in, joined: an item whose haystack holds none of the query's
 * forms cannot score, so most items are passed over with a few substring tests.
 */
const haystackCache = new WeakMap<readonly object[], { readonly epoch: number; readonly texts: readonly string[] }>();
function haystacks<T extends object>(items: readonly T[], texts: (item: T) => string[]): readonly string[] {
  let cached = haystackCache.get(items);
  if (!cached || cached.epoch !== translationEpoch()) {
    cached = { epoch: translationEpoch(), texts: items.map((item) => texts(item).join(SEPARATOR)) };
    haystackCache.set(items, cached);
  }
  return cached.texts;
}

function mayMatch(haystack: string, q: QueryForms): boolean {
  for (const needle of q.needles) if (haystack.includes(needle)) return true;
  return false;
}

function ranked<T extends object>(items: readonly T[], q: QueryForms, texts: (item: T) => string[], score: (item: T) => number, keep?: (item: T) => boolean): T[] {
  const hay = haystacks(items, texts);
  const hits: { item: T; order: number; score: number }[] = [];
  for (let order = 0; order < items.length; order++) {
    if (!mayMatch(hay[order]!, q)) continue;
    const item = items[order]!;
    if (keep && !keep(item)) continue;
    const value = score(item);
    if (value > 0) hits.push({ item, order, score: value });
  }
  return hits.sort((a, b) => b.score - a.score || a.order - b.order).map((h) => h.item);
}

const vocabTexts = (item: VocabItem): string[] => {
  const { key, expanded } = keysOf(item.reading);
  return [item.word, key, expanded, meaningIndex(item.meaning).joined, item.exampleJa];
};

const kanjiTexts = (record: KanjiRecord): string[] => {
  const texts = [record.char, variantOf(record.char) ?? '', meaningIndex(record.meaning).joined];
  for (const reading of [...record.onyomi, ...record.kunyomi]) {
    const { key, expanded } = keysOf(reading);
    texts.push(key, expanded);
  }
  for (const example of record.examples) {
    const { key, expanded } = keysOf(example.reading);
    texts.push(example.word, key, expanded, meaningIndex(example.meaning).joined);
  }
  return texts;
};

/** Vocabulary ranked by how well it matches; an empty query matches nothing. */
export function searchVocabList(items: readonly VocabItem[], query: string, lang: string): VocabItem[] {
  const q = queryForms(query);
  return q ? ranked(items, q, vocabTexts, (item) => vocabScore(item, q, lang)) : [];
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
  if (record.char === q.lower || variantOf(record.char) === q.lower) return 100;
  if (q.kanji.has(record.char)) return 95;
  for (const readings of [record.onyomi, record.kunyomi]) {
    for (const reading of readings) {
      const { key, expanded } = keysOf(reading);
      if (!key) continue;
      if ((q.reading && key === q.reading) || (q.expanded && expanded === q.expanded)) return 90;
      if (q.kana && key === q.kana) return 88;
      if ((q.reading && key.startsWith(q.reading)) || (q.expanded && expanded.startsWith(q.expanded))) return 76;
      if (q.kana && key.includes(q.kana)) return 68;
    }
  }
  for (const example of record.examples) {
    if (example.word.includes(q.lower)) return 85;
    const { key, expanded } = keysOf(example.reading);
    if ((q.reading && key.includes(q.reading)) || (q.expanded && expanded.includes(q.expanded))) return 72;
  }
  const m = meaningMatch(record.meaning, lang, q.normal);
  if (m > 0) return m === 2 ? 82 : 70;
  if (m < 0) return 60;
  for (const example of record.examples) if (meaningIndex(example.meaning).joined.includes(q.normal)) return 50;
  return 0;
}

/**
 * Kanji ranked by how well they match the query, within the filters. Without a query the filters
 * alone list kanji in their order; with neither, nothing is listed.
 */
export function searchKanjiList(records: readonly KanjiRecord[], query: string, lang: string, filters: KanjiFilters = {}): KanjiRecord[] {
  const range = strokeRange(filters);
  const radical = filters.radical?.trim() || null;
  const keep = range || radical
    ? (r: KanjiRecord) => (!range || (r.strokes >= range[0] && r.strokes <= range[1])) && (!radical || r.radicals.includes(radical))
    : undefined;
  const q = queryForms(query);
  if (!q) return keep ? records.filter(keep) : [];
  return ranked(records, q, kanjiTexts, (r) => kanjiScore(r, q, lang), keep);
}
