// Route memo packs: a dispatcher's delivery plan as route ▸ bin (便) ▸ stop, kept per user, with
// a sample pack, import from a file (read defensively: it comes from outside) and export.
import type { SafeStorage } from '../core/storage/safeStorage';
import { readJson, writeJson } from '../core/storage/safeStorage';
import { isValidCoordinate } from './geo';

export const ROUTE_MEMO_KEY = 'tenvo_saved_route_memos_v1';
export const MAX_IMPORT_BYTES = 2_097_152;
export const EXPORT_FORMAT = 'tenvo-route-pack-v1';
const ROUTE_MODES = ['free', 'free_alt_1', 'free_alt_2', 'toll', 'toll_alt', 'recorded'] as const;
export type RouteMode = (typeof ROUTE_MODES)[number];

export interface MemoPoint {
  readonly lat: number;
  readonly lng: number;
}

export interface RouteMemoStop {
  readonly id: string;
  readonly groupLabel: string;
  readonly code: string;
  readonly name: string;
  readonly address: string;
  readonly lat: number;
  readonly lng: number;
  readonly originLat?: number;
  readonly originLng?: number;
  readonly originName?: string;
  readonly routeMode: RouteMode;
  readonly distanceKm: number;
  readonly durationMin: number;
  readonly memo: string;
  readonly waypoints: readonly MemoPoint[];
  readonly viaLabel?: string;
  readonly corridorLabel?: string;
  readonly tollYen?: number;
  readonly tollEntries?: readonly string[];
  readonly tollExits?: readonly string[];
  readonly lockedGeometry?: { readonly type: 'LineString'; readonly coordinates: ReadonlyArray<readonly [number, number]> };
  readonly lockedSteps?: readonly unknown[];
}

export interface RouteMemoPack {
  readonly id: string;
  readonly isSample: boolean;
  readonly routeNo: string;
  readonly title: string;
  readonly updatedAt: string;
  readonly stops: readonly RouteMemoStop[];
}

export const memoKey = (userId: string | null): string => (userId ? `${ROUTE_MEMO_KEY}:${userId}` : ROUTE_MEMO_KEY);

const cut = (value: unknown, max: number): string => (typeof value === 'string' ? value.trim().slice(0, max) : typeof value === 'number' && Number.isFinite(value) ? String(value).slice(0, max) : '');
const clamp = (value: unknown, min: number, max: number): number => {
  const n = typeof value === 'string' ? Number(value) : value;
  return typeof n === 'number' && Number.isFinite(n) ? Math.min(max, Math.max(min, n)) : min;
};
const record = (value: unknown): Record<string, unknown> | null => (value !== null && typeof value === 'object' && !Array.isArray(value) ? (value as Record<string, unknown>) : null);
const point = (value: unknown): MemoPoint | null => {
  const r = record(value);
  const lat = Number(r?.lat);
  const lng = Number(r?.lng);
  return r && isValidCoordinate(lat, lng) ? { lat, lng } : null;
};
const texts = (value: unknown, count: number, max: number): string[] => (Array.isArray(value) ? value.slice(0, count).map((v) => cut(v, max)).filter(Boolean) : []);

/** One stop as a file gives it, cut to size; null without valid coordinates. */
export function readStop(value: unknown, index: number): RouteMemoStop | null {
  const r = record(value);
  const at = point(r);
  if (!r || !at) return null;
  const number = index + 1;
  const origin = point({ lat: r.originLat, lng: r.originLng });
  const mode = ROUTE_MODES.find((m) => m === r.routeMode) ?? 'free';
  const geometry = record(r.lockedGeometry);
  const coordinates = Array.isArray(geometry?.coordinates)
    ? geometry.coordinates
        .slice(0, 4000)
        .filter((c): c is [number, number] => Array.isArray(c) && isValidCoordinate(Number(c[1]), Number(c[0])))
        .map((c) => [Number(c[0]), Number(c[1])] as const)
    : [];
  return {
    id: cut(r.id, 64) || `stop_${number}`,
    groupLabel: cut(r.groupLabel, 32) || '1便',
    code: cut(r.code, 24) || `#${number}`,
    name: cut(r.name, 160) || `Stop #${number}`,
    address: cut(r.address, 240),
    lat: at.lat,
    lng: at.lng,
    ...(origin ? { originLat: origin.lat, originLng: origin.lng } : {}),
    ...(cut(r.originName, 160) ? { originName: cut(r.originName, 160) } : {}),
    routeMode: mode,
    distanceKm: clamp(r.distanceKm, 0, 5000),
    durationMin: clamp(r.durationMin, 0, 10000),
    memo: cut(r.memo, 500),
    waypoints: (Array.isArray(r.waypoints) ? r.waypoints.slice(0, 64) : []).map(point).filter((p): p is MemoPoint => p !== null),
    ...(cut(r.viaLabel, 160) ? { viaLabel: cut(r.viaLabel, 160) } : {}),
    ...(cut(r.corridorLabel, 160) ? { corridorLabel: cut(r.corridorLabel, 160) } : {}),
    ...(r.tollYen !== undefined ? { tollYen: clamp(r.tollYen, 0, 100000) } : {}),
    ...(Array.isArray(r.tollEntries) ? { tollEntries: texts(r.tollEntries, 20, 160) } : {}),
    ...(Array.isArray(r.tollExits) ? { tollExits: texts(r.tollExits, 20, 160) } : {}),
    ...(coordinates.length >= 2 ? { lockedGeometry: { type: 'LineString' as const, coordinates } } : {}),
    ...(Array.isArray(r.lockedSteps) ? { lockedSteps: r.lockedSteps.slice(0, 200) } : {}),
  };
}

