// Smooths each position fix before the user dot moves: a one-dimensional Kalman filter on the
// point, with process noise from the speed, and a rejection of wild fixes after a steady track.
import { haversineMeters, isFiniteNumber, roundTo, type LatLng } from './geo';
import type { PositionFix } from './trips';

/** A fix as the recorder takes it; an accuracy that is absent or not positive gets the default. */
export type Fix = PositionFix;

export interface FilterState {
  readonly lat: number;
  readonly lng: number;
  /** Square metres. */
  readonly variance: number;
  readonly timestamp: number;
  /** Degrees, or null before the first real movement. */
  readonly bearing: number | null;
}

export interface FilteredPosition extends LatLng {
  readonly accuracy: number;
  readonly isHighPrecision: boolean;
  readonly bearing: number | null;
}

function bearingBetween(a: LatLng, b: LatLng): number {
  const rad = Math.PI / 180;
  const y = Math.sin((b.lng - a.lng) * rad) * Math.cos(b.lat * rad);
  const x = Math.cos(a.lat * rad) * Math.sin(b.lat * rad) - Math.sin(a.lat * rad) * Math.cos(b.lat * rad) * Math.cos((b.lng - a.lng) * rad);
  return ((Math.atan2(y, x) / rad) % 360 + 360) % 360;
}

/** The bearing `weight` of the way from `from` to `to`, turning the shorter way round. */
function blendBearing(from: number, to: number, weight: number): number {
  const delta = ((to - from + 540) % 360) - 180;
  return (from + delta * weight + 360) % 360;
}

const output = (state: FilterState): FilteredPosition => {
  const accuracy = roundTo(Math.sqrt(state.variance), 1);
  return { lat: state.lat, lng: state.lng, accuracy, isHighPrecision: accuracy <= 15, bearing: state.bearing };
};

/** The next state and the position to show. `defaultAccuracy` is 20 m, or 15 m when the caller gives none. */
export function filterPosition(state: FilterState | null, fix: Fix, defaultAccuracy = 20): { state: FilterState; position: FilteredPosition } {
  const a = Math.min(500, Math.max(1.2, isFiniteNumber(fix.accuracy) && fix.accuracy > 0 ? fix.accuracy : defaultAccuracy));
  if (!state) {
    const first: FilterState = { lat: roundTo(fix.lat, 6), lng: roundTo(fix.lng, 6), variance: a * a, timestamp: fix.timestamp, bearing: null };
    return { state: first, position: output(first) };
  }
  const distance = haversineMeters(state, fix);
  // A poor fix far away after a steady track is a jump of the receiver, not of the vehicle.
  if (a > 75 && Math.sqrt(state.variance) <= 20 && distance > 40) return { state, position: output(state) };
  const t = Math.max(fix.timestamp, state.timestamp + 100);
  const dt = Math.min(30, Math.max(0.1, (t - state.timestamp) / 1000));
  const v = isFiniteNumber(fix.speed) && fix.speed > 0.5 ? fix.speed : distance > 2.5 ? Math.min(35, distance / dt) : 0.35;
  const predicted = state.variance + v * v * dt * 1.35;
  const gain = predicted / (predicted + a * a);
  const next = { lat: state.lat + gain * (fix.lat - state.lat), lng: state.lng + gain * (fix.lng - state.lng) };
  let bearing = state.bearing;
  if (haversineMeters(state, next) >= 1.8) {
    const moved = bearingBetween(state, next);
    bearing = bearing === null ? moved : blendBearing(bearing, moved, 0.45);
  }
  const updated: FilterState = { lat: roundTo(next.lat, 6), lng: roundTo(next.lng, 6), variance: Math.max(1, (1 - gain) * predicted), timestamp: t, bearing };
  return { state: updated, position: output(updated) };
}
