// The toll-road table as the rest of the map uses it: derived records, look-ups by prefecture and
// by point, and a grid over the interchanges for nearby searches.
import { TOLL_ROAD_DATA } from './data-toll-roads';
import { haversineKm, isLatLng } from './geo';
import type {
  StoredInterchange,
  StoredTollPrefecture,
  TollDirection,
  TollInterchange,
  TollPrefecture,
  TollRoadGroup,
  TollSide,
  TollSideRef,
} from './tollTypes';

const ENTRY_EXIT_SUFFIX = /(入口|出口)$/;

/** The interchange's name without a final 入口 or 出口; a name ending in 出入口 stays whole. */
export function interchangeName(stored: string): string {
  return stored.endsWith('出入口') ? stored : stored.replace(ENTRY_EXIT_SUFFIX, '');
}

function sideLabel(stored: StoredInterchange, direction: TollDirection): string {
  const own = direction === 'entry' ? stored.entryLabel : stored.exitLabel;
  if (own) return own;
  const suffix = direction === 'entry' ? '入口' : '出口';
  if (stored.ic.endsWith('出入口')) return stored.ic.slice(0, -3) + suffix;
  return `${interchangeName(stored.ic)} ${suffix}`;
}

function deriveInterchange(stored: StoredInterchange, group: { code: string; name: string }, kanji: string): TollInterchange {
  const whole = stored.ic.endsWith('出入口');
  const entryOnly = !whole && stored.ic.endsWith('入口');
  const exitOnly = !whole && stored.ic.endsWith('出口');
  const type = stored.type ?? (whole ? '出入口' : entryOnly ? '入口' : exitOnly ? '出口' : 'IC');
  const side = (direction: TollDirection): TollSide => {
    const label = sideLabel(stored, direction);
    const lat = (direction === 'entry' ? stored.entryLat : stored.exitLat) ?? stored.lat;
    const lng = (direction === 'entry' ? stored.entryLng : stored.exitLng) ?? stored.lng;
    return { kind: direction, available: direction === 'entry' ? !exitOnly : !entryOnly, label, fullLabel: `${kanji}・${label}`, lat, lng };
  };
  return {
    ic: interchangeName(stored.ic),
    type,
    entryOnly,
    exitOnly,
    roadCode: stored.roadCode ?? group.code,
    roadName: stored.roadName ?? group.name,
    prefectureKanji: kanji,
    entry: side('entry'),
    exit: side('exit'),
    lat: stored.lat,
    lng: stored.lng,
  };
}

function sideRefs(interchanges: readonly TollInterchange[], direction: TollDirection): TollSideRef[] {
  return interchanges
    .filter((ic) => ic[direction].available)
    .map((ic) => ({ ic: ic.ic, roadCode: ic.roadCode, roadName: ic.roadName, side: ic[direction] }));
}

export function deriveTollTable(stored: readonly StoredTollPrefecture[]): TollPrefecture[] {
  return stored.map((row) => {
    const tollRoads: TollRoadGroup[] = row.tollRoads.map((g) => {
      const interchanges = g.interchanges.map((s) => deriveInterchange(s, g, row.kanji));
      return {
        code: g.code,
        name: g.name,
        keys: g.keys,
        interchanges,
        prefectureId: row.prefectureId,
        prefectureKanji: row.kanji,
        entries: sideRefs(interchanges, 'entry'),
        exits: sideRefs(interchanges, 'exit'),
      };
    });
    return {
      prefectureId: row.prefectureId,
      kanji: row.kanji,
      nameUz: row.nameUz,
      regionId: row.regionId,
      bbox: row.bbox,
      tollRoads,
      allEntries: tollRoads.flatMap((g) => g.entries),
      allExits: tollRoads.flatMap((g) => g.exits),
      allInterchanges: tollRoads.flatMap((g) => g.interchanges),
    };
  });
}

const GRID_DEG = 0.1;

