// Fetching the road data near a route or the map centre from the Overpass-compatible interpreters
// (primary, then secondary) and, when a token is configured, the street-imagery sign service.
import { haversineM, isLatLng } from '../geo';
import { centreArea, roadIntelQuery, routeArea, type RoadIntelArea, type VehicleKind } from './overpassQuery';
import { parseRoadIntel, signTexts } from './parseRoadIntel';
import type { RoadIntelCache } from './roadIntelCache';
import { EMPTY_ROAD_INTEL, type RoadIntel, type RoadSign, type RoadSignKind } from './roadIntelTypes';
import { parseSpeed } from './roadValues';

export interface RoadIntelServices {
  /** Interpreter origins, primary first. */
  readonly interpreters: readonly string[];
  /** Street-imagery service origin and its secret token; both needed for its signs. */
  readonly imageryOrigin?: string;
  readonly imageryToken?: string;
}

export interface RoadIntelDeps {
  readonly fetch: typeof globalThis.fetch;
  readonly cache: RoadIntelCache;
  readonly services: RoadIntelServices;
  readonly setTimeout?: typeof globalThis.setTimeout;
  readonly clearTimeout?: typeof globalThis.clearTimeout;
}

export interface RoadIntelRequest {
  /** The dense route path; without one, the centre is used. */
  readonly path?: readonly { lat: number; lng: number }[] | null;
  readonly centre?: { lat: number; lng: number } | null;
  readonly vehicle: 'truck' | 'car';
  readonly signal?: AbortSignal;
}

const INTERPRETER_TIMEOUT_MS = 5500;
/** Largest answer read: the query caps output at 900 elements, far below this. */
const MAX_ANSWER_BYTES = 8 * 1024 * 1024;
const IMAGERY_DEDUPE_M = 12;

async function withTimeout<T>(deps: RoadIntelDeps, signal: AbortSignal | undefined, ms: number, run: (signal: AbortSignal) => Promise<T>): Promise<T> {
  const controller = new AbortController();
  const set = deps.setTimeout ?? globalThis.setTimeout;
  const clear = deps.clearTimeout ?? globalThis.clearTimeout;
  const onAbort = (): void => controller.abort();
  signal?.addEventListener('abort', onAbort);
  const timer = set(() => controller.abort(), ms);
  try {
    return await run(controller.signal);
  } finally {
    clear(timer);
    signal?.removeEventListener('abort', onAbort);
  }
}

async function readBoundedJson(response: Response): Promise<unknown> {
  const length = Number(response.headers.get('content-length') ?? '0');
  if (length > MAX_ANSWER_BYTES) return null;
  const text = await response.text();
  if (text.length > MAX_ANSWER_BYTES) return null;
  try {
    return JSON.parse(text) as unknown;
  } catch {
    return null;
  }
}

/** One query against the interpreters in order; null when every one fails. */
async function queryInterpreters(deps: RoadIntelDeps, query: string, signal: AbortSignal | undefined): Promise<unknown> {
  for (const origin of deps.services.interpreters) {
    if (signal?.aborted) return null;
    try {
      const answer = await withTimeout(deps, signal, INTERPRETER_TIMEOUT_MS, async (s) => {
        const response = await deps.fetch(`${origin.replace(/\/$/, '')}/api/interpreter`, {
          method: 'POST',
          headers: { 'Content-Type': 'application/x-www-form-urlencoded;charset=UTF-8' },
          body: `data=${encodeURIComponent(query)}`,
          signal: s,
        });
        return response.ok ? await readBoundedJson(response) : null;
      });
      if (answer && typeof answer === 'object' && Array.isArray((answer as { elements?: unknown }).elements)) return answer;
    } catch {
      // the next interpreter
    }
  }
  return null;
}

function imageryKind(value: string): RoadSignKind | null {
  if (value.startsWith('regulatory--stop')) return 'stop';
  if (value.startsWith('regulatory--yield') || value.includes('slow')) return 'give_way';
  if (value.startsWith('regulatory--no-entry')) return 'no_entry';
  if (/maximum-speed-limit-\d+/.test(value)) return 'maxspeed';
  return null;
}

/**
 * Signs from the street-imagery service. The token travels in the Authorization header, never in
 * the address, so it cannot end up in logs or diagnostics that record addresses.
 */
