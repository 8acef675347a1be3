import { describe, expect, it } from 'vitest';
import {
  formatCount, formatMore, localizeAddressText, localizeCity, localizeLine, localizeLocationValue, localizePrefecture, localizeStation,
} from '../localizeJapanLocation';
import { makeCityEntry } from '../placeRegistry';

describe('localizePrefecture', () => {
  it.each([
    ['Hokkaido', 'ja', '北海道'],
    ['北海道', 'uz', 'Xokkaydo'],
    ['hyogo', 'ru', 'Хёго'],
    ['兵庫県 (Hyogo / Kobe)', 'en', 'Hyogo'],
    ['鹿児島県', 'zh-CN', '鹿儿岛县'],
    ['Tokyo', 'ne', 'टोकियो'],
    ['Tokyo', 'de', '東京都'],
    ['広島縣', 'zh', '广岛縣'],
    ['Atlantis', 'en', 'Atlantis'],
    ['', 'en', ''],
    [null, 'en', ''],
  ])('%j in %s → %j', (value, lang, shown) => {
    expect(localizePrefecture(value, lang)).toBe(shown);
  });
});

describe('localizeCity', () => {
  // One row per kind, every language.
  it.each([
    ['札幌市中央区', ['札幌市中央区', 'Sapporo sh., Chuo tumani', 'Chuo Ward, Sapporo', 'г. Саппоро, р-н Тюо', '札幌市中央区', 'Q. Chuo, TP. Sapporo', 'साप्पोरो, चुओ वडा']],
    ['八王子市', ['八王子市', 'Hachioji shahri', 'Hachioji City', 'г. Хатиодзи', '八王子市', 'TP. Hachioji', 'हाचिओजि शहर']],
    ['東京23区', ['東京23区', 'Tokio 23 maxsus tumani', 'Tokyo 23 Wards', '23 спец. района Токио', '东京23区', '23 quận đặc biệt Tokyo', 'टोकियो २३ विशेष वडा']],
    ['千代田区', ['千代田区', 'Chiyoda tumani', 'Chiyoda Ward', 'р-н Тиёда', '千代田区', 'Quận Chiyoda', 'चियोदा वडा']],
    ['nishi_tokyo', ['西東京市', 'Nishi-Tokyo shahri', 'Nishi-Tokyo City', 'г. Ниси-Токио', '西东京市', 'TP. Nishi-Tokyo', 'निशि-टोकियो शहर']],
    ['Kanagawa::横浜市港北区', ['横浜市港北区', 'Yokohama sh., Kohoku tumani', 'Kohoku Ward, Yokohama', 'г. Йокогама, р-н Кохоку', '横滨市港北区', 'Q. Kohoku, TP. Yokohama', 'योकोहामा, कोहोकु वडा']],
    ['北九州市小倉北区', ['北九州市小倉北区', 'Kitakyushu sh., Kokurakita tumani', 'Kokurakita Ward, Kitakyushu', 'г. Китакюсю, р-н Кокуракита', '北九州市小倉北区', 'Q. Kokurakita, TP. Kitakyushu', 'किताक्युशु, कोकुराकिता वडा']],
    ['茅ヶ崎市', ['茅ヶ崎市', 'Chigasaki shahri', 'Chigasaki City', 'г. Тигасаки', '茅之崎市', 'TP. Chigasaki', 'चिगासाकि शहर']],
    ['茅ケ崎市', ['茅ヶ崎市', 'Chigasaki shahri', 'Chigasaki City', 'г. Тигасаки', '茅之崎市', 'TP. Chigasaki', 'चिगासाकि शहर']],
    ['架空市', ['架空市', '架空市', '架空市', '架空市', '架空市', '架空市', '架空市']],
  ] as const)('%s', (value, shown) => {
    expect(['ja', 'uz', 'en', 'ru', 'zh', 'vi', 'ne'].map((lang) => localizeCity(value, lang))).toEqual(shown);
  });

  it.each([
    ['東京23区', 'x', { kind: 'special23', romaji: 'Tokyo 23 Wards' }],
    ['堺市堺区', 'sakai_sakai', { kind: 'city_ward', cityRomaji: 'Sakai', wardRomaji: 'Sakai' }],
    ['相模原市緑区', 'sagamihara_midori', { kind: 'city_ward', cityRomaji: 'Sagamihara', wardRomaji: 'Midori' }],
    ['仙台市太白区', 'sendai_taihaiku', { kind: 'city_ward', wardRomaji: 'Taihaku' }],
    ['大阪市', 'osakashi', { kind: 'city', romaji: 'Osaka' }],
    ['東大阪市', 'higashiosaka', { kind: 'city', romaji: 'Higashi-Osaka' }],
    ['太田市', 'ota_gunma', { kind: 'city', romaji: 'Ota' }],
    ['府中市', 'fuchu_hiroshima', { kind: 'city', romaji: 'Fuchu' }],
    ['白浜町', 'shirahama_town', { kind: 'town', romaji: 'Shirahama Town' }],
  ] as const)('makes the entry for %s (%s)', (kanji, slug, expected) => {
    expect(makeCityEntry(kanji, slug)).toMatchObject(expected);
  });
});

