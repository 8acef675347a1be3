import { describe, expect, it } from 'vitest';
import { findPrefecture } from '../../japanRegions';
import { normalizeJobListing } from '../../listings/jobListing';
import { resolveCityKey } from '../citySearchRegistry';
import { haversineKm, matchesLocationFilter, type LocationFilterOptions } from '../locationFilter';
import { normalizeSearchText } from '../normalizeSearchText';
import { parseListingLocation } from '../parseListingLocation';
import { cityOptions, lineOptions } from '../pickerOptions';
import { resolvePrefectureKey } from '../prefectureKey';
import { buildLocationSearchText, matchesSearchText } from '../searchText';
import { lineKeyOf, stationKeyOf, stationKeysOf } from '../stationKeys';

describe('prefecture and city keys', () => {
  it.each([
    ['大阪府', 'osaka'], ['大阪', 'osaka'], ['Osaka', 'osaka'], ['osaka pref.', 'osaka'], ['Osaka Prefecture', 'osaka'], ['Осака', 'osaka'], ['ओसाका', 'osaka'],
    ['ＯＳＡＫＡ', 'osaka'], ['兵庫県 (Hyogo / Kobe)', 'hyogo'], ['愛知県（名古屋）', 'aichi'], ['Tokio viloyati', 'tokyo'], ['东京', 'tokyo'], ['北海道', 'hokkaido'],
    ['全国', ''], ['all', ''], ['すべて', ''], ['', ''], ['Atlantis', ''],
  ])('resolvePrefectureKey(%j) is %j', (value, expected) => {
    expect(resolvePrefectureKey(value)).toBe(expected);
  });

  it('reads a prefecture from an object', () => {
    expect(resolvePrefectureKey({ prefecture: '京都府' })).toBe('kyoto');
    expect(resolvePrefectureKey({ id: 'Fukuoka', name: 'ignored' })).toBe('fukuoka');
    expect(resolvePrefectureKey(42)).toBe('');
  });

  it.each([
    ['横浜市港北区', '横浜市港北区'],
    ['Kohoku Ward, Yokohama', '横浜市港北区'],
    ['г. Йокогама, р-н Кохоку', '横浜市港北区'],
    ['茅ヶ崎市', '茅ケ崎市'],
    ['〒222-0033 神奈川県横浜市港北区', '横浜市港北区'],
    ['tokyo23', '東京23区'],
    ['Ｘ町', 'X町'],
  ])('resolveCityKey(%j) is %j', (value, expected) => {
    expect(resolveCityKey(value)).toBe(expected);
  });

  it('normalises search text', () => {
    expect(normalizeSearchText('  ＴＯＫＹＯ 茅ヶ崎 ヵ ')).toBe('tokyo 茅ケ崎 ケ');
  });
});

describe('parseListingLocation', () => {
  it.each([
    ['prefecture and a designated-city ward', { prefecture: '神奈川県', city: '横浜市港北区' }, { prefectureId: 'kanagawa', city: '横浜市港北区', ward: '港北区' }],
    ['an address with a postal code', { fullAddress: '〒530-0001 大阪府大阪市北区梅田1-1' }, { prefectureId: 'osaka', city: '大阪市北区', ward: '北区' }],
    ['a ward whose city the address names', { prefecture: '大阪府', city: '北区', fullAddress: '大阪府堺市北区長曽根町1' }, { city: '堺市北区', ward: '北区' }],
    ['a ward two cities have, unnamed', { prefecture: 'Osaka', city: '北区' }, { prefectureId: 'osaka', city: '北区', ward: '' }],
    ['a ward only one city of the prefecture has', { prefecture: '神奈川県', city: '港北区' }, { city: '横浜市港北区', ward: '港北区' }],
    ['a Tokyo ward stays a ward', { prefecture: '東京都', city: '北区' }, { prefectureId: 'tokyo', city: '北区', ward: '' }],
    ['parent and ward apart; prefecture from the city', { city: '横浜市', ward: '港北区' }, { prefectureId: 'kanagawa', city: '横浜市港北区', ward: '港北区' }],
    ['a stored filter value', { city: 'Kanagawa::横浜市西区' }, { prefectureId: 'kanagawa', city: '横浜市西区', ward: '西区' }],
    ['a city name two prefectures share', { city: '府中市' }, { prefectureId: '', city: '府中市' }],
    ['a district town in the address', { location: '愛知県愛知郡東郷町和合1' }, { prefectureId: 'aichi', city: '愛知郡東郷町' }],
    ['a nested location', { location: { prefecture: '静岡県', city: '浜松市中央区', nearestStation: '浜松駅', trainLine: 'JR東海道本線', walkMinutes: '4' } }, { prefectureId: 'shizuoka', city: '浜松市中央区', ward: '中央区', nearestStation: '浜松駅', walkMinutes: 4 }],
    ['a negative walk', { walk_minutes: -3, nearest_station: '梅田' }, { walkMinutes: null, nearestStation: '梅田' }],
  ])('%s', (_name, listing, expected) => {
    expect(parseListingLocation(listing)).toMatchObject(expected);
  });

  const osaka = findPrefecture('osaka')!;
  it.each([
    ['no point', {}, null, true],
    ['a zero latitude', { lat: 0, lng: 135.5 }, null, true],
    ['the Tokyo Station placeholder', { lat: 35.6812, lng: 139.7671, prefecture: '大阪府' }, 35.6812, true],
    ['the prefecture centre', { lat: osaka.lat + 0.0001, lng: osaka.lng, prefecture: '大阪府' }, osaka.lat + 0.0001, true],
    ['a real point', { lat: 34.7025, lng: 135.4959, prefecture: '大阪府' }, 34.7025, false],
    ['a point marked approximate', { lat: 34.7025, lng: 135.4959, coordsApproximate: true }, 34.7025, true],
    ['a centre marked exact', { lat: osaka.lat, lng: osaka.lng, prefecture: '大阪府', coordsExact: true }, osaka.lat, false],
  ])('coordinates: %s', (_name, listing, lat, approximate) => {
    const parsed = parseListingLocation(listing);
    expect(parsed.lat).toBe(lat);
    expect(parsed.isApproximateCoords).toBe(approximate);
  });

  it('parses a listing object once', () => {
    const listing = { prefecture: '大阪府' };
    expect(parseListingLocation(listing)).toBe(parseListingLocation(listing));
  });
});

