// Reading an Overpass answer into the road data set. Any malformed part is skipped.
import { bearingDeg, haversineM, isLatLng } from '../geo';
import { parseCompass, parseLength, parseSpeed, parseWeight } from './roadValues';
import type { Coord, Oneway, RestrictionWay, RoadIntel, RoadSign, RoadSignKind, SignboardWay, SpeedWay, TrafficSignal } from './roadIntelTypes';

type Tags = Readonly<Record<string, string>>;

interface OsmNode {
  readonly id: string;
  readonly lat: number;
  readonly lng: number;
  readonly tags: Tags;
}

interface OsmWay {
  readonly id: string;
  readonly tags: Tags;
  readonly coords: Coord[];
  readonly nodeIds: string[];
}

const NOT_FOR_VEHICLES = new Set(['footway', 'path', 'cycleway', 'steps', 'pedestrian', 'corridor', 'bridleway', 'platform']);
const SIGNAL_MERGE_M = 22;

const SIGN_TEXTS: Readonly<Record<RoadSignKind, { readonly prefix: string; readonly badge: string; readonly ja: string; readonly uz: string }>> = {
  stop: { prefix: 'osm_stop_', badge: '止まれ', ja: '一時停止（止まれ）', uz: "To'xtash belgisi (止まれ)" },
  give_way: { prefix: 'osm_yield_', badge: '徐行', ja: '徐行・前方優先道路', uz: "Sekinlash, oldindagi yo'lga yo'l bering (徐行)" },
  level_crossing: { prefix: 'osm_xing_', badge: '踏切', ja: '踏切（一時停止）', uz: "Temir yo'l kesishmasi (to'xtash shart)" },
  speed_camera: { prefix: 'osm_cam_', badge: 'ORBIS', ja: '速度取締機（オービス）', uz: 'Tezlik nazorati kamerasi (ORBIS)' },
  maxspeed: { prefix: 'osm_spd_node_', badge: '', ja: '最高速度 {n}km/h', uz: 'Tezlik chegarasi {n} km/soat' },
  no_entry: { prefix: 'osm_noentry_', badge: '進入禁止', ja: '車両進入禁止', uz: 'Transport kirishi taqiqlangan' },
  school_zone: { prefix: 'osm_school_', badge: '文30', ja: 'スクールゾーン（歩行者注意）', uz: 'Maktab hududi (piyodalarga ehtiyot)' },
  crosswalk: { prefix: 'osm_xwalk_', badge: '横断', ja: '横断歩道（歩行者優先）', uz: "Piyodalar o'tish joyi (piyodalar ustun)" },
  maxheight: { prefix: 'osm_hgt_', badge: '{n}m', ja: '高さ制限 {n}m', uz: 'Balandlik cheklovi {n} m' },
  maxweight: { prefix: 'osm_wgt_', badge: '{n}t', ja: '重量制限 {n}t', uz: "Og'irlik cheklovi {n} t" },
  maxwidth: { prefix: 'osm_wid_', badge: '幅{n}m', ja: '車幅制限 {n}m', uz: 'Kenglik cheklovi {n} m' },
  hgv_ban: { prefix: 'osm_hgv_', badge: '大型禁止', ja: '大型貨物通行止', uz: "Yuk mashinalari o'tishi taqiqlangan" },
};

function tagsOf(v: unknown): Tags {
  if (!v || typeof v !== 'object') return {};
  const out: Record<string, string> = {};
  for (const [k, val] of Object.entries(v as Record<string, unknown>)) if (typeof val === 'string' || typeof val === 'number') out[k] = String(val);
  return out;
}

function readElements(answer: unknown): { nodes: OsmNode[]; ways: OsmWay[] } {
  const elements = answer && typeof answer === 'object' && Array.isArray((answer as { elements?: unknown }).elements) ? (answer as { elements: unknown[] }).elements : [];
  const nodes: OsmNode[] = [];
  const ways: OsmWay[] = [];
  for (const raw of elements) {
    if (!raw || typeof raw !== 'object') continue;
    const el = raw as Record<string, unknown>;
    const id = typeof el.id === 'number' || typeof el.id === 'string' ? String(el.id) : '';
    if (!id) continue;
    if (el.type === 'node' && isLatLng(el.lat, el.lon)) nodes.push({ id, lat: el.lat as number, lng: el.lon as number, tags: tagsOf(el.tags) });
    else if (el.type === 'way' && Array.isArray(el.geometry)) {
      const coords = el.geometry
        .filter((g): g is { lat: number; lon: number } => !!g && typeof g === 'object' && isLatLng((g as { lat: unknown }).lat, (g as { lon: unknown }).lon))
        .map((g) => ({ lat: g.lat, lng: g.lon }));
      if (coords.length < 2) continue;
      const nodeIds = Array.isArray(el.nodes) ? el.nodes.map(String) : [];
      ways.push({ id, tags: tagsOf(el.tags), coords, nodeIds });
    }
  }
  return { nodes, ways };
}

