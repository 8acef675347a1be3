import { describe, expect, it } from 'vitest';
import { haversineMeters } from '../geo';
import { filterPosition, type FilterState } from '../positionFilter';

const T0 = 1_000_000;
const north = (metres: number) => 35.6812 + metres / 111_320;
const steady = (): FilterState => {
  let state: FilterState | null = null;
  for (let i = 0; i < 10; i += 1) state = filterPosition(state, { lat: north(0), lng: 139.7671, accuracy: 10, timestamp: T0 + i * 1000 }).state;
  return state!;
};

describe('position filter', () => {
  it('starts on the first fix, rounded to 6 decimals, with its accuracy', () => {
    const { position } = filterPosition(null, { lat: 35.68123456, lng: 139.76712345, accuracy: 8, timestamp: T0 });
    expect(position).toEqual({ lat: 35.681235, lng: 139.767123, accuracy: 8, isHighPrecision: true, bearing: null });
    expect(filterPosition(null, { lat: 35, lng: 139, timestamp: T0 }).position.accuracy).toBe(20);
    expect(filterPosition(null, { lat: 35, lng: 139, accuracy: 9000, timestamp: T0 }).position.accuracy).toBe(500);
  });

  it('leaves the dot in place for a fix 60 m away with 90 m accuracy after a steady 10 m track', () => {
    const state = steady();
    const { state: next, position } = filterPosition(state, { lat: north(60), lng: 139.7671, accuracy: 90, timestamp: T0 + 11_000 });
    expect(next).toBe(state);
    expect(position.lat).toBe(state.lat);
  });

  it.each([
    ['a good fix pulls the dot most of the way', 10, 40, 0.5],
    ['a poor fix close by moves it a little', 60, 30, 0],
  ])('%s', (_name, accuracy, metres, atLeast) => {
    const state = steady();
    const { position } = filterPosition(state, { lat: north(metres), lng: 139.7671, accuracy, timestamp: T0 + 11_000, speed: 10 });
    const moved = haversineMeters(state, position);
    expect(moved).toBeGreaterThan(metres * atLeast);
    expect(moved).toBeLessThan(metres);
  });

  it('follows a drive north with a movement bearing near 0°, and a turn east blends towards 90° the short way', () => {
    let state: FilterState | null = null;
    for (let i = 0; i < 8; i += 1) state = filterPosition(state, { lat: north(i * 20), lng: 139.7671, accuracy: 5, speed: 20, timestamp: T0 + i * 1000 }).state;
    expect(state!.bearing! < 5 || state!.bearing! > 355).toBe(true);
    const east = filterPosition(state, { lat: state!.lat, lng: state!.lng + 0.0003, accuracy: 5, speed: 20, timestamp: T0 + 9000 }).state;
    expect(east.bearing).toBeGreaterThan(20);
    expect(east.bearing).toBeLessThan(90);
  });
});
