import { describe, expect, it } from 'vitest';
import { classifyPrecision, kanjiNumber, parseAddressQuery } from '../addressQuery';

describe('parseAddressQuery', () => {
  it.each([
    // text, normalized, kanjiQuery, postal, chome, banchi, go
    ['新宿区西新宿二丁目8番1号', '新宿区西新宿2-8-1', '新宿区西新宿2-8-1', null, 2, 8, 1],
    ['nishishinjuku 2-8-1', 'nishishinjuku 2-8-1', '西新宿2-8-1', null, 2, 8, 1],
    ['Shibuya-ku Jinnan 1', 'Shibuya-ku Jinnan 1', '渋谷区 jinnan 1', null, null, null, null],
    ['shibuya ku', 'shibuya ku', '渋谷区', null, null, null, null],
    ['〒160-0023 西新宿', '〒160-0023 西新宿', '〒160-0023西新宿', '160-0023', null, null, null],
    ['１６０００２３', '1600023', '1600023', '160-0023', null, null, null],
    ['三丁目５番地', '3-5', '3-5', null, 3, 5, null],
    ['中央区銀座四丁目', '中央区銀座4丁目', '中央区銀座4丁目', null, 4, null, null],
    ['ラーメン二郎 1ー2', 'ラーメン二郎 1-2', 'ラーメン二郎1-2', null, 1, 2, null],
    ['1の2の3', '1-2-3', '1-2-3', null, 1, 2, 3],
    ['札幌市北区北十二条', '札幌市北区北12条', '札幌市北区北12条', null, null, null, null],
    ['akihabara　ekimae', 'akihabara ekimae', '秋葉原 ekimae', null, null, null, null],
  ])('%s', (text, normalized, kanjiQuery, postalCode, chome, banchi, go) => {
    const parsed = parseAddressQuery(text);
    expect(parsed).toMatchObject({ normalized, kanjiQuery, postalCode, chome, banchi, go });
    expect(parsed.hasHouseNumber).toBe(go !== null);
  });

  it('turns other scripts into kanji through the alias table, as whole words only', () => {
    const aliases = [['синдзюку', '新宿'], ['शिन्जुकु', '新宿']] as const;
    expect(parseAddressQuery('Синдзюку', aliases).kanjiQuery).toBe('新宿');
    expect(parseAddressQuery('शिन्जुकु', aliases).kanjiQuery).toBe('新宿');
    expect(parseAddressQuery('Нишисиндзюкуx', aliases).kanjiQuery).toBe('нишисиндзюкуx');
    expect(parseAddressQuery('shinjukuya').kanjiQuery).toBe('shinjukuya');
  });

  it.each([[''], [' '], ['a'], ['<script>alert(1)</script>'], ['x'.repeat(500)], ['新宿 Shinjuku Синдзюку 2-8'], [null], [42]])('never throws on %j', (text) => {
    expect(() => parseAddressQuery(text)).not.toThrow();
  });

  it.each([
    ['一', 1],
    ['十', 10],
    ['二十三', 23],
    ['百五', 105],
    ['二〇', 20],
  ])('kanji numeral %s is %d', (text, value) => expect(kanjiNumber(text)).toBe(value));
});

describe('classifyPrecision', () => {
  const parsed = (text: string) => parseAddressQuery(text);
  it.each([
    [{ name: '新宿区西新宿二丁目8番1号', address: '' }, null, 'building'],
    [{ name: 'x', address: '西新宿2-8-1' }, null, 'building'],
    [{ name: 'x', housenumber: '5' }, null, 'building'],
    [{ name: 'x', address: '西新宿2-8' }, null, 'block'],
    [{ name: 'x', address: '〒160-0023 西新宿' }, null, 'town'],
    [{ name: '新宿駅', address: '東京都新宿区' }, null, 'poi'],
    [{ name: 'Lawson', osmKey: 'shop' }, null, 'poi'],
    [{ name: '東京都新宿区西新宿二丁目', source: 'gsi' }, parsed('西新宿2-8-1'), 'building'],
    [{ name: '東京都新宿区西新宿二丁目', source: 'gsi' }, parsed('西新宿2-8'), 'block'],
    [{ name: '東京都新宿区', source: 'gsi' }, parsed('新宿'), 'town'],
    [{ name: 'x', precision: 'poi' as const, address: '1-2-3' }, null, 'poi'],
  ])('%j with its query → %s', (place, query, expected) => expect(classifyPrecision(place, query)).toBe(expected));
});
