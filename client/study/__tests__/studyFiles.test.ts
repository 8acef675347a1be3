// Checks of the committed study data (tools/study/generate.mjs writes it): the counts of the study
// plan, complete stroke paths and translations, no empty texts, ids that name one word each.
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { describe, expect, it } from 'vitest';
import { STUDY_LANGUAGE_CODES, INTERFACE_STUDY_LANGUAGES } from '../data/languages';
import { LEVEL_KEYS } from '../data/records';

const root = join(__dirname, '..', '..', '..');
const read = <T = Record<string, unknown>>(path: string): T => JSON.parse(readFileSync(join(root, path), 'utf8')) as T;

type CoreRow = [string, string, number, string, string, string, [string, string][]];
type WordRow = [string, string, string, string, string, number, string, string, string];
type UnitRow = [number, string, WordRow[]];
interface PackFile { prefix: string; jlpt: string; rows: unknown[][] }

const coreIndex = read<Record<string, CoreRow[]>>('assets/data/kanji/core_index.json');
const coreUnits = read<{ version: number; totalWords: number; totalUnits: number; levels: Record<string, UnitRow[]> }>('assets/data/kotoba/core_units.json');
const words = LEVEL_KEYS.flatMap((l) => coreUnits.levels[l]!.flatMap((u) => u[2]));
const kanji = LEVEL_KEYS.flatMap((l) => coreIndex[l]!);

/** Every string inside a value, with where it sits. */
function* strings(value: unknown, at: string): Generator<[string, string]> {
  if (typeof value === 'string') yield [at, value];
  else if (Array.isArray(value)) for (const [i, v] of value.entries()) yield* strings(v, `${at}[${i}]`);
  else if (value && typeof value === 'object') for (const [k, v] of Object.entries(value)) yield* strings(v, `${at}.${k}`);
}
const emptyStrings = (value: unknown, at: string) => [...strings(value, at)].filter(([, s]) => s.trim() === '').map(([where]) => where);

describe('kanji files', () => {
  it('hold the 2,136 Jōyō kanji in the level counts, once each, with well-formed rows', () => {
    expect(Object.fromEntries(LEVEL_KEYS.map((l) => [l, coreIndex[l]!.length]))).toEqual({ N5: 120, N4: 200, N3: 370, N2: 415, N1: 1031 });
    expect(new Set(kanji.map((r) => r[1])).size).toBe(2136);
    for (const level of LEVEL_KEYS) {
      coreIndex[level]!.forEach((row, i) => {
        expect(row[0]).toBe(`k_${level.toLowerCase()}_${String(i + 1).padStart(level === 'N5' ? 3 : 4, '0')}`);
        expect(row[2]).toBeGreaterThan(0);
        expect(row[3], row[1]).not.toBe('');
        expect(row[6].length, row[1]).toBeGreaterThanOrEqual(1);
        expect(row[6].length).toBeLessThanOrEqual(3);
        for (const [word, reading] of row[6]) {
          expect(word, row[1]).toContain(row[1]);
          expect(reading, word).toMatch(/^[\u3041-\u309fー]+$/);
        }
      });
    }
  });

  it('have stroke paths for every kanji in its level file, and the kana and extra groups', () => {
    const groups = Object.fromEntries(['n5', 'n4', 'n3', 'n2', 'n1', 'kana', 'extra'].map((g) => [g, read<Record<string, string[]>>(`assets/data/kanji/kanjivg_${g}.json`)]));
    for (const level of LEVEL_KEYS) {
      expect(Object.keys(groups[level.toLowerCase()]!).sort()).toEqual(coreIndex[level]!.map((r) => r[1]).sort());
    }
    expect(Object.keys(groups.kana!)).toHaveLength(177);
    expect(Object.keys(groups.kana!)).toContain('ヺ');
    expect(Object.keys(groups.extra!)[0]).toBe('々');
    for (const [group, paths] of Object.entries(groups)) {
      for (const [char, strokes] of Object.entries(paths)) {
        expect(strokes.length, `${group} ${char}`).toBeGreaterThan(0);
        for (const d of strokes) expect(d, char).toMatch(/^[Mm][-\d.,\sCcSsLlHhVvZz]+$/);
      }
    }
    const attribution = read('assets/data/kanji/ATTRIBUTION.json');
    expect(attribution).toMatchObject({ joyoTotal: 2136, kanjivgVectorTotal: 2136, kanaVectorTotal: 177, extraVectorTotal: Object.keys(groups.extra!).length });
    expect(emptyStrings(attribution, 'ATTRIBUTION')).toEqual([]);
  });

  it('translate every kanji in all 15 languages: meaning, mnemonic and one gloss per compound', () => {
    for (const lang of STUDY_LANGUAGE_CODES) {
      const table = read<Record<string, string[]>>(`assets/data/kanji/i18n_${lang}.json`);
      expect(Object.keys(table), lang).toHaveLength(2136);
      for (const row of kanji) expect(table[row[1]]?.length, `${lang} ${row[1]}`).toBe(2 + row[6].length);
      expect(emptyStrings(table, lang)).toEqual([]);
    }
  });
});

