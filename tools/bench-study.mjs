// Study figures, printed as "name: value" lines (make bench). Needs the client built with the
// development configuration (client/dist) and Chromium.
//   study_start_kb        Brotli size of what opening the study screen at /vocab loads before its
//                         first unit shows, beyond what the start page and the main frame load
//                         (the screen's module and texts, core_units.json and the language's
//                         table); target ≤ 300
//   study_start_total_kb  the same, start page included
//   study_search_ms       median time in Chromium of one search over all 2,136 kanji and 6,090
//                         words (both lists, warm), over queries in several scripts; target ≤ 5
import { mkdtempSync, rmSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { brotliCompressSync, constants } from 'node:zlib';

const here = dirname(fileURLToPath(import.meta.url));
const root = resolve(here, '..');
const clientDir = join(root, 'client');
const clientRequire = createRequire(join(clientDir, 'package.json'));

const QUERIES = ['kiku', 'きく', '聞', 'hear', 'слушать', 'shinbun', 'ビール', 'water', 'mẹ', 'to'];
const brotliKb = (bytes) => brotliCompressSync(bytes, { params: { [constants.BROTLI_PARAM_QUALITY]: 11 } }).length / 1024;
const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const mid = sorted.length >> 1;
  return sorted.length % 2 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2;
};

async function searchBundle() {
  const esbuild = clientRequire('esbuild');
  const out = await esbuild.build({
    stdin: {
      contents: "import { createStudyData } from './studyData'; import { searchKanjiList, searchVocabList } from './search'; window.studyBench = { createStudyData, searchKanjiList, searchVocabList };",
      resolveDir: join(clientDir, 'study', 'data'),
      loader: 'ts',
    },
    bundle: true,
    format: 'iife',
    target: 'es2022',
    minify: true,
    write: false,
    // The built-in modules are not needed: the bench reads the shipped files.
    plugins: [{
      name: 'no-built-ins',
      setup(b) {
        b.onResolve({ filter: /builtInSource$/ }, () => ({ path: 'builtins', namespace: 'stub' }));
        b.onLoad({ filter: /.*/, namespace: 'stub' }, () => ({ contents: 'export const defaultBuiltIns = {};', loader: 'js' }));
      },
    }],
  });
  return out.outputFiles[0].text;
}

async function responsesOf(page, url, ready) {
  const bodies = new Map();
  const pending = [];
  const onResponse = (response) => {
    const path = new URL(response.url()).pathname;
    if (response.status() !== 200 || path.startsWith('/api/') || path.startsWith('/svc/')) return;
    pending.push(response.body().then((body) => bodies.set(path, body), () => undefined));
  };
  page.on('response', onResponse);
  await page.goto(url);
  await ready();
  await Promise.all(pending);
  page.off('response', onResponse);
  return bodies;
}

export async function studyFigures() {
  const { chromium } = clientRequire('playwright-core');
  const { createDevServer } = await import(pathToFileURL(join(root, 'devserver', 'server.mjs')).href);
  const { resolveBuildConfig } = await import(pathToFileURL(join(root, 'config', 'resolve.mjs')).href);
  const origin = new URL(resolveBuildConfig(process.env.TENVO_BUILD_CONFIG ?? 'config/dev.json').apiOrigin);
  const dataDir = mkdtempSync(join(tmpdir(), 'tenvo-bench-study-'));
  const dev = createDevServer({ dataDir, webOrigin: origin.origin });
  await dev.listen(Number(origin.port || 80), origin.hostname);
  const browser = await chromium.launch({
    headless: true,
    executablePath: process.env.CHROMIUM_PATH ?? '/usr/bin/chromium',
    args: ['--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-background-networking'],
  });
  try {
    const fresh = async () => {
      const context = await browser.newContext();
      await context.addInitScript(() => localStorage.setItem('tenvo_lang', localStorage.getItem('tenvo_lang') ?? 'en'));
      return context.newPage();
    };
    const startPage = await fresh();
    const start = await responsesOf(startPage, `${origin.origin}/?lang=en`, async () => {
      await startPage.getByTestId('enter-as-guest').click();
      await startPage.getByTestId('app-frame').waitFor();
      // What the frame fetches when idle (page contracts, preloads) belongs to the start too.
      await startPage.waitForTimeout(3000);
      await startPage.waitForLoadState('networkidle');
    });
    const studyPage = await fresh();
    const study = await responsesOf(studyPage, `${origin.origin}/vocab?lang=en`, () => studyPage.getByTestId('studio-word').first().waitFor());
    let own = 0;
    let total = 0;
    // The same file under another address (the start page at /vocab) is the start page's.
    const startBodies = new Set([...start.values()].map((body) => body.toString('base64')));
    for (const [path, body] of study) {
      const kb = brotliKb(body);
      total += kb;
      if (!start.has(path) && !startBodies.has(body.toString('base64'))) {
        own += kb;
        if (process.env.STUDY_BENCH_DETAIL) console.log(`  ${path} ${kb.toFixed(1)}`);
      }
    }

    // The search runs in a page of its own on the same origin, with the search modules alone.
    const script = await searchBundle();
    const benchContext = await browser.newContext();
    await benchContext.route(`${origin.origin}/__bench-study/**`, (route) => {
      if (new URL(route.request().url()).pathname.endsWith('/page.js')) return route.fulfill({ contentType: 'text/javascript', body: script });
      return route.fulfill({ contentType: 'text/html', body: '<!doctype html><html><head><meta charset="utf-8"></head><body><script src="/__bench-study/page.js"></script></body></html>' });
    });
    const benchPage = await benchContext.newPage();
    await benchPage.goto(`${origin.origin}/__bench-study/`);
    const samples = await benchPage.evaluate(async (queries) => {
      const { createStudyData, searchKanjiList, searchVocabList } = window.studyBench;
      const data = createStudyData({ fetch: (url, init) => fetch(url, init) });
      const kanji = await data.loadAllKanji('en');
      const words = await data.loadVocabList('ALL', { lang: 'en' });
      if (kanji.length !== 2136 || words.length < 6000) throw new Error(`loaded ${kanji.length} kanji and ${words.length} words`);
      const once = (q) => searchKanjiList(kanji, q, 'en').length + searchVocabList(words, q, 'en').length;
      for (const q of queries) once(q);
      const times = [];
      for (let round = 0; round < 15; round++) {
        for (const q of queries) {
          const t0 = performance.now();
          once(q);
          times.push(performance.now() - t0);
        }
      }
      return times;
    }, QUERIES);
    return { study_start_kb: own, study_start_total_kb: total, study_search_ms: median(samples) };
  } finally {
    await browser.close();
    await dev.close();
    rmSync(dataDir, { recursive: true, force: true });
  }
}

if (import.meta.url === pathToFileURL(process.argv[1] ?? '').href) {
  const figures = await studyFigures();
  console.log(`study_start_kb: ${figures.study_start_kb.toFixed(1)}`);
  console.log(`study_start_total_kb: ${figures.study_start_total_kb.toFixed(1)}`);
  console.log(`study_search_ms: ${figures.study_search_ms.toFixed(2)}`);
}
