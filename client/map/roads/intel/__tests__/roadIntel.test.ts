import { describe, expect, it, vi } from 'vitest';
import { memoryStorage, safeStorage } from '../../../../core/storage/safeStorage';
import { projectOnSegment } from '../../geo';
import { fetchRoadIntel, type RoadIntelDeps } from '../fetchRoadIntel';
import { centreArea, routeArea } from '../overpassQuery';
import { parseRoadIntel } from '../parseRoadIntel';
import { createRoadIntelCache, ROAD_INTEL_CACHE_KEY, ROAD_INTEL_MAX_AGE_MS } from '../roadIntelCache';
import { EMPTY_ROAD_INTEL } from '../roadIntelTypes';
import { buildRouteSafetyReport, isSignRelevantToRoute, resolveSpeedLimit } from '../roadSafety';
import { parseCompass, parseLength, parseSpeed, parseWeight } from '../roadValues';

describe('tag values', () => {
  it.each([
    [parseSpeed, '60', 60], [parseSpeed, 'JP:express', 100], [parseSpeed, 'JP:nsl', 60], [parseSpeed, 'JP:urban', 40],
    [parseSpeed, '45', null], [parseSpeed, '50 mph', 50], [parseSpeed, 'none', null],
    [parseLength, "12'6", 3.81], [parseLength, '3.5', 3.5], [parseLength, '380 cm', 3.8], [parseLength, '350', 3.5], [parseLength, '0', null], [parseLength, 'default', null],
    [parseWeight, '20000', 20], [parseWeight, '14 t', 14], [parseWeight, '2500 kg', 2.5], [parseWeight, '90', null],
    [parseCompass, 'ne', 45], [parseCompass, 'NorthWest', 315], [parseCompass, '270', 270], [parseCompass, 'forward', null], [parseCompass, '400', null],
  ] as const)('%o(%j) → %j', (fn, input, out) => {
    expect((fn as (v: unknown) => unknown)(input)).toBe(out);
  });
});

const node = (id: number, lat: number, lon: number, tags: Record<string, string>) => ({ type: 'node', id, lat, lon, tags });
const way = (id: number, coords: [number, number][], tags: Record<string, string>, nodes: number[] = []) => ({
  type: 'way', id, nodes, tags, geometry: coords.map(([lat, lon]) => ({ lat, lon })),
});