describe('vocabulary files', () => {
  it('hold 6,090 words in 246 units with the level sizes and unit keys of the plan', () => {
    expect(coreUnits).toMatchObject({ version: 2, totalWords: 6090, totalUnits: 246 });
    const perLevel = Object.fromEntries(LEVEL_KEYS.map((l) => [l, [coreUnits.levels[l]!.length, coreUnits.levels[l]!.reduce((n, u) => n + u[2].length, 0)]]));
    expect(perLevel).toEqual({ N5: [32, 800], N4: [32, 790], N3: [61, 1500], N2: [60, 1500], N1: [61, 1500] });
    const odd = LEVEL_KEYS.flatMap((l) => coreUnits.levels[l]!.filter((u) => u[2].length !== 25).map((u) => `${u[1]}:${u[2].length}`));
    expect(odd).toEqual(['n4_32:15', 'n3_39:15', 'n3_61:10', 'n2_08:28', 'n2_60:22', 'n1_07:18', 'n1_61:7']);
    for (const level of LEVEL_KEYS) {
      coreUnits.levels[level]!.forEach(([n, key], i) => expect([n, key]).toEqual([i + 1, `${level.toLowerCase()}_${String(i + 1).padStart(2, '0')}`]));
    }
  });

  it('give every word a well-formed row', () => {
    const pos = new Set(['noun', 'verb', 'na-adj', 'adverb', 'i-adj', 'expression', 'onomatopoeia', 'counter', 'conjunction', 'particle']);
    for (const w of words) {
      expect(w, w[0]).toHaveLength(9);
      expect(pos.has(w[3]), `${w[0]} ${w[3]}`).toBe(true);
      expect(['', 'godan', 'ichidan', 'suru-verb', 'irregular']).toContain(w[4]);
      expect(Number.isInteger(w[5]) && w[5] >= 0 && w[5] <= 15).toBe(true);
      expect(w[7], w[0]).not.toBe('');
      expect(w[8], w[0]).not.toMatch(/[\u4e00-\u9fff]/);
    }
    expect(emptyStrings(words.map((w) => [w[0], w[1], w[2], w[7], w[8]]), 'words')).toEqual([]);
  });

  it('translate every word in all 15 languages, counted honestly in the manifest', () => {
    const manifest = read<{ languages: Record<string, { tier: string; totalWords: number; nativeCount: number; fallbackCount: number }> }>('assets/data/kotoba/manifest_langs.json');
    const english = read<Record<string, [string, string]>>('assets/data/kotoba/i18n_en.json');
    for (const lang of STUDY_LANGUAGE_CODES) {
      const table = read<Record<string, [string, string]>>(`assets/data/kotoba/i18n_${lang}.json`);
      expect(Object.keys(table).sort(), lang).toEqual(words.map((w) => w[0]).sort());
      expect(emptyStrings(table, lang)).toEqual([]);
      const entry = manifest.languages[lang]!;
      expect(entry.tier).toBe((INTERFACE_STUDY_LANGUAGES as readonly string[]).includes(lang) ? 'core' : 'resident');
      expect(entry.nativeCount + entry.fallbackCount).toBe(6090);
      // A meaning that is the English one stands in for the language, and is counted so.
      const sameAsEnglish = words.filter((w) => table[w[0]]![0] === english[w[0]]![0]).length;
      if (lang !== 'en' && lang !== 'ja') expect(entry.fallbackCount).toBeGreaterThanOrEqual(sameAsEnglish - 50);
    }
    const japanese = read<Record<string, [string, string]>>('assets/data/kotoba/i18n_ja.json');
    for (const w of words) expect(japanese[w[0]]).toEqual([w[1], w[7]]);
  });

  it('keep ids unique across the core file and the built-in packs, a shared id naming the same word', () => {
    const core = new Map(words.map((w) => [w[0], w[1]]));
    expect(core.size).toBe(6090);
    const packs: [string, PackFile][] = [
      ['N5', read<PackFile>('client/study/data/builtin/vocabPackN5.json')],
      ['N4', read<PackFile>('client/study/data/builtin/vocabPackN4.json')],
      ...Object.entries(read<Record<string, PackFile>>('client/study/data/builtin/vocabPacksN3toN1.json')),
      ...Object.entries(read<Record<string, PackFile>>('client/study/data/builtin/vocabPacksCareer.json')),
    ];
    const seen = new Map<string, string>();
    for (const [id, pack] of packs) {
      expect(pack.rows.length, id).toBeGreaterThan(0);
      pack.rows.forEach((row, i) => {
        expect(row, `${id} ${i}`).toHaveLength(20);
        const itemId = `${pack.prefix}_${String(i + 1).padStart(3, '0')}`;
        expect(seen.has(itemId), itemId).toBe(false);
        seen.set(itemId, row[0] as string);
        if (core.has(itemId)) expect(row[0], itemId).toBe(core.get(itemId));
        else expect(pack.prefix, itemId).toMatch(/^v_(drv|aut|vis|med|con|fac|kgo|ret)$/);
      });
      // Every field but the verb class (empty for words that are not verbs) holds text.
      expect(emptyStrings(pack.rows.map((row) => row.filter((_, k) => k !== 3)), id)).toEqual([]);
    }
  });

  it('name every source with its licence', () => {
    for (const file of ['assets/data/kotoba/ATTRIBUTION.json', 'assets/data/kanji/ATTRIBUTION.json']) {
      const attribution = read<{ sources: { license: string }[]; trademarkNotice: string }>(file);
      expect(attribution.sources.length).toBeGreaterThanOrEqual(3);
      expect(emptyStrings(attribution, file)).toEqual([]);
    }
  });
});

