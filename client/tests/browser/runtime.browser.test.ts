import { afterAll, beforeAll, beforeEach, describe, expect, it } from 'vitest';
import { startHarness, type Harness } from './harness';

// The built client in Chromium against the stand-in server: host detection, the content poll
// and the maintenance screen. The page's clock is driven by the test, so a 60 s poll takes
// no real time.
describe('client runtime in Chromium', () => {
  let harness: Harness;
  beforeAll(async () => {
    harness = await startHarness();
  });
  afterAll(async () => {
    await harness?.close();
  });
  beforeEach(() => {
    harness.dev.store.reset();
    harness.dev.clearRequests();
    harness.dev.clearScripts();
  });

  const setMaintenance = (on: boolean) => {
    const content = harness.dev.store.document('content') as { flags: Record<string, unknown> };
    harness.dev.store.setDocument('content', { ...content, flags: { ...content.flags, maintenance: on } });
  };
  const contentFetches = () => harness.dev.requests.filter((r) => r.path === '/api/content');

  it('boots against the stand-in server, polls content, and follows the maintenance switch both ways', async () => {
    const page = await harness.newPage();
    const problems: string[] = [];
    page.on('pageerror', (error) => problems.push(error.message));
    await page.clock.install();
    await page.goto(`${harness.baseUrl}/?lang=en`);
    await page.clock.runFor(2_000);
    await page.waitForSelector('[data-testid="main-frame"]');

    const root = page.locator('html');
    expect(await root.getAttribute('data-tenvo-host')).toBe('web');
    expect(await root.getAttribute('data-tenvo-platform')).toBe('web');
    expect(await root.getAttribute('data-tenvo-api-base')).toBe(harness.baseUrl);
    expect(await root.getAttribute('data-form-factor')).toBeTruthy();
    await page.waitForFunction(() => document.documentElement.dataset.tenvoContent === 'live');
    const device = await page.evaluate(() => (window as unknown as { __TENVO_DEVICE__: { formFactor: string } }).__TENVO_DEVICE__);
    expect(device.formFactor).toBe(await root.getAttribute('data-form-factor'));

    const first = contentFetches();
    expect(first).toHaveLength(1);
    expect(first[0]!.headers).toMatchObject({ accept: 'application/json', 'x-tenvo-platform': 'web', 'x-tenvo-app-version': '1.1.1' });
    expect(first[0]!.headers['x-tenvo-device-id']).toMatch(/^mdev_[0-9a-f-]{36}$/);
    expect(first[0]!.headers).not.toHaveProperty('authorization');

    const announcement = page.getByTestId('announcement');
    await announcement.waitFor();
    expect(await announcement.textContent()).toContain('New Year holidays');
    expect(await page.getByTestId('maintenance-screen').count()).toBe(0);

    setMaintenance(true);
    await page.clock.runFor(60_000);
    const dialog = page.getByRole('dialog', { name: 'Under maintenance' });
    await dialog.waitFor();
    expect(contentFetches()).toHaveLength(2);
    expect(await page.evaluate(() => document.activeElement?.textContent)).toBe('Reload');

    setMaintenance(false);
    await page.clock.runFor(60_000);
    await dialog.waitFor({ state: 'detached' });
    expect(contentFetches()).toHaveLength(3);
    expect(problems).toEqual([]);
    await page.close();
  });

  it('keeps the last good content while the server fails, and closes the announcement for the tab', async () => {
    const page = await harness.newPage();
    await page.clock.install();
    await page.goto(`${harness.baseUrl}/?lang=ja`);
    await page.clock.runFor(2_000);
    const announcement = page.getByTestId('announcement');
    await announcement.waitFor();

    harness.dev.script({ path: '/api/content', status: 200, body: 'not json' });
    setMaintenance(true);
    await page.clock.runFor(60_000);
    await expect.poll(() => contentFetches().length).toBe(2);
    expect(await page.getByTestId('maintenance-screen').count()).toBe(0);
    expect(await announcement.isVisible()).toBe(true);

    await page.getByRole('button', { name: 'お知らせを閉じる' }).click();
    await announcement.waitFor({ state: 'detached' });
    await page.reload();
    await page.clock.runFor(2_000);
    await page.waitForSelector('[data-testid="main-frame"]');
    expect(await page.getByTestId('announcement').count()).toBe(0);
    await page.close();
  });

  it('detects a desktop shell by its bridge and reports the platform to the server', async () => {
    const page = await harness.newPage();
    await page.addInitScript(() => {
      const w = window as unknown as Record<string, unknown>;
      w.__SHELL_BRIDGE__ = {
        invoke: async () => null,
        transformCallback: () => 1,
        unregisterCallback: () => undefined,
      };
    });
    await page.clock.install();
    await page.goto(`${harness.baseUrl}/`);
    await page.clock.runFor(2_000);
    await page.waitForFunction(() => document.documentElement.dataset.tenvoContent === 'live');
    const root = page.locator('html');
    expect(await root.getAttribute('data-tenvo-host')).toBe('desktop');
    expect(await root.getAttribute('data-tenvo-platform')).toBe('linux');
    expect(await root.getAttribute('class')).toContain('is-desktop');
    expect(contentFetches()[0]!.headers['x-tenvo-platform']).toBe('linux');
    await page.close();
  });

  it('follows the viewport: root classes, data attributes, the published record and the change event', async () => {
    const page = await harness.newPage();
    await page.setViewportSize({ width: 1360, height: 860 });
    await page.goto(`${harness.baseUrl}/`);
    await page.waitForSelector('[data-testid="main-frame"]');
    const root = page.locator('html');
    expect(await root.getAttribute('data-form-factor')).toBe('desktop');
    expect(await root.getAttribute('data-side-wings')).toBe('visible');
    await page.evaluate(() => {
      window.addEventListener('tenvo:device-change', (event) => {
        (window as unknown as { lastChange: unknown }).lastChange = (event as CustomEvent).detail;
      });
    });
    await page.setViewportSize({ width: 500, height: 800 });
    await page.waitForFunction(() => document.documentElement.dataset.formFactor === 'phone');
    expect(await root.getAttribute('data-orientation')).toBe('portrait');
    expect(await root.getAttribute('data-side-wings')).toBe('hidden');
    const classes = (await root.getAttribute('class'))!.split(' ');
    expect(classes).toEqual(expect.arrayContaining(['is-phone', 'is-portrait']));
    expect(classes).not.toContain('has-desktop-wings');
    const change = await page.evaluate(() => (window as unknown as { lastChange: { formFactor: string; width: number } }).lastChange);
    expect(change).toMatchObject({ formFactor: 'phone', width: 500 });
    await page.close();
  });
  it('the web site installs its service worker; a new build waits while the user is busy, then takes over and reloads once', async () => {
    const page = await harness.newPage({ serviceWorkers: true });
    await page.clock.install();
    await page.goto(`${harness.baseUrl}/`);
    await page.clock.runFor(2_000);
    await page.getByTestId('main-frame').waitFor();
    // The first visit is taken over by the worker without a reload.
    await expect.poll(() => page.evaluate(() => navigator.serviceWorker.controller?.scriptURL ?? null)).toBe(`${harness.baseUrl}/sw.js`);
    // Only a page that a worker controlled from its load reloads onto a new one.
    await page.reload();
    await page.clock.runFor(2_000);
    await page.getByTestId('main-frame').waitFor();
    await page.evaluate(() => ((window as unknown as { before: boolean }).before = true));

    // A new build: its worker installs beside the running one and waits while a form is unsaved.
    const current = await (await fetch(`${harness.baseUrl}/sw.js`)).text();
    harness.dev.script({ path: '/sw.js', status: 200, body: `${current}\n// the next build\n`, headers: { 'content-type': 'text/javascript' } });
    await page.evaluate(() => {
      const unsaved = document.createElement('div');
      unsaved.id = 'unsaved';
      unsaved.dataset.unsavedChanges = 'true';
      document.body.append(unsaved);
    });
    await page.evaluate(async () => void (await (await navigator.serviceWorker.getRegistration())!.update()));
    await expect.poll(() => page.evaluate(async () => (await navigator.serviceWorker.getRegistration())?.waiting?.state ?? null), { timeout: 10_000 }).toBe('installed');
    await page.clock.runFor(30_000);
    expect(await page.evaluate(() => (window as unknown as { before?: boolean }).before)).toBe(true);
    expect(await page.evaluate(async () => (await navigator.serviceWorker.getRegistration())?.waiting?.state ?? null)).toBe('installed');

    // Idle again: at the next look the new worker takes over and the page reloads onto it, once.
    await page.evaluate(() => document.getElementById('unsaved')?.remove());
    await page.clock.runFor(10_000);
    await expect.poll(() => page.evaluate(() => (window as unknown as { before?: boolean }).before ?? false), { timeout: 10_000 }).toBe(false);
    await page.clock.runFor(2_000);
    await page.getByTestId('main-frame').waitFor();
    expect(await page.evaluate(async () => (await navigator.serviceWorker.getRegistration())?.waiting ?? null)).toBeNull();
    await page.close();
  });
});