describe('parseRoadIntel', () => {
  it('merges signal poles within 22 m and drops pedestrian signals', () => {
    const intel = parseRoadIntel({
      elements: [
        node(1, 35.0, 139.0, { highway: 'traffic_signals' }),
        node(2, 35.000135, 139.0, { highway: 'traffic_signals', name: '本町' }),
        node(3, 35.01, 139.0, { highway: 'traffic_signals', crossing: 'foot' }),
        node(4, 35.02, 139.0, { highway: 'traffic_signals', traffic_signals: 'pedestrian_crossing' }),
      ],
    }, false);
    expect(intel.trafficSignals).toHaveLength(1);
    expect(intel.trafficSignals[0]).toMatchObject({ poleCount: 2, name: '本町', lat: expect.closeTo(35.0000675, 6) });
  });

  it('reads the sign kinds with their values, badges and labels, and drops non-standard limits', () => {
    const intel = parseRoadIntel({
      elements: [
        node(10, 35.1, 139.1, { highway: 'stop' }),
        node(11, 35.1, 139.2, { maxheight: "12'6" }),
        node(12, 35.1, 139.3, { traffic_sign: 'JP:323', maxspeed: '45' }),
        node(13, 35.1, 139.4, { railway: 'level_crossing', name: '第一踏切' }),
        node(14, 35.1, 139.5, { highway: 'footway', maxwidth: '1.5' }),
        node(15, 35.1, 139.6, { highway: 'speed_camera', maxspeed: '60' }),
        node(16, 35.1, 139.7, { hgv: 'no' }),
        node(17, 35.1, 139.8, { highway: 'crossing', crossing: 'zebra' }),
      ],
    }, true);
    const kinds = intel.roadSigns.map((s) => [s.id, s.kind, s.value, s.badgeText, s.labelJa]);
    expect(kinds).toEqual([
      ['osm_stop_10', 'stop', null, '止まれ', '一時停止（止まれ）'],
      ['osm_hgt_11', 'maxheight', 3.81, '3.81m', '高さ制限 3.81m'],
      ['osm_xing_13', 'level_crossing', null, '踏切', '踏切（第一踏切・一時停止）'],
      ['osm_cam_15', 'speed_camera', null, 'ORBIS', '速度取締機（オービス）'],
      ['osm_hgv_16', 'hgv_ban', null, '大型禁止', '大型貨物通行止'],
      ['osm_xwalk_17', 'crosswalk', null, '横断', '横断歩道（歩行者優先）'],
    ]);
  });

  it('gives a stop sign the approach bearing of its one-way road', () => {
    const intel = parseRoadIntel({
      elements: [
        node(20, 35.001, 139.0, { highway: 'stop' }),
        way(30, [[35.0, 139.0], [35.001, 139.0], [35.002, 139.0]], { highway: 'residential', oneway: '-1', name: '市道' }, [1, 20, 2]),
      ],
    }, false);
    expect(intel.roadSigns[0]).toMatchObject({ wayAxisBearing: expect.closeTo(0, 3), approachBearing: expect.closeTo(180, 3), roadName: '市道' });
  });

  it('reads speed, restriction and signboard ways', () => {
    const intel = parseRoadIntel({
      elements: [
        way(40, [[35, 139], [35.01, 139]], { highway: 'primary', maxspeed: '50', oneway: 'yes', ref: '1' }),
        way(41, [[35, 139], [35.01, 139]], { highway: 'footway', maxspeed: '50' }),
        way(42, [[35, 139], [35.01, 139]], { highway: 'tertiary', maxheight: '3.2', hgv: 'no' }),
        way(43, [[35, 139], [35.01, 139.01]], { highway: 'motorway_link', 'destination:ja': '名古屋', 'turn:lanes': 'left|through' }),
        node(44, 35.2, 139.2, { highway: 'motorway_junction', name: '東京IC', ref: '1' }),
      ],
    }, true);
    expect(intel.speedWays.map((w) => [w.id, w.speedKmh, w.oneway])).toEqual([['40', 50, 'forward']]);
    expect(intel.restrictionWays.map((w) => [w.id, w.maxheight, w.hgvNo])).toEqual([['42', 3.2, true]]);
    expect(intel.signboardWays.map((s) => [s.destination, s.turnLanes, s.isMotorwayJunction, s.exitRef])).toEqual([['名古屋', 'left|through', false, ''], ['', '', true, '1']]);
  });

  it.each([null, 'text', { elements: 'x' }, { elements: [null, 7, { type: 'node', id: 1, lat: 'x', lon: 1 }, { type: 'way', id: 2, geometry: [{ lat: 1, lon: 1 }] }] }])('answers %j with empty data', (answer) => {
    expect(parseRoadIntel(answer, true)).toEqual(EMPTY_ROAD_INTEL);
  });
});

// A 150 km route along a gentle curve, 3,000 points.
const longRoute = Array.from({ length: 3000 }, (_, i) => ({ lat: 35 + i * 0.00045, lng: 137 + 0.3 * Math.sin(i / 400) }));

describe('road data areas', () => {
  it('covers a long route with bounded queries whose polylines stay within the search radius of every point', () => {
    const area = routeArea(longRoute, 'trk')!;
    expect(area.filters.length).toBeGreaterThan(3);
    const pieces = area.filters.map((f) => {
      const nums = f.slice('(around:65,'.length, -1).split(',').map(Number);
      return Array.from({ length: nums.length / 2 }, (_, i) => ({ lat: nums[2 * i]!, lng: nums[2 * i + 1]! }));
    });
    expect(Math.max(...pieces.map((p) => p.length))).toBeLessThanOrEqual(60);
    const distanceToPieces = (p: { lat: number; lng: number }) =>
      Math.min(...pieces.flatMap((piece) => piece.slice(1).map((b, i) => projectOnSegment(p, piece[i]!, b).distanceM)));
    const farthest = Math.max(...longRoute.map(distanceToPieces));
    expect(farthest).toBeLessThan(30);
    expect(area.key).toMatch(/^corridor_trk_[\d.]+_[\d.]+_[\d.]+_[\d.]+_3000$/);
  });

  it('uses a 750 m circle around the centre without a route, and nothing for bad input', () => {
    expect(centreArea({ lat: 35.681236, lng: 139.767125 }, 'car')).toEqual({
      key: 'area_car_139.76_35.67_139.78_35.69_0', bbox: [139.759125, 35.673236, 139.775125, 35.689236].map((v) => expect.closeTo(v, 6)), filters: ['(around:750,35.68124,139.76712)'],
    });
    expect(centreArea({ lat: 'x', lng: 1 }, 'car')).toBeNull();
    expect(routeArea([{ lat: Number.NaN, lng: 1 }], 'car')).toBeNull();
  });
});

