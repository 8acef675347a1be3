import { describe, expect, it } from 'vitest';
import { buildStepsFromOsrm, buildStepsFromValhalla } from '../buildSteps';
import { localizedInstruction } from '../localizedInstruction';

const step = (over: Record<string, unknown>) => ({
  distance: 500, duration: 30, name: '', ref: '',
  maneuver: { type: 'turn', modifier: 'left', location: [139.6318, 35.6331], bearing_before: 0, bearing_after: 270 },
  intersections: [{ bearings: [180, 270], in: 0, out: 1, classes: [] }],
  ...over,
});

// Setagaya → 東京IC → 東名, as an OSRM answer gives it.
const osrmRoute = {
  legs: [{
    steps: [
      step({ name: '世田谷通り', maneuver: { type: 'depart', location: [139.6318, 35.6331], bearing_before: 0, bearing_after: 250 } }),
      step({ name: '環状八号線', maneuver: { type: 'turn', modifier: 'left', location: [139.6213, 35.6295], bearing_before: 250, bearing_after: 180 } }),
      step({ name: '', distance: 10, maneuver: { type: 'continue', modifier: 'straight', location: [139.6210, 35.6290], bearing_before: 180, bearing_after: 185 } }),
      step({
        name: '東名高速道路', ref: 'E1', destinations: '東名高速: 名古屋',
        maneuver: { type: 'on ramp', modifier: 'slight right', location: [139.6203, 35.6281], bearing_before: 185, bearing_after: 230 },
        intersections: [{ bearings: [5, 180, 230], in: 0, out: 2, classes: ['toll', 'motorway'] }],
      }),
      step({ name: '', distance: 0, maneuver: { type: 'arrive', location: [139.6185, 35.6275] } }),
    ],
  }],
};

describe('buildStepsFromOsrm', () => {
  it('makes steps with shields, the toll entry as a fork and carried-over names', () => {
    const steps = buildStepsFromOsrm(osrmRoute, 'truck_10t');
    expect(steps.map((s) => s.maneuverType)).toEqual(['depart', 'turn', 'on ramp', 'arrive']);
    const [, turn, ramp, arrive] = steps;
    expect(turn).toMatchObject({ roadName: '都道311号 環状八号線', distanceToNext: 510, distanceToNextFormatted: '500m', shield: { kind: 'prefectural', code: '311', label: '都道311号' }, colorNorm: 'blue' });
    expect(ramp).toMatchObject({
      isToll: true, colorNorm: 'green', shield: { kind: 'expressway', code: 'E1' }, forkSide: 'right', modifier: 'slight right',
      tollTransition: { ic: '東京IC', direction: 'entry' },
    });
    expect(ramp!.jaText).toBe('斜め右方向（右分岐）へ進み、東京都・東京IC 入口（有料道路）へ入る');
    expect(ramp!.uzText).toContain("pulli yo'liga kiring");
    expect(arrive!.tollTransition?.direction).toBe('exit');
    expect(steps[0]!.jaText).toBe('世田谷通りを出発');
  });

  it('keeps a short straight step that changes road', () => {
    const renamed = structuredClone(osrmRoute);
    (renamed.legs[0]!.steps[2] as Record<string, unknown>).name = '環八通り';
    (renamed.legs[0]!.steps[2] as { maneuver: Record<string, unknown> }).maneuver.type = 'new name';
    expect(buildStepsFromOsrm(renamed)).toHaveLength(5);
  });

  it('reads an unknown maneuver type or modifier as a plain turn, and a zero-length leg as nothing', () => {
    const odd = { legs: [{ steps: [] }, { steps: [step({ name: 'Main St', maneuver: { type: 'teleport', modifier: 'sideways', location: [139.7, 35.6] } })] }] };
    const [only] = buildStepsFromOsrm(odd);
    expect(only).toMatchObject({ maneuverType: 'turn', roadName: 'Main St', lat: 35.6, lng: 139.7 });
    expect(only!.jaText).toContain('Main St');
  });

  it.each([null, {}, { legs: 'x' }, { legs: [{ steps: [{}, { maneuver: { location: ['a', 'b'] } }, 7] }] }])('answers %j with no steps', (route) => {
    expect(buildStepsFromOsrm(route)).toEqual([]);
  });
});

