import { describe, expect, it } from 'vitest';
import { jitter, listingPins, placeListingPin, separateOverlaps } from '../listingPins';

const STATION = { lat: 35.6812, lng: 139.7671 };

describe('where a listing’s pin goes', () => {
  it.each([
    ['its own coordinates', { id: 'a', lat: 34.7, lng: 135.5 }, 3, { lat: 34.7, lng: 135.5 }],
    ['coordinates under location, as text', { id: 'a', location: { lat: '43.06', lng: '141.35' } }, 3, { lat: 43.06, lng: 141.35 }],
    ['coordinates of the first branch', { id: 'a', branches: [{ latitude: 33.59, longitude: 130.4 }] }, 3, { lat: 33.59, lng: 130.4 }],
    ['Tokyo Station for the first listing', { id: 'a', ...STATION }, 0, STATION],
  ])('%s', (_name, listing, index, expected) => {
    expect(placeListingPin(listing, index)).toEqual(expected);
  });

  it('moves a later listing at Tokyo Station by its jitter', () => {
    const { dLat, dLng } = jitter('b', 2);
    expect(placeListingPin({ id: 'b', ...STATION }, 2)).toEqual({ lat: STATION.lat + dLat, lng: STATION.lng + dLng });
    expect(Math.abs(dLat) + Math.abs(dLng)).toBeGreaterThan(0);
  });

  it.each([
    ['a ward in the address (Japanese)', { id: 'x', prefecture: '東京都', city: '渋谷区' }, 35.658, 139.7016],
    ['a city in romaji', { id: 'x', title: 'Driver in SAPPORO' }, 43.0618, 141.3545],
    ['coordinates outside Japan, then the text', { id: 'x', lat: 48.8, lng: 2.3, city: '那覇市' }, 26.2124, 127.6809],
    ['nothing known: Tokyo', { id: 'x' }, 35.6812, 139.7671],
  ])('without usable coordinates, the city its texts name: %s', (_name, listing, lat, lng) => {
    const pin = placeListingPin(listing, 4);
    expect(Math.abs(pin.lat - lat)).toBeLessThanOrEqual(0.0225);
    expect(Math.abs(pin.lng - lng)).toBeLessThanOrEqual(0.0225);
  });

  it('jitters in 32-bit arithmetic, stable for the same input', () => {
    expect(jitter('job_0001', 7)).toEqual(jitter('job_0001', 7));
    expect(jitter('job_0001', 7)).not.toEqual(jitter('job_0001', 8));
    const { dLat, dLng } = jitter('a very long listing id that overflows thirty-two bits many times', 123456);
    expect(Math.abs(dLat)).toBeLessThanOrEqual(0.0225);
    expect(Math.abs(dLng)).toBeLessThanOrEqual(0.0225);
  });
});

describe('separating overlapping pins', () => {
  it('keeps two listings of the same ward at least 0.0028° apart', () => {
    const [a, b] = separateOverlaps([STATION, STATION]);
    expect(a).toEqual(STATION);
    expect(Math.hypot(a!.lat - b!.lat, a!.lng - b!.lng)).toBeGreaterThanOrEqual(0.0028);
  });

  it('separates a crowd of 200 pins at one point within 16 tries each', () => {
    const placed = separateOverlaps(Array.from({ length: 200 }, () => STATION));
    const close = placed.filter((p, i) => placed.some((q, j) => j < i && Math.hypot(p.lat - q.lat, p.lng - q.lng) < 0.0028));
    // The spiral reaches 16 rings; pins beyond them may stay close, but most are apart.
    expect(close.length).toBeLessThan(placed.length / 2);
  });
});

describe('listing pins', () => {
  it('builds job and school pins with their texts', () => {
    const pins = listingPins(
      [{ id: 'j1', title: 'Driver', company: 'Tenvo Logistics', salary: { min: 250000, max: 335000 }, prefecture: '北海道', city: '札幌市', location: { lat: 43.06, lng: 141.35, addressLine: '1-2' } }, { id: 'j2' }],
      [{ id: 's1', name: 'Central School', licenseTypes: ['大型', '中型', '普通'], prefecture: '大阪府', city: '大阪市' }, {}],
    );
    expect(pins.map((p) => [p.id, p.kind, p.name, p.badge])).toEqual([
      ['job_j1', 'job', 'Driver', '¥250,000〜¥335,000'],
      ['job_j2', 'job', 'ドライバー求人', ''],
      ['school_s1', 'school', 'Central School', '大型・中型'],
      ['school_1', 'school', '自動車教習所', ''],
    ]);
    expect(pins[0]).toMatchObject({ subtitle: 'Tenvo Logistics', address: '北海道 札幌市 1-2', lat: 43.06, lng: 141.35 });
  });
});
