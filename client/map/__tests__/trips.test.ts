import { describe, expect, it } from 'vitest';
import { decodePolyline, encodePolyline, haversineMeters, simplifyPath, type LatLng } from '../geo';
import { clipForPrivacy, defaultTripTitle, emptyRecording, finishTrip, judgeFix, recordFix, type AcceptedFix } from '../trips';

const T0 = Date.UTC(2026, 4, 3, 1, 0, 0);
const previous: AcceptedFix = { lat: 35.6812, lng: 139.7671, accuracy: 5, timestamp: T0, speedKmh: 0 };
// 0.0001° of latitude is about 11.1 m.
const north = (metres: number) => 35.6812 + metres / 111_320;

describe('the recorder takes or refuses each fix', () => {
  it.each([
    ['a latitude out of range', { lat: 91, lng: 139.7, timestamp: T0 + 1000 }, previous, 'invalid_coords'],
    ['a coordinate that is not a number', { lat: Number.NaN, lng: 139.7, timestamp: T0 + 1000 }, previous, 'invalid_coords'],
    ['an accuracy worse than 35 m', { lat: north(50), lng: 139.7671, accuracy: 36, timestamp: T0 + 5000 }, previous, 'low_accuracy'],
    ['less than 5 m from the last point', { lat: north(4), lng: 139.7671, accuracy: 5, timestamp: T0 + 1000 }, previous, 'below_min_displacement'],
    ['a 300 km jump', { lat: north(300_000), lng: 139.7671, accuracy: 5, timestamp: T0 + 60_000 }, previous, 'unrealistic_speed_jump'],
    // The same timestamp counts as 0.2 s: 20 m in 0.2 s is 100 m/s.
    ['a duplicate timestamp 20 m away', { lat: north(20), lng: 139.7671, accuracy: 5, timestamp: T0 }, previous, 'unrealistic_speed_jump'],
  ] as const)('refuses %s', (_name, fix, last, reason) => {
    expect(judgeFix(fix, last)).toEqual({ accepted: false, reason });
  });

  it.each([
    ['the first fix, whatever its distance', { lat: 35, lng: 139, accuracy: 10, timestamp: T0 }, null, 0],
    ['a fix 50 m on after 5 s, speed implied (36 km/h)', { lat: north(50), lng: 139.7671, accuracy: 10, timestamp: T0 + 5000 }, previous, 36],
    ['the reported speed before the implied one', { lat: north(50), lng: 139.7671, speed: 12, timestamp: T0 + 5000 }, previous, 43.2],
    ['a speed capped at 180 km/h', { lat: north(50), lng: 139.7671, speed: 70, timestamp: T0 + 5000 }, previous, 180],
  ] as const)('takes %s', (_name, fix, last, kmh) => {
    const verdict = judgeFix(fix, last);
    expect(verdict.accepted).toBe(true);
    if (verdict.accepted) expect(verdict.fix.speedKmh).toBeCloseTo(kmh, 0);
  });

  it('keeps the totals of a track with refused fixes in it', () => {
    const fixes = [
      { lat: north(0), lng: 139.7671, accuracy: 5, timestamp: T0 },
      { lat: north(100), lng: 139.7671, accuracy: 5, timestamp: T0 + 10_000 },
      { lat: north(100), lng: 139.7671, accuracy: 5, timestamp: T0 + 11_000 },
      { lat: north(400_000), lng: 139.7671, accuracy: 5, timestamp: T0 + 12_000 },
      { lat: north(300), lng: 139.7671, accuracy: 80, timestamp: T0 + 20_000 },
      { lat: north(300), lng: 139.7671, accuracy: 5, timestamp: T0 + 30_000 },
    ];
    const recording = fixes.reduce(recordFix, emptyRecording());
    expect(recording.fixes).toHaveLength(3);
    expect(recording.distanceMeters).toBeCloseTo(300, 0);
    expect(recording.refused).toEqual({ below_min_displacement: 1, unrealistic_speed_jump: 1, low_accuracy: 1 });
  });
});

describe('simplification at 5 m', () => {
  const line = (points: Array<[number, number]>): LatLng[] => points.map(([lat, lng]) => ({ lat, lng }));
  it.each([
    ['a straight line keeps its ends', line([[35, 139], [35.001, 139], [35.002, 139], [35.003, 139]]), 2],
    ['a 3 m wobble goes', line([[35, 139], [35.001, 139.000033], [35.002, 139]]), 2],
    ['a 30 m corner stays', line([[35, 139], [35.001, 139.00033], [35.002, 139]]), 3],
    ['two points stay two', line([[35, 139], [35, 139]]), 2],
    ['one point stays', line([[35, 139]]), 1],
  ])('%s', (_name, points, count) => {
    expect(simplifyPath(points, 5)).toHaveLength(count);
  });

  it('measures longitude shrunk by the cosine of the latitude (a 4 m sideways step at 60° is dropped)', () => {
    // 0.00007° of longitude is about 7.8 m at the equator and 3.9 m at 60°.
    const at = (lat: number) => simplifyPath(line([[lat, 10], [lat + 0.001, 10.00007], [lat + 0.002, 10]]), 5).length;
    expect(at(0)).toBe(3);
    expect(at(60)).toBe(2);
  });
});

