// Kanji records from the shipped files (core index rows with a translation table) and from the
// built-in catalogue (full N5 records, compact N4–N1 rows). Rows that do not have the expected
// shape are skipped and counted, never guessed at.
import type { KanjiRecord, LevelKey, Localized } from './records';
import { INTERFACE_STUDY_LANGUAGES, type StudyLanguage } from './languages';
import MNEMONIC_TEMPLATES from './mnemonicTemplates.json';

export type TranslationRow = readonly string[];
export type TranslationTable = Readonly<Record<string, TranslationRow>>;

export interface Built<T> {
  readonly records: T[];
  /** Rows skipped because they were damaged. */
  readonly skipped: number;
}

const str = (v: unknown): string => (typeof v === 'string' ? v : '');
const list = (v: unknown): string[] => str(v).split(',').map((s) => s.trim()).filter(Boolean);
const nonEmpty = (v: unknown): v is string => typeof v === 'string' && v.trim() !== '';

function compoundsOf(value: unknown): [string, string][] {
  if (!Array.isArray(value)) return [];
  return value.filter((c): c is [string, string] => Array.isArray(c) && nonEmpty(c[0]) && typeof c[1] === 'string').slice(0, 3);
}

/** A row of the translation table, or an empty row when the table lacks it or it is damaged. */
export function translationRow(table: TranslationTable | null, char: string): TranslationRow {
  const row = table?.[char];
  return Array.isArray(row) ? row.map(str) : [];
}

/**
 * One kanji record from a core index row [id, char, strokes, components, on, kun, compounds]
 * with the row of the data language (`own`) and of English (`english`). Null for a damaged row.
 */
export function kanjiFromCoreRow(row: unknown, level: LevelKey, lang: StudyLanguage, own: TranslationRow, english: TranslationRow): KanjiRecord | null {
  if (!Array.isArray(row) || row.length < 7) return null;
  const [id, char, strokes] = row as unknown[];
  if (!nonEmpty(id) || !nonEmpty(char) || typeof strokes !== 'number' || !Number.isFinite(strokes)) return null;
  const meaningText = own[0] || english[0] || char;
  const mnemonicText = own[1] || english[1] || '';
  const meaning: Record<string, string> = { [lang]: meaningText };
  if (english[0]) meaning.en = english[0];
  const mnemonic: Record<string, string> = { [lang]: mnemonicText };
  if (english[1]) mnemonic.en = english[1];
  const examples = compoundsOf(row[6]).map(([word, reading], k) => {
    const gloss = own[2 + k] || english[2 + k] || '';
    const englishGloss = english[2 + k] || gloss;
    const m: Record<string, string> = { [lang]: gloss || meaningText, ja: `${word}（${reading}）` };
    if (englishGloss && lang !== 'ja') m.en = englishGloss;
    return { word, reading, meaning: m };
  });
  const radicals = list(row[3]);
  return {
    id, char, jlpt: level, level, strokes,
    radicals: radicals.length ? radicals : [char], onyomi: list(row[4]), kunyomi: list(row[5]),
    meaning, mnemonic, examples, paths: null, grade: null, gradeKey: null, kanken: null,
  };
}

export function kanjiFromCoreRows(rows: unknown, level: LevelKey, lang: StudyLanguage, own: TranslationTable, english: TranslationTable | null): Built<KanjiRecord> {
  const records: KanjiRecord[] = [];
  let skipped = 0;
  for (const row of Array.isArray(rows) ? rows : []) {
    const char = Array.isArray(row) ? str(row[1]) : '';
    const record = kanjiFromCoreRow(row, level, lang, translationRow(own, char), translationRow(english ?? own, char));
    if (record) records.push(record);
    else skipped++;
  }
  return { records, skipped };
}

// ---- the built-in catalogue ------------------------------------------------------------------

/** A complete built-in record: a kanji record before its level and paths are set. */
export type CatalogueRecord = Omit<KanjiRecord, 'jlpt' | 'level' | 'paths' | 'grade' | 'gradeKey' | 'kanken'>;

/** A compact row of 21 fields: char, strokes, components, on, kun, 7 meanings, word, reading, 7 glosses. */
export type CompactKanjiRow = readonly (string | number)[];
export type ComponentNames = Readonly<Record<string, Localized>>;

/** Fills a mnemonic template: first component C, its name N, example word W, meaning M, S strokes. */
export function fillMnemonic(template: string, parts: { c: string; n: string; w: string; m: string; s: number }): string {
  return template.replace(/\{([cnwms])\}/g, (_, k: keyof typeof parts) => String(parts[k]));
}

export function kanjiFromCompactRow(row: unknown, index: number, level: LevelKey, names: ComponentNames): KanjiRecord | null {
  if (!Array.isArray(row) || row.length < 21) return null;
  const char = row[0];
  const strokes = row[1];
  if (!nonEmpty(char) || typeof strokes !== 'number') return null;
  const components = list(row[2]);
  const radicals = components.length ? components : [char];
  const first = radicals[0]!;
  const word = str(row[12]) || char;
  const reading = str(row[13]);
  const meaning: Record<string, string> = {};
  const mnemonic: Record<string, string> = {};
  const exampleMeaning: Record<string, string> = {};
  INTERFACE_STUDY_LANGUAGES.forEach((lang, i) => {
    const m = str(row[5 + i]);
    if (!m) return;
    meaning[lang] = m;
    mnemonic[lang] = fillMnemonic((MNEMONIC_TEMPLATES as Record<string, string>)[lang]!, { c: first, n: names[first]?.[lang] || names[first]?.en || first, w: word, m, s: strokes });
    exampleMeaning[lang] = str(row[14 + i]) || m;
  });
  return {
    id: `k_${level.toLowerCase()}_${String(index + 1).padStart(4, '0')}`,
    char, jlpt: level, level, strokes, radicals, onyomi: list(row[3]), kunyomi: list(row[4]),
    meaning, mnemonic, examples: [{ word, reading, meaning: exampleMeaning }], paths: null, grade: null, gradeKey: null, kanken: null,
  };
}

export function kanjiFromCompactRows(rows: unknown, level: LevelKey, names: ComponentNames): Built<KanjiRecord> {
  const records: KanjiRecord[] = [];
  let skipped = 0;
  (Array.isArray(rows) ? rows : []).forEach((row, i) => {
    const record = kanjiFromCompactRow(row, i, level, names);
    if (record) records.push(record);
    else skipped++;
  });
  return { records, skipped };
}

export function kanjiFromCatalogue(list: readonly CatalogueRecord[], level: LevelKey): KanjiRecord[] {
  return list.map((r) => ({ ...r, radicals: r.radicals.length ? r.radicals : [r.char], jlpt: level, level, paths: null, grade: null, gradeKey: null, kanken: null }));
}
