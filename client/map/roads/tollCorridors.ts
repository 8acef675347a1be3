// Plausible entry/exit pairs on tolled roads between two points.
import { angleDiff, bearingDeg, haversineKm, isLatLng, type LatLng } from './geo';
import { tollTable, type TollTable } from './tollTable';
import type { TollCorridor, TollInterchange } from './tollTypes';

const GENERIC = '有料';
const CANDIDATES = 24;

interface Scored {
  readonly entry: TollInterchange;
  readonly exit: TollInterchange;
  readonly r: number;
  readonly dEntry: number;
  readonly dExit: number;
  readonly score: number;
}

function usablePoint(p: unknown): p is LatLng {
  return !!p && typeof p === 'object' && isLatLng((p as LatLng).lat, (p as LatLng).lng);
}

function sameRoad(a: TollInterchange, b: TollInterchange): boolean {
  return a.roadCode === b.roadCode || a.roadName === b.roadName;
}

function corridorLabel(entry: TollInterchange, exit: TollInterchange): string {
  if (entry.roadCode !== exit.roadCode && exit.roadName) return `${entry.roadName || entry.roadCode}・${exit.roadName}`;
  const road = entry.roadName || '高速道路';
  return entry.roadCode && entry.roadCode !== GENERIC ? `${entry.roadCode} ${road}` : road;
}

function movedKm(a: TollInterchange, b: TollInterchange): number {
  return haversineKm(a.lat, a.lng, b.lat, b.lng);
}

function differsByRoad(c: Scored, t: Scored): boolean {
  if (c.entry === t.entry && c.exit === t.exit) return false;
  const entryDiffers = !sameRoad(c.entry, t.entry);
  const exitDiffers = !sameRoad(c.exit, t.exit);
  const moved = Math.max(movedKm(c.entry, t.entry), movedKm(c.exit, t.exit));
  return (entryDiffers && exitDiffers && moved >= 1) || ((entryDiffers || exitDiffers) && moved >= 2);
}

function differsByDistance(c: Scored, t: Scored): boolean {
  if (c.entry === t.entry && c.exit === t.exit) return false;
  const moved = Math.max(movedKm(c.entry, t.entry), movedKm(c.exit, t.exit));
  return moved >= 4.2 && Math.abs(c.r - t.r) >= Math.max(3.2, 0.28 * t.r);
}

const round2 = (v: number): number => Math.round(v * 100) / 100;

/** Up to `count` (1 … 4, default 2) corridors from origin to destination, best first. */
export function findTollCorridors(origin: unknown, destination: unknown, count = 2, table: TollTable = tollTable()): TollCorridor[] {
  if (!usablePoint(origin) || !usablePoint(destination)) return [];
  const wanted = Math.max(1, Math.min(4, Math.floor(Number.isFinite(count) ? count : 2)));
  const e = haversineKm(origin.lat, origin.lng, destination.lat, destination.lng);
  if (e < 2.2) return [];
  const radius = Math.max(3.8, Math.min(12.5, 0.6 * e));
  const entries = table
    .near(origin.lat, origin.lng, radius)
    .filter((n) => n.ic.type !== 'JCT' && n.ic.type !== 'TB' && !n.ic.exitOnly)
    .slice(0, CANDIDATES);
  const exits = table
    .near(destination.lat, destination.lng, radius)
    .filter((n) => !n.ic.entryOnly)
    .slice(0, CANDIDATES);
  const heading = bearingDeg(origin.lat, origin.lng, destination.lat, destination.lng);
  const scored: Scored[] = [];
  for (const en of entries) {
    for (const ex of exits) {
      const a = en.ic;
      const b = ex.ic;
      if (a.ic === b.ic) continue;
      const aGeneric = a.roadCode === GENERIC;
      if (aGeneric !== (b.roadCode === GENERIC)) continue;
      if (aGeneric && a.roadName !== b.roadName) continue;
      const r = haversineKm(a.lat, a.lng, b.lat, b.lng);
      if (r < Math.max(1.2, 0.24 * e)) continue;
      if (angleDiff(bearingDeg(a.lat, a.lng, b.lat, b.lng), heading) > 70) continue;
      const s = en.km + ex.km;
      if (s >= 1.18 * e || s + r > Math.max(1.6 * e, e + 5.2)) continue;
      scored.push({ entry: a, exit: b, r, dEntry: en.km, dExit: ex.km, score: 1.35 * s + 0.52 * r - (a.roadCode === b.roadCode ? 1.2 : 0) });
    }
  }
  scored.sort((x, y) => x.score - y.score);
  const taken: Scored[] = [];
  if (scored[0]) taken.push(scored[0]);
  for (const rule of [differsByRoad, differsByDistance]) {
    for (const c of scored) {
      if (taken.length >= wanted) break;
      if (!taken.includes(c) && taken.every((t) => rule(c, t))) taken.push(c);
    }
  }
  return taken.slice(0, wanted).map((c) => ({
    entryIc: c.entry,
    exitIc: c.exit,
    corridorLabel: corridorLabel(c.entry, c.exit),
    expresswayKm: round2(c.r),
    dEntry: round2(c.dEntry),
    dExit: round2(c.dExit),
  }));
}

export function bestTollCorridor(origin: unknown, destination: unknown, table: TollTable = tollTable()): TollCorridor | null {
  return findTollCorridors(origin, destination, 1, table)[0] ?? null;
}
