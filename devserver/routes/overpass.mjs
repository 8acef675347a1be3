// Stand-ins for the Overpass-compatible interpreters (overpassPrimary, overpassSecondary):
//   POST /svc/<service>/api/interpreter   body data=<URL-encoded Overpass QL>
// The answer is stand-in data, made up deterministically along the real expressway points in
// tools/tolls/data (CC BY-SA 3.0, see there): for every interchange near the query's around-filter
// polylines, a motorway section to the next interchange with a speed limit (100 km/h, 80 km/h on
// urban expressways), a motorway junction node, a direction signboard way and a traffic signal on
// the local road beside it; for a truck query (one asking for maxheight), a height limit of 3.5 m
// beside every seventh interchange and a truck ban on a side road beside every eleventh. None of
// it describes the real roads. Elements are capped at 900, as the query asks. Failures are
// scripted with /__admin/scripts on the service's path, like any other stand-in.
// Mounted in the stand-in server's request handler as: if (await handleOverpass(req, res, url)) return;
import { readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
const POINTS_FILE = join(here, '..', '..', 'tools', 'tolls', 'data', 'highway_point.geojson');
const URBAN = /^(首都高速|阪神高速|名古屋高速|福岡高速|北九州高速|広島高速)/;
const MAX_ELEMENTS = 900;
const MAX_BODY = 256 * 1024;

let routes = null;

/** The interchanges of every route in order: {road, name, lat, lng, order}[] per route. */
function loadRoutes() {
  if (routes) return routes;
  const features = JSON.parse(readFileSync(POINTS_FILE, 'utf8')).features;
  const byRoad = new Map();
  for (const f of features) {
    const p = f.properties;
    if (!(p.is_IC || p.is_SIC || p.is_JCT)) continue;
    const [lng, lat] = f.geometry.coordinates;
    const list = byRoad.get(p.road_name) ?? [];
    list.push({ road: p.road_name, name: p.name, lat, lng, order: p.order });
    byRoad.set(p.road_name, list);
  }
  routes = [...byRoad.values()].map((list) => list.sort((a, b) => a.order - b.order));
  return routes;
}

function metres(a, b) {
  const kx = Math.cos((a.lat * Math.PI) / 180) * 111_320;
  return Math.hypot((b.lng - a.lng) * kx, (b.lat - a.lat) * 110_574);
}

function toSegment(p, a, b) {
  const kx = Math.cos((p.lat * Math.PI) / 180) * 111_320;
  const ax = (a.lng - p.lng) * kx;
  const ay = (a.lat - p.lat) * 110_574;
  const dx = (b.lng - a.lng) * kx;
  const dy = (b.lat - a.lat) * 110_574;
  const len2 = dx * dx + dy * dy;
  const t = len2 === 0 ? 0 : Math.max(0, Math.min(1, -(ax * dx + ay * dy) / len2));
  return Math.hypot(ax + t * dx, ay + t * dy);
}

/** The around-filters of a query: [{radius, points}]. */
export function aroundFilters(query) {
  const out = [];
  for (const m of query.matchAll(/\(around:([\d.]+),([-\d.,\s]+)\)/g)) {
    const nums = m[2].split(',').map(Number);
    const points = [];
    for (let i = 0; i + 1 < nums.length; i += 2) if (Number.isFinite(nums[i]) && Number.isFinite(nums[i + 1])) points.push({ lat: nums[i], lng: nums[i + 1] });
    if (points.length) out.push({ radius: Number(m[1]), points });
  }
  return out;
}

function near(p, filters, slackM) {
  return filters.some(({ radius, points }) => {
    if (points.length === 1) return metres(p, points[0]) <= radius + slackM;
    for (let i = 1; i < points.length; i++) if (toSegment(p, points[i - 1], points[i]) <= radius + slackM) return true;
    return false;
  });
}

function idOf(text) {
  let h = 2166136261;
  for (const c of text) h = Math.imul(h ^ c.codePointAt(0), 16777619) >>> 0;
  return h % 1_000_000_000;
}

/** The stand-in answer to one query. */
export function overpassAnswer(query) {
  const filters = aroundFilters(query);
  const truck = query.includes('"maxheight"');
  const elements = [];
  for (const list of loadRoutes()) {
    list.forEach((ic, i) => {
      if (!near(ic, filters, 1500)) return;
      const next = list[i + 1];
      const base = idOf(`${ic.road}/${ic.order}`);
      const icName = /(JCT|SIC|IC)$/.test(ic.name) ? ic.name : `${ic.name}IC`;
      elements.push({ type: 'node', id: base * 10 + 1, lat: ic.lat, lon: ic.lng, tags: { highway: 'motorway_junction', name: icName, ref: String(i + 1) } });
      elements.push({ type: 'node', id: base * 10 + 2, lat: ic.lat + 0.0012, lon: ic.lng + 0.0015, tags: { highway: 'traffic_signals', name: `${ic.name}IC入口` } });
      if (next) {
        elements.push({
          type: 'way', id: base * 10 + 3, nodes: [base * 10 + 1, idOf(`${next.road}/${next.order}`) * 10 + 1],
          tags: { highway: 'motorway', name: ic.road.split('_')[0], maxspeed: URBAN.test(ic.road) ? '80' : '100', oneway: 'yes' },
          geometry: [{ lat: ic.lat, lon: ic.lng }, { lat: next.lat, lon: next.lng }],
        });
        elements.push({
          type: 'way', id: base * 10 + 4, tags: { highway: 'motorway_link', 'destination:ja': next.name, destination: next.name, oneway: 'yes' },
          geometry: [{ lat: ic.lat - 0.0008, lon: ic.lng - 0.0008 }, { lat: ic.lat, lon: ic.lng }],
        });
      }
      if (truck && i % 7 === 3) elements.push({ type: 'node', id: base * 10 + 5, lat: ic.lat + 0.002, lon: ic.lng + 0.002, tags: { maxheight: '3.5', highway: 'tertiary' } });
      if (truck && i % 11 === 5) {
        elements.push({
          type: 'way', id: base * 10 + 6, tags: { highway: 'unclassified', hgv: 'no' },
          geometry: [{ lat: ic.lat + 0.002, lon: ic.lng - 0.002 }, { lat: ic.lat + 0.003, lon: ic.lng - 0.003 }],
        });
      }
    });
    if (elements.length >= MAX_ELEMENTS) break;
  }
  return {
    version: 0.6,
    generator: 'Tenvo stand-in',
    osm3s: { copyright: 'Stand-in data along points from 国土数値情報（高速道路時系列データ）; CC BY-SA 3.0' },
    elements: elements.slice(0, MAX_ELEMENTS),
  };
}

function readBody(req) {
  return new Promise((resolve) => {
    let size = 0;
    const chunks = [];
    req.on('data', (c) => {
      size += c.length;
      if (size <= MAX_BODY) chunks.push(c);
    });
    req.on('end', () => resolve(size > MAX_BODY ? null : Buffer.concat(chunks).toString('utf8')));
    req.on('error', () => resolve(null));
  });
}

function send(res, status, body, type = 'application/json; charset=utf-8') {
  res.writeHead(status, { 'content-type': type, 'cache-control': 'no-store', 'access-control-allow-origin': '*' });
  res.end(typeof body === 'string' ? body : JSON.stringify(body));
}

/** Answers the interpreter stand-ins; false when the request is not for them. */
export async function handleOverpass(req, res, url) {
  if (!/^\/svc\/overpass(Primary|Secondary)\/api\/interpreter$/.test(url.pathname)) return false;
  if (req.method !== 'POST') {
    send(res, 405, { error: 'POST only' });
    return true;
  }
  const body = await readBody(req);
  const query = body === null ? '' : (new URLSearchParams(body).get('data') ?? '');
  if (!query.startsWith('[out:json]')) {
    send(res, 400, 'Error: line 1: parse error: the stand-in reads [out:json] queries only', 'text/plain; charset=utf-8');
    return true;
  }
  send(res, 200, overpassAnswer(query));
  return true;
}