describe('encoded polylines', () => {
  it('encode latitude first at precision 5, as the common example does', () => {
    const points = [
      { lat: 38.5, lng: -120.2 },
      { lat: 40.7, lng: -120.95 },
      { lat: 43.252, lng: -126.453 },
    ];
    expect(encodePolyline(points)).toBe('_p~iF~ps|U_ulLnnqC_mqNvxq`@');
    expect(decodePolyline('_p~iF~ps|U_ulLnnqC_mqNvxq`@')).toEqual(points);
  });

  it('round-trip at precision 6, and stop decoding at the first broken character', () => {
    const points = [{ lat: 35.681236, lng: 139.767125 }, { lat: 35.6895, lng: 139.6917 }];
    expect(decodePolyline(encodePolyline(points, 6), 6)).toEqual(points);
    expect(decodePolyline(`${encodePolyline(points)} <script>`)).toEqual(decodePolyline(encodePolyline(points)));
    expect(decodePolyline(`${encodePolyline(points)} <script>`)).toHaveLength(2);
    expect(decodePolyline('_p~iF~ps|U', 5, 1)).toHaveLength(1);
  });
});

describe('privacy clipping', () => {
  const home = { lat: 35.7, lng: 139.7 };
  // A line east from home, a point every ~90 m.
  const east = (count: number) => Array.from({ length: count }, (_, i) => ({ lat: 35.7, lng: 139.7 + i * 0.001 }));

  it('drops what lies within 200 m of home, of the start and of the end', () => {
    const result = clipForPrivacy(east(20), [home]);
    expect(result.clipped).toBe(true);
    const start = east(20)[0]!;
    const end = east(20)[19]!;
    for (const point of result.points) {
      expect(haversineMeters(point, home)).toBeGreaterThan(200);
      expect(haversineMeters(point, end)).toBeGreaterThan(200);
    }
    expect(result.points.length).toBeLessThan(20);
    expect(result.points[0]).not.toEqual(start);
  });

  it('clips around the real start and end even without a home place', () => {
    const trip = east(20).map((p) => ({ lat: p.lat + 0.1, lng: p.lng }));
    const result = clipForPrivacy(trip, []);
    expect(result.clipped).toBe(true);
    expect(haversineMeters(result.points[0]!, trip[0]!)).toBeGreaterThan(200);
  });

  it('rounds every point to 2 decimals when too little is left to clip', () => {
    const nearHome = [home, { lat: 35.7005, lng: 139.7005 }, { lat: 35.701, lng: 139.701 }];
    expect(clipForPrivacy(nearHome, [home])).toEqual({ clipped: false, rounded: true, points: [{ lat: 35.7, lng: 139.7 }, { lat: 35.7, lng: 139.7 }, { lat: 35.7, lng: 139.7 }] });
  });
});

describe('saving a trip', () => {
  it('simplifies, encodes and sums the recording', () => {
    const recording = [0, 100, 200, 300].map((m, i) => ({ lat: north(m), lng: 139.7671, accuracy: 5, timestamp: T0 + i * 10_000 })).reduce(recordFix, emptyRecording());
    const trip = finishTrip({ id: 'abc', userId: 'u1', recording, startedAt: T0, now: T0 + 60_000, title: '' });
    expect(trip).toMatchObject({ id: 'trip:u1:abc', ownerUid: 'u1', title: 'Mening yo‘lim', status: 'saved', durationSec: 30, distanceMeters: 300, privacyClipped: true });
    expect(trip.points).toHaveLength(2);
    expect(decodePolyline(trip.encodedPolyline)).toHaveLength(2);
  });

  it.each([
    ['ja', '新宿', '品川', '新宿 → 品川, 5月3日'],
    ['uz', '', 'Shinagawa', 'Shinagawa, 3-may'],
    ['en', '', '', 'My Trip (5/3)'],
  ])('titles a trip in %s', (lang, start, end, title) => {
    expect(defaultTripTitle(start, end, new Date(2026, 4, 3, 12).getTime(), lang, 'My Trip')).toBe(title);
  });
});
