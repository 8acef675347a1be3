// Sharing a place or a route as a link, and reading such a link when the map opens.
import { decodePolyline, encodePolyline, isValidCoordinate, roundTo, type LatLng } from './geo';
import { clipForPrivacy, DEFAULT_TRIP_TITLE, simplifyTrip } from './trips';

export const SHARE_ID = /^[A-Za-z0-9_-]{4,32}$/;
export const SHARE_QUERY_KEYS = ['shareId', 'mapShare', 'trip', 'route'] as const;
export const MAP_ADDRESS_KEYS = ['ll', 'q', 'n', 'poly', 'd', 't', ...SHARE_QUERY_KEYS] as const;
const MAX_INLINE_POINTS = 3000;

export const isShareId = (value: unknown): value is string => typeof value === 'string' && SHARE_ID.test(value);

const base = (webBase: string) => webBase.replace(/\/+$/, '');

/** `/p?ll=lat,lng&n=name` for one point. */
export function placeLink(webBase: string, point: LatLng, name: string): string {
  const query = new URLSearchParams({ ll: `${roundTo(point.lat, 6)},${roundTo(point.lng, 6)}`, n: name.trim().slice(0, 80) || 'Tenvo' });
  return `${base(webBase)}/p?${query.toString()}`;
}

/** Every ⌈n/2998⌉-th point plus the first and the last, for paths longer than 3000 points. */
export function thinPath<T>(points: readonly T[]): T[] {
  if (points.length <= MAX_INLINE_POINTS) return [...points];
  const step = Math.ceil(points.length / (MAX_INLINE_POINTS - 2));
  const kept = points.filter((_, i) => i % step === 0);
  const last = points[points.length - 1]!;
  if (kept[kept.length - 1] !== last) kept.push(last);
  return kept;
}

/** `/p?poly=…&n=…&d=…&t=…`: the whole route in the link. */
export function inlineRouteLink(webBase: string, points: readonly LatLng[], title: string, meters: number, seconds: number): string {
  const query = new URLSearchParams({ poly: encodePolyline(thinPath(points), 5), n: title.slice(0, 60) });
  if (meters > 0) query.set('d', String(Math.round(meters)));
  if (seconds > 0) query.set('t', String(Math.round(seconds)));
  return `${base(webBase)}/p?${query.toString()}`;
}

/** The link of a stored share: the server's own address when it is a web address, else `/s/<id>`. */
export function storedShareLink(webBase: string, id: string, url: unknown): string {
  if (typeof url === 'string') {
    try {
      const parsed = new URL(url);
      if (parsed.protocol === 'https:' || parsed.protocol === 'http:') return parsed.toString();
    } catch {
      // Not an address: fall back to the id.
    }
  }
  return `${base(webBase)}/s/${encodeURIComponent(id)}`;
}

export interface RouteShareInput {
  readonly points: readonly LatLng[];
  readonly title?: string;
  readonly clip: boolean;
  readonly home?: (LatLng & { readonly name?: string }) | null;
}

export interface PreparedRoute {
  readonly points: LatLng[];
  readonly encodedPolyline: string;
  readonly title: string;
  /** True when clipping was asked for but the path was too short to clip: only rounded. */
  readonly clipFailed: boolean;
  readonly privacyClipped: boolean;
}

/** Clips (when asked), simplifies at 5 m and encodes; home's name in the title becomes "Start". */
export function prepareRouteShare({ points, title, clip, home }: RouteShareInput): PreparedRoute {
  let path = [...points];
  let clipFailed = false;
  let titled = (title ?? '').trim().slice(0, 120) || DEFAULT_TRIP_TITLE;
  if (clip) {
    const result = clipForPrivacy(path, home ? [home] : []);
    path = result.points;
    clipFailed = !result.clipped;
    const homeName = home?.name?.trim() ?? '';
    if (homeName.length >= 2) titled = titled.split(homeName).join('Start');
  }
  const simplified = simplifyTrip(path);
  return { points: simplified, encodedPolyline: encodePolyline(simplified, 5), title: titled, clipFailed, privacyClipped: clip && !clipFailed };
}

export type SharedAddress =
  | { readonly kind: 'share'; readonly id: string }
  | { readonly kind: 'route'; readonly points: LatLng[]; readonly name: string; readonly meters: number; readonly seconds: number }
  | { readonly kind: 'point'; readonly point: LatLng; readonly name: string };

const positive = (value: string | null): number => {
  const n = Number(value);
  return Number.isFinite(n) && n > 0 ? n : 0;
};

/** What a page address shares with the map, or null. */
export function readSharedAddress(address: { pathname: string; search: string }): SharedAddress | null {
  const query = new URLSearchParams(address.search);
  const pathId = /^\/s\/([^/]+)\/?$/.exec(address.pathname)?.[1];
  let decodedPathId: string | undefined;
  try {
    decodedPathId = pathId === undefined ? undefined : decodeURIComponent(pathId);
  } catch {
    decodedPathId = undefined;
  }
  if (isShareId(decodedPathId)) return { kind: 'share', id: decodedPathId };
  for (const key of SHARE_QUERY_KEYS) {
    const id = query.get(key);
    if (isShareId(id)) return { kind: 'share', id };
  }
  const poly = query.get('poly');
  if (poly) {
    const points = decodePolyline(poly, 5, MAX_INLINE_POINTS);
    if (points.length >= 2) return { kind: 'route', points, name: (query.get('n') ?? '').trim().slice(0, 120) || 'Shared Route', meters: positive(query.get('d')), seconds: positive(query.get('t')) };
  }
  const ll = query.get('ll');
  if (ll) {
    const [lat = Number.NaN, lng = Number.NaN] = ll.split(',').map((part) => Number(part.trim()));
    if (isValidCoordinate(lat, lng)) {
      return { kind: 'point', point: { lat: roundTo(lat, 6), lng: roundTo(lng, 6) }, name: (query.get('n') ?? '').trim().slice(0, 80) || `${lat.toFixed(4)}, ${lng.toFixed(4)}` };
    }
  }
  return null;
}

/** The address after a share was handled: the map keys gone and `/p` or `/s/…` back to `/`. */
export function addressWithoutShare(href: string): string {
  const url = new URL(href);
  for (const key of MAP_ADDRESS_KEYS) url.searchParams.delete(key);
  if (url.pathname === '/p' || url.pathname === '/p/' || url.pathname.startsWith('/s/')) url.pathname = '/';
  return `${url.pathname}${url.search}${url.hash}`;
}

/** A stored share as the server answers it (`share` or the body itself), or null. */
export function readShareAnswer(body: unknown): { points: LatLng[]; title: string; meters: number; seconds: number } | null {
  if (body === null || typeof body !== 'object') return null;
  const record = body as Record<string, unknown>;
  const share = (record.share && typeof record.share === 'object' ? record.share : record) as Record<string, unknown>;
  if (typeof share.encodedPolyline !== 'string') return null;
  const points = decodePolyline(share.encodedPolyline, 5, 10_000);
  if (points.length < 1) return null;
  const num = (v: unknown) => (typeof v === 'number' && Number.isFinite(v) && v > 0 ? v : 0);
  return { points, title: typeof share.title === 'string' && share.title.trim() ? share.title.trim().slice(0, 120) : 'Shared Trip', meters: num(share.distanceMeters), seconds: num(share.durationSec) };
}

/** The LINE share page for a link. */
export function lineShareLink(url: string, text: string): string {
  return `https://social-plugins.line.me/lineit/share?${new URLSearchParams({ url, text }).toString()}`;
}