describe('station and line keys', () => {
  it.each([
    ['新宿駅', '新宿'], ['新宿', '新宿'], ['JR山手線・新宿駅', '新宿'], ['JR山手線 新宿', '新宿'], ['新宿駅（南口）', '新宿'],
    ['Shinjuku Stn.', '新宿'], ['Shinjuku bekati', '新宿'], ['ст. Синдзюку', '新宿'], ['Ga Shinjuku', '新宿'], ['शिन्जुकु स्टेशन', '新宿'], ['新宿站', '新宿'],
    ['JR山手線', ''], ['ゆりかもめ線', ''], ['名もなき駅', '名もなき'],
  ])('stationKeyOf(%j) is %j', (text, key) => {
    expect(stationKeyOf(text)).toBe(key);
  });

  it('splits a field listing several stations and reads lines in any language', () => {
    expect(stationKeysOf('梅田駅、新宿 / 品川／梅田')).toEqual(['梅田', '新宿', '品川']);
    expect(lineKeyOf('JR山手線 (JR東日本)')).toBe('JR山手線');
    expect(lineKeyOf('JR Yamanote Line')).toBe('JR山手線');
    expect(lineKeyOf('Линия JR Яманотэ')).toBe('JR山手線');
  });
});

describe('matchesLocationFilter', () => {
  const place = (fields: Record<string, unknown>) => normalizeJobListing({ id: Math.random(), ...fields })!;
  const kohoku = place({ prefecture: '神奈川県', city: '横浜市港北区', nearestStation: '新横浜駅', trainLine: 'JR横浜線', walkMinutes: 8, lat: 35.5075, lng: 139.6176 });
  const shibuya = place({ prefecture: '東京都', city: '渋谷区', nearestStation: '渋谷', trainLine: 'JR山手線', walkMinutes: 12, lat: 35.658, lng: 139.7016 });
  const hachioji = place({ prefecture: '東京都', city: '八王子市', nearestStation: '八王子駅', lat: 35.6556, lng: 139.3389 });
  const osakaCentre = place({ prefecture: '大阪府', city: '大阪市北区', lat: 34.6937, lng: 135.5023 });
  const branches = place({
    prefecture: '東京都', city: '渋谷区', hiringScope: 'Branch',
    branches: [{ name: '堺営業所', prefecture: '大阪府', city: '堺市北区', nearestStation: '中百舌鳥駅', walkMinutes: 3 }],
  });
  const all = { kohoku, shibuya, hachioji, osakaCentre, branches };

  it.each<[string, LocationFilterOptions, string[]]>([
    ['no conditions', {}, ['kohoku', 'shibuya', 'hachioji', 'osakaCentre', 'branches']],
    ['a prefecture in any spelling', { selectedPrefecture: 'Tokio' }, ['shibuya', 'hachioji']],
    ['a designated city takes its wards', { selectedCities: ['横浜市'] }, ['kohoku']],
    ['Tokyo 23 wards', { selectedCities: ['東京23区'] }, ['shibuya']],
    ['a stored "prefecture::city" value', { selectedCitiesList: ['tokyo::八王子市'] }, ['hachioji']],
    ['a branch-only listing by its branch city', { selectedCities: ['堺市'] }, ['branches']],
    ['a branch-only listing not by its head office', { selectedPrefecture: 'tokyo', selectedCities: ['渋谷区'] }, ['shibuya']],
    ['a station with 駅', { selectedStations: ['渋谷駅'] }, ['shibuya']],
    ['a station without 駅', { selectedStations: ['新横浜'] }, ['kohoku']],
    ['a line', { selectedTrainLines: ['JR山手線 (JR東日本)'] }, ['shibuya']],
    ['a typed station in English', { stationQuery: 'Hachioji Stn.' }, ['hachioji']],
    ['a typed line', { stationQuery: '山手線' }, ['shibuya']],
    ['a typed station never matches by line', { stationQuery: 'JR横浜線駅' }, []],
    ['near a station means 10 minutes', { onlyNearStation: true }, ['kohoku', 'branches']],
    ['a walk limit', { maxWalkMinutes: 12 }, ['kohoku', 'shibuya', 'branches']],
    ['a radius around the user', { userCoords: { lat: 35.6812, lng: 139.7671 }, maxRadiusKm: 30 }, ['kohoku', 'shibuya']],
    ['a radius never takes a prefecture centre', { userCoords: { lat: 34.6937, lng: 135.5023 }, maxRadiusKm: 5 }, []],
    ['a radius without a position takes nothing', { maxRadiusKm: 500 }, []],
    ['every condition on one place', { selectedPrefecture: '神奈川県', selectedCities: ['横浜市'], maxWalkMinutes: 5 }, []],
  ])('%s', (_name, options, expected) => {
    expect(Object.entries(all).filter(([, listing]) => matchesLocationFilter(listing, options)).map(([name]) => name)).toEqual(expected);
  });

  it('measures great-circle distances', () => {
    expect(haversineKm({ lat: 35.6812, lng: 139.7671 }, { lat: 34.7025, lng: 135.4959 })).toBeCloseTo(403, 0);
  });
});