/** The table with its look-ups; built once from the compiled-in data, or from a fixture in tests. */
export interface TollTable {
  readonly prefectures: readonly TollPrefecture[];
  readonly interchanges: readonly TollInterchange[];
  find(idOrKanji: unknown): TollPrefecture | null;
  /** Interchanges within `maxKm` of the point, nearest first, with their distance. */
  near(lat: number, lng: number, maxKm: number): { ic: TollInterchange; km: number }[];
  /** The nearest interchange within `maxKm`, or none; allocates nothing on the way (route walks call it per step). */
  nearestWithin(lat: number, lng: number, maxKm: number): TollInterchange | null;
  /** The nearest interchange anywhere, or none for an empty table. */
  nearest(lat: number, lng: number): { ic: TollInterchange; km: number } | null;
}

/** A grid cell's number: rows and columns of GRID_DEG degrees, offset so both stay positive. */
function cellOf(y: number, x: number): number {
  return (y + 1000) * 10_000 + (x + 2000);
}

function cellKey(lat: number, lng: number): number {
  return cellOf(Math.floor(lat / GRID_DEG), Math.floor(lng / GRID_DEG));
}

export function createTollTable(stored: readonly StoredTollPrefecture[]): TollTable {
  const prefectures = deriveTollTable(stored);
  const interchanges = prefectures.flatMap((p) => p.allInterchanges);
  const lookup = new Map<string, TollPrefecture>();
  for (const p of prefectures) {
    lookup.set(p.prefectureId, p);
    lookup.set(p.prefectureId.toLowerCase(), p);
    lookup.set(p.kanji, p);
    lookup.set(p.kanji.replace(/[都道府県]$/, ''), p);
  }
  const grid = new Map<number, TollInterchange[]>();
  for (const ic of interchanges) {
    const key = cellKey(ic.lat, ic.lng);
    const cell = grid.get(key);
    if (cell) cell.push(ic);
    else grid.set(key, [ic]);
  }
  const near = (lat: number, lng: number, maxKm: number): { ic: TollInterchange; km: number }[] => {
    if (!isLatLng(lat, lng) || !(maxKm > 0)) return [];
    const latCells = Math.ceil(maxKm / 111.1 / GRID_DEG);
    const lngCells = Math.ceil(maxKm / (111.3 * Math.max(0.05, Math.cos((lat * Math.PI) / 180))) / GRID_DEG);
    const cy = Math.floor(lat / GRID_DEG);
    const cx = Math.floor(lng / GRID_DEG);
    const out: { ic: TollInterchange; km: number }[] = [];
    for (let y = cy - latCells; y <= cy + latCells; y++) {
      for (let x = cx - lngCells; x <= cx + lngCells; x++) {
        for (const ic of grid.get(cellOf(y, x)) ?? []) {
          const km = haversineKm(lat, lng, ic.lat, ic.lng);
          if (km <= maxKm) out.push({ ic, km });
        }
      }
    }
    return out.sort((a, b) => a.km - b.km);
  };
  const nearestWithin = (lat: number, lng: number, maxKm: number): TollInterchange | null => {
    if (!isLatLng(lat, lng) || !(maxKm > 0)) return null;
    const latCells = Math.ceil(maxKm / 111.1 / GRID_DEG);
    const lngCells = Math.ceil(maxKm / (111.3 * Math.max(0.05, Math.cos((lat * Math.PI) / 180))) / GRID_DEG);
    const cy = Math.floor(lat / GRID_DEG);
    const cx = Math.floor(lng / GRID_DEG);
    let best: TollInterchange | null = null;
    let bestKm = maxKm;
    for (let y = cy - latCells; y <= cy + latCells; y++) {
      for (let x = cx - lngCells; x <= cx + lngCells; x++) {
        const cell = grid.get(cellOf(y, x));
        if (!cell) continue;
        for (const ic of cell) {
          const km = haversineKm(lat, lng, ic.lat, ic.lng);
          if (km <= bestKm) {
            best = ic;
            bestKm = km;
          }
        }
      }
    }
    return best;
  };
  // Ring by ring outwards over the grid: a cell r rings away is at least (r − 1) cells' width away.
  const cellKm = GRID_DEG * 111.3 * Math.cos((46 * Math.PI) / 180);
  const nearest = (lat: number, lng: number): { ic: TollInterchange; km: number } | null => {
    if (!isLatLng(lat, lng)) return null;
    let best: { ic: TollInterchange; km: number } | null = null;
    const cy = Math.floor(lat / GRID_DEG);
    const cx = Math.floor(lng / GRID_DEG);
    const visit = (y: number, x: number): void => {
      for (const ic of grid.get(cellOf(y, x)) ?? []) {
        const km = haversineKm(lat, lng, ic.lat, ic.lng);
        if (!best || km < best.km) best = { ic, km };
      }
    };
    for (let r = 0; r <= 60; r++) {
      if (best && (best as { km: number }).km <= (r - 1) * cellKm) return best;
      for (let x = cx - r; x <= cx + r; x++) {
        visit(cy - r, x);
        if (r > 0) visit(cy + r, x);
      }
      for (let y = cy - r + 1; y <= cy + r - 1; y++) {
        visit(y, cx - r);
        if (r > 0) visit(y, cx + r);
      }
    }
    if (best) return best;
    for (const ic of interchanges) {
      const km = haversineKm(lat, lng, ic.lat, ic.lng);
      if (!best || km < (best as { km: number }).km) best = { ic, km };
    }
    return best;
  };
  return {
    prefectures,
    interchanges,
    find: (idOrKanji) => (typeof idOrKanji === 'string' ? (lookup.get(idOrKanji.trim()) ?? lookup.get(idOrKanji.trim().toLowerCase()) ?? null) : null),
    near,
    nearestWithin,
    nearest,
  };
}

