import { describe, expect, it } from 'vitest';
import { resolveStudyLanguage, textDirection, pickMeaning, STUDY_LANGUAGE_PICKER_ORDER } from '../data/languages';
import { canFetchStudyFiles } from '../data/runtimeStudyData';
import { translationLanguage } from '../data/translationLanguage';
import { romajiToKana, sameReading, readingKey } from '../data/reading';
import type { KanjiRecord, VocabItem } from '../data/records';
import { searchKanjiList, searchVocabList } from '../data/search';

describe('study languages', () => {
  it.each([
    ['ru', 'ru'], [' Filipino ', 'tl'], ['tgl', 'tl'], ['IN', 'id'], ['jp', 'ja'], ['chinese', 'zh'], ['pk', 'ur'], ['bangla', 'bn'],
    ['myanmar', 'my'], ['br', 'pt'], ['pt-BR', 'pt'], ['ur_PK', 'ur'], ['vn', 'vi'], ['np', 'ne'], ['english-gb', 'en'],
    ['ko', 'en'], ['', 'en'], ['x', 'en'],
  ])('resolves %j to %s (default en)', (text, code) => {
    expect(resolveStudyLanguage(text, 'en')).toBe(code);
  });

  it('writes only Urdu right to left and puts Japanese last in the picker', () => {
    expect(textDirection('ur')).toBe('rtl');
    expect(textDirection('ne')).toBe('auto');
    expect(STUDY_LANGUAGE_PICKER_ORDER.map((l) => l.code).at(-1)).toBe('ja');
    expect(STUDY_LANGUAGE_PICKER_ORDER).toHaveLength(15);
  });

  it.each([
    [{ ru: 'слушать', en: 'to hear' }, 'ru', 'слушать'],
    [{ ja: '聞く', en: 'to hear', uz: 'eshitmoq' }, 'tl', 'to hear'],
    [{ ja: '聞く', en: 'to hear', uz: 'eshitmoq' }, 'uz', 'eshitmoq'],
    [{ ja: '聞く', en: 'to hear' }, 'uz', 'to hear'],
    [{ ja: '聞く', ru: ' ' }, 'ru', '聞く'],
  ])('picks the meaning of %j for %s', (meaning, lang, text) => {
    expect(pickMeaning(meaning, lang)).toBe(text);
  });
});

describe('the translation language', () => {
  it.each([
    ['a picked language wins', { stored: 'Filipino', clientLanguage: 'ru', languageChosen: true }, 'tl'],
    ['an unknown stored value counts as unset', { stored: 'klingon-x', clientLanguage: 'ru', languageChosen: false }, 'ru'],
    ['the interface language when it is not Japanese', { stored: null, clientLanguage: 'vi-VN', languageChosen: false }, 'vi'],
    ['English for an interface language outside the seven', { stored: null, clientLanguage: 'ko', languageChosen: true }, 'en'],
    ['Japanese when the learner chose it', { stored: null, clientLanguage: 'ja', languageChosen: true }, 'ja'],
    ['Uzbek when Japanese is only the default', { stored: null, clientLanguage: 'ja', languageChosen: false }, 'uz'],
  ])('%s', (_, facts, lang) => {
    expect(translationLanguage(facts)).toBe(lang);
  });

  it.each([['http:', true], ['https:', true], ['tenvo:', true], ['file:', false], ['about:', false]])('files can be fetched over %s: %s', (protocol, can) => {
    expect(canFetchStudyFiles({ protocol })).toBe(can);
  });
});

describe('readings', () => {
  it.each([
    ['konnichiha', 'こんにちは'], ['shinbun', 'しんぶん'], ['kitte', 'きって'], ['matcha', 'まっちゃ'], ["kon'ya", 'こんや'],
    ['tokyo', 'ときょ'], ['toukyou', 'とうきょう'], ['senpai', 'せんぱい'], ['sempai', 'せんぱい'], ['konnnichiha', 'こんにちは'],
    ['kyuu', 'きゅう'], ['sya', 'しゃ'], ['tsu', 'つ'], ['xtsu', 'っ'], ['fa', 'ふぁ'], ['vu', 'ゔ'], ['ca', 'か'], ['wo', 'を'],
    ['ra-men', 'らーめん'], ['カタカナ', 'かたかな'], ['hon!', 'ほん!'], ['q', 'q'],
  ])('romaji %s → %s', (romaji, kana) => {
    expect(romajiToKana(romaji)).toBe(kana);
  });

  it.each([['kan', 'かn'], ['konn', 'こnn'], ['kana', 'かな']])('in IME mode %s → %s (a final n waits)', (romaji, kana) => {
    expect(romajiToKana(romaji, { ime: true })).toBe(kana);
  });

  it.each([
    ['おかあさん', 'オカーサン', true], ['とうきょう', 'トーキョー', true], ['せんせい', 'センセー', true], ['きく', 'kiku', true],
    ['き.く', 'きく', true], ['しんぶん', 'しんふん', false], ['', '', false], ['きく', '', false], ['おばさん', 'おばあさん', false],
  ])('%s and %s are the same reading: %s', (a, b, same) => {
    expect(sameReading(a, b)).toBe(same);
  });

  it('keys readings without separators and with long marks from dashes', () => {
    expect(readingKey(' ひと-つ ')).toBe('ひとつ');
    expect(readingKey('ビ-ル')).toBe('びーる');
    expect(readingKey('(お)かね・')).toBe('おかね');
  });
});

