import { describe, expect, it } from 'vitest';
import { createTollTable, findTollPrefecture, prefectureAtPoint, tollTable } from '../tollTable';
import type { StoredTollPrefecture } from '../tollTypes';

const ORDER = [
  'Tokyo', 'Chiba', 'Saitama', 'Kanagawa', 'Ibaraki', 'Tochigi', 'Gunma', 'Osaka', 'Kyoto', 'Hyogo', 'Shiga', 'Nara', 'Wakayama',
  'Mie', 'Aichi', 'Shizuoka', 'Gifu', 'Nagano', 'Yamanashi', 'Niigata', 'Toyama', 'Ishikawa', 'Fukui', 'Hokkaido', 'Miyagi',
  'Fukushima', 'Aomori', 'Iwate', 'Akita', 'Yamagata', 'Hiroshima', 'Okayama', 'Yamaguchi', 'Tottori', 'Shimane', 'Kagawa',
  'Ehime', 'Tokushima', 'Kochi', 'Fukuoka', 'Saga', 'Nagasaki', 'Kumamoto', 'Oita', 'Miyazaki', 'Kagoshima', 'Okinawa',
];

describe('the compiled-in toll table', () => {
  const table = tollTable();

  it('holds the 47 prefectures in table order and the 87 groups, each with interchanges', () => {
    expect(table.prefectures.map((p) => p.prefectureId)).toEqual(ORDER);
    const groups = table.prefectures.flatMap((p) => p.tollRoads.map((g) => `${p.prefectureId} ${g.code}`));
    expect(groups).toHaveLength(87);
    const empty = table.prefectures.flatMap((p) => p.tollRoads.filter((g) => g.interchanges.length === 0).map((g) => `${p.prefectureId} ${g.code} ${g.name}`));
    expect(empty).toEqual([]);
    const tokyo = findTollPrefecture('Tokyo')!;
    expect(tokyo.tollRoads.map((g) => g.code)).toEqual(['C1', 'C2', '1', '2', '3', '4', '5', '6', '7', '9', 'B', 'E1', 'E20', 'E17', 'C3', 'C4']);
    expect(findTollPrefecture('Osaka')!.tollRoads.map((g) => g.code)).toEqual(['E1', '阪神高速', 'E26']);
  });

  it('places every interchange in or beside its prefecture', () => {
    const misplaced = table.prefectures.flatMap((p) => {
      const [w = 0, s = 0, e = 0, n = 0] = p.bbox;
      return p.allInterchanges
        .filter((ic) => ic.prefectureKanji !== p.kanji || ic.lat < s - 0.15 || ic.lat > n + 0.15 || ic.lng < w - 0.15 || ic.lng > e + 0.15)
        .map((ic) => `${p.prefectureId} ${ic.ic} ${ic.lat},${ic.lng}`);
    });
    expect(misplaced).toEqual([]);
  });

  it('keeps well-known interchanges in their groups with real positions', () => {
    const at = (pref: string, code: string, ic: string) => findTollPrefecture(pref)!.tollRoads.find((g) => g.code === code)!.interchanges.find((x) => x.ic === ic);
    expect(at('Tokyo', 'E1', '東京IC')).toMatchObject({ lat: expect.closeTo(35.63, 1), lng: expect.closeTo(139.63, 1) });
    expect(at('Aichi', 'E1', '名古屋IC')).toBeDefined();
    expect(at('Okinawa', 'E58', '那覇IC')).toBeDefined();
    expect(at('Chiba', 'CA', '木更津金田IC')).toBeDefined();
    expect(at('Tokyo', 'C3', '大泉IC')).toBeDefined();
  });

  it.each([
    ['Tokyo', 'Tokyo'], ['tokyo', 'Tokyo'], ['東京都', 'Tokyo'], ['東京', 'Tokyo'], ['北海道', 'Hokkaido'], ['北海', 'Hokkaido'],
    ['大阪', 'Osaka'], ['京都府', 'Kyoto'], [' Aichi ', 'Aichi'], ['Atlantis', null], ['', null], [42, null], [null, null],
  ])('finds the prefecture %j', (query, id) => {
    expect(findTollPrefecture(query)?.prefectureId ?? null).toBe(id);
  });
});

