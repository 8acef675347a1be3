import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import type { Page } from 'playwright-core';
import { startHarness, type Harness } from './harness';
import { seedSignedIn } from './signedIn';

const DRIVER = 'driver@demo.tenvo.example';
const PASSWORD = 'tenvo-demo-2026';

// The study studio against the shipped study files served by the stand-in server.
describe('the study studio, in Chromium', () => {
  let harness: Harness;
  beforeAll(async () => {
    harness = await startHarness();
  });
  afterAll(async () => {
    await harness?.close();
  });

  it('shows a level from the files in any study language, Urdu right to left, and finds words', async () => {
    const page = await harness.newPage();
    await page.goto(`${harness.baseUrl}/vocab?lang=en`);
    const words = page.getByTestId('studio-word');
    await words.first().waitFor();
    expect(await words.count()).toBe(25);
    expect(await page.getByTestId('studio-unit').textContent()).toContain('25');
    // The picker lists every language once it is used (focused or pressed).
    await page.getByTestId('studio-language').focus();
    await page.getByTestId('studio-language').selectOption('ur');
    await page.getByTestId('studio-level-N1').click();
    await expect.poll(async () => page.getByTestId('studio-word').first().getAttribute('data-id')).toBe('v_n1_001');
    expect(await words.first().locator('[dir="rtl"]').count()).toBeGreaterThan(0);
    await page.getByTestId('studio-search').fill('shinbun');
    await expect.poll(async () => page.getByTestId('studio-word').first().locator('strong').textContent()).toBe('新聞');
    // The picked language is kept for the next visit.
    expect(await page.evaluate(() => localStorage.getItem('tenvo_studio_tr_lang_v1'))).toBe('ur');
    expect(await page.getByTestId('studio-missing').count()).toBe(0);
    await page.close();
  });

  it('opens a kanji from its address with its readings and examples', async () => {
    const page = await harness.newPage();
    await page.goto(`${harness.baseUrl}/kanji/${encodeURIComponent('頬')}?lang=ru`);
    const detail = page.getByTestId('studio-kanji-detail');
    await detail.waitFor();
    expect(await page.getByTestId('studio-char').textContent()).toBe('頰');
    expect(await page.getByTestId('studio-kanji-grid').locator('button').count()).toBe(120);
    // The total in the interface language's digits: "2 136" in Russian.
    expect(await page.getByTestId('studio-attribution').textContent()).toMatch(/Кандзи дзёё: 2\s136 · EDRDG/u);
    await page.screenshot({ path: `${process.env.TENVO_SCREENSHOT_DIR ?? '/tmp'}/study-kanji.png` });
    await page.close();
  });

  it('falls back to the built-in set when the vocabulary file is damaged, and says so', async () => {
    const page = await harness.newPage();
    await page.route(/\/data\/kotoba\/core_units\.json$/, (route) => route.fulfill({ status: 200, contentType: 'application/json', body: '{"version":2,"levels":{"N5":[[1,"n5_01",[["v_n5_0' }));
    await page.goto(`${harness.baseUrl}/vocab?lang=en`);
    await page.getByTestId('studio-missing').waitFor();
    expect(await page.getByTestId('studio-missing').textContent()).toContain('core_units.json');
    await page.getByTestId('studio-word').first().waitFor();
    expect(await page.getByTestId('studio-word').count()).toBeGreaterThan(0);
    expect(await page.getByTestId('studio-word').first().getAttribute('data-id')).toMatch(/^v_n5_\d{3}$/);
    await page.close();
  });

  // A page in its own profile (another device) holding a fresh session of the demo driver.
  async function driverDevice(): Promise<Page> {
    const page = await harness.newPage();
    await seedSignedIn(page, harness.baseUrl, { email: DRIVER, password: PASSWORD, deviceId: `mdev_study_${Math.random()}`, platform: 'web' });
    return page;
  }

  it('reviews with the keyboard and carries the progress to a second device', async () => {
    const first = await driverDevice();
    await first.goto(`${harness.baseUrl}/kanji?lang=en`);
    await first.getByTestId('studio-tab-review').click();
    await first.getByTestId('review-starter').click();
    await expect.poll(() => first.getByTestId('review-counter').textContent()).toBe('0 / 10');
    await first.keyboard.press('Space');
    await first.getByTestId('review-answer').waitFor();
    expect(await first.getByTestId('review-good').textContent()).toContain('3d');
    await first.keyboard.press('3');
    await expect.poll(() => first.getByTestId('review-counter').textContent()).toBe('1 / 10');
    // Leaving the page sends the pending upload at once.
    await first.evaluate(() => window.dispatchEvent(new Event('pagehide')));
    await expect.poll(() => harness.dev.requests.filter((r) => r.method === 'PUT' && r.path === '/api/kanji-sync' && r.status === 200).length).toBeGreaterThan(0);

    const second = await driverDevice();
    await second.goto(`${harness.baseUrl}/kanji?lang=en`);
    await second.getByTestId('studio-tab-review').click();
    await expect.poll(() => second.getByTestId('review-counter').textContent()).toBe('0 / 9');
    expect(await second.getByTestId('studio-review').textContent()).toContain('Total reviews: 1');
    await first.close();
    await second.close();
  });
});
