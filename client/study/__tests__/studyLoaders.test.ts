import { describe, expect, it } from 'vitest';
import { pickMeaning } from '../data/languages';
import { createStudyData, PATH_CACHE_SIZE } from '../data/studyData';
import { fallbackUnitSizes } from '../data/vocabRows';
import { kanjiFromCompactRow } from '../data/kanjiRows';
import { kankenOf } from '../data/kanjiGroups';
import { CORE_INDEX, CORE_UNITS, fakeBuiltIns, fakeFetch, intactFiles, type Served } from './fixtures';

function studyWith(change: Record<string, Served | undefined> = {}, { canFetch = true } = {}) {
  const files = { ...intactFiles(), ...change };
  for (const [path, value] of Object.entries(change)) if (value === undefined) delete files[path];
  const { fetchImpl, calls } = fakeFetch(files as Record<string, Served>);
  const builtIns = fakeBuiltIns();
  const study = createStudyData({ fetch: canFetch ? fetchImpl : null, builtIns: builtIns.source });
  return { study, calls, loads: builtIns.loads, files: files as Record<string, Served> };
}

const chars = (records: readonly { char: string }[]) => records.map((r) => r.char).join('');

describe('loading a kanji level', () => {
  it('builds records from the index with the language and English beside it', async () => {
    const { study, loads } = studyWith();
    const [day, hear, book] = await study.loadKanjiLevel('n5', 'ru');
    expect(hear).toMatchObject({
      id: 'k_n5_002', char: '聞', jlpt: 'N5', level: 'N5', strokes: 14, radicals: ['耳', '門'], onyomi: ['ブン', 'モン'], kunyomi: ['き.く'],
      meaning: { ru: 'слышать', en: 'hear / ask' }, mnemonic: { ru: 'Ухо у ворот.', en: 'An ear (耳) at a gate (門).' },
    });
    // An empty gloss falls back to English; each example carries the word with its reading in Japanese.
    expect(hear!.examples.map((e) => e.meaning)).toEqual([
      { ru: 'слушать', ja: '聞く（きく）', en: 'to hear' },
      { ru: 'newspaper', ja: '新聞（しんぶん）', en: 'newspaper' },
      { ru: 'знание', ja: '見聞（けんぶん）', en: 'knowledge' },
    ]);
    // A kanji the language table lacks is filled in from English.
    expect(book!.meaning).toEqual({ ru: 'book / origin', en: 'book / origin' });
    expect(day!.examples).toHaveLength(2);
    expect(loads).toEqual([]);
    expect(study.issues.get()).toEqual({ missingFiles: [], skippedRows: 0, usingBuiltIn: false });
  });

  it.each<[string, Record<string, Served | undefined>, string | null]>([
    ['the index answers 404', { '/data/kanji/core_index.json': undefined }, 'core_index.json'],
    ['the index is truncated', { '/data/kanji/core_index.json': JSON.stringify(CORE_INDEX).slice(0, 60) }, 'core_index.json'],
    ['the index comes as a web page', { '/data/kanji/core_index.json': { type: 'text/html', body: '<html></html>' } }, 'core_index.json'],
    ['the index is a list, not an object', { '/data/kanji/core_index.json': '[]' }, 'core_index.json'],
    ['the request fails', { '/data/kanji/core_index.json': new Error('offline') }, 'core_index.json'],
    ['the language table is missing', { '/data/kanji/i18n_ru.json': undefined }, 'i18n_ru.json'],
    ['the index lacks the level', { '/data/kanji/core_index.json': JSON.stringify({ N4: [] }) }, 'core_index.json (N5)'],
  ])('falls back to the built-in catalogue when %s, and says what is missing', async (_, change, missing) => {
    const { study, loads } = studyWith(change);
    const records = await study.loadKanjiLevel('N5', 'ru');
    expect(records.map((r) => r.meaning.en)).toEqual(['sun (built-in)']);
    expect(loads).toContain('kanjiN5');
    expect(study.issues.get()).toMatchObject({ usingBuiltIn: true, missingFiles: expect.arrayContaining([missing]) });
  });

  it('skips rows with too few fields and counts them', async () => {
    const { study } = studyWith();
    expect(chars(await study.loadKanjiLevel('N4', 'en'))).toBe('頰');
    expect(study.issues.get().skippedRows).toBe(1);
  });

  it.each([
    ['without fetch', { canFetch: false }, 'N5', 'en', ['sun (built-in)']],
    ['for a language outside the fifteen', {}, 'N4', 'ko', ['駅 (built-in)']],
    ['for no language at all', {}, 'N4', undefined, ['駅 (built-in)']],
  ])('uses the built-in catalogue %s', async (_, options, level, lang, meanings) => {
    const { study } = studyWith({}, options);
    expect((await study.loadKanjiLevel(level, lang)).map((r) => r.meaning.en)).toEqual(meanings);
  });

  it('answers nothing for an unknown level, and ALL for every level in order', async () => {
    const { study } = studyWith();
    expect(await study.loadKanjiLevel('N9', 'en')).toEqual([]);
    expect(chars(await study.loadKanjiLevel('all', 'en'))).toBe('日聞本頰');
  });

  it('fetches each file once and hands concurrent callers the same result', async () => {
    const { study, calls } = studyWith();
    const [a, b] = await Promise.all([study.loadKanjiLevel('N5', 'ru'), study.loadKanjiLevel('N5', 'ru')]);
    await study.loadKanjiLevel('N4', 'ru');
    expect(a).toBe(b);
    expect(calls.get('/data/kanji/core_index.json')).toBe(1);
    expect(calls.get('/data/kanji/i18n_ru.json')).toBe(1);
  });

  it('keeps a failed kanji file failed for the run', async () => {
    const { study, calls } = studyWith({ '/data/kanji/i18n_ru.json': new Error('offline') });
    await study.loadKanjiLevel('N5', 'ru');
    await study.loadKanjiLevel('N4', 'ru');
    expect(calls.get('/data/kanji/i18n_ru.json')).toBe(1);
  });

  it('gives each record its school grade, group and kanji-test level, and lists a group from every level', async () => {
    const { study } = studyWith();
    const grades = (await study.loadAllKanji('en')).map((r) => [r.char, r.grade, r.gradeKey, r.kanken]);
    expect(grades).toEqual([['日', 1, 'G1', '10級'], ['聞', 2, 'G2', '9級'], ['本', 1, 'G1', '10級'], ['頰', 8, 'JH', '4級']]);
    expect(chars(await study.loadKanjiGroup('g1', 'en'))).toBe('日本');
    expect(chars(await study.searchKanji('', { gradeKey: 'JH', strokes: { min: 1 }, lang: 'en' }))).toBe('頰');
    expect(await study.loadKanjiGroup('G7', 'en')).toEqual([]);
  });

  it.each([
    [3, '海', 'N5', '8級'], [8, '猫', 'N4', '4級'], [8, '猫', 'N3', '3級'], [8, '猫', 'N2', '準2級'], [8, '猫', 'N1', '2級'],
    [8, '丼', null, '2級'], [8, '頬', null, '2級'], [8, '猫', null, '3級'], [9, '亮', null, '準1級'], [null, '猫', 'N5', null],
  ])('kanken of grade %s %s at %s is %s', (grade, char, level, kanken) => {
    expect(kankenOf(grade, char, level as 'N5' | null)).toBe(kanken);
  });

  it('answers a minimal record for a name kanji outside the study set', async () => {
    const { study } = studyWith();
    expect(await study.findKanji('亮', 'en')).toMatchObject({ id: 'jin_亮', level: 'JINMEIYO', grade: 9, kanken: '準1級', meaning: { en: 'Jinmeiyō Kanji' } });
  });

  it('finds a kanji by its old or standard form', async () => {
    const { study } = studyWith();
    expect((await study.findKanji('頬が赤い', 'en'))?.char).toBe('頰');
    expect((await study.findKanji('聞', 'en'))?.id).toBe('k_n5_002');
    expect(await study.findKanji('  ', 'en')).toBeNull();
    expect(await study.findKanji('猫', 'en')).toBeNull();
  });
});

