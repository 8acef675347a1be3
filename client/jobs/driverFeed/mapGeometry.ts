// Web Mercator arithmetic for the job map's raster tiles: world pixels at a zoom, the tiles that
// cover a view, and the zoom that fits a set of points.
import type { GeoPosition } from '../search/locationFilter';

export const TILE_SIZE = 256;
export const MIN_ZOOM = 5;
export const MAX_ZOOM = 18;
export const FIT_MAX_ZOOM = 12;
export const FOCUS_ZOOM = 13;
export const START_VIEW = { center: { lat: 35.6812, lng: 139.7671 }, zoom: 9 } as const;
const MAX_LAT = 85.05112878;

export const clampZoom = (z: number): number => Math.min(MAX_ZOOM, Math.max(MIN_ZOOM, Math.round(z)));

export interface Point {
  readonly x: number;
  readonly y: number;
}

/** The point's position in world pixels at the zoom. */
export function project(p: GeoPosition, zoom: number): Point {
  const size = TILE_SIZE * 2 ** zoom;
  const lat = Math.max(-MAX_LAT, Math.min(MAX_LAT, p.lat));
  const sin = Math.sin((lat * Math.PI) / 180);
  return { x: ((p.lng + 180) / 360) * size, y: (0.5 - Math.log((1 + sin) / (1 - sin)) / (4 * Math.PI)) * size };
}

export function unproject(pt: Point, zoom: number): GeoPosition {
  const size = TILE_SIZE * 2 ** zoom;
  const lng = (pt.x / size) * 360 - 180;
  const n = Math.PI - (2 * Math.PI * pt.y) / size;
  return { lat: (180 / Math.PI) * Math.atan(Math.sinh(n)), lng };
}

export interface TileRef {
  readonly key: string;
  readonly z: number;
  readonly x: number;
  readonly y: number;
  /** Where the tile's top-left corner sits in the view. */
  readonly left: number;
  readonly top: number;
}

/** The tiles covering a view of width × height centred on the point. */
export function visibleTiles(center: GeoPosition, zoom: number, width: number, height: number): TileRef[] {
  const c = project(center, zoom);
  const originX = c.x - width / 2;
  const originY = c.y - height / 2;
  const count = 2 ** zoom;
  const tiles: TileRef[] = [];
  for (let ty = Math.floor(originY / TILE_SIZE); ty <= Math.floor((originY + height) / TILE_SIZE); ty += 1) {
    if (ty < 0 || ty >= count) continue;
    for (let tx = Math.floor(originX / TILE_SIZE); tx <= Math.floor((originX + width) / TILE_SIZE); tx += 1) {
      const x = ((tx % count) + count) % count;
      tiles.push({ key: `${zoom}/${tx}/${ty}`, z: zoom, x, y: ty, left: tx * TILE_SIZE - originX, top: ty * TILE_SIZE - originY });
    }
  }
  return tiles;
}

/** The centre and zoom that show every point with the padding, no closer than `maxZoom`. */
export function fitView(points: readonly GeoPosition[], width: number, height: number, padding = 40, maxZoom = FIT_MAX_ZOOM): { center: GeoPosition; zoom: number } {
  if (!points.length) return { center: START_VIEW.center, zoom: START_VIEW.zoom };
  const lats = points.map((p) => p.lat);
  const lngs = points.map((p) => p.lng);
  const sw = { lat: Math.min(...lats), lng: Math.min(...lngs) };
  const ne = { lat: Math.max(...lats), lng: Math.max(...lngs) };
  const innerW = Math.max(1, width - 2 * padding);
  const innerH = Math.max(1, height - 2 * padding);
  let zoom = maxZoom;
  for (; zoom > MIN_ZOOM; zoom -= 1) {
    const a = project(sw, zoom);
    const b = project(ne, zoom);
    if (Math.abs(b.x - a.x) <= innerW && Math.abs(a.y - b.y) <= innerH) break;
  }
  const a = project(sw, zoom);
  const b = project(ne, zoom);
  return { center: unproject({ x: (a.x + b.x) / 2, y: (a.y + b.y) / 2 }, zoom), zoom };
}