async function imagerySigns(deps: RoadIntelDeps, area: RoadIntelArea, signal: AbortSignal | undefined): Promise<RoadSign[]> {
  const { imageryOrigin, imageryToken } = deps.services;
  if (!imageryOrigin || !imageryToken) return [];
  try {
    const params = new URLSearchParams({ fields: 'id,object_value,geometry', layers: 'trafficsigns', bbox: area.bbox.join(','), limit: '150' });
    const response = await deps.fetch(`${imageryOrigin.replace(/\/$/, '')}/map_features?${params}`, {
      headers: { Authorization: `OAuth ${imageryToken}` },
      ...(signal ? { signal } : {}),
    });
    if (!response.ok) return [];
    const body = (await readBoundedJson(response)) as { data?: unknown } | null;
    const list = Array.isArray(body?.data) ? body.data : [];
    return list.flatMap((raw): RoadSign[] => {
      const f = (raw ?? {}) as { id?: unknown; object_value?: unknown; geometry?: { coordinates?: unknown } };
      const value = typeof f.object_value === 'string' ? f.object_value : '';
      const kind = imageryKind(value);
      const coords = Array.isArray(f.geometry?.coordinates) ? f.geometry.coordinates : [];
      const [lng, lat] = coords;
      if (!kind || !isLatLng(lat, lng)) return [];
      const speed = kind === 'maxspeed' ? parseSpeed(/maximum-speed-limit-(\d+)/.exec(value)?.[1]) : null;
      if (kind === 'maxspeed' && speed === null) return [];
      return [{
        id: `mapil_${String(f.id ?? `${lat},${lng}`)}`, source: 'mapillary', kind, lat: lat as number, lng: lng as number, isExactPoint: true,
        directionDeg: null, wayAxisBearing: null, approachBearing: null, value: speed, roadName: '', ...signTexts(kind, speed),
      }];
    });
  } catch {
    return [];
  }
}

function merge(parts: RoadIntel[]): RoadIntel {
  const byId = <T extends { id: string }>(lists: (readonly T[])[]): T[] => {
    const seen = new Set<string>();
    return lists.flat().filter((x) => !seen.has(x.id) && !!seen.add(x.id));
  };
  return {
    trafficSignals: byId(parts.map((p) => p.trafficSignals)),
    roadSigns: byId(parts.map((p) => p.roadSigns)),
    speedWays: byId(parts.map((p) => p.speedWays)),
    signboardWays: byId(parts.map((p) => p.signboardWays)),
    restrictionWays: byId(parts.map((p) => p.restrictionWays)),
  };
}

/**
 * The road data for a route (queried piece by piece along it) or the map centre. Served from the
 * cache when an entry for the area is younger than 48 hours. A failure of every interpreter for a
 * piece yields empty data that is not cached, so the next change retries.
 */
export async function fetchRoadIntel(deps: RoadIntelDeps, request: RoadIntelRequest): Promise<RoadIntel> {
  const vehicle: VehicleKind = request.vehicle === 'truck' ? 'trk' : 'car';
  const area = (request.path && request.path.length ? routeArea(request.path, vehicle) : null) ?? centreArea(request.centre, vehicle);
  if (!area) return EMPTY_ROAD_INTEL;
  const cached = deps.cache.get(area.key);
  if (cached) return cached;
  const parts: RoadIntel[] = [];
  let failed = false;
  for (const filter of area.filters) {
    const answer = await queryInterpreters(deps, roadIntelQuery(filter, vehicle), request.signal);
    if (request.signal?.aborted) return EMPTY_ROAD_INTEL;
    if (answer === null) failed = true;
    else parts.push(parseRoadIntel(answer, vehicle === 'trk'));
  }
  if (parts.length === 0) return EMPTY_ROAD_INTEL;
  const data = merge(parts);
  const extra = (await imagerySigns(deps, area, request.signal)).filter(
    (s) => !data.roadSigns.some((o) => o.kind === s.kind && haversineM(o.lat, o.lng, s.lat, s.lng) <= IMAGERY_DEDUPE_M),
  );
  const result = extra.length ? { ...data, roadSigns: [...data.roadSigns, ...extra] } : data;
  if (!failed && !request.signal?.aborted) deps.cache.put(area.key, result);
  return result;
}

