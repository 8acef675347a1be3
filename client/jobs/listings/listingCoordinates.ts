// Records saved without a map pin carry a placeholder point. Outside Tokyo that point is plainly
// wrong, so it is moved to the centre of the listing's own prefecture and marked approximate.
import { prefectureCentre, TOKYO_STATION, type GeoPoint } from '../prefectureCentre';

/** A second placeholder some school records carry (a western Tokyo suburb). */
export const SCHOOL_PLACEHOLDER: GeoPoint = { lat: 35.6686, lng: 139.4776 };
const TOLERANCE = 0.0005;

export interface RepairedPoint {
  readonly lat: number | null;
  readonly lng: number | null;
  readonly approximate: boolean;
}

const near = (lat: number, lng: number, point: GeoPoint) => Math.abs(lat - point.lat) <= TOLERANCE && Math.abs(lng - point.lng) <= TOLERANCE;

const isTokyo = (prefecture: string) => /^tokyo/i.test(prefecture) || prefecture.startsWith('東京');

/** Latitude and longitude outside the globe are no position at all. */
function onEarth(lat: number | null, lng: number | null): [number | null, number | null] {
  return [lat !== null && Math.abs(lat) <= 90 ? lat : null, lng !== null && Math.abs(lng) <= 180 ? lng : null];
}

export function repairCoordinates(
  rawLat: number | null,
  rawLng: number | null,
  prefecture: string,
  city: string,
  placeholders: readonly GeoPoint[],
): RepairedPoint {
  const [lat, lng] = onEarth(rawLat, rawLng);
  if (lat === null || lng === null || !prefecture || isTokyo(prefecture)) return { lat, lng, approximate: false };
  if (!placeholders.some((point) => near(lat, lng, point))) return { lat, lng, approximate: false };
  const centre = prefectureCentre(prefecture, city);
  return { lat: centre.lat, lng: centre.lng, approximate: true };
}

export const JOB_PLACEHOLDERS: readonly GeoPoint[] = [TOKYO_STATION];
export const SCHOOL_PLACEHOLDERS: readonly GeoPoint[] = [SCHOOL_PLACEHOLDER, TOKYO_STATION];
