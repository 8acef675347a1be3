import type { BrowserContext, Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { startHarness, type Harness } from './harness';
import { bundleTestPage, serveTestPage } from './testPage';

// The diagnostics banner, drawer, form guidance and crash screen in Chromium, on a test page
// bundled from the product modules; and the drawer's shortcut on the built client.
const TEST_PATH = '/__diagnostics-test/';

interface DiagnosticsTestWindow {
  diagnosticsTest: { guardian: { getSnapshot(): { incidents: Array<{ code: string; autoHealed: boolean }> } }; repairs: string[] };
}

const incidentCodes = (page: Page) => page.evaluate(() => (window as unknown as DiagnosticsTestWindow).diagnosticsTest.guardian.getSnapshot().incidents.map((i) => i.code));

describe('diagnostics in Chromium', () => {
  let harness: Harness;
  let script: string;
  let context: BrowserContext;
  let page: Page;
  beforeAll(async () => {
    script = await bundleTestPage('tests/browser/fixtures/diagnosticsPage.tsx');
    harness = await startHarness();
  }, 60_000);
  afterAll(async () => {
    await harness?.close();
  });

  async function openTestPage(options: { clock?: boolean; clipboard?: boolean } = {}): Promise<Page> {
    context = await harness.browser.newContext(options.clipboard ? { permissions: ['clipboard-read', 'clipboard-write'] } : {});
    await serveTestPage(context, harness.baseUrl, TEST_PATH, script);
    page = await context.newPage();
    page.setDefaultTimeout(8_000);
    if (options.clock) await page.clock.install();
    await page.goto(`${harness.baseUrl}${TEST_PATH}`);
    await page.locator('#app-ok').waitFor();
    // From here on the page's time moves only when the test moves it.
    if (options.clock) await page.clock.pauseAt(Date.now() + 60_000);
    return page;
  }

  it('outlines and names the invalid field when a form is submitted', async () => {
    await openTestPage();
    await page.locator('#pw').fill('abc');
    await page.getByRole('button', { name: 'Create account' }).click();
    const banner = page.locator('.tenvo-guardian-banner');
    await banner.waitFor();
    expect(await banner.locator('.tenvo-guardian-banner__message').textContent()).toBe('"Password" must be at least 8 characters (scrolled to field).');
    expect(await banner.locator('.tenvo-guardian-badge').textContent()).toBe('Auto-Healed');
    const field = await page.locator('#pw').evaluate((el) => ({ outline: (el as HTMLElement).style.outline, offset: (el as HTMLElement).style.outlineOffset, focused: document.activeElement === el }));
    expect(field).toEqual({ outline: 'rgb(245, 158, 11) solid 3px', offset: '2px', focused: true });
    // A second submit within the guidance interval records nothing new.
    await page.getByRole('button', { name: 'Create account' }).click();
    expect(await incidentCodes(page)).toEqual(['FORM_VALIDATION_GUIDED']);
    await context.close();
  });

  it('records uncaught failures: a background error quietly, a stale bundle with a banner that closes itself', async () => {
    await openTestPage({ clock: true });
    // A script that throws at its top level: an uncaught error of the window.
    await page.addScriptTag({ content: "throw new Error('background failure')" });
    await page.clock.runFor(200);
    await expect.poll(() => incidentCodes(page)).toEqual(['RUNTIME_ERROR']);
    expect(await page.locator('.tenvo-guardian-banner').count()).toBe(0);

    await page.evaluate(() => void Promise.reject(new TypeError('Failed to fetch dynamically imported module: /assets/Jobs-9.js')));
    const banner = page.locator('.tenvo-guardian-banner');
    await page.clock.runFor(200);
    await banner.waitFor();
    expect(await banner.getByRole('button', { name: 'Reload Latest Version' }).count()).toBe(1);
    expect(await incidentCodes(page)).toEqual(['STALE_CHUNK_DETECTED', 'RUNTIME_ERROR']);
    // With an action the banner stays 13 s.
    await page.clock.runFor(12_500);
    expect(await banner.count()).toBe(1);
    await page.clock.runFor(500);
    await banner.waitFor({ state: 'detached' });
    await context.close();
  });

  it('opens the drawer by keyboard and closes it on Escape and on a click outside', async () => {
    await openTestPage();
    const drawer = page.getByRole('dialog', { name: 'Tenvo Guardian — Page & Button Self-Healing Monitor' });
    await page.keyboard.press('Control+Shift+G');
    await drawer.waitFor();
    // Focus is inside the drawer and Tab keeps it there.
    expect(await page.evaluate(() => document.activeElement?.textContent)).toBe('Close');
    for (let n = 0; n < 6; n += 1) await page.keyboard.press('Tab');
    expect(await page.evaluate(() => document.getElementById('tenvo-guardian-drawer')?.contains(document.activeElement))).toBe(true);
    expect(await drawer.textContent()).toContain('Account Registration');
    expect(await drawer.textContent()).toContain('• send-otp-btn: Send the verification code');

    await page.keyboard.press('Escape');
    await drawer.waitFor({ state: 'detached' });

    await page.evaluate(() => window.dispatchEvent(new CustomEvent('tenvo:open-guardian')));
    await drawer.waitFor();
    // A click inside the panel keeps it open; one beside it closes it.
    await drawer.getByRole('heading', { name: '6 Core Subsystem Health Status' }).click();
    expect(await drawer.count()).toBe(1);
    await page.mouse.click(5, 5);
    await drawer.waitFor({ state: 'detached' });

    // The shortcut toggles.
    await page.keyboard.press('Control+Shift+G');
    await drawer.waitFor();
    await page.keyboard.press('Control+Shift+G');
    await drawer.waitFor({ state: 'detached' });
    await context.close();
  });

  it('runs the full check against the server and copies a redacted report', async () => {
    await openTestPage({ clipboard: true });
    await page.evaluate(() =>
      (window as unknown as { diagnosticsTest: { guardian: { recordIncident(input: object): unknown } } }).diagnosticsTest.guardian.recordIncident({
        code: 'AUTH_DUPLICATE_EMAIL',
        subsystem: 'auth',
        message: 'This email is already registered.',
        detail: '/api/auth/register?otp=123456 sato@example.com (409)',
        showBanner: false,
      }),
    );
    await page.keyboard.press('Control+Shift+G');
    const drawer = page.getByRole('dialog');
    await drawer.getByRole('button', { name: 'Run Full Check & Auto-Heal Now' }).click();
    const checks = drawer.locator('.tenvo-guardian-checks li');
    await expect.poll(() => checks.count()).toBe(4);
    expect(await checks.allTextContents()).toEqual([
      '✅ Local Storage Integrity (1 checked / 0 repaired)',
      expect.stringMatching(/^✅ Active Page "Account Registration" Button Supervision \(\d+ active buttons\)$/),
      '✅ Role, Session & Application Logic Check (0 issues / 0 auto-healed)',
      '✅ Backend API & Proxy Reachability (OK: HTTP 200)',
    ]);

    await drawer.getByRole('button', { name: 'Copy Report' }).click();
    await drawer.getByRole('button', { name: '✓ Copied' }).waitFor();
    const report = JSON.parse(await page.evaluate(() => navigator.clipboard.readText()));
    expect(report.incidents).toEqual([expect.objectContaining({ code: 'AUTH_DUPLICATE_EMAIL', detail: '/api/auth/register?otp=[REDACTED] [REDACTED_EMAIL] (409)' })]);
    expect(report.lastDiagnostic.checks).toHaveLength(4);
    expect(report.subsystems).toMatchObject({ auth: 'warning', api: 'healthy' });
    await context.close();
  });

  it('shows the crash screen for a render error and recovers through the automatic repair', async () => {
    await openTestPage();
    const logged: string[] = [];
    page.on('console', (message) => {
      if (message.type() === 'error') logged.push(message.text());
    });
    await page.locator('#crash').click();
    const crash = page.getByTestId('tenvo-crash-screen');
    await crash.waitFor();
    expect(await crash.getByRole('heading').textContent()).toBe('Unexpected Error');
    expect(await crash.textContent()).toContain('Tenvo Guardian isolated this crash');
    expect(await page.locator('#app-ok').count()).toBe(0);
    expect(logged.some((text) => text.startsWith('ErrorBoundary caught an uncaught error:'))).toBe(true);
    expect(await incidentCodes(page)).toContain('UI_RENDER_CRASH_CAUGHT');

    await crash.getByRole('button', { name: 'Developer Details' }).click();
    expect(await crash.textContent()).toContain('Error: profile card could not render');

    await crash.getByRole('button', { name: 'Auto-Repair Drafts & Recover' }).click();
    await page.locator('#app-ok').waitFor();
    expect(await crash.count()).toBe(0);
    // Start-up scan, the crash's scan, then the repair's scan and cache release.
    expect(await page.evaluate(() => (window as unknown as DiagnosticsTestWindow).diagnosticsTest.repairs)).toEqual(['scan', 'scan', 'scan', 'free']);
    await context.close();
  });

  it('the built client opens the drawer with Ctrl+Shift+G', async () => {
    const built = await harness.newPage();
    await built.goto(`${harness.baseUrl}/?lang=en`);
    await built.waitForSelector('[data-testid="main-frame"]');
    await built.keyboard.press('Control+Shift+G');
    const drawer = built.getByRole('dialog', { name: 'Tenvo Guardian — Page & Button Self-Healing Monitor' });
    await drawer.waitFor();
    await built.keyboard.press('Escape');
    await drawer.waitFor({ state: 'detached' });
    await built.close();
  });
});
