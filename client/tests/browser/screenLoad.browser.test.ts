import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import type { Page } from 'playwright-core';
import { startHarness, type Harness } from './harness';

// A screen module that cannot be fetched: the frame stays, only the screen's area shows the
// error, and the page never reloads in a loop.
describe('screen modules that fail to load, in Chromium', () => {
  let harness: Harness;
  beforeAll(async () => {
    harness = await startHarness();
  });
  afterAll(async () => {
    await harness?.close();
  });

  const failJobsScreen = (page: Page) => page.route(/\/assets\/JobsTab-[^/]+\.js$/, (route) => route.abort());
  const openJobs = async (page: Page) => {
    await page.getByTestId('enter-as-guest').click();
    await page.getByTestId('bottom-bar').locator('[data-tab="jobs"]').click();
  };

  it('in a browser: one automatic reload for the build at most, then the error with its retry', async () => {
    const page = await harness.newPage();
    await page.clock.install();
    await failJobsScreen(page);
    let loads = 0;
    page.on('load', () => void (loads += 1));
    await page.goto(`${harness.baseUrl}/?lang=en`);
    await page.clock.runFor(2_000);
    await openJobs(page);
    // The failed fetch reloads the page once to pick up a fresh build…
    await expect.poll(() => loads).toBe(2);
    await page.clock.runFor(2_000);
    // …and long after the 15 s throttle has passed, the same build never reloads again.
    await page.clock.runFor(60_000);
    await openJobs(page);
    const error = page.getByRole('alert');
    await error.waitFor();
    await page.clock.runFor(5_000);
    expect(loads).toBe(2);
    expect(await page.getByTestId('app-frame').count()).toBe(1);
    await page.close();
  });

  it('in the desktop shell: no reload at all; the retry fetches the screen again', async () => {
    const page = await harness.newPage();
    await page.addInitScript(() => {
      (window as unknown as Record<string, unknown>).__SHELL_BRIDGE__ = {
        invoke: async () => null,
        transformCallback: () => 1,
        unregisterCallback: () => undefined,
      };
    });
    await failJobsScreen(page);
    let loads = 0;
    page.on('load', () => void (loads += 1));
    await page.goto(`${harness.baseUrl}/?lang=en`);
    await page.evaluate(() => ((window as unknown as { __samePage: boolean }).__samePage = true));
    await openJobs(page);
    const error = page.getByRole('alert');
    await error.waitFor({ timeout: 5_000 });
    await page.waitForTimeout(1_000);
    expect(loads).toBe(1);
    expect(await page.evaluate(() => (window as unknown as { __samePage?: boolean }).__samePage)).toBe(true);
    // The rest of the frame still works.
    await page.getByTestId('bottom-bar').locator('[data-tab="service"]').click();
    await page.getByTestId('screen-service').waitFor({ timeout: 5_000 });
    await page.getByTestId('bottom-bar').locator('[data-tab="jobs"]').click();
    await error.waitFor({ timeout: 5_000 });
    await page.unrouteAll();
    await page.getByRole('alert').getByRole('button').click({ timeout: 5_000 });
    await page.getByTestId('screen-jobs').waitFor({ timeout: 5_000 });
    expect(loads).toBe(1);
    await page.close();
  });
});
