// Trips: the recorder's acceptance of each position, the trip record, its default title, the
// privacy clip around home and the simplified, encoded path that is saved and shared.
import { encodePolyline, haversineMeters, isFiniteNumber, isValidCoordinate, roundTo, simplifyPath, type LatLng } from './geo';

export type TripStatus = 'saved' | 'recording' | 'paused';

export interface MapTrip {
  readonly id: string;
  readonly ownerUid: string;
  readonly title: string;
  readonly status: TripStatus;
  readonly startedAt: number;
  readonly endedAt: number;
  readonly durationSec: number;
  readonly distanceMeters: number;
  readonly maxSpeedKmh: number;
  /** Longitude-latitude pairs, at most 10000. */
  readonly points: ReadonlyArray<readonly [number, number]>;
  readonly encodedPolyline: string;
  readonly startLabel: string;
  readonly endLabel: string;
  readonly privacyClipped: boolean;
  readonly cloudShareId: string | null;
  readonly backedUpAt: number | null;
  readonly updatedAt: number;
  readonly deletedAt: number | null;
}

export const DEFAULT_TRIP_TITLE = 'Mening yo‘lim';
export const MAX_TRIP_POINTS = 10_000;
export const SIMPLIFY_TOLERANCE_M = 5;
export const PRIVACY_RADIUS_M = 200;
const MAX_ACCURACY_M = 35;
const MIN_DISPLACEMENT_M = 5;
const MAX_SPEED_MS = 55.6;
const SPEED_CAP_KMH = 180;

export interface PositionFix {
  readonly lat: number;
  readonly lng: number;
  readonly accuracy?: number | null;
  /** Reported speed in m/s. */
  readonly speed?: number | null;
  /** Epoch ms. */
  readonly timestamp: number;
}

export interface AcceptedFix extends PositionFix {
  readonly speedKmh: number;
}

export type FixRefusal = 'invalid_coords' | 'low_accuracy' | 'below_min_displacement' | 'unrealistic_speed_jump';
export type FixVerdict = { readonly accepted: true; readonly fix: AcceptedFix } | { readonly accepted: false; readonly reason: FixRefusal };

/** Whether the recorder takes the fix after the previous accepted one. */
export function judgeFix(fix: PositionFix, previous: AcceptedFix | null): FixVerdict {
  if (!isValidCoordinate(fix.lat, fix.lng) || !isFiniteNumber(fix.timestamp)) return { accepted: false, reason: 'invalid_coords' };
  if (isFiniteNumber(fix.accuracy) && fix.accuracy > MAX_ACCURACY_M) return { accepted: false, reason: 'low_accuracy' };
  const reported = isFiniteNumber(fix.speed) && fix.speed >= 0 ? fix.speed : null;
  if (!previous) return { accepted: true, fix: { ...fix, speedKmh: Math.min(SPEED_CAP_KMH, (reported ?? 0) * 3.6) } };
  const distance = haversineMeters(previous, fix);
  if (distance < MIN_DISPLACEMENT_M) return { accepted: false, reason: 'below_min_displacement' };
  const implied = distance / Math.max(0.2, (fix.timestamp - previous.timestamp) / 1000);
  if (implied > MAX_SPEED_MS) return { accepted: false, reason: 'unrealistic_speed_jump' };
  return { accepted: true, fix: { ...fix, speedKmh: Math.min(SPEED_CAP_KMH, (reported ?? implied) * 3.6) } };
}

/** The recorder's running state: accepted fixes and their totals. */
export interface Recording {
  readonly fixes: readonly AcceptedFix[];
  readonly distanceMeters: number;
  readonly maxSpeedKmh: number;
  readonly refused: Partial<Record<FixRefusal, number>>;
}

export const emptyRecording = (): Recording => ({ fixes: [], distanceMeters: 0, maxSpeedKmh: 0, refused: {} });

export function recordFix(recording: Recording, fix: PositionFix): Recording {
  const previous = recording.fixes[recording.fixes.length - 1] ?? null;
  const verdict = judgeFix(fix, previous);
  if (!verdict.accepted) return { ...recording, refused: { ...recording.refused, [verdict.reason]: (recording.refused[verdict.reason] ?? 0) + 1 } };
  if (recording.fixes.length >= MAX_TRIP_POINTS) return recording;
  return {
    fixes: [...recording.fixes, verdict.fix],
    distanceMeters: recording.distanceMeters + (previous ? haversineMeters(previous, verdict.fix) : 0),
    maxSpeedKmh: Math.max(recording.maxSpeedKmh, verdict.fix.speedKmh),
    refused: recording.refused,
  };
}

const UZ_MONTHS = ['yan', 'fev', 'mar', 'apr', 'may', 'iyn', 'iyl', 'avg', 'sen', 'okt', 'noy', 'dek'];

/** The trip date as the language writes it: 5月3日, 3-may, else 5/3. */
export function tripDate(at: number, lang: string): string {
  const date = new Date(at);
  const month = date.getMonth() + 1;
  const day = date.getDate();
  if (lang === 'ja') return `${month}月${day}日`;
  if (lang === 'uz') return `${day}-${UZ_MONTHS[month - 1]}`;
  return `${month}/${day}`;
}

/** "Start → End, date", the one label with the date, or "My Trip (date)". */
export function defaultTripTitle(startLabel: string, endLabel: string, at: number, lang: string, myTrip: string): string {
  const date = tripDate(at, lang);
  const start = startLabel.trim();
  const end = endLabel.trim();
  if (start && end) return `${start} → ${end}, ${date}`.slice(0, 120);
  if (start || end) return `${start || end}, ${date}`.slice(0, 120);
  return `${myTrip} (${date})`.slice(0, 120);
}

