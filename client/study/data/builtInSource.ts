// Where the built-in fallback data comes from: modules fetched on first use only, so the study
// screen carries none of it until a shipped file is missing. Tests pass small fixtures instead.
import type { CatalogueRecord } from './kanjiRows';
import type { KanjiRecord } from './records';
import type { PackDefinition } from './vocabRows';

export interface BuiltInSource {
  kanjiN5(): Promise<readonly CatalogueRecord[]>;
  kanjiLevel(level: 'N4' | 'N3' | 'N2' | 'N1'): Promise<readonly KanjiRecord[]>;
  /** A lookup of the built-in stroke paths. */
  corePaths(): Promise<(char: string) => readonly string[] | null>;
  pack(id: string): Promise<PackDefinition | undefined>;
  careerPackIds(): Promise<readonly string[]>;
}

export const defaultBuiltIns: BuiltInSource = {
  kanjiN5: async () => (await import('./builtin/kanjiCatalogN5')).N5_KANJI_LIST,
  async kanjiLevel(level) {
    const m = await import('./builtin/kanjiCatalogN4toN1');
    return { N4: m.N4_KANJI_LIST, N3: m.N3_KANJI_LIST, N2: m.N2_KANJI_LIST, N1: m.N1_KANJI_LIST }[level];
  },
  corePaths: async () => (await import('./builtin/kanjivgCorePaths')).getAuthenticKanjiPaths,
  pack: async (id) => (await import('./builtin/vocabPacks')).loadVocabPackAsync(id),
  careerPackIds: async () => (await import('./builtin/vocabPacksCareer')).CAREER_PACK_META.map((m) => m.id),
};
