// Chromium from Debian, driven by playwright-core, against the built client served by the
// stand-in server on loopback.
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { chromium, type Browser, type Page } from 'playwright-core';
import { resolveBuildConfig } from '../../../config/resolve.mjs';
import { createDevServer, type DevServer } from '../../../devserver/server.mjs';

export interface Harness {
  baseUrl: string;
  browser: Browser;
  /** The stand-in server, to script answers and read the request log. */
  dev: DevServer;
  /**
   * A page in a fresh profile. Unless `firstStart` is set, the profile has a language chosen
   * already, so the client goes straight from the splash to the main frame. Service workers are
   * blocked unless asked for: a worker's own fetches pass by the page's request routing.
   */
  newPage(options?: { firstStart?: boolean; serviceWorkers?: boolean }): Promise<Page>;
  close(): Promise<void>;
}

// The client was built against the stand-in server's configured origin, so that is where the
// harness serves it.
function configuredOrigin(): URL {
  const config = resolveBuildConfig(process.env.TENVO_BUILD_CONFIG ?? 'config/dev.json');
  return new URL(config.apiOrigin);
}

export async function startHarness(): Promise<Harness> {
  const origin = configuredOrigin();
  // A throw-away data folder: every run starts from the demo data.
  const dataDir = mkdtempSync(join(tmpdir(), 'tenvo-browser-'));
  const dev = createDevServer({ dataDir, webOrigin: origin.origin });
  await dev.listen(Number(origin.port || 80), origin.hostname);
  const baseUrl = origin.origin;
  // launch() gives every run a fresh, throw-away profile.
  const browser = await chromium.launch({
    headless: true,
    executablePath: process.env.CHROMIUM_PATH ?? '/usr/bin/chromium',
    args: [
      '--no-sandbox',
      '--disable-gpu',
      '--disable-quic',
      '--no-first-run',
      '--disable-background-networking',
      '--disable-component-update',
      '--disable-sync',
    ],
  });
  return {
    baseUrl,
    browser,
    dev,
    async newPage({ firstStart = false, serviceWorkers = false } = {}) {
      const page = await browser.newPage({ serviceWorkers: serviceWorkers ? 'allow' : 'block' });
      if (!firstStart) {
        await page.context().addInitScript(() => {
          try {
            if (!localStorage.getItem('tenvo_lang')) localStorage.setItem('tenvo_lang', 'ja');
          } catch {
            // about:blank and other opaque origins have no storage
          }
        });
      }
      return page;
    },
    async close() {
      await browser.close();
      await dev.close();
      rmSync(dataDir, { recursive: true, force: true });
    },
  };
}