describe('prefectureAtPoint', () => {
  it.each([
    ['Tokyo station', 35.6812, 139.7671, 'Tokyo'],
    ['Nagoya station', 35.1709, 136.8815, 'Aichi'],
    ['Umeda', 34.7025, 135.4959, 'Osaka'],
    ['Sannomiya', 34.6946, 135.1955, 'Hyogo'],
    ['Sapporo', 43.0686, 141.3508, 'Hokkaido'],
    ['Naha', 26.2124, 127.6809, 'Okinawa'],
    ['Matsumoto, far from any gate', 36.2381, 137.9720, 'Nagano'],
    ['Seoul', 37.5665, 126.978, null],
    ['New York', 40.7128, -74.006, null],
    ['not numbers', '35.6', '139.7', null],
    ['NaN', Number.NaN, 139.7, null],
    ['out of range', 95, 139.7, null],
  ])('%s', (_name, lat, lng, id) => {
    expect(prefectureAtPoint(lat, lng)?.prefectureId ?? null).toBe(id);
  });
});

describe('derived interchanges', () => {
  const fixture: StoredTollPrefecture[] = [
    {
      prefectureId: 'Tokyo', kanji: '東京都', nameUz: 'Tokio', regionId: 'kanto', bbox: [139, 35.5, 140, 35.9],
      tollRoads: [{
        code: 'C1', name: '首都高速都心環状線', keys: ['首都高速都心環状線'], interchanges: [
          { ic: '江戸橋出入口', lat: 35.684, lng: 139.778 },
          { ic: '霞が関入口', lat: 35.674, lng: 139.748 },
          { ic: '代官町出口', lat: 35.689, lng: 139.752, exitLat: 35.69, exitLng: 139.753 },
          { ic: '那覇IC', lat: 35.7, lng: 139.8, roadCode: 'E58', roadName: '沖縄自動車道', entryLabel: '那覇IC（北向き）入口' },
          { ic: '竹橋JCT', lat: 35.69, lng: 139.757, type: 'JCT' },
        ],
      }],
    },
  ];
  const [row] = createTollTable(fixture).prefectures;
  const ics = row!.tollRoads[0]!.interchanges;

  it.each([
    [0, '江戸橋出入口', '出入口', false, false, '江戸橋入口', '江戸橋出口'],
    [1, '霞が関', '入口', true, false, '霞が関 入口', '霞が関 出口'],
    [2, '代官町', '出口', false, true, '代官町 入口', '代官町 出口'],
    [3, '那覇IC', 'IC', false, false, '那覇IC（北向き）入口', '那覇IC 出口'],
    [4, '竹橋JCT', 'JCT', false, false, '竹橋JCT 入口', '竹橋JCT 出口'],
  ])('interchange %i is %s (%s)', (i, ic, type, entryOnly, exitOnly, entryLabel, exitLabel) => {
    const x = ics[i]!;
    expect({ ic: x.ic, type: x.type, entryOnly: x.entryOnly, exitOnly: x.exitOnly, entry: x.entry.label, exit: x.exit.label })
      .toEqual({ ic, type, entryOnly, exitOnly, entry: entryLabel, exit: exitLabel });
    expect(x.entry.fullLabel).toBe(`東京都・${entryLabel}`);
    expect(x.entry.available).toBe(!exitOnly);
    expect(x.exit.available).toBe(!entryOnly);
  });

  it('uses the side points, the interchange overrides and lists only available sides', () => {
    expect(ics[2]!.exit).toMatchObject({ lat: 35.69, lng: 139.753 });
    expect(ics[2]!.entry).toMatchObject({ lat: 35.689, lng: 139.752 });
    expect(ics[3]).toMatchObject({ roadCode: 'E58', roadName: '沖縄自動車道' });
    expect(ics[0]).toMatchObject({ roadCode: 'C1', roadName: '首都高速都心環状線', prefectureKanji: '東京都' });
    expect(row!.tollRoads[0]!.entries.map((e) => e.ic)).toEqual(['江戸橋出入口', '霞が関', '那覇IC', '竹橋JCT']);
    expect(row!.allExits.map((e) => e.ic)).toEqual(['江戸橋出入口', '代官町', '那覇IC', '竹橋JCT']);
  });
});