function nameOf(tags: Tags): string {
  return tags['name:ja'] || tags.name || '';
}

function onewayOf(tags: Tags): Oneway {
  const v = tags.oneway;
  if (v === 'yes' || v === '1' || v === 'true') return 'forward';
  if (v === '-1' || v === 'reverse') return 'reverse';
  return 'both';
}

function isFootNode(tags: Tags): boolean {
  if (NOT_FOR_VEHICLES.has(tags.highway ?? '')) return true;
  return tags.highway === 'crossing' && (tags.crossing === 'traffic_signals' || tags.footway === 'crossing') && !!tags.crossing;
}

function signValue(kind: RoadSignKind, tags: Tags): number | null {
  switch (kind) {
    case 'maxspeed':
      return parseSpeed(tags.maxspeed ?? /(\d+)/.exec(tags.traffic_sign ?? '')?.[1]);
    case 'maxheight':
      return parseLength(tags.maxheight ?? tags['maxheight:physical'] ?? /\[([^\]]+)\]/.exec(tags.traffic_sign ?? '')?.[1]);
    case 'maxweight':
      return parseWeight(tags.maxweight ?? /\[([^\]]+)\]/.exec(tags.traffic_sign ?? '')?.[1]);
    case 'maxwidth':
      return parseLength(tags.maxwidth ?? /\[([^\]]+)\]/.exec(tags.traffic_sign ?? '')?.[1]);
    case 'school_zone':
      return 30;
    default:
      return null;
  }
}

/** The sign kinds one node stands for. */
export function signKindsOf(tags: Tags): RoadSignKind[] {
  const sign = (tags.traffic_sign ?? '').toLowerCase();
  const has = (...parts: string[]): boolean => parts.some((p) => sign.includes(p.toLowerCase()));
  const kinds: RoadSignKind[] = [];
  const hw = tags.highway ?? '';
  if (hw === 'stop' || tags.stop === 'yes' || sign.startsWith('jp:330') || has('stop', '一時停止')) kinds.push('stop');
  if (hw === 'give_way' || tags.give_way === 'yes' || has('jp:329', 'give_way', 'yield', '徐行')) kinds.push('give_way');
  if (tags.railway === 'level_crossing') kinds.push('level_crossing');
  const camera = hw === 'speed_camera' || tags.enforcement === 'maxspeed';
  if (camera) kinds.push('speed_camera');
  if (!camera && hw !== 'motorway_junction' && (tags.maxspeed || has('maxspeed', 'jp:323'))) kinds.push('maxspeed');
  if (has('no_entry', 'jp:303')) kinds.push('no_entry');
  if (tags.hazard === 'school_zone' || has('school', 'jp:208')) kinds.push('school_zone');
  if (has('jp:407', '横断歩道') || (hw === 'crossing' && ['zebra', 'marked', 'uncontrolled'].includes(tags.crossing ?? ''))) kinds.push('crosswalk');
  if (!isFootNode(tags)) {
    if (tags.maxheight || tags['maxheight:physical'] || has('maxheight', 'jp:318')) kinds.push('maxheight');
    if (tags.maxweight || has('maxweight', 'jp:315')) kinds.push('maxweight');
    if (tags.maxwidth || has('maxwidth', 'jp:317')) kinds.push('maxwidth');
    if (tags.hgv === 'no' || tags.goods === 'no' || has('jp:306', 'no_trucks', '大型貨物通行止')) kinds.push('hgv_ban');
  }
  return kinds;
}

function fill(template: string, n: number | null): string {
  return template.replace('{n}', n === null ? '' : String(n));
}

/** Text of a sign kind: badge and labels. */
export function signTexts(kind: RoadSignKind, value: number | null, name = ''): { badgeText: string; labelJa: string; labelUz: string } {
  const t = SIGN_TEXTS[kind];
  if (kind === 'level_crossing' && name) return { badgeText: t.badge, labelJa: `踏切（${name}・一時停止）`, labelUz: t.uz };
  return { badgeText: kind === 'maxspeed' ? String(value ?? '') : fill(t.badge, value), labelJa: fill(t.ja, value), labelUz: fill(t.uz, value) };
}

