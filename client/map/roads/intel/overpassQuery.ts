// The areas and Overpass QL queries of the road data: around a route, in bounded pieces, or
// around the map centre.
import { haversineKm, isLatLng, projectOnSegment, type LatLng } from '../geo';

export type VehicleKind = 'trk' | 'car';

export interface RoadIntelArea {
  /** Cache key: corridor or area, vehicle, the box to 2 decimals, the path length. */
  readonly key: string;
  /** west, south, east, north. */
  readonly bbox: readonly [number, number, number, number];
  /** One area filter per query: a route is split into bounded pieces. */
  readonly filters: readonly string[];
}

/** Path simplification tolerance: the around-filter's polyline stays this close to the route. */
const SIMPLIFY_M = 15;
/** Bounds of one query: vertices of its polyline and route length. */
const PIECE_MAX_POINTS = 60;
const PIECE_MAX_KM = 40;
const AROUND_ROUTE_M = 65;
const AROUND_CENTRE_M = 750;

const f5 = (v: number): string => v.toFixed(5);

function usablePath(path: unknown): LatLng[] {
  if (!Array.isArray(path)) return [];
  return path.filter((p): p is LatLng => !!p && typeof p === 'object' && isLatLng((p as LatLng).lat, (p as LatLng).lng));
}

/** Douglas–Peucker simplification within `toleranceM` metres, iterative (long routes). */
export function simplifyPath(path: readonly LatLng[], toleranceM: number): LatLng[] {
  if (path.length <= 2) return [...path];
  const keep = new Uint8Array(path.length);
  keep[0] = 1;
  keep[path.length - 1] = 1;
  const stack: [number, number][] = [[0, path.length - 1]];
  while (stack.length) {
    const [a, b] = stack.pop()!;
    let worst = -1;
    let worstD = toleranceM;
    for (let i = a + 1; i < b; i++) {
      const d = projectOnSegment(path[i]!, path[a]!, path[b]!).distanceM;
      if (d > worstD) {
        worstD = d;
        worst = i;
      }
    }
    if (worst > 0) {
      keep[worst] = 1;
      stack.push([a, worst], [worst, b]);
    }
  }
  return path.filter((_, i) => keep[i] === 1);
}

/**
 * Splits a simplified path into pieces of at most PIECE_MAX_POINTS vertices and PIECE_MAX_KM,
 * consecutive pieces sharing their joining vertex so that no stretch is left out.
 */
export function splitPath(path: readonly LatLng[]): LatLng[][] {
  const pieces: LatLng[][] = [];
  let piece: LatLng[] = [];
  let km = 0;
  for (const p of path) {
    const last = piece[piece.length - 1];
    const step = last ? haversineKm(last.lat, last.lng, p.lat, p.lng) : 0;
    if (last && (piece.length >= PIECE_MAX_POINTS || km + step > PIECE_MAX_KM) && piece.length >= 2) {
      pieces.push(piece);
      piece = [last];
      km = 0;
    }
    piece.push(p);
    km += step;
  }
  if (piece.length >= 2 || pieces.length === 0) pieces.push(piece);
  return pieces.filter((p) => p.length > 0);
}

function round2(v: number): string {
  return (Math.round(v * 100) / 100).toFixed(2);
}

/** The area of a route: its box, key and one filter per bounded piece; none for a path without points. */
export function routeArea(path: unknown, vehicle: VehicleKind): RoadIntelArea | null {
  const points = usablePath(path);
  if (points.length === 0) return null;
  let w = Infinity;
  let s = Infinity;
  let e = -Infinity;
  let n = -Infinity;
  for (const p of points) {
    w = Math.min(w, p.lng);
    s = Math.min(s, p.lat);
    e = Math.max(e, p.lng);
    n = Math.max(n, p.lat);
  }
  const pad = 0.003;
  const bbox = [w - pad, s - pad, e + pad, n + pad] as const;
  const pieces = splitPath(simplifyPath(points, SIMPLIFY_M));
  const filters = pieces.map((piece) => {
    const coords = (piece.length === 1 ? [piece[0]!, piece[0]!] : piece).map((p) => `${f5(p.lat)},${f5(p.lng)}`);
    return `(around:${AROUND_ROUTE_M},${coords.join(',')})`;
  });
  const key = ['corridor', vehicle, ...bbox.map(round2), String(points.length)].join('_');
  return { key, bbox, filters };
}

/** The area around the map centre, or none for a centre that is not a coordinate. */
export function centreArea(centre: unknown, vehicle: VehicleKind): RoadIntelArea | null {
  const c = centre as LatLng | null;
  if (!c || !isLatLng(c.lat, c.lng)) return null;
  const d = 0.008;
  const bbox = [c.lng - d, c.lat - d, c.lng + d, c.lat + d] as const;
  const key = ['area', vehicle, ...bbox.map(round2), '0'].join('_');
  return { key, bbox, filters: [`(around:${AROUND_CENTRE_M},${f5(c.lat)},${f5(c.lng)})`] };
}

const NOT_FOR_VEHICLES = '["highway"!~"^(footway|path|cycleway|steps|pedestrian|corridor|bridleway|platform)$"]';

/** The Overpass QL query for one area filter F. */
export function roadIntelQuery(F: string, vehicle: VehicleKind): string {
  const truck =
    vehicle === 'trk'
      ? `node["maxheight"]${F};node["maxweight"]${F};node["maxwidth"]${F};node["hgv"="no"]${F};` +
        ['maxheight', 'maxweight', 'maxwidth'].map((k) => `way["${k}"]["highway"]${NOT_FOR_VEHICLES}${F};`).join('') +
        `way["hgv"="no"]["highway"]${NOT_FOR_VEHICLES}${F};`
      : '';
  return (
    `[out:json][timeout:6];(node["highway"="stop"]${F}->.stopnodes;node["highway"="give_way"]${F}->.yieldnodes;.stopnodes;.yieldnodes;` +
    `way(bn.stopnodes)["highway"];way(bn.yieldnodes)["highway"];node["highway"="traffic_signals"]${F};node["highway"="crossing"]${F};` +
    `node["railway"="level_crossing"]${F};node["highway"="speed_camera"]${F};node["traffic_sign"]${F};node["hazard"="school_zone"]${F};` +
    `node["highway"="motorway_junction"]${F};way["maxspeed"]["highway"~"^(motorway|trunk|primary|secondary|tertiary|unclassified|residential)$"]${F};` +
    `way["destination"]${F};way["destination:ja"]${F};way["destination:lanes"]${F};way["destination:lanes:forward"]${F};${truck});out body geom qt 900;`
  );
}
