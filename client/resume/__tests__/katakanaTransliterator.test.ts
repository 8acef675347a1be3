import { describe, expect, it } from 'vitest';
import { toKatakanaName } from '../katakanaTransliterator';
import { simpleKatakanaName } from '../simpleKatakanaName';

describe('toKatakanaName', () => {
  it.each([
    ['Rustam Zadivu', 'ルスタム ザディヴ'],
    ['Иван Петров', 'イヴァン ペトロフ'],
    ['Ольга', 'オリガ'],
    ['Ульяна', 'ウリヤナ'],
    ['Щукин', 'シチュキン'],
    ['Борщ', 'ボルシチ'],
    ['NGUYEN VAN AN', 'グエン ヴァン アン'],
    ['Nguyễn Thị Hương', 'グエン ティ フオン'],
    ['Trần Đức', 'トラン ドゥク'],
    ['Xurshid', 'フルシド'],
    ['Djamshid', 'ジャムシド'],
    ['Mohammed', 'モハンメド'],
    ['John-Smith', 'ジョフン スミス'],
    ['Oʻtkir Gʻulomov', 'オトキル グロモフ'],
    ["O'tkir G`ulomov", 'オトキル グロモフ'],
    ['Ali・Karimov', 'アリ・カリモフ'],
    ['Ali ・ Karimov', 'アリ カリモフ'],
    ['ｱﾘ ﾔﾏﾀﾞ', 'アリ ヤマダ'],
    ['アリ･カリモフ', 'アリ・カリモフ'],
    ['Bishnu Prasad', 'ビシュヌ プラサド'],
    ['Ryu Kyo', 'リュ キョ'],
    ['Jessica', 'ジェッシカ'],
    ['Allah', 'アラフ'],
    ['Ambrose', 'アンブロセ'],
  ])('%s → %s', (input, reading) => {
    expect(toKatakanaName(input)).toBe(reading);
  });

  it.each([['山田太郎'], ['やまだ'], ['Taro 山田'], [''], ['   '], ['123 456'], ['!!!'], ['😀']])(
    '%j has no reading',
    (input) => {
      expect(toKatakanaName(input)).toBe('');
    },
  );

  it('gives nothing for values that are not text', () => {
    for (const value of [null, undefined, 42, {}, ['Ali']]) expect(toKatakanaName(value)).toBe('');
  });

  it('reads what it can of mixed input and stays fast on very long input', () => {
    expect(toKatakanaName('Ali 😀 2024 Вали')).toBe('アリ ヴァリ');
    const long = 'Abdulla '.repeat(1250);
    const started = performance.now();
    const reading = toKatakanaName(long);
    expect(reading.split(' ')).toHaveLength(1250);
    expect(performance.now() - started).toBeLessThan(2000);
  });
});

describe('simpleKatakanaName', () => {
  it.each([
    ['やまだ たろう', 'ヤマダ タロウ'],
    ['山田 Taro', 'タロ'],
    ['Abdullaev', 'アブドゥラエフ'],
    ["Abdulla'ev", 'アブドゥラエフ'],
    ['Bing', 'ビン'],
    ['Karimov', 'カリモフ'],
    ['Каримов', 'カリモフ'],
    ['Petrov', 'ペトロフ'],
    ['Sergeev', 'セルゲエフ'],
    ['Shukurov', 'シュクロフ'],
    ['Jasur Rustamov', 'ジャスル ルスタモフ'],
    ['Anna', 'アンナ'],
    ['Hasse', 'ハッセ'],
    // Names are read by their own letters; no fixed reading stands for another name.
    ['Zadivu', 'ザディヴ'],
    ['Vuvur', 'ヴヴル'],
  ])('%s → %s', (input, reading) => {
    expect(simpleKatakanaName(input)).toBe(reading);
  });

  it.each([[''], ['  '], ['山田'], ['123'], [null], [7]])('%j has no reading', (input) => {
    expect(simpleKatakanaName(input)).toBe('');
  });
});