describe('the road data cache', () => {
  it('serves an entry for 48 hours, keeps the newest 12 and survives a damaged store', () => {
    let now = 1_000_000;
    const storage = memoryStorage();
    const store = safeStorage(() => storage);
    const cache = createRoadIntelCache(store, () => now);
    cache.put('a', EMPTY_ROAD_INTEL);
    now += ROAD_INTEL_MAX_AGE_MS - 1;
    expect(createRoadIntelCache(store, () => now).get('a')).toEqual(EMPTY_ROAD_INTEL);
    now += 1;
    expect(cache.get('a')).toBeNull();
    for (let i = 0; i < 14; i++) cache.put(`k${i}`, EMPTY_ROAD_INTEL);
    const stored = JSON.parse(storage.data.get(ROAD_INTEL_CACHE_KEY)!) as { key: string }[];
    expect(stored.map((e) => e.key)).toEqual(['k13', 'k12', 'k11', 'k10', 'k9', 'k8', 'k7', 'k6', 'k5', 'k4', 'k3', 'k2']);
    storage.data.set(ROAD_INTEL_CACHE_KEY, '{not json');
    expect(createRoadIntelCache(store, () => now).get('k13')).toBeNull();
  });
});

function deps(fetchImpl: (url: string, init: RequestInit) => Promise<Response>, services: Partial<RoadIntelDeps['services']> = {}) {
  const storage = memoryStorage();
  const fetch = vi.fn(fetchImpl);
  return {
    storage,
    fetch,
    deps: {
      fetch: fetch as unknown as typeof globalThis.fetch,
      cache: createRoadIntelCache(safeStorage(() => storage), () => 0),
      services: { interpreters: ['https://primary.test', 'https://secondary.test'], ...services },
    } satisfies RoadIntelDeps,
  };
}

const SIGNAL_ANSWER = JSON.stringify({ elements: [node(1, 35.6812, 139.7671, { highway: 'traffic_signals' })] });