describe('stroke paths', () => {
  it('draws kanji from their level file and kana from the kana file; punctuation fills itself in', async () => {
    const { study } = studyWith();
    const entries = await study.loadStrokePaths('日本ー! ');
    expect(entries.map(({ char, isKana, isDrawable, isAutoComplete, strokes }) => [char, isKana, isDrawable, isAutoComplete, strokes])).toEqual([
      ['日', false, true, false, 4], ['本', false, true, false, 5], ['ー', true, true, false, 1], ['!', false, false, true, 0],
    ]);
    expect(entries[0]!.paths![0]).toBe('M1,1c2,2');
  });

  it('takes 々 from the extra file and the built-in set for kanji the files lack', async () => {
    const { study } = studyWith({ '/data/kanji/kanjivg_n5.json': undefined });
    const entries = await study.loadStrokePaths(['々', '駅', '日']);
    expect(entries.map((e) => e.strokes)).toEqual([3, 1, 0]);
  });

  it('keeps the paths of at most 96 characters, dropping the least recently used', async () => {
    const kana = Array.from({ length: 0x30fa - 0x3041 }, (_, i) => String.fromCharCode(0x3041 + i))
      .filter((c) => /[\u3041-\u3096\u30a1-\u30fa]/.test(c)).slice(0, PATH_CACHE_SIZE + 1);
    const { fetchImpl } = fakeFetch({ ...intactFiles(), '/data/kanji/kanjivg_kana.json': JSON.stringify(Object.fromEntries(kana.map((c) => [c, ['M1,1']]))) });
    const study = createStudyData({ fetch: fetchImpl, builtIns: fakeBuiltIns().source });
    await study.loadStrokePaths(kana.slice(0, PATH_CACHE_SIZE));
    await study.loadStrokePaths([kana[0]!]); // drawn again: now the most recent
    await study.loadStrokePaths([kana[PATH_CACHE_SIZE]!]);
    const kept = study.cachedStrokeChars();
    expect(kept).toHaveLength(PATH_CACHE_SIZE);
    expect(kept).toContain(kana[0]);
    expect(kept).not.toContain(kana[1]);
    expect(kept.at(-1)).toBe(kana[PATH_CACHE_SIZE]);
  });
});

