// Client figures, printed as "name: value" lines (make bench):
//   client_first_paint_kb  Brotli size of the start page and every file it loads before the
//                          first screen (scripts, their static imports, style sheets, and the
//                          Japanese tables of the start catalogues), in KiB
//   pipeline_overhead_us   median time the request pipeline adds to a GET against the stand-in
//                          server, over a bare fetch of the same URL in the same run
//   normalize_jobs_vs_parse  time to normalise 10,000 varied server job records over the time to
//                          JSON.parse their payload, same run (tools/bench-listings.mjs)
//   match_10k_vs_scan      a prefecture + city + station + text filter over 10,000 listings with
//                          warm caches, over a bare substring scan of their texts (tools/bench-search.mjs)
//   feed_filter_ms         median time in Chromium from a jobs-tab filter change to the changed list
//                          on screen, 2,000 listings loaded (tools/bench-feed.mjs); target < 16
//   resume_input_ms        median time in Chromium from a keystroke in the resume editor to the
//                          updated screen, ten entries in each history list (tools/bench-resume.mjs);
//                          target < 16
import { mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { brotliCompressSync, constants } from 'node:zlib';
import { normalizeJobsVsParse } from './bench-listings.mjs';
import { matchVsScan } from './bench-search.mjs';
import { feedFilterMs } from './bench-feed.mjs';
import { resumeInputMs } from './bench-resume.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const root = resolve(here, '..');
const dist = join(root, 'client', 'dist');

function brotliSize(bytes) {
  return brotliCompressSync(bytes, { params: { [constants.BROTLI_PARAM_QUALITY]: 11 } }).length;
}

// Before the first screen the start page also fetches, for its language, the message tables of
// the catalogues in START_MESSAGES (client/app/main.tsx). These are their folders, as the build
// names their chunks (assets/messages-<folder>-<lang>-<hash>.js, client/vite.config.ts); the
// list mirrors START_MESSAGES and changes with it. Japanese is the default start language.
export const START_MESSAGE_FOLDERS = ['core-i18n', 'app', 'core-updates', 'core-diagnostics'];
const START_LANGUAGE = 'ja';

/** The start catalogues' table chunks of a language, as paths of the build. */
export function startMessageChunks(distDir = dist, lang = START_LANGUAGE) {
  const assets = readdirSync(join(distDir, 'assets'));
  return START_MESSAGE_FOLDERS.map((folder) => {
    const chunk = new RegExp(`^messages-${folder}-${lang}-[\\w-]{8}\\.js$`);
    const name = assets.find((file) => chunk.test(file));
    if (!name) throw new Error(`the build has no ${lang} table of the catalogue in ${folder}`);
    return `/assets/${name}`;
  });
}

/** The start page and every file it loads before the first screen, as paths of the build. */
export function firstPaintFiles(distDir = dist) {
  const html = readFileSync(join(distDir, 'index.html'), 'utf8');
  const files = new Set();
  const queue = [];
  const add = (ref, from = '/') => {
    if (/^[a-z]+:/i.test(ref) || ref.startsWith('//')) return;
    const path = new URL(ref, `http://x${from}`).pathname;
    if (!files.has(path)) {
      files.add(path);
      queue.push(path);
    }
  };
  for (const [, src] of html.matchAll(/<script[^>]*type="module"[^>]*src="([^"]+)"/g)) add(src);
  for (const [tag] of html.matchAll(/<link\b[^>]*>/g)) {
    const href = /href="([^"]+)"/.exec(tag)?.[1];
    const isPrintOnly = /media="print"/.test(tag);
    if (href && !isPrintOnly && /rel="(?:modulepreload|stylesheet)"/.test(tag)) add(href);
  }
  for (const chunk of startMessageChunks(distDir)) add(chunk);
  while (queue.length) {
    const path = queue.shift();
    const bytes = readFileSync(join(distDir, path));
    if (path.endsWith('.js')) {
      // Static imports only: screens behind import() load later, on demand.
      for (const [, ref] of bytes.toString('utf8').matchAll(/\bimport\s*(?:[\w$*{}\s,]+?\s*from\s*)?["']([^"']+\.js)["']/g)) add(ref, path);
    }
  }
  return files;
}