describe('fetchRoadIntel', () => {
  it('posts the query to the primary, falls back to the secondary on failure or bad JSON, and caches', async () => {
    const answers = [new Response('<html>busy</html>', { status: 200 }), new Response(SIGNAL_ANSWER)];
    const t = deps(async () => answers.shift() ?? new Response('', { status: 500 }));
    const intel = await fetchRoadIntel(t.deps, { centre: { lat: 35.6812, lng: 139.7671 }, vehicle: 'car' });
    expect(intel.trafficSignals).toHaveLength(1);
    const [url, init] = t.fetch.mock.calls[0]!;
    expect(url).toBe('https://primary.test/api/interpreter');
    expect(init.headers).toEqual({ 'Content-Type': 'application/x-www-form-urlencoded;charset=UTF-8' });
    expect(decodeURIComponent(String(init.body).slice(5))).toMatch(/^\[out:json\]\[timeout:6\];\(node\["highway"="stop"\]\(around:750,35\.68120,139\.76710\)/);
    expect(t.fetch.mock.calls[1]![0]).toBe('https://secondary.test/api/interpreter');
    await fetchRoadIntel(t.deps, { centre: { lat: 35.6812, lng: 139.7671 }, vehicle: 'car' });
    expect(t.fetch).toHaveBeenCalledTimes(2);
  });

  it('answers empty data and caches nothing when both interpreters fail, so the next change retries', async () => {
    const t = deps(async () => {
      throw new TypeError('offline');
    });
    expect(await fetchRoadIntel(t.deps, { path: longRoute.slice(0, 50), vehicle: 'truck' })).toEqual(EMPTY_ROAD_INTEL);
    expect(t.storage.data.size).toBe(0);
    await fetchRoadIntel(t.deps, { path: longRoute.slice(0, 50), vehicle: 'truck' });
    expect(t.fetch).toHaveBeenCalledTimes(4);
  });

  it('sends the street-imagery token in a header, never in the address, and drops its duplicate signs', async () => {
    const stop = node(5, 35.6812, 139.7671, { highway: 'stop' });
    const t = deps(async (url) => {
      if (url.includes('/map_features')) {
        return new Response(JSON.stringify({ data: [
          { id: 1, object_value: 'regulatory--stop--g1', geometry: { coordinates: [139.76711, 35.68121] } },
          { id: 2, object_value: 'regulatory--maximum-speed-limit-40--g1', geometry: { coordinates: [139.768, 35.682] } },
          { id: 3, object_value: 'regulatory--maximum-speed-limit-45--g1', geometry: { coordinates: [139.769, 35.682] } },
        ] }));
      }
      return new Response(JSON.stringify({ elements: [stop] }));
    }, { imageryOrigin: 'https://imagery.test', imageryToken: 'SECRET-TOKEN' });
    const intel = await fetchRoadIntel(t.deps, { centre: { lat: 35.6812, lng: 139.7671 }, vehicle: 'car' });
    expect(intel.roadSigns.map((s) => s.id)).toEqual(['osm_stop_5', 'mapil_2']);
    const [url, init] = t.fetch.mock.calls.find(([u]) => u.includes('map_features'))!;
    expect(url).not.toContain('SECRET');
    expect(url).toContain('layers=trafficsigns');
    expect(init.headers).toEqual({ Authorization: 'OAuth SECRET-TOKEN' });
  });

  it('treats an answer too large to read, or empty, as a failed interpreter', async () => {
    const huge = `{"elements":[${'0,'.repeat(4_500_000)}0]}`;
    const answers = [new Response(huge), new Response('')];
    const t = deps(async () => answers.shift()!);
    expect(await fetchRoadIntel(t.deps, { centre: { lat: 35.6812, lng: 139.7671 }, vehicle: 'car' })).toEqual(EMPTY_ROAD_INTEL);
    expect(t.fetch).toHaveBeenCalledTimes(2);
    expect(t.storage.data.size).toBe(0);
  });

  it('answers empty data for input that is neither a route nor a centre', async () => {
    const t = deps(async () => new Response(SIGNAL_ANSWER));
    expect(await fetchRoadIntel(t.deps, { centre: { lat: Number.NaN, lng: 0 }, vehicle: 'car' })).toEqual(EMPTY_ROAD_INTEL);
    expect(t.fetch).not.toHaveBeenCalled();
  });
});

describe('road safety', () => {
  const route = [{ lat: 35.0, lng: 139.0 }, { lat: 35.005, lng: 139.0 }, { lat: 35.01, lng: 139.0 }];
  const intel = parseRoadIntel({ elements: [node(1, 35.002, 139.0001, { maxheight: '3.5' }), node(2, 35.003, 139.0, { highway: 'speed_camera' })] }, true);

  it('warns a 3.8 m truck of a 3.5 m height limit on the route, and a car of nothing but the camera', () => {
    const truck = buildRouteSafetyReport({ intel, route, vehicle: { kind: 'truck', heightM: 3.8 }, position: route[0] });
    expect(truck.hasDanger).toBe(true);
    expect(truck.hazards.find((h) => h.kind === 'maxheight')?.messageJa).toBe('高さ制限 3.5m（車高 3.8m 通過不可）');
    expect(truck.upcomingAlertSign?.kind).toBe('maxheight');
    const car = buildRouteSafetyReport({ intel, route, vehicle: { kind: 'car' }, position: route[0] });
    expect(car.hazards.map((h) => [h.kind, h.level])).toEqual([['speed_camera', 'info']]);
    expect(car.hasDanger).toBe(false);
  });

  it('flags a restriction way the truck cannot pass, along the route', () => {
    const ways = parseRoadIntel({ elements: [way(9, [[35.006, 139.0], [35.008, 139.0]], { highway: 'secondary', maxweight: '14' })] }, true);
    const r = buildRouteSafetyReport({ intel: ways, route, vehicle: { kind: 'truck', weightT: 20 }, position: route[0] });
    expect(r.hazards.map((h) => [h.id, h.messageJa])).toEqual([['9_maxweight', '重量制限 14t（総重量 20t 通過不可）']]);
  });

  it('resolves the speed limit from the matching way, then signs, then the step', () => {
    const speedWays = parseRoadIntel({ elements: [way(7, [[35.0, 139.0], [35.01, 139.0]], { highway: 'primary', maxspeed: '50', oneway: 'yes' })] }, false).speedWays;
    expect(resolveSpeedLimit({ position: { lat: 35.004, lng: 139.0 }, headingDeg: 2, speedWays })).toBe(50);
    expect(resolveSpeedLimit({ position: { lat: 35.004, lng: 139.0 }, headingDeg: 182, speedWays, stepSpeedLimit: 40 })).toBe(40);
    expect(resolveSpeedLimit({ stepSpeedLimit: 45 })).toBeNull();
  });

  it('applies a stop sign only to traffic approaching it', () => {
    const signs = parseRoadIntel({
      elements: [node(20, 35.005, 139.0, { highway: 'stop', direction: 'forward' }), way(30, [[35.004, 139.0], [35.005, 139.0], [35.006, 139.0]], { highway: 'residential' }, [1, 20, 2])],
    }, false).roadSigns;
    expect(isSignRelevantToRoute(signs[0]!, route)).toBe(true);
    expect(isSignRelevantToRoute(signs[0]!, [...route].reverse())).toBe(false);
  });
});
