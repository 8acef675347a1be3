// Small study files and built-in modules for the loader tests, and a fetch that serves them.
import type { BuiltInSource } from '../data/builtInSource';
import type { CatalogueRecord } from '../data/kanjiRows';
import type { KanjiRecord } from '../data/records';
import type { FetchLike } from '../data/studyFiles';
import type { PackDefinition } from '../data/vocabRows';

export const CORE_INDEX = {
  N5: [
    ['k_n5_001', '日', 4, '日', 'ニチ,ジツ', 'ひ,-び', [['明日', 'あした'], ['日本', 'にほん']]],
    ['k_n5_002', '聞', 14, '耳,門', 'ブン,モン', 'き.く', [['聞く', 'きく'], ['新聞', 'しんぶん'], ['見聞', 'けんぶん']]],
    ['k_n5_003', '本', 5, '木', 'ホン', 'もと', [['本', 'ほん']]],
  ],
  N4: [
    ['k_n4_0001', '頰', 16, '頁', 'キョウ', 'ほお', [['頰', 'ほお']]],
    ['k_n4_0002', '壊'],
  ],
  N3: [], N2: [], N1: [],
};

export const KANJI_EN = {
  日: ['day / sun', 'Sun mnemonic.', 'tomorrow', 'Japan'],
  聞: ['hear / ask', 'An ear (耳) at a gate (門).', 'to hear', 'newspaper', 'knowledge'],
  本: ['book / origin', 'A tree (木) with its root.', 'book'],
  頰: ['cheek', 'Head (頁) beside the cheek.', 'cheek'],
};
export const KANJI_RU = {
  日: ['день / солнце', 'Мнемоника.', 'завтра', 'Япония'],
  聞: ['слышать', 'Ухо у ворот.', 'слушать', '', 'знание'],
  頰: ['щека', 'Щека.', 'щека'],
};

export const CORE_UNITS = {
  version: 2, totalWords: 5, totalUnits: 2,
  levels: {
    N5: [
      [1, 'n5_01', [
        ['v_n5_001', '聞く', 'きく', 'verb', 'godan', 0, 'N5', '音楽を聞く。', 'おんがくをきく。'],
        ['v_n5_002', '聞き手', 'ききて', 'noun', '', 0, 'N5', '聞き手です。', 'ききてです。'],
        ['v_n5_003', '効く', 'きく', 'verb', 'godan', 0, 'N5', '薬が効く。', 'くすりがきく。'],
        ['v_n5_004', '短'],
      ]],
      [2, 'n5_02', [['v_n5_005', 'ビール', 'ビール', 'noun', '', 1, 'N5', 'ビールを飲む。', 'びーるをのむ。']]],
    ],
    N4: [], N3: [], N2: [], N1: [],
  },
};
export const KOTOBA_EN = {
  v_n5_001: ['to hear', 'I listen to music.'], v_n5_002: ['listener', 'It is the listener.'],
  v_n5_003: ['to be effective', 'The medicine works.'], v_n5_005: ['beer', 'I drink beer.'],
};
export const KOTOBA_RU = { v_n5_001: ['слушать', 'Я слушаю музыку.'], v_n5_005: ['пиво', ''] };

export const STROKES = {
  kanjivg_n5: { 日: ['M1,1c2,2', 'M2,2', 'M3,3', 'M4,4'], 本: ['M1,1', 'M2,2', 'M3,3', 'M4,4', 'M5,5'] },
  kanjivg_kana: { ー: ['M10,50c20,0'] },
  kanjivg_extra: { 々: ['M1,1', 'M2,2', 'M3,3'] },
};

export type Served = string | { readonly status?: number; readonly type?: string; readonly body: string } | Error;