describe('localizeLine', () => {
  it.each([
    ['JR山手線', 'en', 'JR Yamanote Line'],
    ['JR山手線', 'uz', 'JR Yamanote yo‘li'],
    ['JR山手線', 'ru', 'Линия JR Яманотэ'],
    ['JR山手線', 'vi', 'Tuyến JR Yamanote'],
    ['JR山手線', 'zh', 'JR山手线'],
    ['山手線', 'en', 'Yamanote Line'],
    ['JR東北本線 (福島地区)', 'en', 'JR Tohoku Main Line (Fukushima)'],
    ['JR東北本線 (福島地区)', 'uz', 'JR Tohoku asosiy yo‘li (Fukushima)'],
    ['JR東北本線 (福島地区)', 'ru', 'Линия JR Тохоку (Фукусима)'],
    ['JR東北本線 (福島地区)', 'vi', 'Tuyến JR Tohoku chính (Fukushima)'],
    ['JR大阪環状線', 'ru', 'Линия JR Осака Кольцевая'],
    ['沖縄都市モノレール (ゆいレール)', 'en', 'Okinawa Monorail (Yui Rail)'],
    ['つくばエクスプレス', 'vi', 'Tsukuba Express'],
    ['しなの鉄道線', 'en', 'Shinano Railway'],
    ['仙台市営地下鉄南北線', 'uz', 'Sendai metrosi Namboku yo‘li'],
    ['JR山手線 (JR東日本)', 'en', 'JR Yamanote Line (JR East)'],
    ['JR山手線 (JR東日本)', 'ja', 'JR山手線 (JR東日本)'],
    ['仙台市営地下鉄南北線 (仙台市交通局)', 'vi', 'Tuyến Sendai Metro Namboku (Sendai Tàu điện ngầm)'],
    ['しなの鉄道線 (しなの鉄道)', 'ru', 'Синано Раилвай (Shinano ЖД)'],
    ['知らない線 (謎の会社)', 'en', '知らない線 (謎の会社)'],
    ['', 'en', ''],
  ])('%j in %s → %j', (name, lang, shown) => {
    expect(localizeLine(name, lang)).toBe(shown);
  });

  it('adds the operator of a known line on request', () => {
    expect(localizeLine('JR山手線', 'en', { withOperator: true })).toBe('JR Yamanote Line (JR East)');
    expect(localizeLine('京王線', 'ja', { withOperator: true })).toBe('京王線 (京王電鉄)');
  });
});

describe('localizeStation', () => {
  it.each([
    ['高輪ゲートウェイ駅', 'en', 'Takanawa Gateway Stn.'],
    ['那覇空港駅', 'uz', 'Naha aeroporti bekati'],
    ['那覇空港駅', 'ru', 'ст. Наха Аэропорт'],
    ['那覇空港駅', 'vi', 'Ga Sân bay Naha'],
    ['那覇空港駅', 'ne', 'नाहा विमानस्थल स्टेशन'],
    ['西日暮里', 'en', 'Nishi-Nippori Stn.'],
    ['西日暮里', 'ja', '西日暮里駅'],
    ['新宿駅', 'ru', 'ст. Синдзюку'],
    ['新宿駅', 'zh', '新宿站'],
    ['阿佐ヶ谷駅', 'en', 'Asagaya Stn.'],
    ['JR山手線・新宿駅', 'en', 'JR Yamanote Line ・ Shinjuku Stn.'],
    ['つくばエクスプレス・つくば駅', 'ja', 'つくばエクスプレス ・ つくば駅'],
    ['八王子', 'vi', 'Ga Hachioji'],
    ['どこにもない駅', 'en', 'どこにもない駅'],
    ['', 'en', ''],
  ])('%j in %s → %j', (name, lang, shown) => {
    expect(localizeStation(name, lang)).toBe(shown);
  });
});

describe('localizeAddressText', () => {
  it.each([
    ['大阪府大阪市北区梅田1-1', 'ja', '大阪府大阪市北区梅田1-1'],
    ['大阪府大阪市北区梅田1-1', 'en', 'Osaka Kita Ward, Osaka 梅田1-1'],
    ['東京都 渋谷区・JR山手線 渋谷駅', 'en', 'Tokyo Shibuya Ward, JR Yamanote Line Shibuya Stn.'],
    ['神奈川県横浜市港北区', 'ru', 'Канагава г. Йокогама, р-н Кохоку'],
    ['Osaka, nishi_tokyo', 'uz', 'Osaka, Nishi-Tokyo shahri'],
    ['沖縄県那覇市・那覇空港駅', 'zh', '冲绳县那覇市・那覇机场站'],
    ['', 'en', ''],
  ])('%j in %s → %j', (text, lang, shown) => {
    expect(localizeAddressText(text, lang)).toBe(shown);
  });

  it('stays quick and whole on very long text', () => {
    const long = '東京都千代田区'.repeat(2000);
    expect(localizeAddressText(long, 'en').startsWith('Tokyo Chiyoda Ward Tokyo')).toBe(true);
  });
});

describe('localizeLocationValue and counts', () => {
  it.each([
    ['Osaka::大阪市北区', 'en', 'Osaka ・ Kita Ward, Osaka'],
    ['tokyo::tokyo23', 'ru', 'Токио ・ 23 спец. района Токио'],
    ['八王子市', 'uz', 'Hachioji shahri'],
    ['Kyoto::', 'vi', 'Kyoto'],
  ])('%j in %s → %j', (value, lang, shown) => {
    expect(localizeLocationValue(value, lang)).toBe(shown);
  });

  it.each([
    ['ja', '12件', '外12件'], ['zh', '12项', '另12项'], ['uz', '12 ta', '+12 ta'], ['ne', '१२ वटा', '+१२ थप'],
    ['en', '12', '+12 more'], ['ru', '12', 'ещё 12'], ['vi', '12', '+12 khác'], ['pt', '12件', '外12件'],
  ])('counts in %s', (lang, count, more) => {
    expect(formatCount(12, lang)).toBe(count);
    expect(formatMore(12, lang)).toBe(more);
  });
});
