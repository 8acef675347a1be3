import { readFile } from 'node:fs/promises';
import type { BrowserContext, Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { startHarness, type Harness } from './harness';
import { bundleTestPage, serveTestPage } from './testPage';

// A company's visa package in Chromium, on a test page bundled from the product modules: the
// package of a consenting candidate is saved as a file and printed; anyone else is refused.
const TEST_PATH = '/__visa-test/';
const REFUSAL = 'Explicit candidate consent for third-party data sharing (APPI Art. 27) is required before exporting the Visa Package.';

describe('visa package in Chromium', () => {
  let harness: Harness;
  let script: string;
  let context: BrowserContext;
  beforeAll(async () => {
    script = await bundleTestPage('tests/browser/fixtures/visaPackagePage.tsx');
    harness = await startHarness();
    context = await harness.browser.newContext({ acceptDownloads: true });
    await serveTestPage(context, harness.baseUrl, TEST_PATH, script);
  }, 60_000);
  afterAll(async () => {
    await harness?.close();
  });

  const open = async (consent: string): Promise<Page> => {
    const page = await context.newPage();
    page.setDefaultTimeout(8_000);
    await page.goto(`${harness.baseUrl}${TEST_PATH}?lang=en&consent=${consent}`);
    await page.getByTestId('visa-package').waitFor();
    return page;
  };

  it('saves and prints the package of a consenting candidate', async () => {
    const page = await open('granted');
    await page.getByLabel('3. Is your company a member').selectOption('true');
    const [download] = await Promise.all([page.waitForEvent('download'), page.getByTestId('visa-package-save').click()]);
    expect(download.suggestedFilename()).toBe('tenvo-visa-draft-app_42.json');
    const saved = JSON.parse(await readFile((await download.path()) as string, 'utf8'));
    expect(saved).toMatchObject({ ok: true, packageVersion: '5.0.0', laneResult: { lane: 'A' }, companyReadiness: { readinessBadge: 'SSW_READY_NOW' }, companyValidationWarnings: [] });
    expect(saved.drafts.map((d: { formCode: string }) => d.formCode)).toEqual(['参考様式第1-6号・労働条件通知書（令和6年4月労働条件明示ルール対応版）', '分野参考様式第15-1号', '分野参考様式第15-3号〜第15-12号']);
    expect(saved.drafts[0].fields.baseSalaryYen).toBe(280000);
    await page.getByTestId('visa-package-status').getByText('✅ Self-service draft generated (3 forms, fee ¥0)').waitFor();

    await page.getByTestId('visa-package-print').click();
    const sheet = page.getByTestId('visa-print');
    // Headings in the company's language and the candidate's (Uzbek).
    await sheet.getByRole('heading', { name: 'Summary / Xulosa' }).waitFor();
    expect(await sheet.getByTestId('visa-print-checklist').locator('tr').count()).toBe(12);
    expect(await sheet.getByTestId('visa-print-form').count()).toBe(3);
    expect(await sheet.getByTestId('visa-print-badge').getAttribute('data-badge')).toBe('SSW_READY_NOW');
    await sheet.getByTestId('visa-print-badge').getByText('Ready to accept SSW drivers now').waitFor();
    await sheet.getByTestId('visa-print-steps').getByText('Generate the free self-service form drafts in Tenvo (5 minutes).').waitFor();
    await expect.poll(() => page.evaluate(() => document.activeElement?.getAttribute('data-testid'))).toBe('visa-print-button');
    await page.keyboard.press('Enter');
    expect(await page.evaluate(() => (window as unknown as { visaTest: { count: number } }).visaTest.count)).toBe(1);
    await page.keyboard.press('Escape');
    await sheet.waitFor({ state: 'detached' });
    await page.close();
  });

  it.each([
    ['no recorded consent', 'none'],
    ['contradictory consents', 'contradictory'],
  ])('refuses a candidate with %s', async (_name, consent) => {
    const page = await open(consent);
    let downloads = 0;
    page.on('download', () => (downloads += 1));
    for (const button of ['visa-package-save', 'visa-package-print']) {
      await page.getByTestId(button).click();
      await page.getByRole('alert').getByText(REFUSAL).waitFor();
    }
    expect(await page.getByTestId('visa-print').count()).toBe(0);
    expect(downloads).toBe(0);
    await page.close();
  });
});