describe('audio files', () => {
  interface Clip { startMs: number; endMs: number; durationMs: number }
  const manifest = read<{ basePath: string; format: { codec: string; gapMs: number }; units: Record<string, { unitId: string; wordCount: number; idx: string; langs: string[]; files: Record<string, string> }> }>('assets/audio/kotoba/manifest.json');

  it('index every clip of the units with audio, in unit order, inside their files', () => {
    expect(Object.keys(manifest.units)).toEqual(['n5_01', 'n2_01']);
    for (const [unitKey, unit] of Object.entries(manifest.units)) {
      const level = unitKey.slice(0, 2).toUpperCase();
      const ids = coreUnits.levels[level]!.find((u) => u[1] === unitKey)![2].map((w) => w[0]);
      expect(unit.wordCount).toBe(ids.length);
      expect(unit.langs).toEqual(expect.arrayContaining(['ja', 'en']));
      const index = read<{ unitId: string; gapMs: number; clips: Record<string, Record<string, Clip>>; tracks: Record<string, { file: string; durationMs: number; clips: Record<string, [number, number]> }> }>(`assets${unit.idx}`);
      expect(index.unitId).toBe(unit.unitId);
      for (const lang of unit.langs) {
        const keys = lang === 'ja' ? ids.flatMap((id) => [`${id}:w`, `${id}:e`]) : ids.map((id) => `${id}:m`);
        expect(Object.keys(index.clips[lang]!), `${unitKey} ${lang}`).toEqual(keys);
        const clips = keys.map((k) => index.clips[lang]![k]!);
        clips.forEach((clip, i) => {
          expect(clip.endMs - clip.startMs).toBe(clip.durationMs);
          expect(clip.durationMs).toBeGreaterThan(0);
          if (i) expect(clip.startMs - clips[i - 1]!.endMs).toBe(index.gapMs);
        });
        const track = index.tracks[lang]!;
        expect(track.file).toBe(unit.files[lang]);
        expect(clips.at(-1)!.endMs).toBe(track.durationMs);
        expect(readFileSync(join(root, 'assets', track.file)).length).toBeGreaterThan(1000);
      }
    }
  });
});