describe('loading vocabulary', () => {
  it('builds units from the core file with the language and English merged in', async () => {
    const { study, calls } = studyWith();
    const units = await study.loadKotobaUnits('N5', { lang: 'ru' });
    expect(units.map((u) => [u.unitKey, u.totalWords])).toEqual([['n5_01', 3], ['n5_02', 1]]);
    // The Russian table lacks words, so English is fetched beside it and merged into the same items.
    await study.loadKotobaTranslations('en');
    expect(calls.get('/data/kotoba/i18n_en.json')).toBe(1);
    const [hear] = units[0]!.items;
    expect(hear).toMatchObject({
      id: 'v_n5_001', pack: 'N5', jlpt: 'N5', word: '聞く', reading: 'きく', pos: 'verb', verbClass: 'godan', pitchDownstep: 0,
      meaning: { ja: '聞く', ru: 'слушать', en: 'to hear' }, exampleMeaning: { ja: '音楽を聞く。', ru: 'Я слушаю музыку.', en: 'I listen to music.' },
      unitNumber: 1, unitKey: 'n5_01',
    });
    const beer = units[1]!.items[0]!;
    // An empty example translation leaves the language out; the display falls back to English.
    expect(beer.exampleMeaning).toEqual({ ja: 'ビールを飲む。', en: 'I drink beer.' });
    expect(pickMeaning(units[0]!.items[1]!.meaning, 'ru')).toBe('listener');
    expect(study.issues.get().skippedRows).toBe(1);
    expect(await study.loadKotobaUnits('N9', { lang: 'ru' })).toEqual([]);
  });

  it('falls back to units from the built-in packs, and retries the core file on the next request', async () => {
    const { study, files, loads } = studyWith({ '/data/kotoba/core_units.json': JSON.stringify(CORE_UNITS).slice(0, 100) });
    const fallback = await study.loadKotobaUnits('N5', { lang: 'en' });
    expect(fallback.flatMap((u) => u.items.map((i) => [i.id, i.word]))).toEqual([['v_n5_001', '水'], ['v_n5_002', '聞く']]);
    expect((await study.loadKotobaUnits('N4', { lang: 'en' }))[0]!.items.map((i) => i.word)).toEqual(['駅']);
    expect(loads).toEqual(expect.arrayContaining(['pack:N5', 'pack:N4', 'pack:driver_logistics']));
    expect(study.issues.get()).toMatchObject({ usingBuiltIn: true, missingFiles: ['core_units.json'] });
    files['/data/kotoba/core_units.json'] = JSON.stringify(CORE_UNITS);
    expect((await study.loadKotobaUnits('N5', { lang: 'en' }))[0]!.items[0]!.word).toBe('聞く');
  });

  it('leaves English unfetched when the language’s table covers every word of the level', async () => {
    const complete = { v_n5_001: ['eshitmoq', 'Musiqa tinglayman.'], v_n5_002: ['tinglovchi', 'Bu tinglovchi.'], v_n5_003: ['ta’sir qilmoq', 'Dori ta’sir qiladi.'], v_n5_005: ['pivo', 'Pivo ichaman.'] };
    const { study, calls } = studyWith({ '/data/kotoba/i18n_uz.json': JSON.stringify(complete) });
    const units = await study.loadKotobaUnits('N5', { lang: 'uz' });
    expect(units[0]!.items[0]!.meaning.uz).toBe('eshitmoq');
    expect(calls.has('/data/kotoba/i18n_en.json')).toBe(false);
  });

  it('shares one fetch between concurrent requests for a translation table and retries a failed one', async () => {
    const { study, calls, files } = studyWith({ '/data/kotoba/i18n_vi.json': undefined });
    const [a, b] = await Promise.all([study.loadKotobaTranslations('en'), study.loadKotobaTranslations('eng')]);
    expect(a).toBe(b);
    expect(calls.get('/data/kotoba/i18n_en.json')).toBe(1);
    expect(await study.loadKotobaTranslations('vi')).toBeNull();
    files['/data/kotoba/i18n_vi.json'] = JSON.stringify({ v_n5_001: ['nghe', 'Tôi nghe nhạc.'] });
    expect(await study.loadKotobaTranslations('vi')).not.toBeNull();
    const units = await study.loadKotobaUnits('N5', { lang: 'vi' });
    expect(units[0]!.items[0]!.meaning).toMatchObject({ vi: 'nghe', en: 'to hear' });
  });

  it('lists a pack flat: levels from the core file, career packs and everything without fetch from the packs', async () => {
    const { study } = studyWith();
    expect((await study.loadVocabList('N5', { lang: 'en' })).map((i) => i.id)).toEqual(['v_n5_001', 'v_n5_002', 'v_n5_003', 'v_n5_005']);
    expect((await study.loadVocabList('driver_logistics', { lang: 'en' })).map((i) => i.id)).toEqual(['v_drv_001']);
    const offline = studyWith({}, { canFetch: false }).study;
    // Repeats of a word and reading are dropped, the first kept; a short row is skipped.
    expect((await offline.loadVocabList('ALL', { lang: 'en' })).map((i) => i.word)).toEqual(['水', '聞く', '駅', '荷物']);
  });

  it.each([
    [790, [...Array(31).fill(25), 15]], [35, [35]], [36, [18, 18]], [60, [25, 35]], [75, [25, 25, 25]], [0, []], [10, [10]],
  ])('lays %i built-in items out in units of %j', (n, sizes) => {
    expect(fallbackUnitSizes(n)).toEqual(sizes);
  });
});

