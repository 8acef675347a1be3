// Prints the toll figure:
//   toll_transitions_ms  median time of detectTollTransitions on a Tokyo → Osaka route of 10,000
//                        points along 東名 and 名神 (about 600 km with local legs from Chiba and to Kobe), every point
//                        a step (the worst case: routers give far fewer steps), over 25 runs
// Bundles the client modules with the client's own esbuild, in a temporary folder.
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';

const root = resolve(import.meta.dirname, '..');
const require = createRequire(join(root, 'client', 'package.json'));
const esbuild = require('esbuild');
const out = mkdtempSync(join(tmpdir(), 'tenvo-tolls-bench-'));

function routePoints() {
  const features = JSON.parse(readFileSync(join(root, 'tools/tolls/data/highway_point.geojson'), 'utf8')).features;
  const along = (road) => features.filter((f) => f.properties.road_name === road).sort((a, b) => a.properties.order - b.properties.order).map((f) => f.geometry.coordinates);
  // Local legs at both ends: Chiba → Shinjuku → 東京IC, and 西宮 → Kobe → Kakogawa.
  const head = [[140.1233, 35.6047], [139.7006, 35.6896]];
  const tail = [[135.1955, 34.6946], [134.9977, 34.6493], [134.8398, 34.7566]];
  const corners = [...head, ...along('東名高速道路'), ...along('名神高速道路'), ...tail];
  const n = 10000;
  const seg = [];
  let total = 0;
  for (let i = 1; i < corners.length; i++) {
    const [x0, y0] = corners[i - 1];
    const [x1, y1] = corners[i];
    const km = Math.hypot((x1 - x0) * 91, (y1 - y0) * 111);
    seg.push({ from: corners[i - 1], to: corners[i], km, start: total });
    total += km;
  }
  const points = [];
  for (let k = 0, j = 0; k < n; k++) {
    const d = (total * k) / (n - 1);
    while (j < seg.length - 1 && seg[j].start + seg[j].km < d) j++;
    const s = seg[j];
    const t = s.km ? Math.min(1, (d - s.start) / s.km) : 0;
    points.push({ lng: s.from[0] + t * (s.to[0] - s.from[0]), lat: s.from[1] + t * (s.to[1] - s.from[1]), local: j < head.length || j >= seg.length - tail.length });
  }
  return { points, km: total };
}

try {
  await esbuild.build({
    stdin: { contents: `export { detectTollTransitions } from './map/roads/tollTransitions';`, resolveDir: join(root, 'client'), loader: 'ts' },
    bundle: true, format: 'esm', platform: 'node', outfile: join(out, 'node.mjs'), logLevel: 'error',
  });
  const { detectTollTransitions } = await import(pathToFileURL(join(out, 'node.mjs')).href);
  const { points, km } = routePoints();
  const steps = points.map((p, i) => ({
    lat: p.lat,
    lng: p.lng,
    maneuverType: i === 0 ? 'depart' : i === points.length - 1 ? 'arrive' : p.local ? 'turn' : 'continue',
    roadName: p.local ? '一般道' : '東名高速道路',
    isToll: !p.local,
  }));
  const median = (list) => {
    detectTollTransitions(list);
    const times = [];
    let result;
    for (let run = 0; run < 25; run++) {
      const t0 = process.hrtime.bigint();
      result = detectTollTransitions(list);
      times.push(Number(process.hrtime.bigint() - t0) / 1e6);
    }
    times.sort((a, b) => a - b);
    return { ms: times[Math.floor(times.length / 2)], result };
  };
  const sparse = steps.filter((s, i) => i % 50 === 0 || i === steps.length - 1 || s.isToll !== steps[i - 1]?.isToll);
  const { ms, result } = median(sparse);
  console.log(`toll_transitions_ms: ${ms.toFixed(2)}`);
  console.log(`toll_transitions_every_point_ms: ${median(steps).ms.toFixed(2)}`);
  console.log(`toll_transitions_route: ${points.length} points, ${sparse.length} steps, ${Math.round(km)} km, entries ${result.entries.map((t) => t.ic).join(' ')}, exits ${result.exits.map((t) => t.ic).join(' ')}`);
} finally {
  rmSync(out, { recursive: true, force: true });
}
