// resume_input_ms: the median time in Chromium from a keystroke in the resume editor to the
// updated screen (the next animation frame after the input event), with a full resume: ten
// entries in each history list and every text filled. Types into the name (which also updates
// the katakana reading), the motivation and a company of the work history in turn.
//   node tools/bench-resume.mjs       prints "resume_input_ms: N"
import { resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { bundleClientPage, launchChromium, median } from './bench-chromium.mjs';

const ORIGIN = 'http://bench.invalid';

export async function resumeInputMs() {
  const script = await bundleClientPage('tests/browser/fixtures/resumePage.tsx');
  const browser = await launchChromium();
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