export type PrivacyClip = { readonly clipped: true; readonly points: LatLng[] } | { readonly clipped: false; readonly points: LatLng[]; readonly rounded: boolean };

/**
 * The path without what lies within 200 m of the protected points (home when known, and always
 * the trip's own start and end, so a trip shared without a home place does not reveal where it
 * began). When fewer than 2 points remain, every point is rounded to 2 decimals instead.
 */
export function clipForPrivacy(points: readonly LatLng[], protectedPoints: readonly LatLng[]): PrivacyClip {
  if (points.length < 2) return { clipped: false, points: points.map((p) => ({ lat: roundTo(p.lat, 2), lng: roundTo(p.lng, 2) })), rounded: true };
  const zones = [...protectedPoints, points[0]!, points[points.length - 1]!];
  const near = (p: LatLng) => zones.some((zone) => haversineMeters(zone, p) <= PRIVACY_RADIUS_M);
  let first = 0;
  while (first < points.length && near(points[first]!)) first += 1;
  let last = points.length - 1;
  while (last >= first && near(points[last]!)) last -= 1;
  const kept = points.slice(first, last + 1).filter((p) => !near(p));
  if (kept.length >= 2) return { clipped: true, points: kept };
  return { clipped: false, points: points.map((p) => ({ lat: roundTo(p.lat, 2), lng: roundTo(p.lng, 2) })), rounded: true };
}

export const simplifyTrip = (points: readonly LatLng[]): LatLng[] => simplifyPath(points, SIMPLIFY_TOLERANCE_M);

export interface FinishTripInput {
  readonly id: string;
  readonly userId: string | null;
  readonly recording: Recording;
  readonly startedAt: number;
  readonly now: number;
  readonly title: string;
  readonly startLabel?: string;
  readonly endLabel?: string;
  readonly privacyClipped?: boolean;
}

/** The saved trip of a finished recording: simplified at 5 m and encoded at precision 5. */
export function finishTrip(input: FinishTripInput): MapTrip {
  const owner = input.userId && input.userId.trim() ? input.userId.trim() : 'guest';
  const simplified = simplifyTrip(input.recording.fixes);
  const fixes = input.recording.fixes;
  const endedAt = fixes[fixes.length - 1]?.timestamp ?? input.now;
  const startedAt = fixes[0]?.timestamp ?? input.startedAt;
  return {
    id: input.id.startsWith('trip:') ? input.id : `trip:${owner}:${input.id}`,
    ownerUid: owner,
    title: input.title.trim().slice(0, 120) || DEFAULT_TRIP_TITLE,
    status: 'saved',
    startedAt,
    endedAt,
    durationSec: Math.max(0, Math.round((endedAt - startedAt) / 1000)),
    distanceMeters: Math.max(0, Math.round(input.recording.distanceMeters)),
    maxSpeedKmh: Math.max(0, Math.round(input.recording.maxSpeedKmh)),
    points: simplified.map((p) => [roundTo(p.lng, 6), roundTo(p.lat, 6)] as const),
    encodedPolyline: encodePolyline(simplified, 5),
    startLabel: (input.startLabel ?? '').slice(0, 80),
    endLabel: (input.endLabel ?? '').slice(0, 80),
    privacyClipped: input.privacyClipped ?? true,
    cloudShareId: null,
    backedUpAt: null,
    updatedAt: input.now,
    deletedAt: null,
  };
}

/** A stored trip, or null. */
export function readTrip(value: unknown): MapTrip | null {
  if (value === null || typeof value !== 'object') return null;
  const t = value as Partial<MapTrip>;
  if (typeof t.id !== 'string' || typeof t.ownerUid !== 'string' || !Array.isArray(t.points)) return null;
  const status: TripStatus = t.status === 'recording' || t.status === 'paused' ? t.status : 'saved';
  const int = (v: unknown) => (isFiniteNumber(v) && v >= 0 ? Math.round(v) : 0);
  return {
    id: t.id,
    ownerUid: t.ownerUid,
    title: typeof t.title === 'string' ? t.title.slice(0, 120) : DEFAULT_TRIP_TITLE,
    status,
    startedAt: int(t.startedAt),
    endedAt: int(t.endedAt),
    durationSec: int(t.durationSec),
    distanceMeters: int(t.distanceMeters),
    maxSpeedKmh: int(t.maxSpeedKmh),
    points: t.points.filter((p): p is [number, number] => Array.isArray(p) && isValidCoordinate(p[1], p[0])).slice(0, MAX_TRIP_POINTS),
    encodedPolyline: typeof t.encodedPolyline === 'string' ? t.encodedPolyline : '',
    startLabel: typeof t.startLabel === 'string' ? t.startLabel.slice(0, 80) : '',
    endLabel: typeof t.endLabel === 'string' ? t.endLabel.slice(0, 80) : '',
    privacyClipped: t.privacyClipped !== false,
    cloudShareId: typeof t.cloudShareId === 'string' ? t.cloudShareId : null,
    backedUpAt: isFiniteNumber(t.backedUpAt) ? t.backedUpAt : null,
    updatedAt: int(t.updatedAt),
    deletedAt: isFiniteNumber(t.deletedAt) ? t.deletedAt : null,
  };
}

export const tripPath = (trip: MapTrip): LatLng[] => trip.points.map(([lng, lat]) => ({ lat, lng }));