const item = (id: string, word: string, reading: string, meaning: Record<string, string>, exampleJa = ''): VocabItem => ({
  id, pack: 'N5', jlpt: 'N5', word, reading, pos: 'noun', pitchDownstep: 0, meaning: { ja: word, ...meaning }, exampleJa, exampleReading: '',
  exampleMeaning: { ja: exampleJa }, unitNumber: 1, unitKey: 'n5_01',
});
const WORDS = [
  item('w1', '菊', 'きくか', { en: 'chrysanthemum' }),
  item('w2', '聞く', 'きく', { en: 'to hear', ru: 'слушать', vi: 'nghe' }, '音楽を聞く。'),
  item('w3', '開く', 'ひらきく', { en: 'to open' }),
  item('w4', 'ビール', 'ビール', { en: 'beer', ru: 'пиво', ur: 'بیئر' }),
  item('w5', 'お母さん', 'おかあさん', { en: 'mother', vi: 'mẹ' }),
  item('w6', '音楽', 'おんがく', { en: 'music', ne: 'सङ्गीत' }),
];

describe('vocabulary search', () => {
  it('ranks an exact reading above readings that start with it or hold it', () => {
    expect(searchVocabList(WORDS, 'kiku', 'en').map((w) => w.word)).toEqual(['聞く', '菊', '開く']);
  });

  it.each([
    ['kanji', '聞く', 'en', ['聞く']],
    ['a kanji inside a word', '母', 'en', ['お母さん']],
    ['hiragana', 'おんがく', 'en', ['音楽']],
    ['katakana', 'キク', 'en', ['聞く', '菊', '開く']],
    ['a long vowel written out', 'びいる', 'en', ['ビール']],
    ['romaji with a long vowel', 'bi-ru', 'en', ['ビール']],
    ['English', 'Beer', 'en', ['ビール']],
    ['Cyrillic in the learner’s language', 'пиво', 'ru', ['ビール']],
    ['Vietnamese with diacritics', 'mẹ', 'vi', ['お母さん']],
    ['Devanagari', 'सङ्गीत', 'ne', ['音楽']],
    ['Urdu', 'بیئر', 'ur', ['ビール']],
    ['another language than the learner’s', 'слушать', 'en', ['聞く']],
    ['the example sentence', '音楽を', 'en', ['聞く']],
  ])('finds by %s', (_, query, lang, words) => {
    expect(searchVocabList(WORDS, query, lang).map((w) => w.word)).toEqual(words);
  });

  it.each(['', '   ', '\t'])('matches nothing for the empty query %j', (query) => {
    expect(searchVocabList(WORDS, query, 'en')).toEqual([]);
  });

  it('ranks a meaning starting with the query above one holding it', () => {
    const list = [item('a', '甲', 'こう', { en: 'the open sea' }), item('b', '乙', 'おつ', { en: 'open' })];
    expect(searchVocabList(list, 'open', 'en').map((w) => w.id)).toEqual(['b', 'a']);
  });
});

const kanji = (char: string, strokes: number, radicals: string[], on: string[], kun: string[], meaning: Record<string, string>, examples: [string, string, string][] = []): KanjiRecord => ({
  id: `k_${char}`, char, jlpt: 'N5', level: 'N5', strokes, radicals, onyomi: on, kunyomi: kun, meaning, mnemonic: {}, paths: null, grade: null, gradeKey: null, kanken: null,
  examples: examples.map(([word, reading, en]) => ({ word, reading, meaning: { en } })),
});
const KANJI = [
  kanji('日', 4, ['日'], ['ニチ', 'ジツ'], ['ひ'], { en: 'day / sun', ru: 'день' }, [['明日', 'あした', 'tomorrow']]),
  kanji('聞', 14, ['耳', '門'], ['ブン', 'モン'], ['き.く'], { en: 'hear / ask', ru: 'слышать' }, [['新聞', 'しんぶん', 'newspaper']]),
  kanji('頰', 16, ['頁'], ['キョウ'], ['ほお'], { en: 'cheek' }),
  kanji('海', 9, ['氵', '毎'], ['カイ'], ['うみ'], { en: 'sea', vi: 'HẢI' }, [['海外', 'かいがい', 'overseas']]),
];

describe('kanji search', () => {
  it.each([
    ['the character', '聞', 'en', ['聞']],
    ['the old form of a character', '頬', 'en', ['頰']],
    ['characters inside a text', '日本の海', 'en', ['日', '海']],
    ['a kun reading in romaji', 'kiku', 'en', ['聞']],
    ['an on reading in katakana', 'カイ', 'en', ['海']],
    ['an example word', '新聞', 'en', ['聞']],
    ['an example reading', 'ashita', 'en', ['日']],
    ['a meaning in the learner’s language', 'день', 'ru', ['日']],
    ['a meaning in Vietnamese', 'hải', 'vi', ['海']],
    ['an example meaning', 'newspaper', 'en', ['聞']],
  ])('finds by %s', (_, query, lang, chars) => {
    expect(searchKanjiList(KANJI, query, lang).map((k) => k.char)).toEqual(chars);
  });

  it('lists by filters alone, and nothing with neither query nor filter', () => {
    expect(searchKanjiList(KANJI, '', 'en', { strokes: { min: 9 } }).map((k) => k.char)).toEqual(['聞', '頰', '海']);
    expect(searchKanjiList(KANJI, '', 'en', { minStrokes: 10, maxStrokes: 15 }).map((k) => k.char)).toEqual(['聞']);
    expect(searchKanjiList(KANJI, '', 'en', { radical: '氵' }).map((k) => k.char)).toEqual(['海']);
    expect(searchKanjiList(KANJI, 'sea', 'en', { strokes: 4 })).toEqual([]);
    expect(searchKanjiList(KANJI, '  ', 'en')).toEqual([]);
  });
});
