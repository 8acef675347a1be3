// Takes the guide's screenshots (assets/guide-assets/*.webp) from the running client: the built
// client (client/dist, made with TENVO_BUILD_CONFIG=config/dev.json) served by the stand-in
// server on its configured port, in Chromium from Debian driven by playwright-core.
//   TENVO_DEV_PORT=8787 node tools/guide-shots.mjs [name ...]
// The pictures are committed; run this again when the screens they show change. Chromium itself
// encodes them as WebP, so nothing else needs installing.
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { createRequire } from 'node:module';
import { resolveBuildConfig } from '../config/resolve.mjs';
import { createDevServer } from '../devserver/server.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const root = resolve(here, '..');
const { chromium } = createRequire(join(root, 'client/package.json'))('playwright-core');

export const SHOT_SIZE = { width: 960, height: 640 };
const QUALITY = 0.8;

const enterAsGuest = async (page) => {
  await page.getByTestId('enter-as-guest').click();
  await page.getByTestId('app-frame').waitFor();
};
const settle = (page) => page.waitForTimeout(600);
// The jobs tab as a visitor, with its first cards drawn.
const openJobs = async (page, base) => {
  await page.goto(`${base}/?lang=en&tab=jobs`);
  await enterAsGuest(page);
  await page.locator('.tenvo-feed-card[data-job-id]').first().waitFor();
};

// Each shot: a fresh page in a fresh profile, steps to the screen, then the picture.
const SHOTS = {
  'language-chooser': {
    firstStart: true,
    async steps(page, base) {
      await page.goto(`${base}/`);
      await page.getByTestId('language-chooser').waitFor();
    },
  },
  'sign-in': {
    async steps(page, base) {
      await page.goto(`${base}/?lang=en`);
      await page.getByTestId('role-select').waitFor();
    },
  },
  home: {
    async steps(page, base) {
      await page.goto(`${base}/?lang=en`);
      await enterAsGuest(page);
      await page.getByTestId('screen-home').waitFor();
    },
  },
  jobs: {
    async steps(page, base) {
      await openJobs(page, base);
    },
  },
  'job-search': {
    async steps(page, base) {
      await openJobs(page, base);
      await page.getByRole('searchbox').or(page.getByPlaceholder(/Search/)).first().fill('Osaka');
    },
  },
  'job-filters': {
    async steps(page, base) {
      await openJobs(page, base);
      await page.locator('.tenvo-feed__filter-button').click();
      await page.locator('.tenvo-feed-drawer').waitFor();
    },
  },
  'app-settings': {
    async steps(page, base) {
      await openJobs(page, base);
      await page.locator('.tenvo-frame__settings').click();
    },
  },
  diagnostics: {
    async steps(page, base) {
      await openJobs(page, base);
      await page.keyboard.press('Control+Shift+G');
    },
  },
};

async function encodeWebp(page, png) {
  return page.evaluate(
    async ({ data, quality }) => {
      const image = new Image();
      image.src = `data:image/png;base64,${data}`;
      await image.decode();
      const canvas = document.createElement('canvas');
      canvas.width = image.naturalWidth;
      canvas.height = image.naturalHeight;
      canvas.getContext('2d').drawImage(image, 0, 0);
      return canvas.toDataURL('image/webp', quality).split(',')[1];
    },
    { data: png.toString('base64'), quality: QUALITY },
  );
}

async function main(names) {
  const origin = new URL(resolveBuildConfig(process.env.TENVO_BUILD_CONFIG ?? 'config/dev.json').apiOrigin);
  const dataDir = mkdtempSync(join(tmpdir(), 'tenvo-shots-'));
  const dev = createDevServer({ dataDir, webOrigin: origin.origin });
  await dev.listen(Number(origin.port || 80), origin.hostname);
  // The demo announcement would cover the top of every picture.
  const remote = dev.store.document('content');
  dev.store.setDocument('content', { ...remote, content: { ...remote.content, announcement: null } });
  const browser = await chromium.launch({
    headless: true,
    executablePath: process.env.CHROMIUM_PATH ?? '/usr/bin/chromium',
    args: ['--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-background-networking', '--force-color-profile=srgb'],
  });
  const failed = [];
  try {
    for (const name of names) {
      const shot = SHOTS[name];
      if (!shot) throw new Error(`no shot named ${name}; known: ${Object.keys(SHOTS).join(', ')}`);
      const context = await browser.newContext({ viewport: SHOT_SIZE, deviceScaleFactor: 1, reducedMotion: 'reduce', locale: 'en-US' });
      if (!shot.firstStart) {
        await context.addInitScript(() => {
          try {
            if (!localStorage.getItem('tenvo_lang')) localStorage.setItem('tenvo_lang', 'en');
          } catch {
            // opaque origins have no storage
          }
        });
      }
      const page = await context.newPage();
      try {
        await shot.steps(page, origin.origin);
        await settle(page);
        const png = await page.screenshot({ type: 'png' });
        // A copy to look at (and to check the WebP against) where TENVO_SHOTS_PNG names a folder.
        if (process.env.TENVO_SHOTS_PNG) writeFileSync(join(process.env.TENVO_SHOTS_PNG, `${name}.png`), png);
        const webp = await encodeWebp(page, png);
        const file = join(root, 'assets/guide-assets', `${name}.webp`);
        writeFileSync(file, Buffer.from(webp, 'base64'));
        console.log(`${name}: ${Math.round((webp.length * 3) / 4 / 1024)} KB`);
      } catch (error) {
        failed.push(name);
        console.error(`${name}: ${error.message.split('\n')[0]}`);
      } finally {
        await context.close();
      }
    }
  } finally {
    await browser.close();
    await dev.close();
    rmSync(dataDir, { recursive: true, force: true });
  }
  if (failed.length > 0) process.exitCode = 1;
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const names = process.argv.slice(2);
  await main(names.length > 0 ? names : Object.keys(SHOTS));
}
