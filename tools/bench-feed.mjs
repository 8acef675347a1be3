// feed_filter_ms: the median time in Chromium from a filter change on the jobs tab to the changed
// list on screen (the next animation frame after the list changed), with the stand-in server's
// 2,000 listings loaded. Alternates the Full-Time segment, the "Verified only" toggle and a
// search word, so each change yields a different list.
//   node tools/bench-feed.mjs       prints "feed_filter_ms: N"
import { mkdtempSync, rmSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
const root = resolve(here, '..');
const clientDir = join(root, 'client');
const clientRequire = createRequire(join(clientDir, 'package.json'));

/** Bundles a test page of the client (a path under client/) into one minified classic script. */
export async function bundlePage(entry = 'tests/browser/fixtures/driverFeedPage.tsx', define = undefined) {
  const { build } = await import(pathToFileURL(clientRequire.resolve('vite')).href);
  const output = await build({
    configFile: false,
    root: clientDir,
    logLevel: 'silent',
    define,
    build: {
      write: false,
      minify: true,
      target: 'es2022',
      rollupOptions: { input: join(clientDir, entry), output: { format: 'iife', inlineDynamicImports: true } },
    },
  });
  const chunks = (Array.isArray(output) ? output : [output]).flatMap((o) => o.output);
  return chunks.find((c) => c.type === 'chunk' && c.isEntry).code;
}

export const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const mid = sorted.length >> 1;
  return sorted.length % 2 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2;
};

export async function feedFilterMs() {
  const script = await bundlePage();
  const { chromium } = clientRequire('playwright-core');
  const { createDevServer } = await import(pathToFileURL(join(root, 'devserver', 'server.mjs')).href);
  const dataDir = mkdtempSync(join(tmpdir(), 'tenvo-bench-feed-'));
  const dev = createDevServer({ dataDir, clientDir: join(dataDir, 'no-client') });
  const { port } = await dev.listen(0, '127.0.0.1');
  const origin = `http://127.0.0.1:${port}`;
  const browser = await chromium.launch({
    headless: true,
    executablePath: process.env.CHROMIUM_PATH ?? '/usr/bin/chromium',
    args: ['--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-background-networking'],
  });
  try {
    const context = await browser.newContext({ viewport: { width: 1200, height: 900 } });
    await context.route(`${origin}/__bench-feed/**`, (route) => {
      if (new URL(route.request().url()).pathname.endsWith('/page.js')) return route.fulfill({ contentType: 'text/javascript', body: script });
      return route.fulfill({ contentType: 'text/html', body: '<!doctype html><html><head><meta charset="utf-8"></head><body><div id="root"></div><script src="/__bench-feed/page.js"></script></body></html>' });
    });
    const page = await context.newPage();
    await page.goto(`${origin}/__bench-feed/?lang=en`);
    await page.locator('.tenvo-feed-card').first().waitFor();
    // Every page of the catalogue, then the measurement inside the page.
    await page.evaluate(async () => {
      const { store } = window.feedTest;
      while (store.getState().hasMore) await store.loadAllRemaining();
    });
    await page.waitForFunction(() => Number(document.querySelector('.tenvo-feed__count')?.getAttribute('data-count')) >= 2000);
    const samples = await page.evaluate(async () => {
      const count = () => document.querySelector('.tenvo-feed__count');
      const segment = (name) => [...document.querySelectorAll('.tenvo-feed__segments button')].find((b) => b.textContent === name);
      const verified = () => document.querySelector('.tenvo-feed__verified input');
      const search = () => document.querySelector('.tenvo-feed__search');
      const type = (value) => {
        const input = search();
        input.value = value;
        input.dispatchEvent(new Event('input', { bubbles: true }));
      };
      const changes = [
        () => segment('Full-Time').click(),
        () => segment('All').click(),
        () => verified().click(),
        () => verified().click(),
        () => type('ドライバー 東京'),
        () => type(''),
      ];
      const list = document.querySelector('.tenvo-feed__list');
      const timed = (change) =>
        new Promise((done) => {
          const before = count().getAttribute('data-count');
          const firstCard = list.querySelector('.tenvo-feed-card')?.getAttribute('data-job-id');
          const start = performance.now();
          const observer = new MutationObserver(() => {
            const now = count().getAttribute('data-count');
            const card = list.querySelector('.tenvo-feed-card')?.getAttribute('data-job-id');
            if (now === before && card === firstCard) return;
            observer.disconnect();
            requestAnimationFrame(() => done(performance.now() - start));
          });
          observer.observe(document.querySelector('.tenvo-feed'), { subtree: true, childList: true, attributes: true, characterData: true });
          change();
        });
      const out = [];
      for (let round = 0; round < 10; round += 1) {
        for (const change of changes) {
          const ms = await timed(change);
          if (round > 0) out.push(ms);
          await new Promise((r) => setTimeout(r, 30));
        }
      }
      return out;
    });
    return median(samples);
  } finally {
    await browser.close();
    await dev.close();
    rmSync(dataDir, { recursive: true, force: true });
  }
}

if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  console.log(`feed_filter_ms: ${(await feedFilterMs()).toFixed(1)}`);
}