/** A fetch over a table of paths; anything else answers 404. Counts the requests per path. */
export function fakeFetch(files: Record<string, Served>) {
  const calls = new Map<string, number>();
  const fetchImpl: FetchLike = async (url) => {
    calls.set(url, (calls.get(url) ?? 0) + 1);
    const served = files[url];
    if (served instanceof Error) throw served;
    if (served === undefined) return response(404, 'text/plain', 'not found');
    if (typeof served === 'string') return response(200, 'application/json', served);
    return response(served.status ?? 200, served.type ?? 'application/json', served.body);
  };
  return { fetchImpl, calls };
}

function response(status: number, type: string, body: string) {
  return { ok: status >= 200 && status < 300, status, headers: new Headers({ 'content-type': type }), text: async () => body };
}

/** Every fixture file, intact. */
export function intactFiles(): Record<string, Served> {
  return {
    '/data/kanji/core_index.json': JSON.stringify(CORE_INDEX),
    '/data/kanji/i18n_en.json': JSON.stringify(KANJI_EN),
    '/data/kanji/i18n_ru.json': JSON.stringify(KANJI_RU),
    ...Object.fromEntries(Object.entries(STROKES).map(([name, paths]) => [`/data/kanji/${name}.json`, JSON.stringify(paths)])),
    '/data/kotoba/core_units.json': JSON.stringify(CORE_UNITS),
    '/data/kotoba/i18n_en.json': JSON.stringify(KOTOBA_EN),
    '/data/kotoba/i18n_ru.json': JSON.stringify(KOTOBA_RU),
  };
}

const seven = (en: string) => ({ ja: en, uz: en, en, ru: en, zh: en, vi: en, ne: en });
const BUILT_IN_N5: CatalogueRecord[] = [{
  id: 'k_n5_001', char: '日', strokes: 4, radicals: ['日'], onyomi: ['ニチ'], kunyomi: ['ひ'],
  meaning: { ...seven('sun (built-in)'), uz: 'quyosh' }, mnemonic: seven('built-in mnemonic'), examples: [{ word: '日本', reading: 'にほん', meaning: seven('Japan') }],
}];
const builtInRecord = (char: string, level: 'N4' | 'N3' | 'N2' | 'N1'): KanjiRecord => ({
  id: `k_${level.toLowerCase()}_0001`, char, jlpt: level, level, strokes: 8, radicals: [char], onyomi: [], kunyomi: [],
  meaning: seven(`${char} (built-in)`), mnemonic: seven('m'), examples: [], paths: null, grade: null, gradeKey: null, kanken: null,
});
const packRow = (word: string, reading: string, en: string) => [word, reading, 'noun', '', 0, word, en, en, en, en, en, en, `${word}です。`, `${reading}です。`, en, en, en, en, en, en];
export const BUILT_IN_PACKS: Record<string, PackDefinition> = {
  N5: { prefix: 'v_n5', jlpt: 'N5', rows: [packRow('水', 'みず', 'water'), packRow('聞く', 'きく', 'to hear'), ['short row']] },
  N4: { prefix: 'v_n4', jlpt: 'N4', rows: [packRow('水', 'みず', 'water again'), packRow('駅', 'えき', 'station')] },
  driver_logistics: { prefix: 'v_drv', jlpt: 'N3', rows: [packRow('荷物', 'にもつ', 'cargo')] },
};

/** Built-in modules with one or two entries each; `loads` counts the modules asked for. */
export function fakeBuiltIns() {
  const loads: string[] = [];
  const source: BuiltInSource = {
    kanjiN5: async () => (loads.push('kanjiN5'), BUILT_IN_N5),
    kanjiLevel: async (level) => (loads.push(`kanji${level}`), level === 'N4' ? [builtInRecord('駅', 'N4')] : []),
    corePaths: async () => (loads.push('corePaths'), (c: string) => (c === '駅' ? ['M9,9'] : null)),
    pack: async (id) => (loads.push(`pack:${id}`), BUILT_IN_PACKS[id]),
    careerPackIds: async () => ['driver_logistics'],
  };
  return { source, loads };
}
