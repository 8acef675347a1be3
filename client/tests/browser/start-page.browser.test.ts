import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { startHarness, type Harness } from './harness';

describe('start page in Chromium', () => {
  let harness: Harness;
  beforeAll(async () => {
    harness = await startHarness();
  });
  afterAll(async () => {
    await harness?.close();
  });

  it('shows the splash, then mounts the client in its place without policy violations', async () => {
    const page = await harness.newPage();
    const problems: string[] = [];
    page.on('console', (message) => {
      if (message.type() === 'error') problems.push(message.text());
    });
    page.on('pageerror', (error) => problems.push(error.message));

    // The splash may already be gone by the time a slow machine gets to look, so the page notes
    // it the moment the parser inserts it.
    await page.addInitScript(() => {
      const seen = window as unknown as { splashLabel?: string | null };
      const observer = new MutationObserver(() => {
        const bar = document.querySelector('.tenvo-shell [role="progressbar"]');
        if (!bar) return;
        seen.splashLabel = bar.getAttribute('aria-label');
        observer.disconnect();
      });
      observer.observe(document, { childList: true, subtree: true });
    });
    await page.goto(`${harness.baseUrl}/`, { waitUntil: 'domcontentloaded' });
    expect(await page.locator('html').getAttribute('lang')).toBe('ja');

    await page.waitForSelector('[data-testid="main-frame"]', { timeout: 10_000 });
    expect(await page.evaluate(() => (window as unknown as { splashLabel?: string }).splashLabel)).toBe('Loading');
    expect(await page.locator('.tenvo-shell').count()).toBe(0);
    expect(await page.locator('script[type="application/ld+json"]').count()).toBe(1);
    expect(problems).toEqual([]);
    await page.close();
  });

  it('serves the start page for client routes and share links', async () => {
    const page = await harness.newPage();
    const response = await page.goto(`${harness.baseUrl}/s/job/abc123?lang=en`);
    expect(response?.status()).toBe(200);
    await page.waitForSelector('[data-testid="main-frame"]', { timeout: 10_000 });
    await page.close();
  });
});