export function signIdPrefix(kind: RoadSignKind): string {
  return SIGN_TEXTS[kind].prefix;
}

function clusterSignals(nodes: OsmNode[]): TrafficSignal[] {
  const out: { id: string; lat: number; lng: number; name: string; poleCount: number; directionDeg: number | null }[] = [];
  for (const n of nodes) {
    const t = n.tags;
    if (t.highway !== 'traffic_signals') continue;
    if (['foot', 'path', 'cycle'].some((k) => t.crossing === k || t.footway === 'crossing' || t.cycleway === 'crossing')) continue;
    if (t.traffic_signals === 'pedestrian_crossing') continue;
    if (t.motor_vehicle === 'no' && (t.bicycle === 'designated' || t.foot === 'designated')) continue;
    const dir = parseCompass(t['traffic_signals:direction'] ?? t.direction);
    const near = out.find((c) => haversineM(c.lat, c.lng, n.lat, n.lng) <= SIGNAL_MERGE_M);
    if (near) {
      near.poleCount += 1;
      near.lat += (n.lat - near.lat) / near.poleCount;
      near.lng += (n.lng - near.lng) / near.poleCount;
      near.name ||= nameOf(t);
      near.directionDeg ??= dir;
    } else out.push({ id: `osm_sig_${n.id}`, lat: n.lat, lng: n.lng, name: nameOf(t), poleCount: 1, directionDeg: dir });
  }
  return out;
}

/** The way that carries the node (by id, or a vertex within 1.8 m), and the vertex index. */
function wayAt(node: OsmNode, ways: OsmWay[]): { way: OsmWay; index: number } | null {
  for (const way of ways) {
    if (!way.tags.highway) continue;
    const byId = way.nodeIds.indexOf(node.id);
    if (byId >= 0 && byId < way.coords.length) return { way, index: byId };
    const idx = way.coords.findIndex((c) => haversineM(c.lat, c.lng, node.lat, node.lng) <= 1.8);
    if (idx >= 0) return { way, index: idx };
  }
  return null;
}

function approach(node: OsmNode, ways: OsmWay[]): { axis: number | null; approach: number | null; roadName: string } {
  const hit = wayAt(node, ways);
  const compass = parseCompass(node.tags.direction);
  if (!hit) return { axis: null, approach: compass, roadName: '' };
  const { way, index } = hit;
  const a = way.coords[Math.max(0, index - 1)]!;
  const b = way.coords[Math.min(way.coords.length - 1, index + 1)]!;
  const axis = a === b ? null : bearingDeg(a.lat, a.lng, b.lat, b.lng);
  const dir = (node.tags.direction ?? '').toLowerCase();
  const oneway = onewayOf(way.tags);
  let appr: number | null = null;
  if (axis !== null && (dir === 'forward' || oneway === 'forward')) appr = axis;
  else if (axis !== null && (dir === 'backward' || oneway === 'reverse')) appr = (axis + 180) % 360;
  else if (compass !== null) appr = compass;
  else {
    const first = way.coords[0]!;
    const last = way.coords[way.coords.length - 1]!;
    const dFirst = haversineM(node.lat, node.lng, first.lat, first.lng);
    const dLast = haversineM(node.lat, node.lng, last.lat, last.lng);
    const [end, dEnd, dOther] = dFirst < dLast ? [first, dFirst, dLast] : [last, dLast, dFirst];
    if (dEnd <= 26 && dOther - dEnd >= 3) appr = dEnd < 0.3 ? axis : bearingDeg(node.lat, node.lng, end.lat, end.lng);
  }
  return { axis, approach: appr, roadName: nameOf(way.tags) };
}

function readSigns(nodes: OsmNode[], ways: OsmWay[]): RoadSign[] {
  const seen = new Set<string>();
  const out: RoadSign[] = [];
  for (const n of nodes) {
    for (const kind of signKindsOf(n.tags)) {
      const value = signValue(kind, n.tags);
      if (['maxspeed', 'maxheight', 'maxweight', 'maxwidth'].includes(kind) && value === null) continue;
      const dedupe = `${kind}:${n.lat.toFixed(5)}:${n.lng.toFixed(5)}`;
      if (seen.has(dedupe)) continue;
      seen.add(dedupe);
      const geo = kind === 'stop' || kind === 'give_way' ? approach(n, ways) : { axis: null, approach: parseCompass(n.tags.direction), roadName: '' };
      const name = nameOf(n.tags);
      out.push({
        id: `${SIGN_TEXTS[kind].prefix}${n.id}`,
        source: 'osm_node',
        kind,
        lat: n.lat,
        lng: n.lng,
        isExactPoint: true,
        directionDeg: parseCompass(n.tags.direction),
        wayAxisBearing: geo.axis,
        approachBearing: geo.approach,
        value,
        roadName: name || geo.roadName,
        ...signTexts(kind, value, name),
      });
    }
  }
  return out;
}

