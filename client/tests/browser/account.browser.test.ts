import type { BrowserContext, Page } from 'playwright-core';
import { afterAll, beforeAll, beforeEach, describe, expect, it } from 'vitest';
import { startHarness, type Harness } from './harness';
import { bundleTestPage, serveTestPage } from './testPage';

// The e-mail code field, the password reset and the deletion notice in Chromium, on a test page
// bundled from the product modules, against the stand-in server.
const TEST_PATH = '/__account-test/';
const DRIVER = 'driver@demo.tenvo.example';

interface AccountTestWindow {
  accountTest: { verified: { email: string; verificationToken?: string }[]; exits: { reset: boolean }[]; cleared: string[]; refreshes: number };
}
const recorded = (page: Page) => page.evaluate(() => (window as unknown as AccountTestWindow).accountTest);

/** Hides or shows the page the way a minimised window or another tab does. */
async function setVisible(page: Page, visible: boolean) {
  await page.evaluate((shown) => {
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (shown ? 'visible' : 'hidden') });
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => !shown });
    document.dispatchEvent(new Event('visibilitychange'));
  }, visible);
}

describe('e-mail codes in Chromium', () => {
  let harness: Harness;
  let script: string;
  let context: BrowserContext;
  let page: Page;
  beforeAll(async () => {
    script = await bundleTestPage('tests/browser/fixtures/accountPage.tsx');
    harness = await startHarness();
  }, 60_000);
  afterAll(async () => {
    await harness?.close();
  });
  beforeEach(async () => {
    await fetch(`${harness.baseUrl}/__admin/reset`, { method: 'POST' });
  });

  async function openTestPage(view: string, options: { clock?: boolean; query?: string } = {}): Promise<Page> {
    context = await harness.browser.newContext();
    await serveTestPage(context, harness.baseUrl, TEST_PATH, script);
    page = await context.newPage();
    page.setDefaultTimeout(8_000);
    if (options.clock) await page.clock.install();
    await page.goto(`${harness.baseUrl}${TEST_PATH}?view=${view}${options.query ?? ''}`);
    await page.locator('#root > *').first().waitFor();
    // From here on the page's timers move only when the test moves them.
    if (options.clock) await page.clock.pauseAt(Date.now() + 60_000);
    return page;
  }

  const sendButton = () => page.locator('.tenvo-otp__send');
  const notice = () => page.locator('.tenvo-otp__notice');

  it('counts the resend wait down, keeps true time across hiding the page, and allows a resend at zero', async () => {
    // The server keeps real time, not the page's: it names no wait, so the client's 60 s apply.
    harness.dev.codes.setSettings({ resendAfterSec: 0 });
    await openTestPage('otp', { clock: true });
    await page.locator('#email').fill('new.driver@example.jp');
    await sendButton().click();
    await expect.poll(() => notice().textContent()).toBe('Verification code sent to your email!');
    expect(await sendButton().textContent()).toBe('Resend in 1:00');
    expect(await sendButton().isDisabled()).toBe(true);

    // Ticks come every half second (the first after the next frame).
    await page.clock.runFor(10_500);
    expect(await sendButton().textContent()).toBe('Resend in 0:50');

    // Hidden for 30 s, during which the page's timers do not run at all.
    await setVisible(page, false);
    const hiddenAt = await page.evaluate(() => Date.now());
    await page.clock.setSystemTime(hiddenAt + 30_000);
    expect(await sendButton().textContent()).toBe('Resend in 0:50');
    await setVisible(page, true);
    await expect.poll(() => sendButton().textContent()).toBe('Resend in 0:20');

    await page.clock.runFor(19_000);
    expect(await sendButton().textContent()).toBe('Resend in 0:01');
    await page.clock.runFor(500);
    await expect.poll(() => sendButton().textContent()).toBe('Resend code');
    expect(await sendButton().isDisabled()).toBe(false);
    await sendButton().click();
    await expect.poll(() => sendButton().textContent()).toBe('Resend in 1:00');
    expect(harness.dev.requests.filter((r) => r.path === '/api/auth/send-otp').map((r) => r.status)).toEqual([200, 200]);
    await context.close();
  });

  it('checks a code typed in full-width digits with a space, then hands the token on', async () => {
    await openTestPage('otp');
    await page.locator('#email').fill(' New.Driver@Example.jp ');
    await sendButton().click();
    await expect.poll(() => notice().textContent()).toBe('Verification code sent to your email!');
    const live = harness.dev.codes.lastCode('new.driver@example.jp');
    const typed = `${live!.code.slice(0, 3)} ${live!.code.slice(3)}`.replace(/[0-9]/g, (digit) => String.fromCharCode(0xff10 + Number(digit)));
    await page.locator('#tenvo-otp-code').fill(`${typed}9`);
    expect(await page.locator('#tenvo-otp-code').inputValue()).toBe(live!.code);
    await page.locator('#tenvo-otp-code').press('Enter');
    await expect.poll(() => notice().textContent()).toBe('✅ Email successfully verified!');
    const { verified } = await recorded(page);
    expect(verified).toEqual([{ email: 'new.driver@example.jp', verificationToken: expect.stringMatching(/^vt_/) }]);
    expect(await page.locator('.tenvo-otp').getAttribute('data-verified')).toBe('true');
    await context.close();
  });

  it('shows wrong codes with the attempts left, and starts afresh for another address', async () => {
    await openTestPage('otp');
    await page.locator('#email').fill('a@example.jp');
    await sendButton().click();
    await expect.poll(() => notice().textContent()).toBe('Verification code sent to your email!');
    const { code } = harness.dev.codes.lastCode('a@example.jp')!;
    await page.locator('#tenvo-otp-code').fill(code === '000000' ? '111111' : '000000');
    await page.locator('.tenvo-otp__verify').click();
    await expect.poll(() => notice().textContent()).toBe('Invalid code! Remaining attempts: 4');
    await page.locator('#email').fill('b@example.jp');
    await expect.poll(() => page.locator('#tenvo-otp-code').inputValue()).toBe('');
    expect(await notice().textContent()).toBe('');
    expect(await sendButton().textContent()).toBe('Send code');
    expect(await sendButton().isDisabled()).toBe(false);
    await context.close();
  });

  it('starts the wait a refused send names in Retry-After', async () => {
    harness.dev.script({ path: '/api/auth/send-otp', times: 1, status: 429, headers: { 'Retry-After': '90' }, body: { success: false } });
    await openTestPage('otp', { clock: true });
    await page.locator('#email').fill('a@example.jp');
    await sendButton().click();
    await expect.poll(() => notice().textContent()).toBe('Too many requests. Please wait a moment and try again.');
    expect(await sendButton().textContent()).toBe('Resend in 1:30');
    await context.close();
  });

  it('names an invalid address, offers to fix a misspelt domain and warns about carrier mail', async () => {
    await openTestPage('otp');
    expect(await sendButton().isDisabled()).toBe(true);
    await page.locator('#email').fill('aziz@gmial');
    await sendButton().click();
    await expect.poll(() => notice().textContent()).toBe('Please enter a valid email address!');
    await page.locator('#email').fill('aziz@gmial.com');
    await expect.poll(() => page.locator('.tenvo-otp__hint span').textContent()).toBe('Did you mean aziz@gmail.com?');
    await page.getByRole('button', { name: 'Fix' }).click();
    await expect.poll(() => page.locator('#email').inputValue()).toBe('aziz@gmail.com');
    expect(await page.locator('.tenvo-otp__hint').count()).toBe(0);
    await page.locator('#email').fill('taro@docomo.ne.jp');
    await expect.poll(() => page.locator('.tenvo-otp__carrier').textContent()).toContain('Allow mail from tenvo.jp');
    await context.close();
  });

  it('resets a password in three steps and returns to sign-in', async () => {
    await openTestPage('reset');
    await page.getByRole('button', { name: 'Send code' }).click();
    await expect.poll(() => page.locator('.tenvo-reset__notice').textContent()).toBe('Please enter your email address');
    await page.locator('#tenvo-reset-email').fill(DRIVER);
    await page.getByRole('button', { name: 'Send code' }).click();
    await page.locator('#tenvo-reset-code').waitFor();
    expect(await page.locator('.tenvo-reset__resend').isDisabled()).toBe(true);
    await page.locator('#tenvo-reset-code').fill(harness.dev.codes.lastCode(DRIVER)!.code);
    await page.getByRole('button', { name: 'Verify' }).click();
    await page.locator('#tenvo-reset-password').fill('short');
    await page.getByRole('button', { name: 'Save new password' }).click();
    await expect.poll(() => page.locator('.tenvo-reset__notice').textContent()).toBe('New password must be at least 8 characters long.');
    await page.locator('#tenvo-reset-password').fill('a-brand-new-password');
    await page.getByRole('button', { name: 'Save new password' }).click();
    await expect.poll(async () => (await recorded(page)).exits).toEqual([{ reset: true }]);
    expect((await recorded(page)).cleared).toEqual([DRIVER]);
    const reset = harness.dev.requests.find((r) => r.path === '/api/auth/reset-password')!;
    expect(JSON.parse(reset.body)).toEqual({ email: DRIVER, resetToken: '[redacted]', newPassword: '[redacted]' });
    const login = await fetch(`${harness.baseUrl}/api/auth/login`, { method: 'POST', headers: { 'content-type': 'application/json' }, body: JSON.stringify({ email: DRIVER, password: 'a-brand-new-password' }) });
    expect(login.status).toBe(200);
    await context.close();
  });

  it.each([
    [45 * 24, '30 days left'],
    [2, '1 day left'],
  ])('shows a deletion %i hours ahead as %s, and says so when cancelling fails', async (hours, badge) => {
    await openTestPage('deletion', { query: `&deleteInHours=${hours}` });
    expect(await page.locator('.tenvo-deletion__badge').textContent()).toBe(badge);
    expect(await page.locator('.tenvo-deletion__text').textContent()).toMatch(/^Your account will be deleted on [A-Z][a-z]+ \d{1,2}, \d{4}\.$/);
    // Nobody is signed in on this page: the server refuses.
    await page.getByRole('button', { name: 'Cancel deletion' }).click();
    await expect.poll(() => page.locator('.tenvo-deletion__error').textContent()).toBe('Could not cancel. Please try again.');
    harness.dev.script({ path: '/api/auth/me/delete-request/cancel', times: 1, status: 200, body: { success: true } });
    await page.getByRole('button', { name: 'Cancel deletion' }).click();
    await expect.poll(async () => (await recorded(page)).refreshes).toBe(1);
    expect(await page.locator('.tenvo-deletion__error').count()).toBe(0);
    await context.close();
  });
});
