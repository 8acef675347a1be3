import { describe, expect, it } from 'vitest';
import { loadPlaces, PREFECTURES, toCyrillic, toDevanagari } from '../../../jobs';
import { parseAddressQuery } from '../addressQuery';
import { buildSpellings } from '../placeSpellings';

const { PLACE_DATA } = await loadPlaces();
const spellings = buildSpellings({ ...PLACE_DATA, prefectures: PREFECTURES, toCyrillic, toDevanagari });

describe('searching in any interface language', () => {
  it.each([
    ['Shinjuku', '新宿'],
    ['新宿', '新宿'],
    ['Синдзюку', '新宿'],
    ['синдзюку', '新宿'],
    ['しんじゅく', '新宿'],
    ['しんじゅく 2-8', 'しんじゅく2-8'],
    ['Икэбукуро', '池袋'],
    ['Токио', '東京'],
    ['Tokio', '東京都'],
    ['Osaka', '大阪'],
  ])('%s → %s', (text, kanji) => expect(parseAddressQuery(text, spellings).kanjiQuery).toBe(kanji));

  it('turns the Devanagari spelling of a station into its kanji', () => {
    expect(parseAddressQuery(toDevanagari('Shinjuku'), spellings).kanjiQuery).toBe('新宿');
  });
});