/** The tile address for a template with {z}, {x} and {y}. */
export const tileAddress = (template: string, t: Pick<TileRef, 'z' | 'x' | 'y'>): string =>
  template.replace('{z}', String(t.z)).replace('{x}', String(t.x)).replace('{y}', String(t.y));

/** The pale map tiles under a configured tile-service base. */
export const paleTileTemplate = (serviceBase: string): string => `${serviceBase.replace(/\/+$/, '')}/xyz/pale/{z}/{x}/{y}.png`;

/** Pins closer than this many pixels at the view's zoom are drawn as one numbered cluster. */
export const CLUSTER_CELL = 56;

export interface Cluster<T> {
  readonly key: string;
  /** Where the cluster is drawn: the mean of its members, in world pixels at the zoom. */
  readonly at: Point;
  readonly members: readonly T[];
}

interface Growing<T> {
  readonly seed: Point;
  sx: number;
  sy: number;
  members: T[];
}

/**
 * The pins grouped so that no two drawn marks overlap: each pin joins the first group whose first
 * pin lies within `cell` pixels at the zoom (found through a grid of `cell`-sized squares, so the
 * work stays near linear), else starts one; groups whose centres still come closer than `cell`
 * are then merged. The same pins at the same zoom always make the same groups, so nothing jumps
 * while the user pans.
 */
export function clusterPins<T>(pins: readonly { readonly item: T; readonly point: GeoPosition }[], zoom: number, cell = CLUSTER_CELL): Cluster<T>[] {
  const grid = new Map<string, Growing<T>[]>();
  const groups: Growing<T>[] = [];
  for (const { item, point } of pins) {
    const p = project(point, zoom);
    const gx = Math.floor(p.x / cell);
    const gy = Math.floor(p.y / cell);
    let home: Growing<T> | undefined;
    for (let dx = -1; dx <= 1 && !home; dx += 1) {
      for (let dy = -1; dy <= 1 && !home; dy += 1) {
        home = grid.get(`${gx + dx}:${gy + dy}`)?.find((g) => Math.hypot(g.seed.x - p.x, g.seed.y - p.y) < cell);
      }
    }
    if (!home) {
      home = { seed: p, sx: 0, sy: 0, members: [] };
      groups.push(home);
      const key = `${gx}:${gy}`;
      const list = grid.get(key);
      if (list) list.push(home);
      else grid.set(key, [home]);
    }
    home.sx += p.x;
    home.sy += p.y;
    home.members.push(item);
  }
  const centre = (g: Growing<T>): Point => ({ x: g.sx / g.members.length, y: g.sy / g.members.length });
  const merged: Growing<T>[] = [];
  const mergedGrid = new Map<string, Growing<T>[]>();
  for (const group of groups) {
    const c = centre(group);
    const gx = Math.floor(c.x / cell);
    const gy = Math.floor(c.y / cell);
    let near: Growing<T> | undefined;
    for (let dx = -1; dx <= 1 && !near; dx += 1) {
      for (let dy = -1; dy <= 1 && !near; dy += 1) {
        near = mergedGrid.get(`${gx + dx}:${gy + dy}`)?.find((m) => {
          const d = centre(m);
          return Math.hypot(d.x - c.x, d.y - c.y) < cell;
        });
      }
    }
    if (near) {
      near.sx += group.sx;
      near.sy += group.sy;
      near.members.push(...group.members);
      continue;
    }
    const copy = { ...group, members: [...group.members] };
    merged.push(copy);
    const key = `${gx}:${gy}`;
    const list = mergedGrid.get(key);
    if (list) list.push(copy);
    else mergedGrid.set(key, [copy]);
  }
  return merged.map((g) => ({ key: `${Math.round(g.seed.x)}:${Math.round(g.seed.y)}`, at: centre(g), members: g.members }));
}
