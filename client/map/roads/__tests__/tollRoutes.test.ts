import { describe, expect, it } from 'vitest';
import { matchTollInterchange } from '../matchTollInterchange';
import { bestTollCorridor, findTollCorridors } from '../tollCorridors';
import { detectTollTransitions, type TollStepInput } from '../tollTransitions';

describe('matchTollInterchange', () => {
  it.each([
    ['the name in the road text wins over a nearer gate', 35.6268, 139.629, { roadName: '東名高速道路 東京IC' }, '東京IC', '東京都・東京IC 入口'],
    ['exit side label', 35.6268, 139.629, { direction: 'exit', destinations: '東京IC' }, '東京IC', '東京都・東京IC 出口'],
    ['a gate named in the sign text by its stem', 35.508, 139.4845, { destinations: '横浜町田 厚木' }, '横浜町田IC', '神奈川県・横浜町田IC 入口'],
    ['the nearest gate when the texts name none', 35.6268, 139.629, {}, '用賀出入口', '東京都・用賀入口'],
    ['a junction counts 0.8 km farther than a gate', 35.4231, 139.3715, { direction: 'exit' }, '厚木IC', '神奈川県・厚木IC 出口'],
    ['the excluded gate is skipped', 35.6268, 139.629, { excludeIc: '用賀出入口' }, '東京IC', '東京都・東京IC 入口'],
  ] as const)('%s', (_name, lat, lng, options, ic, fullLabel) => {
    const t = matchTollInterchange(lat, lng, options);
    expect({ ic: t.ic, fullLabel: t.fullLabel }).toEqual({ ic, fullLabel });
  });

  it('names a gate the table lacks after the text, and a road without any gate generically', () => {
    expect(matchTollInterchange(36.3, 138.2, { roadName: '美ヶ原スカイライン', destinations: '扉峠料金所' }))
      .toMatchObject({ ic: '扉峠料金所', roadCode: '有料', roadName: '美ヶ原スカイライン', label: '扉峠料金所 入口', fullLabel: '長野県・扉峠料金所 入口' });
    expect(matchTollInterchange(36.3, 138.2, { direction: 'exit', destinations: '松原出入口' })).toMatchObject({ ic: '松原出入口', label: '松原出口' });
    expect(matchTollInterchange(36.3, 138.2, { direction: 'exit' })).toMatchObject({ ic: '有料道路', label: '有料道路 出口', fullLabel: '長野県・有料道路 出口' });
  });

  it('places the transition at the call point unless asked for the gate point', () => {
    expect(matchTollInterchange(35.6268, 139.629, { roadName: '東京IC' })).toMatchObject({ lat: 35.6268, lng: 139.629 });
    expect(matchTollInterchange(35.6268, 139.629, { roadName: '東京IC', useIcCoord: true })).toMatchObject({ lat: 35.62804, lng: 139.62016 });
  });

  it.each([[Number.NaN, 139], ['x', 'y'], [undefined, undefined]])('answers for unusable points (%j, %j)', (lat, lng) => {
    expect(matchTollInterchange(lat, lng, { roadName: '東名高速道路' }).label).toBe('東名高速道路 入口');
  });
});

// Tokyo (Setagaya) → Nagoya along 東名, as a router answers it: local streets, the on ramp at
// 東京IC, the expressway, the off ramp at 名古屋IC, local streets.
const TOKYO_NAGOYA: TollStepInput[] = [
  { lat: 35.6331, lng: 139.6318, maneuverType: 'depart', roadName: '世田谷通り' },
  { lat: 35.6295, lng: 139.6213, maneuverType: 'turn', roadName: '環状八号線' },
  { lat: 35.6281, lng: 139.6203, maneuverType: 'on ramp', roadName: '', destinations: '東名高速 名古屋' },
  { lat: 35.6275, lng: 139.6185, maneuverType: 'merge', roadName: '東名高速道路', isToll: true },
  { lat: 35.4225, lng: 139.3749, maneuverType: 'fork', roadName: '東名高速道路', isToll: true, destinations: '名古屋' },
  { lat: 35.1731, lng: 137.0205, maneuverType: 'off ramp', roadName: '', exit: '名古屋IC', destinations: '名古屋' },
  { lat: 35.1705, lng: 137.0172, maneuverType: 'turn', roadName: '国道302号' },
  { lat: 35.1709, lng: 136.8815, maneuverType: 'arrive', roadName: '' },
];

