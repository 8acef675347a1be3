import { describe, expect, it } from 'vitest';
import { PREFECTURES } from '../japanRegions';
import { localizeCity, localizeLine, localizeStation } from '../localizeJapanLocation';
import { PLACE_LANGUAGES } from '../placeLanguage';
import {
  allLines, DESIGNATED_PARENTS, findCity, LINE_ROMAJI, majorCitiesOf, municipalitiesOf, OPERATOR_ROMAJI, PLACE_DATA, stationsOfLine,
  TOKYO_23_WARDS,
} from '../placeRegistry';

// Japan's extreme points, with a little margin.
const insideJapan = (lat: number, lng: number) => lat >= 20 && lat <= 46 && lng >= 122 && lng <= 154;
const KANJI = /[\u3040-\u30ff\u4e00-\u9fff]/;

function distanceKm(a: { lat: number; lng: number }, b: { lat: number; lng: number }): number {
  const rad = Math.PI / 180;
  const h =
    Math.sin(((b.lat - a.lat) * rad) / 2) ** 2 +
    Math.cos(a.lat * rad) * Math.cos(b.lat * rad) * Math.sin(((b.lng - a.lng) * rad) / 2) ** 2;
  return 2 * 6371 * Math.asin(Math.sqrt(h));
}

const municipalities = Object.values(PLACE_DATA.municipalities).flat();
const lines = Object.values(PLACE_DATA.lines).flat();
const stationNames = [...new Set(lines.flatMap((l) => l.stations.map((s) => s.name.replace(/駅$/, ''))))];