function readSpeedWays(ways: OsmWay[]): SpeedWay[] {
  return ways.flatMap((w) => {
    if (!w.tags.maxspeed || !w.tags.highway || NOT_FOR_VEHICLES.has(w.tags.highway)) return [];
    const speed = parseSpeed(w.tags.maxspeed);
    if (speed === null) return [];
    return [{ id: w.id, speedKmh: speed, name: nameOf(w.tags), ref: w.tags.ref ?? '', highway: w.tags.highway, oneway: onewayOf(w.tags), coords: w.coords }];
  });
}

function readRestrictionWays(ways: OsmWay[]): RestrictionWay[] {
  return ways.flatMap((w) => {
    const hw = w.tags.highway;
    if (!hw || NOT_FOR_VEHICLES.has(hw)) return [];
    const maxheight = parseLength(w.tags.maxheight);
    const maxweight = parseWeight(w.tags.maxweight);
    const maxwidth = parseLength(w.tags.maxwidth);
    const hgvNo = w.tags.hgv === 'no';
    if (maxheight === null && maxweight === null && maxwidth === null && !hgvNo) return [];
    return [{ id: w.id, name: nameOf(w.tags), highway: hw, oneway: onewayOf(w.tags), maxheight, maxweight, maxwidth, hgvNo, coords: w.coords }];
  });
}

function readSignboards(nodes: OsmNode[], ways: OsmWay[]): SignboardWay[] {
  const keys = ['destination:ja', 'destination', 'destination:lanes:forward', 'destination:lanes', 'destination:ref', 'destination:ref:lanes:forward', 'destination:ref:lanes'];
  const fromWays = ways.flatMap((w): SignboardWay[] => {
    const t = w.tags;
    if (!keys.some((k) => t[k])) return [];
    const last = w.coords[w.coords.length - 1]!;
    const before = w.coords[w.coords.length - 2]!;
    const mid = w.coords[Math.floor(w.coords.length / 2)]!;
    return [{
      id: w.id, lat: last.lat, lng: last.lng, midLat: mid.lat, midLng: mid.lng,
      approachBearing: bearingDeg(before.lat, before.lng, last.lat, last.lng),
      name: nameOf(t), ref: t.ref ?? '', exitRef: '', isMotorwayJunction: false,
      destination: t['destination:ja'] || t.destination || '',
      destinationLanes: t['destination:lanes:forward'] || t['destination:lanes'] || '',
      destinationRef: t['destination:ref'] || '',
      destinationRefLanes: t['destination:ref:lanes:forward'] || t['destination:ref:lanes'] || '',
      turnLanes: t['turn:lanes:forward'] || t['turn:lanes'] || '',
    }];
  });
  const junctions = nodes
    .filter((n) => n.tags.highway === 'motorway_junction')
    .map((n): SignboardWay => ({
      id: `junction_${n.id}`, lat: n.lat, lng: n.lng, midLat: n.lat, midLng: n.lng, approachBearing: null,
      name: nameOf(n.tags), ref: n.tags.ref ?? '', exitRef: n.tags['junction:ref'] || n.tags.ref || '', isMotorwayJunction: true,
      destination: n.tags['destination:ja'] || n.tags.destination || '', destinationLanes: '', destinationRef: '', destinationRefLanes: '', turnLanes: '',
    }));
  return [...fromWays, ...junctions];
}

/** Reads an Overpass JSON answer; restriction ways only for the truck query. */
export function parseRoadIntel(answer: unknown, truck: boolean): RoadIntel {
  const { nodes, ways } = readElements(answer);
  return {
    trafficSignals: clusterSignals(nodes),
    roadSigns: readSigns(nodes, ways),
    speedWays: readSpeedWays(ways),
    signboardWays: readSignboards(nodes, ways),
    restrictionWays: truck ? readRestrictionWays(ways) : [],
  };
}
