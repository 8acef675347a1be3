// Small spherical helpers shared by the toll table, road data and guidance steps.

export interface LatLng {
  readonly lat: number;
  readonly lng: number;
}

const EARTH_RADIUS_KM = 6371;
const RAD = Math.PI / 180;

/** A usable coordinate pair: finite numbers within the globe's ranges. */
export function isLatLng(lat: unknown, lng: unknown): boolean {
  return typeof lat === 'number' && typeof lng === 'number' && Number.isFinite(lat) && Number.isFinite(lng) && Math.abs(lat) <= 90 && Math.abs(lng) <= 180;
}

/** Great-circle distance in km (earth diameter 12742 km). */
export function haversineKm(aLat: number, aLng: number, bLat: number, bLng: number): number {
  const dLat = (bLat - aLat) * RAD;
  const dLng = (bLng - aLng) * RAD;
  const h = Math.sin(dLat / 2) ** 2 + Math.cos(aLat * RAD) * Math.cos(bLat * RAD) * Math.sin(dLng / 2) ** 2;
  return 2 * EARTH_RADIUS_KM * Math.asin(Math.min(1, Math.sqrt(h)));
}

export function haversineM(aLat: number, aLng: number, bLat: number, bLng: number): number {
  return haversineKm(aLat, aLng, bLat, bLng) * 1000;
}

/** Initial bearing from a to b in degrees, 0 … 360. */
export function bearingDeg(aLat: number, aLng: number, bLat: number, bLng: number): number {
  const y = Math.sin((bLng - aLng) * RAD) * Math.cos(bLat * RAD);
  const x = Math.cos(aLat * RAD) * Math.sin(bLat * RAD) - Math.sin(aLat * RAD) * Math.cos(bLat * RAD) * Math.cos((bLng - aLng) * RAD);
  return (Math.atan2(y, x) / RAD + 360) % 360;
}

/** Signed difference a − b folded into −180 … 180. */
export function signedAngleDiff(a: number, b: number): number {
  return ((((a - b) % 360) + 540) % 360) - 180;
}

/** Unsigned difference of two bearings, 0 … 180. */
export function angleDiff(a: number, b: number): number {
  return Math.abs(signedAngleDiff(a, b));
}

export interface Projection {
  /** Distance in metres from the point to the segment. */
  readonly distanceM: number;
  /** Position along the segment, 0 … 1. */
  readonly t: number;
}

/** Projects a point on the segment a→b in a local flat frame (good to well under a metre at segment scale). */
export function projectOnSegment(p: LatLng, a: LatLng, b: LatLng): Projection {
  const kx = Math.cos(p.lat * RAD) * 111_320;
  const ky = 110_574;
  const ax = (a.lng - p.lng) * kx;
  const ay = (a.lat - p.lat) * ky;
  const bx = (b.lng - p.lng) * kx;
  const by = (b.lat - p.lat) * ky;
  const dx = bx - ax;
  const dy = by - ay;
  const len2 = dx * dx + dy * dy;
  const t = len2 === 0 ? 0 : Math.max(0, Math.min(1, -(ax * dx + ay * dy) / len2));
  return { distanceM: Math.hypot(ax + t * dx, ay + t * dy), t };
}

/** Index of the path segment nearest to a point, with its distance in metres; -1 for an empty path. */
export function nearestSegment(path: readonly LatLng[], p: LatLng): { index: number; distanceM: number } {
  let index = -1;
  let distanceM = Infinity;
  for (let i = 0; i + 1 < path.length; i++) {
    const d = projectOnSegment(p, path[i]!, path[i + 1]!).distanceM;
    if (d < distanceM) {
      distanceM = d;
      index = i;
    }
  }
  if (index < 0 && path.length === 1) return { index: 0, distanceM: haversineM(p.lat, p.lng, path[0]!.lat, path[0]!.lng) };
  return { index, distanceM };
}
