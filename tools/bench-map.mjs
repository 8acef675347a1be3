// Map figures, printed as "name: value" lines (make bench):
//   map_open_ms   median time in Chromium from opening the map dialog to its first complete
//                 render of the vector style with 2,000 job pins (the stand-in's demo jobs), each
//                 run in a fresh browser context; target ≤ 1500
//   map_chunk_kb  Brotli size of what opening the map loads on demand from the build (the dialog,
//                 the renderer and its worker, their style sheets and the map's Japanese texts),
//                 in KiB; none of it is part of the start page (client_first_paint_kb)
//   node tools/bench-map.mjs    (needs client/dist: make client)
import { mkdtempSync, readdirSync, readFileSync, rmSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { brotliCompressSync, constants } from 'node:zlib';
import { bundleClientPage as bundlePage, median } from './bench-chromium.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const root = resolve(here, '..');
const clientDir = join(root, 'client');
const dist = join(clientDir, 'dist');
const clientRequire = createRequire(join(clientDir, 'package.json'));
const RUNS = Number(process.env.BENCH_RUNS ?? 5);

const brotliSize = (bytes) => brotliCompressSync(bytes, { params: { [constants.BROTLI_PARAM_QUALITY]: 11 } }).length;
/** The files the map dialog loads on demand: its chunk and everything it names, less the start page's. */
export function mapChunkKb(distDir = dist, startFiles = new Set()) {
  const assets = readdirSync(join(distDir, 'assets'));
  const entry = assets.find((file) => /^TenvoMap-[\w-]{8}\.js$/.test(file));
  if (!entry) throw new Error('the build has no map dialog chunk (TenvoMap-*.js)');
  const files = new Set();
  const queue = [`assets/${entry}`];
  const mapTexts = assets.find((file) => /^messages-map-ja-[\w-]{8}\.js$/.test(file));
  if (mapTexts) queue.push(`assets/${mapTexts}`);
  const css = assets.find((file) => /^TenvoMap-[\w-]{8}\.css$/.test(file));
  if (css) queue.push(`assets/${css}`);
  while (queue.length) {
    const path = queue.shift();
    if (files.has(path) || startFiles.has(`/${path}`)) continue;
    files.add(path);
    if (!/\.m?js$/.test(path)) continue;
    const text = readFileSync(join(distDir, path), 'utf8');
    // Static imports, the files of its dynamic imports (their style sheets included) and the
    // renderer's worker; tables of other languages are not loaded.
    for (const [, name] of text.matchAll(/(?:assets\/|\.\/)([\w.-]+\.(?:m?js|css))/g)) {
      if (!name.startsWith('messages-')) queue.push(`assets/${name}`);
    }
  }
  let total = 0;
  for (const path of files) total += brotliSize(readFileSync(join(distDir, path)));
  return { kb: total / 1024, files: [...files] };
}

const bundleMapPage = (config) =>
  bundlePage('tests/browser/fixtures/mapPage.tsx', {
    __TENVO_BUILD_CONFIG__: JSON.stringify(config),
    __TENVO_BUILD_ID__: JSON.stringify('bench-map'),
    __TENVO_DEFAULT_API_ORIGIN__: JSON.stringify(config.apiOrigin),
    __TENVO_RELEASE_BUILD__: 'false',
  });

export async function mapOpenMs() {
  const { chromium } = clientRequire('playwright-core');
  const { createDevServer } = await import(pathToFileURL(join(root, 'devserver', 'server.mjs')).href);
  const { resolveBuildConfig } = await import(pathToFileURL(join(root, 'config', 'resolve.mjs')).href);
  const dataDir = mkdtempSync(join(tmpdir(), 'tenvo-bench-map-'));
  const dev = createDevServer({ dataDir, clientDir: join(dataDir, 'no-client') });
  const { port } = await dev.listen(0, '127.0.0.1');
  const origin = `http://127.0.0.1:${port}`;
  // The page talks to this server: every origin of the build configuration points here.
  const config = { ...resolveBuildConfig('config/dev.json'), apiOrigin: origin, webOrigin: origin };
  config.services = Object.fromEntries(Object.keys(config.services).map((name) => [name, `${origin}/svc/${name}`]));
  const script = await bundleMapPage(config);
  const worker = readFileSync(join(clientDir, 'node_modules/maplibre-gl/dist/maplibre-gl-worker.mjs'));
  const browser = await chromium.launch({
    headless: true,
    executablePath: process.env.CHROMIUM_PATH ?? '/usr/bin/chromium',
    args: ['--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-background-networking'],
  });
  try {
    const samples = [];
    for (let run = 0; run <= RUNS; run += 1) {
      const context = await browser.newContext({ viewport: { width: 1200, height: 900 } });
      await context.route(`${origin}/assets/maplibre-gl-worker*`, (route) => route.fulfill({ contentType: 'text/javascript', body: worker }));
      await context.route(`${origin}/__bench-map/**`, (route) => {
        if (new URL(route.request().url()).pathname.endsWith('/page.js')) return route.fulfill({ contentType: 'text/javascript', body: script });
        return route.fulfill({ contentType: 'text/html', body: '<!doctype html><html><head><meta charset="utf-8"></head><body><div id="root"></div><script src="/__bench-map/page.js"></script></body></html>' });
      });
      const page = await context.newPage();
      await page.goto(`${origin}/__bench-map/?lang=ja&jobs=2000&wait=1`);
      await page.waitForFunction(() => typeof window.openMap === 'function', null, { timeout: 60_000 });
      const ms = await page.evaluate(
        () =>
          new Promise((done) => {
            const start = performance.now();
            const observer = new MutationObserver(() => {
              const map = document.querySelector('[data-testid="map-overlay"]');
              if (map?.getAttribute('data-rendered') === '1' && map.getAttribute('data-style-source') === 'tenvo' && map.getAttribute('data-pin-count') === '2000') {
                observer.disconnect();
                done(performance.now() - start);
              }
            });
            observer.observe(document.getElementById('root'), { subtree: true, childList: true, attributes: true });
            window.openMap();
          }),
      );
      // The first run warms the stand-in's tile slicing; it is not counted.
      if (run > 0) samples.push(ms);
      await context.close();
    }
    return median(samples);
  } finally {
    await browser.close();
    await dev.close();
    rmSync(dataDir, { recursive: true, force: true });
  }
}

if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const { firstPaintFiles } = await import('./bench-client.mjs');
  console.log(`map_chunk_kb: ${mapChunkKb(dist, firstPaintFiles()).kb.toFixed(1)}`);
  console.log(`map_open_ms: ${Math.round(await mapOpenMs())}`);
}
