import type { BrowserContext, Page } from 'playwright-core';
import { afterAll, afterEach, beforeAll, describe, expect, it } from 'vitest';
import { resolveBuildConfig } from '../../../config/resolve.mjs';
import { startHarness, type Harness } from './harness';
import { bundleTestPage, serveMapWorker, serveTestPage } from './testPage';

// The map dialog in Chromium against the stand-in server: its vector style, raster tiles, places
// and shares. The page (fixtures/mapPage.tsx) opens the map with the stand-in's 2,000 demo jobs.
const TEST_PATH = '/__map-test/';
const DRIVER = { email: 'driver@demo.tenvo.example', password: 'tenvo-demo-2026' };

interface Session {
  token: string;
  user: { id: string };
}

const root = (page: Page) => page.locator('[data-testid="map-overlay"]');
const attr = (page: Page, name: string) => root(page).getAttribute(name);
const requested = (harness: Harness, pattern: RegExp) => harness.dev.requests.filter((entry) => pattern.test(entry.path)).length;

describe('map dialog in Chromium', () => {
  let harness: Harness;
  let script: string;
  let session: Session;
  const contexts: BrowserContext[] = [];

  beforeAll(async () => {
    const config = resolveBuildConfig(process.env.TENVO_BUILD_CONFIG ?? 'config/dev.json');
    script = await bundleTestPage('tests/browser/fixtures/mapPage.tsx', {
      __TENVO_BUILD_CONFIG__: JSON.stringify(config),
      __TENVO_BUILD_ID__: JSON.stringify('map-test'),
      __TENVO_APP_VERSION__: JSON.stringify('0.0.0-map-test'),
      __TENVO_DEFAULT_API_ORIGIN__: JSON.stringify(config.apiOrigin),
      __TENVO_RELEASE_BUILD__: 'false',
    });
    harness = await startHarness();
    const login = await fetch(`${harness.baseUrl}/api/auth/login`, { method: 'POST', headers: { 'content-type': 'application/json' }, body: JSON.stringify({ ...DRIVER, deviceId: 'map-test' }) });
    session = (await login.json()) as Session;
  }, 120_000);
  afterEach(async () => {
    for (const context of contexts.splice(0)) await context.close().catch(() => {});
    harness.dev.clearScripts();
  });
  afterAll(async () => {
    await harness?.close();
  });

  async function newContext(signedIn: boolean): Promise<BrowserContext> {
    const context = await harness.browser.newContext({ viewport: { width: 900, height: 700 }, permissions: ['geolocation', 'clipboard-read', 'clipboard-write'], geolocation: { latitude: 35.6812, longitude: 139.7671, accuracy: 5 } });
    contexts.push(context);
    for (const path of [TEST_PATH, '/s/']) await serveTestPage(context, harness.baseUrl, path, script);
    await serveMapWorker(context, harness.baseUrl);
    if (signedIn) {
      await context.addInitScript(({ token, user }) => {
        localStorage.setItem('tenvo_jwt_token', token);
        localStorage.setItem('tenvo_auth_user', JSON.stringify(user));
      }, session);
    }
    return context;
  }

  async function open(context: BrowserContext, address = `${TEST_PATH}?lang=en`): Promise<Page> {
    const page = await context.newPage();
    page.setDefaultTimeout(20_000);
    await page.goto(`${harness.baseUrl}${address}`);
    await expect.poll(() => attr(page, 'data-rendered'), { timeout: 30_000 }).toBe('1');
    return page;
  }

  async function chooseMode(page: Page, mode: string) {
    await page.locator('.tenvo-map-layers-toggle').click();
    await page.locator(`.tenvo-map-layers button[data-mode="${mode}"]`).click();
    await expect.poll(() => attr(page, 'data-rendered'), { timeout: 30_000 }).toBe('1');
  }

  it('opens on the vector style with 2,000 job pins, switches through the four modes and keeps the choice', async () => {
    const context = await newContext(false);
    harness.dev.clearRequests();
    const page = await open(context);
    expect(await attr(page, 'data-layer-mode')).toBe('vector3d');
    expect(await attr(page, 'data-style-source')).toBe('tenvo');
    expect(await attr(page, 'data-pin-count')).toBe('2000');
    expect(requested(harness, /^\/svc\/vectorTiles\/tiles\/\d+\/\d+\/\d+\.pbf$/)).toBeGreaterThan(0);
    for (const [mode, source, tiles] of [
      ['pale', 'gsi_pale', /^\/svc\/gsiTiles\/xyz\/pale\//],
      ['detail', 'gsi_std', /^\/svc\/gsiTiles\/xyz\/std\//],
      ['satellite', 'gsi_photo', /^\/svc\/gsiTiles\/xyz\/seamlessphoto\/.+\.jpg$/],
      // Back on the vector style: its tiles come from the browser's cache now.
      ['vector3d', 'tenvo', null],
    ] as const) {
      await chooseMode(page, mode);
      expect(await attr(page, 'data-style-source')).toBe(source);
      if (tiles) expect(requested(harness, tiles), mode).toBeGreaterThan(0);
    }
    await chooseMode(page, 'pale');
    await page.close();
    const again = await open(context);
    expect(await attr(again, 'data-layer-mode')).toBe('pale');
  }, 120_000);

  it('falls back to the offline pale style when the style document is not JSON, and when the device goes offline', async () => {
    const context = await newContext(false);
    harness.dev.script({ path: '/svc/vectorTiles/styles/liberty', status: 200, body: 'not a style' });
    const page = await open(context);
    expect(await attr(page, 'data-layer-mode')).toBe('vector3d');
    expect(await attr(page, 'data-style-source')).toBe('gsi_pale_offline');
    expect(await page.locator('.tenvo-map-veil--error').count()).toBe(0);

    await chooseMode(page, 'detail');
    await context.setOffline(true);
    await expect.poll(() => attr(page, 'data-style-source')).toBe('gsi_std_offline');
    await page.locator('.tenvo-map-offline-badge').waitFor();
  });

  it('saves a found place and synchronises it to the account', async () => {
    const context = await newContext(true);
    const page = await open(context);
    const firstJob = await page.evaluate(async () => ((await (await fetch('/api/jobs?limit=1')).json()) as { jobs: Array<{ title: string }> }).jobs[0]!.title);
    await page.locator('.tenvo-map-search').fill(firstJob);
    await page.locator('.tenvo-map-results button').first().click();
    await expect.poll(() => page.locator('.tenvo-map-sheet-title').textContent()).toBe(firstJob);
    await page.locator('.tenvo-map-save-place').click();
    await page.locator('.tenvo-saved-places-chips button', { hasText: firstJob }).waitFor();
    await expect
      .poll(async () => {
        const response = await fetch(`${harness.baseUrl}/api/map/places`, { headers: { authorization: `Bearer ${session.token}` } });
        const body = (await response.json()) as { places: Array<{ name: string }> };
        return body.places.map((place) => place.name);
      })
      .toContain(firstJob);

    // The route memo panel: the sample pack's first stop, shown with GO.
    await page.locator('.tenvo-route-memo-toggle').click();
    await page.locator('.tenvo-route-memo-sample').click();
    await page.locator('.tenvo-route-memo-go').first().click();
    await expect.poll(() => page.locator('.tenvo-map-sheet-title').textContent()).toMatch(/^A-1 /);
  });

  it('finds the same place typed in English, Japanese and Russian, and names a tapped point', async () => {
    const context = await newContext(false);
    const page = await open(context, `${TEST_PATH}?lang=ru&jobs=1`);
    const search = page.locator('.tenvo-map-search');
    const firstFound = page.locator('.tenvo-map-results button[data-source]').first();
    const found: Array<string | null> = [];
    for (const text of ['Shinjuku', '新宿', 'Синдзюку']) {
      await search.fill(text);
      await firstFound.waitFor();
      found.push(`${await firstFound.locator('span').textContent()} ${await firstFound.getAttribute('data-point')}`);
    }
    expect(found[0]).toMatch(/^新宿駅 35\.6\d+,139\.70\d+$/);
    expect(new Set(found).size).toBe(1);
    // Markup and a one-letter text never throw: nothing found, or not searched at all.
    await search.fill('<img src=x onerror=alert(1)>');
    await page.locator('.tenvo-map-results [data-status="done"]').waitFor();
    await search.fill('a');
    expect(await page.locator('.tenvo-map-results button[data-source]').count()).toBe(0);

    await search.fill('Shinjuku');
    await firstFound.click();
    await expect.poll(() => page.locator('.tenvo-map-sheet-title').textContent()).toBe('新宿駅');
    await expect.poll(() => attr(page, 'data-rendered'), { timeout: 30_000 }).toBe('1');
    harness.dev.clearRequests();
    const box = (await page.locator('.tenvo-map-canvas').boundingBox())!;
    await page.mouse.click(box.x + box.width / 2, box.y + box.height / 3);
    await expect.poll(() => requested(harness, /^\/svc\/(nominatim|photon)\/reverse/)).toBeGreaterThan(0);
    await expect.poll(() => page.locator('.tenvo-map-sheet-title').textContent()).not.toMatch(/^(Выбранная точка|)$/);
    expect(await page.locator('.tenvo-map-sheet-addr').textContent()).toBeTruthy();
  }, 90_000);

  it('records a short trip, saves it, shares it and opens the shared link', async () => {
    const context = await newContext(true);
    const page = await open(context);
    await page.locator('.tenvo-record-trip').click();
    // A short drive north from Tokyo Station: a fix every 11 m, 300 ms apart (about 37 m/s, below
    // the recorder's limit for a jump).
    for (let i = 1; i <= 15; i += 1) {
      await context.setGeolocation({ latitude: 35.6812 + i * 0.0001, longitude: 139.7671, accuracy: 5 });
      await page.waitForTimeout(300);
    }
    await expect.poll(() => page.locator('.tenvo-trip-hud__state').textContent()).not.toContain('0.00 km');
    await page.locator('.tenvo-trip-stop').click();
    await page.locator('.tenvo-trip-title').fill('Morning run');
    await page.locator('.tenvo-trip-save').click();
    await page.locator('.tenvo-my-trips').click();
    await page.locator('.tenvo-my-trips-sheet li', { hasText: 'Morning run' }).waitFor();
    await page.locator('.tenvo-my-trips-sheet li', { hasText: 'Morning run' }).locator('.tenvo-trip-share').click();
    // 150 m from start to end: nothing is left outside the 200 m zones, so the user is asked first.
    await page.locator('.tenvo-share-anyway').click();
    const link = page.locator('.tenvo-share-link');
    await link.waitFor();
    const url = await link.inputValue();
    expect(url).toMatch(/\/s\/[A-Za-z0-9_-]{4,32}$/);
    const stored = (await (await fetch(`${harness.baseUrl}/api/map/shares/${url.split('/s/')[1]}`)).json()) as { share: { title: string; privacyClipped: boolean } };
    expect(stored.share).toMatchObject({ title: 'Morning run', privacyClipped: false });

    const shared = await open(context, new URL(url).pathname);
    await expect.poll(() => shared.locator('.tenvo-map-sheet-title').textContent()).toBe('Morning run');
    expect(new URL(shared.url()).pathname).toBe('/');
  }, 90_000);
});