export function firstPaintKb(distDir = dist) {
  let total = brotliSize(readFileSync(join(distDir, 'index.html')));
  for (const path of firstPaintFiles(distDir)) total += brotliSize(readFileSync(join(distDir, path)));
  return total / 1024;
}

async function loadPipeline() {
  const esbuild = createRequire(join(root, 'client', 'package.json'))('esbuild');
  const out = await esbuild.build({
    entryPoints: [join(root, 'client', 'core', 'api', 'pipeline.ts')],
    bundle: true,
    format: 'esm',
    platform: 'node',
    write: false,
  });
  const dir = mkdtempSync(join(tmpdir(), 'tenvo-bench-'));
  const file = join(dir, 'pipeline.mjs');
  writeFileSync(file, out.outputFiles[0].text);
  const module = await import(pathToFileURL(file).href);
  rmSync(dir, { recursive: true, force: true });
  return module;
}

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const mid = sorted.length >> 1;
  return sorted.length % 2 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2;
};

async function pipelineOverheadUs() {
  const { createApiClient } = await loadPipeline();
  const { createDevServer } = await import(pathToFileURL(join(root, 'devserver', 'server.mjs')).href);
  const dataDir = mkdtempSync(join(tmpdir(), 'tenvo-bench-data-'));
  const dev = createDevServer({ dataDir });
  const { port } = await dev.listen(0);
  const url = `http://127.0.0.1:${port}/api/health`;
  const session = {
    getStoredToken: () => 'bench_token',
    getStoredSessionId: () => 'sess_bench',
    isPlaceholderToken: () => false,
    isTokenExpiringSoon: () => false,
    isTokenExpired: () => false,
    ensureFreshAccessToken: async () => true,
    refreshAccessToken: async () => true,
    getSessionEpoch: () => 1,
    logoutUser: () => undefined,
    isAdminViewActive: () => false,
  };
  const api = createApiClient({
    fetch: globalThis.fetch,
    apiBase: `http://127.0.0.1:${port}`,
    session: () => session,
    deviceHeaders: () => ({ 'X-Tenvo-Device-Id': 'mdev_bench0001', 'X-Tenvo-Platform': 'linux', 'X-Tenvo-App-Version': '1.1.1' }),
    reportIncident: () => undefined,
    sessionExpired: () => undefined,
    setTimeout: (cb, ms) => setTimeout(cb, ms),
    clearTimeout: (h) => clearTimeout(h),
  });
  // The bare fetch carries the same headers, so only the pipeline's own work differs.
  const headers = {
    'Content-Type': 'application/json',
    'X-Tenvo-Device-Id': 'mdev_bench0001',
    'X-Tenvo-Platform': 'linux',
    'X-Tenvo-App-Version': '1.1.1',
    Authorization: 'Bearer bench_token',
  };
  const bare = async () => (await fetch(url, { headers })).text();
  const piped = async () => (await api.get(url)).text();
  const time = async (fn) => {
    const start = process.hrtime.bigint();
    await fn();
    return Number(process.hrtime.bigint() - start) / 1000;
  };
  for (let i = 0; i < 100; i += 1) {
    await bare();
    await piped();
  }
  const bareTimes = [];
  const pipedTimes = [];
  for (let i = 0; i < 600; i += 1) {
    // Alternate the order so neither side always runs on a warmer connection.
    if (i % 2) {
      bareTimes.push(await time(bare));
      pipedTimes.push(await time(piped));
    } else {
      pipedTimes.push(await time(piped));
      bareTimes.push(await time(bare));
    }
  }
  await dev.close();
  rmSync(dataDir, { recursive: true, force: true });
  return median(pipedTimes) - median(bareTimes);
}

if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  console.log(`client_first_paint_kb: ${firstPaintKb().toFixed(1)}`);
  console.log(`pipeline_overhead_us: ${Math.round(await pipelineOverheadUs())}`);
  console.log(`normalize_jobs_vs_parse: ${(await normalizeJobsVsParse()).toFixed(2)}`);
  console.log(`match_10k_vs_scan: ${(await matchVsScan()).toFixed(2)}`);
  console.log(`feed_filter_ms: ${(await feedFilterMs()).toFixed(1)}`);
  console.log(`resume_input_ms: ${(await resumeInputMs()).toFixed(1)}`);
}