/**
 * The pack in an imported file, or null: files over 2 MiB are ignored; the text must be a JSON
 * object with a `pack` object or a `stops` list; at most 500 stops, each with valid coordinates.
 */
export function importRouteMemoPack(text: string, byteSize: number, now: number): RouteMemoPack | null {
  if (byteSize > MAX_IMPORT_BYTES) return null;
  let parsed: unknown;
  try {
    parsed = JSON.parse(text);
  } catch {
    return null;
  }
  const top = record(parsed);
  const pack = record(top?.pack) ?? (Array.isArray(top?.stops) ? top : null);
  if (!pack || !Array.isArray(pack.stops)) return null;
  const stops = pack.stops.slice(0, 500).map(readStop).filter((s): s is RouteMemoStop => s !== null);
  return {
    id: `imported_${now}`,
    isSample: false,
    routeNo: cut(pack.routeNo, 24) || '101',
    title: cut(pack.title, 160) || 'Imported Route',
    updatedAt: new Date(now).toISOString(),
    stops,
  };
}

/** The export file: its name (from the title) and its text. */
export function exportRouteMemoPack(pack: RouteMemoPack, now: number): { fileName: string; text: string } {
  const base = pack.title.replace(/[\\/:*?"<>|\s]+/g, '_').slice(0, 36) || 'tenvo-route';
  return { fileName: `${base}.tenvo-route.json`, text: JSON.stringify({ format: EXPORT_FORMAT, exportedAt: new Date(now).toISOString(), pack }, null, 2) };
}

const OTEMACHI = { lat: 35.6863, lng: 139.7639 };

/** "Route 101": three bins of three stops around Otemachi, the third of each the return leg. */
export function sampleRouteMemoPack(now: number): RouteMemoPack {
  const stops: RouteMemoStop[] = [];
  const offsets = [
    [0.012, 0.008],
    [-0.01, 0.015],
    [0.006, -0.014],
  ];
  for (let bin = 1; bin <= 3; bin += 1) {
    for (let n = 1; n <= 3; n += 1) {
      const back = n === 3;
      const [dLat = 0, dLng = 0] = back ? [0, 0] : offsets[(bin + n) % 3]!;
      stops.push({
        id: `sample_${bin}_${n}`,
        groupLabel: `${bin}便`,
        code: back ? '帰着' : `${String.fromCharCode(64 + bin)}-${n}`,
        name: back ? '大手町センター' : `配送先 ${String.fromCharCode(64 + bin)}-${n}`,
        address: back ? '東京都千代田区大手町1丁目' : '東京都千代田区',
        lat: Math.round((OTEMACHI.lat + dLat * n) * 1e6) / 1e6,
        lng: Math.round((OTEMACHI.lng + dLng * n) * 1e6) / 1e6,
        routeMode: 'free',
        distanceKm: back ? 4 : 2 + n,
        durationMin: back ? 15 : 10 + n * 4,
        memo: '',
        waypoints: [],
      });
    }
  }
  return { id: 'sample_route_101', isSample: true, routeNo: '101', title: 'Route 101', updatedAt: new Date(now).toISOString(), stops };
}

export function readRouteMemoPacks(store: SafeStorage, userId: string | null): RouteMemoPack[] {
  const list = readJson(store, memoKey(userId));
  return Array.isArray(list) ? list.filter((pack): pack is RouteMemoPack => record(pack) !== null && Array.isArray((pack as RouteMemoPack).stops)) : [];
}

/** Puts the pack first (replacing one with the same id) and stores the list. */
export function saveRouteMemoPack(store: SafeStorage, userId: string | null, pack: RouteMemoPack): RouteMemoPack[] {
  const next = [pack, ...readRouteMemoPacks(store, userId).filter((p) => p.id !== pack.id)];
  writeJson(store, memoKey(userId), next);
  return next;
}

export function removeRouteMemoPack(store: SafeStorage, userId: string | null, id: string): RouteMemoPack[] {
  const next = readRouteMemoPacks(store, userId).filter((p) => p.id !== id);
  writeJson(store, memoKey(userId), next);
  return next;
}