describe('detectTollTransitions', () => {
  it('finds the entry at 東京IC and the exit at 名古屋IC on a Tokyo → Nagoya route', () => {
    const r = detectTollTransitions(TOKYO_NAGOYA);
    expect(r.entries.map((t) => [t.stepIndex, t.ic, t.direction])).toEqual([[2, '東京IC', 'entry']]);
    expect(r.exits.map((t) => [t.stepIndex, t.ic, t.direction])).toEqual([[5, '名古屋IC', 'exit']]);
    expect(r.prefectures).toEqual(['東京都', '神奈川県']);
    expect(r.steps.map((s) => s.tollTransition?.direction ?? null)).toEqual([null, null, 'entry', null, null, 'exit', null, null]);
    expect(r.steps[5]!.prefectureKanji).toBe('愛知県');
    expect(r.steps[0]!.prefectureKanji).toBe('東京都');
  });

  it('starts on the toll road without an entry when the route departs on it far from any gate, and exits at the first free step', () => {
    const steps: TollStepInput[] = [
      { lat: 35.352, lng: 139.08, maneuverType: 'depart', roadName: '東名高速道路', isToll: true },
      { lat: 35.17, lng: 138.6, maneuverType: 'continue', roadName: '東名高速道路', isToll: true },
      { lat: 35.1, lng: 138.85, maneuverType: 'turn', roadName: '国道1号' },
      { lat: 35.1, lng: 138.86, maneuverType: 'arrive' },
    ];
    const r = detectTollTransitions(steps);
    expect(r.entries).toEqual([]);
    expect(r.exits.map((t) => t.stepIndex)).toEqual([2]);
  });

  it('closes an open toll section at the last step', () => {
    const steps: TollStepInput[] = [
      { lat: 35.6331, lng: 139.6318, maneuverType: 'depart', roadName: '世田谷通り' },
      { lat: 35.6275, lng: 139.6185, maneuverType: 'merge', roadName: '東名高速道路', isToll: true },
      { lat: 35.5087, lng: 139.4846, maneuverType: 'arrive', roadName: '東名高速道路', isToll: true },
    ];
    const r = detectTollTransitions(steps);
    expect(r.entries.map((t) => t.ic)).toEqual(['東京IC']);
    expect(r.exits.map((t) => [t.stepIndex, t.ic])).toEqual([[2, '横浜町田IC']]);
  });

  it('carries steps without points through and answers empty routes', () => {
    expect(detectTollTransitions([])).toEqual({ steps: [], entries: [], exits: [], prefectures: [] });
    const r = detectTollTransitions([{ lat: Number.NaN, lng: 1, maneuverType: 'turn', isToll: true }]);
    expect(r.steps[0]).toMatchObject({ prefectureKanji: '', tollTransition: { ic: '有料道路' } });
  });
});

describe('findTollCorridors', () => {
  it('takes 東名 from Setagaya to Nagoya, and offers other roads as alternatives', () => {
    const corridors = findTollCorridors({ lat: 35.6331, lng: 139.6318 }, { lat: 35.1709, lng: 136.8815 }, 3);
    expect(corridors[0]).toMatchObject({ entryIc: { ic: '東京IC', roadCode: 'E1' }, exitIc: { prefectureKanji: '愛知県' } });
    expect(corridors[0]!.corridorLabel).toMatch(/^E1 東名高速道路/);
    expect(corridors[0]!.expresswayKm).toBeGreaterThan(240);
    expect(corridors.length).toBeGreaterThan(1);
    expect(new Set(corridors.map((c) => `${c.entryIc.ic}>${c.exitIc.ic}`)).size).toBe(corridors.length);
  });

  it('takes 阪神高速 from Umeda to Kobe', () => {
    const best = bestTollCorridor({ lat: 34.7025, lng: 135.4959 }, { lat: 34.6946, lng: 135.1955 });
    expect(best).toMatchObject({ entryIc: { roadCode: '阪神高速', prefectureKanji: '大阪府' }, exitIc: { prefectureKanji: '兵庫県' } });
    expect(best!.corridorLabel).toContain('阪神高速');
    expect(best!.dEntry).toBeLessThan(2);
  });

  it.each([
    ['2 km apart', { lat: 35.6268, lng: 139.629 }, { lat: 35.6331, lng: 139.6518 }],
    ['no destination', { lat: 35.6268, lng: 139.629 }, null],
    ['not numbers', { lat: '35', lng: '139' }, { lat: 34.7, lng: 135.5 }],
    ['far from any gate', { lat: 36.9, lng: 138.0 }, { lat: 36.95, lng: 138.3 }],
  ])('finds none: %s', (_name, a, b) => {
    expect(findTollCorridors(a, b)).toEqual([]);
  });

  it('clamps the count to 1 … 4', () => {
    const a = { lat: 35.6331, lng: 139.6318 };
    const b = { lat: 35.1709, lng: 136.8815 };
    expect(findTollCorridors(a, b, 0)).toHaveLength(1);
    expect(findTollCorridors(a, b, 9).length).toBeLessThanOrEqual(4);
  });
});