describe('buildStepsFromValhalla', () => {
  // Polyline (precision 6) of three points near 東京IC.
  const encode = (points: [number, number][]): string => {
    let out = '';
    let pLat = 0;
    let pLng = 0;
    const enc = (v: number) => {
      let n = v < 0 ? ~(v << 1) : v << 1;
      let s = '';
      while (n >= 0x20) {
        s += String.fromCharCode((0x20 | (n & 0x1f)) + 63);
        n >>= 5;
      }
      return s + String.fromCharCode(n + 63);
    };
    for (const [lat, lng] of points) {
      const a = Math.round(lat * 1e6);
      const b = Math.round(lng * 1e6);
      out += enc(a - pLat) + enc(b - pLng);
      pLat = a;
      pLng = b;
    }
    return out;
  };
  const trip = {
    legs: [{
      shape: encode([[35.6331, 139.6318], [35.6295, 139.6213], [35.6281, 139.6203]]),
      maneuvers: [
        { type: 1, begin_shape_index: 0, street_names: ['世田谷通り'], length: 1.0, time: 60 },
        { type: 14, begin_shape_index: 1, street_names: ['市道'], length: 0.2, time: 30, bearing_before: 0, bearing_after: 200, instruction: 'Make a sharp left.' },
        { type: 4, begin_shape_index: 2, instruction: '目的地に到着しました' },
        { type: 77, begin_shape_index: 99 },
      ],
    }],
  };

  it('maps maneuvers, runs the truck turn check and uses Japanese router texts only', () => {
    const steps = buildStepsFromValhalla(trip, 'truck_10t');
    expect(steps.map((s) => [s.maneuverType, s.modifier])).toEqual([['depart', 'straight'], ['turn', 'sharp left'], ['arrive', 'straight']]);
    expect(steps[1]!.jaText).toBe('市道を大きく左折');
    expect(steps[1]!.turnFeasibility).not.toBe('possible');
    expect(steps[2]).toMatchObject({ jaText: '目的地に到着しました', uzText: 'Manzilga yetib keldingiz' });
  });

  it.each([null, { legs: [{ shape: 42, maneuvers: [{ type: 1, begin_shape_index: 0 }] }] }, { legs: [{ shape: '@@@', maneuvers: 'x' }] }])('answers %j with no steps', (t) => {
    expect(buildStepsFromValhalla(t)).toEqual([]);
  });
});

describe('localizedInstruction', () => {
  const steps = buildStepsFromOsrm(osrmRoute);
  it.each([
    ['en', 1, 'Turn left onto 都道311号 環状八号線'],
    ['ru', 1, 'Поверните налево на 都道311号 環状八号線'],
    ['zh', 2, '靠右从東京都・東京IC 入口驶入收费道路'],
    ['vi', 1, 'Rẽ trái vào 都道311号 環状八号線'],
    ['en', 0, 'Start on 世田谷通り'],
    ['vi', 3, 'Bạn đã đến nơi'],
    ['ja', 2, steps[2]!.jaText],
    ['uz', 0, steps[0]!.uzText],
  ] as const)('%s step %i', (lang, index, text) => {
    expect(localizedInstruction(steps[index]!, lang)).toBe(text);
  });

  it('starts a sentence with a capital where the script has one', () => {
    expect(localizedInstruction({ ...steps[1]!, rawRoadName: '' }, 'en')).toBe('Turn left');
    expect(localizedInstruction(steps[0]!, 'ne')).toContain('यात्रा सुरु');
  });
});
