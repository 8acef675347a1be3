// The in-memory study records every loader answers, whatever source they came from.

export const LEVEL_KEYS = ['N5', 'N4', 'N3', 'N2', 'N1'] as const;
export type LevelKey = (typeof LEVEL_KEYS)[number];
export const isLevelKey = (value: unknown): value is LevelKey => (LEVEL_KEYS as readonly unknown[]).includes(value);

/** Texts by language code. */
export type Localized = Readonly<Partial<Record<string, string>>>;

export interface KanjiExample {
  readonly word: string;
  readonly reading: string;
  readonly meaning: Localized;
}

export interface KanjiRecord {
  readonly id: string;
  readonly char: string;
  /** The study level; "JINMEIYO" for a name kanji outside the study set. */
  readonly jlpt: LevelKey | 'JINMEIYO';
  readonly level: LevelKey | 'JINMEIYO';
  readonly strokes: number;
  readonly radicals: readonly string[];
  readonly onyomi: readonly string[];
  readonly kunyomi: readonly string[];
  readonly meaning: Localized;
  readonly mnemonic: Localized;
  readonly examples: readonly KanjiExample[];
  readonly paths: readonly string[] | null;
  /** School grade 1–6, 8 (junior high) or 9 (name kanji). */
  readonly grade: number | null;
  /** G1–G6, JH or JINMEIYO. */
  readonly gradeKey: string | null;
  /** Kanji test level, such as "8級" or "準2級". */
  readonly kanken: string | null;
}

export type PartOfSpeech = 'noun' | 'verb' | 'na-adj' | 'adverb' | 'i-adj' | 'expression' | 'onomatopoeia' | 'counter' | 'conjunction' | 'particle';

export interface VocabItem {
  readonly id: string;
  readonly pack: string;
  readonly jlpt: LevelKey;
  readonly word: string;
  readonly reading: string;
  readonly pos: string;
  readonly verbClass?: string;
  readonly pitchDownstep: number | null;
  /** Always holds `ja` (the word); other languages as loaded. */
  readonly meaning: Localized;
  readonly exampleJa: string;
  readonly exampleReading: string;
  /** Always holds `ja` (the example); other languages as loaded. */
  readonly exampleMeaning: Localized;
  readonly unitNumber: number;
  readonly unitKey: string;
}

export interface VocabUnit {
  readonly level: LevelKey;
  readonly unitNumber: number;
  readonly unitKey: string;
  readonly totalWords: number;
  readonly items: readonly VocabItem[];
}

export interface UnitPlace {
  readonly level: LevelKey;
  readonly unitNumber: number;
  readonly unitKey: string;
  readonly indexInUnit: number;
  readonly item: VocabItem;
}

export interface UnitModel {
  readonly unitsByLevel: Readonly<Record<LevelKey, readonly VocabUnit[]>>;
  readonly summaries: Readonly<Record<LevelKey, { readonly totalWords: number; readonly unitCount: number }>>;
  readonly idLookup: ReadonlyMap<string, UnitPlace>;
  readonly wordLookup: ReadonlyMap<string, UnitPlace>;
  readonly readingLookup: ReadonlyMap<string, UnitPlace>;
}

/** Builds the summaries and the three lookups (first occurrence wins) over units in unit order. */
export function unitModel(unitsByLevel: Record<LevelKey, readonly VocabUnit[]>): UnitModel {
  const idLookup = new Map<string, UnitPlace>();
  const wordLookup = new Map<string, UnitPlace>();
  const readingLookup = new Map<string, UnitPlace>();
  const summaries = {} as Record<LevelKey, { totalWords: number; unitCount: number }>;
  for (const level of LEVEL_KEYS) {
    const units = unitsByLevel[level];
    summaries[level] = { totalWords: units.reduce((n, u) => n + u.items.length, 0), unitCount: units.length };
    for (const unit of units) {
      unit.items.forEach((item, indexInUnit) => {
        const place = { level, unitNumber: unit.unitNumber, unitKey: unit.unitKey, indexInUnit, item };
        if (!idLookup.has(item.id)) idLookup.set(item.id, place);
        if (!wordLookup.has(item.word)) wordLookup.set(item.word, place);
        if (!readingLookup.has(item.reading)) readingLookup.set(item.reading, place);
      });
    }
  }
  return { unitsByLevel, summaries, idLookup, wordLookup, readingLookup };
}
