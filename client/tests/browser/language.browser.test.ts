import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import type { Page } from 'playwright-core';
import { startHarness, type Harness } from './harness';

describe('language chooser in Chromium', () => {
  let harness: Harness;
  beforeAll(async () => {
    harness = await startHarness();
  });
  afterAll(async () => {
    await harness?.close();
  });

  const chooser = (page: Page) => page.getByTestId('language-chooser');
  const stored = (page: Page) => page.evaluate(() => [localStorage.getItem('tenvo_lang'), localStorage.getItem('tenvo_lang_selected')]);

  it('shows on a first start; the choice applies at once and sticks across a reload', async () => {
    const page = await harness.newPage({ firstStart: true });
    const problems: string[] = [];
    page.on('pageerror', (error) => problems.push(error.message));
    await page.goto(`${harness.baseUrl}/`);
    await chooser(page).waitFor();
    expect(await page.getByTestId('language-tagline').textContent()).toBe('日本でのキャリアと暮らしの道しるべ');
    expect(await page.locator('[aria-pressed="true"]').getAttribute('data-lang')).toBe('ja');

    // The keyboard alone: the current card has focus; arrows move, Enter chooses.
    expect(await page.evaluate(() => (document.activeElement as HTMLElement | null)?.dataset.lang)).toBe('ja');
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('ArrowDown');
    expect(await page.evaluate(() => (document.activeElement as HTMLElement | null)?.dataset.lang)).toBe('ru');
    await page.keyboard.press('Enter');
    expect(await page.locator('html').getAttribute('lang')).toBe('ru');
    // The Russian tables are fetched on the switch; the chooser draws again when they arrive.
    await expect.poll(() => page.getByTestId('language-tagline').textContent()).toBe('Ваш путь в Японии');
    expect(await stored(page)).toEqual(['ru', 'true']);
    expect(await page.evaluate(() => localStorage.getItem('tenvo_speech_lang'))).toBe('ru');

    await page.getByTestId('main-frame').waitFor();
    expect(await chooser(page).count()).toBe(0);

    await page.reload();
    await page.getByTestId('main-frame').waitFor();
    expect(await chooser(page).count()).toBe(0);
    expect(await page.locator('html').getAttribute('lang')).toBe('ru');
    expect(problems).toEqual([]);
    await page.close();
  });

  it('the address language wins for the page and is not stored', async () => {
    const page = await harness.newPage({ firstStart: true });
    await page.goto(`${harness.baseUrl}/`);
    await page.getByRole('button', { name: 'Tiếng Việt (Vietnamese)' }).click();
    await page.getByTestId('main-frame').waitFor();

    await page.goto(`${harness.baseUrl}/?lang=ne`);
    await page.getByTestId('main-frame').waitFor();
    expect(await page.locator('html').getAttribute('lang')).toBe('ne');
    await page.goto(`${harness.baseUrl}/?lang=fr`);
    await page.getByTestId('main-frame').waitFor();
    expect(await page.locator('html').getAttribute('lang')).toBe('vi');
    expect(await stored(page)).toEqual(['vi', 'true']);
    await page.close();
  });

  it('with an address language on a first start, the chooser still shows, in that language', async () => {
    const page = await harness.newPage({ firstStart: true });
    await page.goto(`${harness.baseUrl}/?lang=zh`);
    await chooser(page).waitFor();
    expect(await page.locator('html').getAttribute('lang')).toBe('zh');
    expect(await page.locator('[aria-pressed="true"]').getAttribute('data-lang')).toBe('zh');
    expect(await page.getByRole('group', { name: '请选择语言' }).count()).toBe(1);
    await page.close();
  });

  it('study addresses open without the chooser', async () => {
    const page = await harness.newPage({ firstStart: true });
    await page.goto(`${harness.baseUrl}/kanji/${encodeURIComponent('道')}`);
    await page.getByTestId('main-frame').waitFor();
    expect(await chooser(page).count()).toBe(0);
    expect(await stored(page)).toEqual([null, null]);
    await page.close();
  });

  it('loads every interface face from the client itself', async () => {
    const page = await harness.newPage();
    await page.goto(`${harness.baseUrl}/`);
    await page.getByTestId('main-frame').waitFor();
    const loaded = await page.evaluate(async () => {
      const probes: [string, string][] = [
        ['16px "Tenvo Latin"', 'Tiếng Việt Oʻzbek Русский'],
        ['700 16px "Tenvo Latin"', 'Tiếng Việt'],
        ['16px "Tenvo Japanese"', '日本語にほんご'],
        ['16px "Tenvo Chinese"', '简体中文'],
        ['16px "Tenvo Devanagari"', 'नेपाली'],
        ['700 16px "Tenvo Devanagari"', 'नेपाली'],
      ];
      const faces = await Promise.all(probes.map(([font, text]) => document.fonts.load(font, text)));
      return faces.map((found) => found.map((face) => face.status).join());
    });
    expect(loaded).toEqual(['loaded', 'loaded', 'loaded', 'loaded', 'loaded', 'loaded']);
    await page.close();
  });
});