describe('search text', () => {
  const yokohama = { id: '1', fullAddress: '神奈川県横浜市港北区新横浜2-1', prefecture: '神奈川県', city: '横浜市港北区' };
  const tokyo = { id: '2', prefecture: '東京都', city: '江東区', location: '東京都江東区有明1-1', nearestStation: '国際展示場駅' };

  it.each([
    ['yokohama', 'en', yokohama, true],
    ['Kohoku', 'en', yokohama, true],
    ['Йокогама', 'ja', yokohama, true],
    ['横浜 新横浜', 'vi', yokohama, true],
    ['yokohama, osaka', 'en', yokohama, false],
    ['', 'en', yokohama, true],
  ])('%j in %s', (query, lang, listing, expected) => {
    expect(matchesSearchText(buildLocationSearchText(listing, lang), query)).toBe(expected);
  });

  it.each(['ja', 'uz', 'en', 'ru', 'zh', 'vi', 'ne'])('токио finds a Tokyo listing in %s', (lang) => {
    expect(matchesSearchText(buildLocationSearchText(tokyo, lang), 'токио')).toBe(true);
    expect(matchesSearchText(buildLocationSearchText(yokohama, lang), 'токио')).toBe(false);
  });

  it('leaves out the head office of a listing that hires only at branches', () => {
    const listing = { ...tokyo, hiringScope: 'branch', branches: [{ name: '大阪支店', prefecture: '大阪府', city: '大阪市北区' }] };
    const text = buildLocationSearchText(listing, 'en');
    expect(matchesSearchText(text, 'osaka')).toBe(true);
    expect(matchesSearchText(text, '江東区')).toBe(false);
  });
});

describe('picker options', () => {
  it('groups Tokyo wards and designated cities, and lists every other place once', () => {
    const tokyo = cityOptions('東京都');
    expect(tokyo[0]).toMatchObject({ id: 'tokyo__tokyo23', prefId: 'tokyo', name: '東京23区', value: '東京23区' });
    expect(tokyo[0]!.wards).toHaveLength(23);
    expect(tokyo[0]!.wards[2]).toMatchObject({ id: 'tokyo__ward_港区', wardKanji: '港区' });
    expect(tokyo.filter((o) => o.kanji === '渋谷区')).toEqual([]);

    const kanagawa = cityOptions('kanagawa');
    expect(kanagawa.slice(0, 3).map((o) => o.id)).toEqual(['kanagawa__desig_横浜市', 'kanagawa__desig_川崎市', 'kanagawa__desig_相模原市']);
    expect(kanagawa[0]!.wards.find((w) => w.kanji === '横浜市港北区')).toMatchObject({ name: '港北区', wardKanji: '港北区', value: '横浜市港北区' });
    const kanji = kanagawa.flatMap((o) => [o.kanji, ...o.wards.map((w) => w.kanji)]);
    expect(new Set(kanji).size).toBe(kanji.length);
    expect(kanagawa.find((o) => o.kanji === '横須賀市')).toMatchObject({ wards: [] });
  });

  it('gives "prefecture::city" values for every prefecture, and each line and operator once', () => {
    const everywhere = cityOptions('all');
    expect(new Set(everywhere.map((o) => o.prefId)).size).toBe(47);
    expect(everywhere.find((o) => o.kanji === '八王子市')?.value).toBe('tokyo::八王子市');
    const lines = lineOptions('all');
    expect(lines.find((l) => l.lineName === 'JR山手線')).toMatchObject({ id: 'tokyo__jr_yamanote', name: 'JR山手線 (JR東日本)' });
    expect(new Set(lines.map((l) => l.name)).size).toBe(lines.length);
    expect(lineOptions('Tokyo').map((l) => l.name)).toContain('JR山手線');
  });
});
