// resume_input_ms: the median time in Chromium from a keystroke in the resume editor to the
// updated screen (the next animation frame after the input event), with a full resume: ten
// entries in each history list and every text filled. Types into the name (which also updates
// the katakana reading), the motivation and a company of the work history in turn.
//   node tools/bench-resume.mjs       prints "resume_input_ms: N"
import { createRequire } from 'node:module';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
const root = resolve(here, '..');
const clientDir = join(root, 'client');
const clientRequire = createRequire(join(clientDir, 'package.json'));
const ORIGIN = 'http://bench.invalid';

async function bundlePage() {
  const { build } = await import(pathToFileURL(clientRequire.resolve('vite')).href);
  const output = await build({
    configFile: false,
    root: clientDir,
    logLevel: 'silent',
    build: {
      write: false,
      minify: true,
      target: 'es2022',
      rollupOptions: { input: join(clientDir, 'tests/browser/fixtures/resumePage.tsx'), output: { format: 'iife', inlineDynamicImports: true } },
    },
  });
  const chunks = (Array.isArray(output) ? output : [output]).flatMap((o) => o.output);
  return chunks.find((c) => c.type === 'chunk' && c.isEntry).code;
}

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const mid = sorted.length >> 1;
  return sorted.length % 2 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2;
};

export async function resumeInputMs() {
  const script = await bundlePage();
  const { chromium } = clientRequire('playwright-core');
  const browser = await chromium.launch({
    headless: true,
    executablePath: process.env.CHROMIUM_PATH ?? '/usr/bin/chromium',
    args: ['--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-background-networking'],
  });
  try {
    const context = await browser.newContext({ viewport: { width: 1200, height: 900 } });
    await context.route(`${ORIGIN}/**`, (route) => {
      if (new URL(route.request().url()).pathname.endsWith('/page.js')) return route.fulfill({ contentType: 'text/javascript', body: script });
      return route.fulfill({ contentType: 'text/html', body: '<!doctype html><html><head><meta charset="utf-8"></head><body><div id="root"></div><script src="/page.js"></script></body></html>' });
    });
    const page = await context.newPage();
    await page.goto(`${ORIGIN}/?lang=en`);
    await page.locator('[data-field="workHistory.9.company"]').waitFor();
    const samples = await page.evaluate(async () => {
      const inputs = ['fullName', 'motivation', 'workHistory.4.company'].map((name) => document.querySelector(`[data-field="${name}"]`));
      const frame = () => new Promise((done) => requestAnimationFrame(() => done()));
      const out = [];
      for (let round = 0; round < 40; round += 1) {
        for (const input of inputs) {
          const start = performance.now();
          input.value = `${input.value}${round % 2 ? 'a' : 'b'}`;
          input.dispatchEvent(new Event('input', { bubbles: true }));
          await frame();
          if (round > 2) out.push(performance.now() - start);
          await new Promise((r) => setTimeout(r, 20));
        }
      }
      return out;
    });
    return median(samples);
  } finally {
    await browser.close();
  }
}

if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  console.log(`resume_input_ms: ${(await resumeInputMs()).toFixed(1)}`);
}
