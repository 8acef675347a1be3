// resume_pdf_ms: the median time in Chromium from the export action to the finished PDF bytes
// for a full resume (photo, both histories, licences, texts in several scripts), with the PDF
// writer and the fonts already loaded. resume_pdf_kb: the size of that PDF.
//   node tools/bench-resume-pdf.mjs       prints "resume_pdf_ms: N" and "resume_pdf_kb: N"
import { readFile } from 'node:fs/promises';
import { basename, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { bundleClientPage, clientDir, launchChromium, median } from './bench-chromium.mjs';

const ORIGIN = 'http://bench.invalid';
const FONTS = join(clientDir, '..', 'assets', 'fonts');
const ROUNDS = 9;

export async function resumePdf() {
  const script = await bundleClientPage('tests/browser/fixtures/resumePdfPage.tsx');
  const browser = await launchChromium();
  try {
    const context = await browser.newContext();
    await context.route(`${ORIGIN}/**`, async (route) => {
      const path = new URL(route.request().url()).pathname;
      if (path.endsWith('/page.js')) return route.fulfill({ contentType: 'text/javascript', body: script });
      if (path.startsWith('/fonts/')) return route.fulfill({ contentType: 'font/ttf', body: await readFile(join(FONTS, basename(path))) });
      return route.fulfill({ contentType: 'text/html', body: '<!doctype html><html><head><meta charset="utf-8"></head><body><script src="/page.js"></script></body></html>' });
    });
    const page = await context.newPage();
    await page.goto(`${ORIGIN}/`);
    await page.waitForFunction(() => document.body.dataset.ready === 'true');
    const { samples, bytes } = await page.evaluate((rounds) => window.tenvoResumePdf(rounds), ROUNDS);
    return { ms: median(samples), kb: bytes / 1024 };
  } finally {
    await browser.close();
  }
}

if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const { ms, kb } = await resumePdf();
  console.log(`resume_pdf_ms: ${ms.toFixed(1)}`);
  console.log(`resume_pdf_kb: ${kb.toFixed(1)}`);
}