describe('built-in compact kanji rows', () => {
  const row = ['明', 8, '日,月', 'メイ,ミョウ', 'あか.るい,あ.ける', 'あかるい', 'yorug‘', 'bright / tomorrow', 'светлый', '明亮', 'SÁNG', 'उज्यालो',
    '明日', 'あした', 'あした', 'ertaga', 'tomorrow', 'завтра', '明天', 'ngày mai', 'भोलि'];

  it('builds the record with its mnemonic in each interface language and one example', () => {
    const record = kanjiFromCompactRow(row, 41, 'N4', { 日: { en: 'sun', ja: 'ひ' } })!;
    expect(record).toMatchObject({ id: 'k_n4_0042', char: '明', level: 'N4', strokes: 8, radicals: ['日', '月'], onyomi: ['メイ', 'ミョウ'] });
    expect(record.mnemonic.en).toBe('Connect radical 日 (sun) and 明日 to lock in "bright / tomorrow" (8 strokes).');
    expect(record.mnemonic.ja).toBe('部首「日（ひ）」と用例「明日」から「あかるい」を覚えよう（8画）。');
    // A language without a component name uses the English one.
    expect(record.mnemonic.ru).toContain('日 (sun)');
    expect(record.examples).toEqual([{ word: '明日', reading: 'あした', meaning: expect.objectContaining({ en: 'tomorrow', vi: 'ngày mai' }) }]);
  });

  it.each([['too few fields', row.slice(0, 20)], ['no character', ['', ...row.slice(1)]], ['not a row', '明']])('skips a row with %s', (_, bad) => {
    expect(kanjiFromCompactRow(bad, 0, 'N4', {})).toBeNull();
  });
});

