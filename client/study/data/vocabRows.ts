// Vocabulary items from the shipped core units and from the built-in packs, and the merging of
// translation tables into them. Damaged rows are skipped and counted.
import { LEVEL_KEYS, isLevelKey, unitModel, type LevelKey, type UnitModel, type VocabItem, type VocabUnit } from './records';
import { INTERFACE_STUDY_LANGUAGES } from './languages';

/** Items are built here and their meaning tables filled as translation tables arrive. */
type MutableItem = VocabItem & { meaning: Record<string, string>; exampleMeaning: Record<string, string> };

const str = (v: unknown): string => (typeof v === 'string' ? v : '');
const nonEmpty = (v: unknown): v is string => typeof v === 'string' && v.trim() !== '';

export interface ParsedUnits {
  readonly model: UnitModel;
  readonly skipped: number;
}

function itemFromWordRow(row: unknown, level: LevelKey, unitNumber: number, unitKey: string): MutableItem | null {
  if (!Array.isArray(row) || row.length < 9) return null;
  const [id, word, reading, pos, verbClass, pitch, pack, example, exampleReading] = row as unknown[];
  if (!nonEmpty(id) || !nonEmpty(word)) return null;
  const item: MutableItem = {
    id, pack: nonEmpty(pack) ? pack : level, jlpt: level, word, reading: str(reading) || word,
    pos: nonEmpty(pos) ? pos : 'noun', pitchDownstep: typeof pitch === 'number' && Number.isInteger(pitch) ? pitch : null,
    meaning: { ja: word }, exampleJa: str(example), exampleReading: str(exampleReading),
    exampleMeaning: { ja: str(example) }, unitNumber, unitKey,
  };
  return nonEmpty(verbClass) ? { ...item, verbClass } : item;
}

/** The unit model of `core_units.json`; null when the file does not have its shape at all. */
export function parseCoreUnits(data: unknown): ParsedUnits | null {
  const levels = (data as { levels?: unknown } | null)?.levels;
  if (!levels || typeof levels !== 'object') return null;
  let skipped = 0;
  const unitsByLevel = {} as Record<LevelKey, VocabUnit[]>;
  for (const level of LEVEL_KEYS) {
    const rows = (levels as Record<string, unknown>)[level];
    unitsByLevel[level] = [];
    for (const unitRow of Array.isArray(rows) ? rows : []) {
      if (!Array.isArray(unitRow) || typeof unitRow[0] !== 'number' || !nonEmpty(unitRow[1]) || !Array.isArray(unitRow[2])) {
        skipped++;
        continue;
      }
      const [unitNumber, unitKey, wordRows] = unitRow as [number, string, unknown[]];
      const items: MutableItem[] = [];
      for (const row of wordRows) {
        const item = itemFromWordRow(row, level, unitNumber, unitKey);
        if (item) items.push(item);
        else skipped++;
      }
      unitsByLevel[level].push({ level, unitNumber, unitKey, totalWords: items.length, items });
    }
  }
  return { model: unitModel(unitsByLevel), skipped };
}

let merges = 0;
/** Counts the merges of translation tables, so prepared search texts know when they are stale. */
export const translationEpoch = (): number => merges;

/** Puts a language's rows [meaning, example translation] into the items they name. */
export function mergeTranslations(items: Iterable<VocabItem>, lang: string, table: Readonly<Record<string, unknown>>): void {
  merges++;
  for (const item of items as Iterable<MutableItem>) {
    const row = table[item.id];
    if (!Array.isArray(row)) continue;
    const [meaning, example] = row as unknown[];
    if (nonEmpty(meaning)) item.meaning[lang] = meaning;
    if (nonEmpty(example)) item.exampleMeaning[lang] = example;
  }
}

// ---- built-in packs --------------------------------------------------------------------------

export interface PackDefinition {
  readonly prefix: string;
  readonly jlpt: string;
  readonly rows: readonly unknown[];
}

/**
 * Items of a built-in pack. A row has 20 fields: word, reading, part of speech, verb class,
 * pitch, meaning in ja uz en ru zh vi ne, example, its reading, its translation in uz en ru zh vi ne.
 */
export function itemsFromPack(packId: string, pack: PackDefinition): { items: VocabItem[]; skipped: number } {
  const items: VocabItem[] = [];
  let skipped = 0;
  const level: LevelKey = isLevelKey(pack.jlpt) ? pack.jlpt : 'N3';
  (Array.isArray(pack.rows) ? pack.rows : []).forEach((row, i) => {
    if (!Array.isArray(row) || row.length < 20 || !nonEmpty(row[0])) {
      skipped++;
      return;
    }
    const meaning: Record<string, string> = {};
    INTERFACE_STUDY_LANGUAGES.forEach((lang, k) => {
      if (nonEmpty(row[5 + k])) meaning[lang] = row[5 + k];
    });
    meaning.ja = row[0];
    const exampleMeaning: Record<string, string> = { ja: str(row[12]) };
    INTERFACE_STUDY_LANGUAGES.slice(1).forEach((lang, k) => {
      if (nonEmpty(row[14 + k])) exampleMeaning[lang] = row[14 + k];
    });
    const verbClass = str(row[3]);
    const item: VocabItem = {
      id: `${pack.prefix}_${String(i + 1).padStart(3, '0')}`, pack: packId, jlpt: level, word: row[0], reading: str(row[1]) || row[0],
      pos: nonEmpty(row[2]) ? row[2] : 'noun', pitchDownstep: typeof row[4] === 'number' ? row[4] : null,
      meaning, exampleJa: str(row[12]), exampleReading: str(row[13]), exampleMeaning, unitNumber: 0, unitKey: '',
      ...(verbClass ? { verbClass } : {}),
    };
    items.push(item);
  });
  return { items, skipped };
}

/**
 * Unit sizes for a level of n items: up to 35 in one unit; else units of 25, where a remainder
 * of 15 or more is a unit of its own, one of 10 or less joins the last unit, and one of 11–14 is
 * shared by the last two.
 */
export function fallbackUnitSizes(n: number): number[] {
  if (n <= 0) return [];
  if (n <= 35) return [n];
  const q = Math.floor(n / 25);
  const r = n % 25;
  if (r === 0) return Array(q).fill(25);
  if (r >= 15) return [...Array(q).fill(25), r];
  if (r <= 10) return [...Array(q - 1).fill(25), 25 + r];
  return [...Array(q - 1).fill(25), Math.ceil((25 + r) / 2), Math.floor((25 + r) / 2)];
}

/** Units of one level from built-in items, in pack order. */
export function unitsFromItems(level: LevelKey, items: readonly VocabItem[]): VocabUnit[] {
  let at = 0;
  return fallbackUnitSizes(items.length).map((size, u) => {
    const unitNumber = u + 1;
    const unitKey = `${level.toLowerCase()}_${String(unitNumber).padStart(2, '0')}`;
    const unitItems = items.slice(at, at + size).map((item) => ({ ...item, unitNumber, unitKey }));
    at += size;
    return { level, unitNumber, unitKey, totalWords: unitItems.length, items: unitItems };
  });
}

/** Items whose word and reading were not seen before (the first wins). */
export function uniqueByWord(items: Iterable<VocabItem>): VocabItem[] {
  const seen = new Set<string>();
  const out: VocabItem[] = [];
  for (const item of items) {
    const key = `${item.word}|${item.reading}`;
    if (seen.has(key)) continue;
    seen.add(key);
    out.push(item);
  }
  return out;
}