describe('place data as shipped', () => {
  it('has the counts the registry promises', () => {
    expect(PREFECTURES).toHaveLength(47);
    expect(Object.keys(PLACE_DATA.municipalities)).toHaveLength(47);
    expect(municipalities).toHaveLength(501);
    expect(lines).toHaveLength(70);
    expect(Object.keys(PLACE_DATA.lineRomaji)).toHaveLength(70);
    expect(stationNames).toHaveLength(628);
    expect(Object.keys(PLACE_DATA.stationRomaji)).toHaveLength(628);
    expect(Object.keys(PLACE_DATA.wardRomaji)).toHaveLength(120);
    expect(Object.keys(OPERATOR_ROMAJI)).toHaveLength(26);
    const major = Object.values(PLACE_DATA.majorCities).flat();
    expect(Object.keys(PLACE_DATA.majorCities)).toHaveLength(11);
    expect(major).toHaveLength(78);
    expect(major.reduce((n, c) => n + c.wards.length, 0)).toBe(163);
  });

  it('keys every table by a prefecture and gives every prefecture a point inside Japan', () => {
    const keys = PREFECTURES.map((p) => p.id.toLowerCase()).sort();
    expect(Object.keys(PLACE_DATA.municipalities).sort()).toEqual(keys);
    expect(Object.keys(PLACE_DATA.lines).sort()).toEqual(keys);
    for (const p of PREFECTURES) {
      expect(insideJapan(p.lat, p.lng), p.id).toBe(true);
      expect(PLACE_DATA.lines[p.id.toLowerCase()]?.length, p.id).toBeGreaterThan(0);
      expect(municipalitiesOf(p.ja).length, p.id).toBeGreaterThan(0);
    }
  });

  it('gives municipalities unique lower-case slugs and registers each', () => {
    const ids = municipalities.map((m) => m.id);
    expect(new Set(ids).size).toBe(ids.length);
    for (const m of municipalities) {
      expect(m.id).toMatch(/^[a-z]+(?:[_-][a-z]+)*$/);
      expect(m.name).toBe(m.kanji);
      expect(findCity(m.id)?.kanji, m.id).toBe(m.kanji);
    }
    for (const ward of TOKYO_23_WARDS) expect(municipalitiesOf('Tokyo').some((m) => m.kanji === ward), ward).toBe(true);
    for (const [pref, parents] of Object.entries(DESIGNATED_PARENTS)) {
      for (const parent of parents) {
        expect(municipalitiesOf(pref).some((m) => m.kanji.startsWith(parent) && m.kanji.endsWith('区')), parent).toBe(true);
      }
    }
    expect(majorCitiesOf('Tokyo')[0]).toMatchObject({ id: 'tokyo23', kanji: '東京23区' });
    for (const c of Object.values(PLACE_DATA.majorCities).flat()) expect(findCity(c.kanji), c.kanji).not.toBeNull();
  });

  it('gives every station a reading, romaji and a point inside Japan, and keeps each line in order', () => {
    for (const name of stationNames) {
      expect(PLACE_DATA.stationReadings[name], name).toMatch(/^[\u3041-\u30ff]+$/);
      expect(PLACE_DATA.stationRomaji[name], name).toMatch(/^[A-Z][A-Za-z]*(?:[- ][A-Z][A-Za-z]*)*$/);
    }
    for (const line of lines) {
      expect(line.stations.length, line.name).toBeGreaterThan(1);
      expect(new Set(line.stations.map((s) => s.name)).size, line.name).toBe(line.stations.length);
      line.stations.forEach((s, i) => {
        expect(s.name.endsWith('駅'), s.name).toBe(true);
        expect(insideJapan(s.lat, s.lng), s.name).toBe(true);
        const next = line.stations[i + 1];
        // Neighbours on a line are close; a shuffled or foreign station would jump.
        if (next) expect(distanceKm(s, next), `${line.name}: ${s.name} → ${next.name}`).toBeLessThan(40);
      });
    }
  });

  it('describes every line by hand data that matches the generated lists', () => {
    const ids = lines.map((l) => l.id);
    expect(new Set(ids).size).toBe(70);
    for (const line of lines) {
      expect(LINE_ROMAJI[line.name], line.name).toBeTruthy();
      expect(OPERATOR_ROMAJI[line.company], line.company).toBeTruthy();
      expect(line.color).toMatch(/^#[0-9A-F]{6}$/i);
      expect(stationsOfLine(line.id)).toEqual(stationsOfLine(line.name));
    }
    for (const named of ['JR山手線', 'JR中央・総武線', '東京メトロ銀座線', '東京メトロ丸ノ内線', '京王線', '小田急小田原線', 'JR仙山線', 'JR仙石線',
      '仙台市営地下鉄南北線', '仙台市営地下鉄東西線', 'JR東海道本線', 'JR横浜線', '東急東横線', 'JR大阪環状線', 'Osaka Metro 御堂筋線', 'JR函館本線',
      '札幌市営地下鉄南北線', 'JR鹿児島本線', '福岡市地下鉄空港線', 'JR京浜東北線', 'JR埼京線', 'JR総武本線', 'JR京葉線', 'JR山陰本線 (嵯峨野線)',
      '阪急京都本線', 'JR神戸線', '名鉄名古屋本線', '名古屋市営地下鉄東山線', 'JR常磐線', 'つくばエクスプレス', '沖縄都市モノレール (ゆいレール)']) {
      expect(stationsOfLine(named).length, named).toBeGreaterThan(1);
    }
    expect(stationsOfLine('JR山手線').map((s) => s.name)).toContain('高輪ゲートウェイ駅');
    expect(allLines()).toHaveLength(70);
    expect(allLines()[0]?.name).toMatch(/^.+ \(.+\)$/);
  });

  it('renders every place in all seven languages, in the script of each', () => {
    const check = (shown: string, lang: string, what: string) => {
      expect(shown.trim(), what).not.toBe('');
      if (lang !== 'ja' && lang !== 'zh') expect(KANJI.test(shown), `${what} in ${lang}: ${shown}`).toBe(false);
      if (lang === 'ru') expect(/[a-z]{2}/.test(shown.replace(/\bJR\b|\bIR\b/g, '')), `${what}: ${shown}`).toBe(false);
    };
    for (const lang of PLACE_LANGUAGES) {
      for (const m of municipalities) check(localizeCity(m.kanji, lang), lang, m.kanji);
      for (const c of Object.values(PLACE_DATA.majorCities).flat()) check(localizeCity(c.kanji, lang), lang, c.kanji);
      for (const name of stationNames) check(localizeStation(`${name}駅`, lang), lang, name);
      for (const line of lines) check(localizeLine(line.name, lang), lang, line.name);
    }
  });
});
