import { describe, expect, it } from 'vitest';
import { detectPrefectureFromAddress } from '../detectPrefecture';
import { FEED_PREFECTURES, findPrefecture, PREFECTURES, REGIONS } from '../japanRegions';
import { reducePlaceLanguage } from '../placeLanguage';
import { prefectureCentre, TOKYO_STATION } from '../prefectureCentre';

describe('reducePlaceLanguage', () => {
  it.each([
    ['en', 'en'], ['EN-us', 'en'], ['ru_RU', 'ru'], ['zh-Hans-CN', 'zh'], ['ne', 'ne'], ['vi-VN', 'vi'], ['uz-Latn', 'uz'],
    ['fr', 'ja'], ['', 'ja'], [undefined, 'ja'], [42, 'ja'], ['-en', 'ja'],
  ])('%j → %s', (code, lang) => {
    expect(reducePlaceLanguage(code)).toBe(lang);
  });
});

describe('prefecture table', () => {
  it('holds 47 prefectures in eight regions, region order first, and the feed picker in JIS order', () => {
    expect(PREFECTURES).toHaveLength(47);
    expect(new Set(PREFECTURES.map((p) => p.id)).size).toBe(47);
    const regionOrder = REGIONS.map((r) => r.id);
    const seen = PREFECTURES.map((p) => regionOrder.indexOf(p.region));
    expect(seen).toEqual([...seen].sort((a, b) => a - b));
    expect(FEED_PREFECTURES[0]).toEqual({ id: 'Hokkaido', region: 'hokkaido' });
    expect(FEED_PREFECTURES[12]?.id).toBe('Tokyo');
    expect(FEED_PREFECTURES[46]).toEqual({ id: 'Okinawa', region: 'kyushu' });
    expect(new Set(FEED_PREFECTURES.map((p) => p.id)).size).toBe(47);
  });

  it.each([
    ['兵庫県', 'Hyogo'], ['兵庫県 (Hyogo / Kobe)', 'Hyogo'], ['hyogo', 'Hyogo'], ['HYOGO', 'Hyogo'], ['兵庫', 'Hyogo'],
    ['Xyogo (Kobe)', 'Hyogo'], ['Хёго', 'Hyogo'], ['ह्योगो', 'Hyogo'], ['北海道', 'Hokkaido'], ['Exime', 'Ehime'],
    ['  大阪府  ', 'Osaka'], ['東京', 'Tokyo'], ['Kansai', null], ['', null], [null, null],
  ])('finds %j as %s', (spelling, id) => {
    expect(findPrefecture(spelling)?.id ?? null).toBe(id);
  });
});

describe('detectPrefectureFromAddress', () => {
  it.each([
    ['大阪市北区梅田', 'Osaka'],
    ['京都市中京区', 'Kyoto'],
    ['北海道札幌市', 'Hokkaido'],
    ['福島駅前', ''],
    ['福島県郡山市', 'Fukushima'],
    ['〒100-0001 東京都千代田区千代田1-1', 'Tokyo'],
    ['東京都港区 (next to 神奈川県 office)', 'Tokyo'],
    ['横浜市港北区新横浜', 'Kanagawa'],
    ['北九州市小倉北区', 'Fukuoka'],
    ['1-2-3 Umeda, Kita-ku, Osaka 530-0001', 'Osaka'],
    ['Shibuya, TOKYO', 'Tokyo'],
    ['Tokyoite bakery', ''],
    ['宮城の工場', 'Miyagi'],
    ['京都駅', ''],
    ['東京都', 'Tokyo'],
    ['ＴＯＫＹＯ　渋谷', 'Tokyo'],
    ['廣島縣福山市', 'Hiroshima'],
    ['鹿兒島縣霧島市', 'Kagoshima'],
    ['鹿児島市', ''],
    ['', ''],
    ['   ', ''],
    [null, ''],
    [12345, ''],
  ])('%j → %j', (address, id) => {
    expect(detectPrefectureFromAddress(address)).toBe(id);
  });

  it('handles thousands of characters', () => {
    expect(detectPrefectureFromAddress(`${'あ'.repeat(20000)}沖縄県那覇市`)).toBe('Okinawa');
    expect(detectPrefectureFromAddress('x'.repeat(20000))).toBe('');
  });
});

describe('prefectureCentre', () => {
  it.each([
    ['Chiba', '柏市豊四季', { lat: 35.8622, lng: 139.9773 }],
    ['', 'Kashiwa (Chiba)', { lat: 35.8622, lng: 139.9773 }],
    ['千葉県', '松戸市常盤平', { lat: 35.7879, lng: 139.9041 }],
    ['Niigata', 'Kashiwazaki', { lat: 37.9026, lng: 139.0232 }],
    ['Okinawa', '', { lat: 26.2124, lng: 127.6809 }],
    ['okinawa', undefined, { lat: 26.2124, lng: 127.6809 }],
    ['沖縄', null, { lat: 26.2124, lng: 127.6809 }],
    ['兵庫県 (Hyogo / Kobe)', '', { lat: 34.6913, lng: 135.183 }],
    ['Atlantis', '', TOKYO_STATION],
    [undefined, undefined, TOKYO_STATION],
  ])('%j, %j', (pref, city, point) => {
    expect(prefectureCentre(pref, city)).toEqual(point);
  });
});