let compiled: TollTable | null = null;

/** The compiled-in table, derived on first use. */
export function tollTable(): TollTable {
  compiled ??= createTollTable(TOLL_ROAD_DATA);
  return compiled;
}

export function findTollPrefecture(idOrKanji: unknown, table: TollTable = tollTable()): TollPrefecture | null {
  return table.find(idOrKanji);
}

/** Japan's box (west, south, east, north): points outside it lie in no prefecture. */
export const JAPAN_BOX = [122.9, 20.4, 154.0, 45.6] as const;

/** A point in no prefecture's box and this far from every interchange is taken to be abroad. */
const OFFSHORE_LIMIT_KM = 150;

function boxContains(bbox: readonly number[], lat: number, lng: number): boolean {
  const [w = 0, s = 0, e = 0, n = 0] = bbox;
  return lng >= w && lng <= e && lat >= s && lat <= n;
}

/**
 * The prefecture of a point: that of the nearest interchange within 4.5 km; else the one box that
 * holds the point; among several boxes the one of the nearest interchange's prefecture, else the
 * first; else the nearest interchange's prefecture. None for input that is not a coordinate or lies
 * outside Japan's box (a point abroad would otherwise take the prefecture of the nearest interchange).
 */
export function prefectureAtPoint(lat: unknown, lng: unknown, table: TollTable = tollTable()): TollPrefecture | null {
  if (!isLatLng(lat, lng) || !boxContains(JAPAN_BOX, lat as number, lng as number)) return null;
  const la = lat as number;
  const ln = lng as number;
  const close = table.nearestWithin(la, ln, 4.5);
  if (close) return table.find(close.prefectureKanji);
  let first: TollPrefecture | null = null;
  let boxCount = 0;
  for (const p of table.prefectures) {
    if (!boxContains(p.bbox, la, ln)) continue;
    first ??= p;
    boxCount++;
  }
  if (boxCount === 1) return first;
  const nearest = table.nearest(la, ln);
  if (first) {
    const kanji = nearest?.ic.prefectureKanji;
    return table.prefectures.find((p) => p.kanji === kanji && boxContains(p.bbox, la, ln)) ?? first;
  }
  return nearest && nearest.km <= OFFSHORE_LIMIT_KM ? table.find(nearest.ic.prefectureKanji) : null;
}
