// Japan geography for the map: the Japan box, distances, the flat local projection the trip
// simplifier measures on, and encoded polylines (the Google algorithm, latitude first).

export interface LatLng {
  readonly lat: number;
  readonly lng: number;
}

/** Tokyo Station: the map's centre when nothing better is known. */
export const TOKYO_STATION: LatLng = { lat: 35.6812, lng: 139.7671 };

export const METRES_PER_DEGREE = 111_320;

export const isFiniteNumber = (value: unknown): value is number => typeof value === 'number' && Number.isFinite(value);

/** Inside latitude 20..46 and longitude 122..154, edges included. */
export function isInJapan(lat: unknown, lng: unknown): boolean {
  return isFiniteNumber(lat) && isFiniteNumber(lng) && lat >= 20 && lat <= 46 && lng >= 122 && lng <= 154;
}

export function isValidCoordinate(lat: unknown, lng: unknown): boolean {
  return isFiniteNumber(lat) && isFiniteNumber(lng) && lat >= -90 && lat <= 90 && lng >= -180 && lng <= 180;
}

export const roundTo = (value: number, decimals: number): number => {
  const factor = 10 ** decimals;
  return Math.round(value * factor) / factor;
};

/** Great-circle distance in metres. */
export function haversineMeters(a: LatLng, b: LatLng): number {
  const rad = Math.PI / 180;
  const dLat = (b.lat - a.lat) * rad;
  const dLng = (b.lng - a.lng) * rad;
  const h = Math.sin(dLat / 2) ** 2 + Math.cos(a.lat * rad) * Math.cos(b.lat * rad) * Math.sin(dLng / 2) ** 2;
  return 2 * 6_371_008.8 * Math.asin(Math.min(1, Math.sqrt(h)));
}

/** Metres per degree of longitude at a latitude, never below a fifth of a degree of latitude. */
export const metresPerDegreeLng = (lat: number): number => METRES_PER_DEGREE * Math.max(0.2, Math.cos((lat * Math.PI) / 180));

/** Distance from p to the segment a–b on a flat projection around `refLat`, in metres. */
export function pointSegmentMeters(p: LatLng, a: LatLng, b: LatLng, refLat: number): number {
  const kx = metresPerDegreeLng(refLat);
  const ky = METRES_PER_DEGREE;
  const ax = a.lng * kx;
  const ay = a.lat * ky;
  const dx = b.lng * kx - ax;
  const dy = b.lat * ky - ay;
  const px = p.lng * kx - ax;
  const py = p.lat * ky - ay;
  const lengthSq = dx * dx + dy * dy;
  const t = lengthSq === 0 ? 0 : Math.max(0, Math.min(1, (px * dx + py * dy) / lengthSq));
  return Math.hypot(px - t * dx, py - t * dy);
}

/** Douglas–Peucker with a tolerance in metres; keeps the first and last point. */
export function simplifyPath<T extends LatLng>(points: readonly T[], toleranceMeters: number): T[] {
  if (points.length <= 2) return [...points];
  const refLat = points.reduce((sum, p) => sum + p.lat, 0) / points.length;
  const keep = new Uint8Array(points.length);
  keep[0] = 1;
  keep[points.length - 1] = 1;
  const stack: Array<[number, number]> = [[0, points.length - 1]];
  while (stack.length) {
    const [first, last] = stack.pop()!;
    let worst = 0;
    let index = -1;
    for (let i = first + 1; i < last; i += 1) {
      const distance = pointSegmentMeters(points[i]!, points[first]!, points[last]!, refLat);
      if (distance > worst) {
        worst = distance;
        index = i;
      }
    }
    if (index >= 0 && worst > toleranceMeters) {
      keep[index] = 1;
      stack.push([first, index], [index, last]);
    }
  }
  return points.filter((_, i) => keep[i] === 1);
}

function encodeSigned(value: number): string {
  let v = value < 0 ? ~(value << 1) : value << 1;
  let out = '';
  while (v >= 0x20) {
    out += String.fromCharCode((0x20 | (v & 0x1f)) + 63);
    v >>>= 5;
  }
  return out + String.fromCharCode(v + 63);
}

/** The encoded polyline of the points at the given precision (5 or 6). */
export function encodePolyline(points: readonly LatLng[], precision = 5): string {
  const factor = 10 ** precision;
  let lastLat = 0;
  let lastLng = 0;
  let out = '';
  for (const point of points) {
    const lat = Math.round(point.lat * factor);
    const lng = Math.round(point.lng * factor);
    out += encodeSigned(lat - lastLat) + encodeSigned(lng - lastLng);
    lastLat = lat;
    lastLng = lng;
  }
  return out;
}

/**
 * The points of an encoded polyline, at most `maxPoints`, rounded to 6 decimals. Decoding stops
 * at the first malformed character; points outside ±90 / ±180 are dropped.
 */
export function decodePolyline(encoded: string, precision = 5, maxPoints = Number.POSITIVE_INFINITY): LatLng[] {
  const factor = 10 ** precision;
  const points: LatLng[] = [];
  let index = 0;
  let lat = 0;
  let lng = 0;
  const next = (): number | null => {
    let result = 0;
    let shift = 0;
    for (;;) {
      if (index >= encoded.length || shift > 30) return null;
      const byte = encoded.charCodeAt(index++) - 63;
      if (byte < 0 || byte > 63) return null;
      result |= (byte & 0x1f) << shift;
      shift += 5;
      if (byte < 0x20) break;
    }
    return result & 1 ? ~(result >> 1) : result >> 1;
  };
  while (index < encoded.length && points.length < maxPoints) {
    const dLat = next();
    const dLng = next();
    if (dLat === null || dLng === null) break;
    lat += dLat;
    lng += dLng;
    const point = { lat: roundTo(lat / factor, 6), lng: roundTo(lng / factor, 6) };
    if (isValidCoordinate(point.lat, point.lng)) points.push(point);
  }
  return points;
}

/** Total length of a path in metres. */
export function pathMeters(points: readonly LatLng[]): number {
  let total = 0;
  for (let i = 1; i < points.length; i += 1) total += haversineMeters(points[i - 1]!, points[i]!);
  return total;
}
