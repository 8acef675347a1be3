import { createHash } from 'node:crypto';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import type { Page } from 'playwright-core';
import { startHarness, type Harness } from './harness';
import { seedSignedIn } from './signedIn';

// The notifications page of the real client in Chromium against the stand-in server: the device
// registers, pushed notifications arrive, and the user reads and dismisses them.
const DRIVER = 'driver@demo.tenvo.example';
const PASSWORD = 'tenvo-demo-2026';
const PAGE = '/?lang=en&tab=profile&subPage=notifications';

describe('notifications in Chromium', () => {
  let harness: Harness;
  beforeAll(async () => {
    harness = await startHarness();
  }, 60_000);
  afterAll(async () => {
    await harness?.close();
  });

  // A page whose storage holds a fresh session of the demo driver.
  async function signedInPage(): Promise<Page> {
    const page = await harness.newPage();
    page.setDefaultTimeout(15_000);
    await seedSignedIn(page, harness.baseUrl, { email: DRIVER, password: PASSWORD, deviceId: 'mdev_browser_notifications', platform: 'web', appVersion: '1.3.0', deviceName: 'Chrome' });
    return page;
  }

  const rows = (page: Page) => page.locator('[data-notification-id]');
  const rowIds = (page: Page) => rows(page).evaluateAll((items) => items.map((item) => item.getAttribute('data-notification-id')));
  const badge = (page: Page) => page.getByTestId('unread-badge').textContent().catch(() => null);
  const fetchNow = (page: Page) => page.evaluate(() => document.dispatchEvent(new Event('visibilitychange')));
  const logged = (method: string, path: string) => harness.dev.requests.filter((r) => r.method === method && r.path === path);

  it('registers the device, shows pushed notifications as text, and reads and dismisses them', async () => {
    harness.dev.clearRequests();
    const page = await signedInPage();
    const problems: string[] = [];
    page.on('pageerror', (error) => problems.push(error.message));
    await page.goto(`${harness.baseUrl}${PAGE}`);
    await page.getByTestId('notifications-screen').waitFor();

    // Registered once, as a local device of the web host, with the version of this build.
    await expect.poll(() => logged('POST', '/api/devices/register').length).toBe(1);
    const registration = JSON.parse(logged('POST', '/api/devices/register')[0]!.body);
    expect(registration).toEqual({ platform: 'web', kind: 'local', token: '[redacted]', subscription: null, appVersion: '1.3.0', locale: 'en' });
    const token = await page.evaluate(() => localStorage.getItem('tenvo_device_push_token_v1'));
    expect(token).toMatch(/^tenvo_web_[0-9a-f-]{36}$/);
    expect(harness.dev.notifications.devices().map((d) => d.tokenHash)).toEqual([createHash('sha256').update(token!).digest('hex')]);
    expect(await page.evaluate(() => Object.values({ ...sessionStorage }).some((v) => v.includes('tenvo_web_')))).toBe(false);

    // The demo list: newest first, unread ones counted on the profile tab.
    await expect.poll(() => rowIds(page)).toEqual(['ntf_demo_0001', 'ntf_demo_0002', 'unt_demo_0001', 'ntf_demo_0003']);
    expect(await badge(page)).toBe('3');

    // A pushed notification with markup arrives on the next fetch and shows as text.
    harness.dev.notifications.push({ email: DRIVER, id: 'ntf_browser_1', kind: 'system.notice', title: '<img src=x onerror="window.__owned=1">Hello', body: '<b>bold?</b>' });
    await fetchNow(page);
    await expect.poll(() => rowIds(page).then((ids) => ids[0])).toBe('ntf_browser_1');
    const pushed = page.locator('[data-notification-id="ntf_browser_1"]');
    expect(await pushed.locator('.tenvo-ntf__title').textContent()).toBe('<img src=x onerror="window.__owned=1">Hello');
    expect(await pushed.locator('img, b').count()).toBe(0);
    expect(await page.evaluate(() => (window as { __owned?: number }).__owned)).toBeUndefined();
    await expect.poll(() => badge(page)).toBe('4');

    // Reading: here, on the server, and in the count.
    await pushed.locator('.tenvo-ntf__open').click();
    await expect.poll(() => pushed.getAttribute('data-read')).toBe('true');
    await expect.poll(() => logged('POST', '/api/notifications/ntf_browser_1/read').length).toBe(1);
    expect(harness.dev.notifications.listFor('usr_demo_driver').find((n) => n.id === 'ntf_browser_1')?.read).toBe(true);
    await expect.poll(() => badge(page)).toBe('3');

    // Dismissing: gone, and still gone after the window starts again.
    await page.locator('[data-notification-id="unt_demo_0001"] .tenvo-ntf__dismiss').click();
    await expect.poll(() => rowIds(page)).not.toContain('unt_demo_0001');
    await page.goto(`${harness.baseUrl}${PAGE}`);
    await page.getByTestId('notifications-screen').waitFor();
    await expect.poll(() => rowIds(page)).toEqual(['ntf_browser_1', 'ntf_demo_0001', 'ntf_demo_0002', 'ntf_demo_0003']);

    // "Mark all read" clears the count with one server call.
    await page.locator('[data-action="read-all"]').click();
    await expect.poll(() => page.getByTestId('unread-badge').count()).toBe(0);
    await expect.poll(() => logged('POST', '/api/notifications/read-all').length).toBe(1);
    expect(harness.dev.notifications.listFor('usr_demo_driver').filter((n) => n.type === 'personal' && !n.read)).toEqual([]);
    expect(problems).toEqual([]);
    await page.close();
  }, 60_000);

  it('sends changed settings to the server and a test notification to the list', async () => {
    harness.dev.clearRequests();
    const page = await signedInPage();
    await page.goto(`${harness.baseUrl}${PAGE}`);
    const panel = page.getByTestId('notification-prefs');
    await panel.locator('summary').click();
    await panel.locator('[data-pref="quietHoursEnabled"]').check();
    await panel.locator('[data-pref="quietHoursStart"]').fill('21:30');
    await expect.poll(() => harness.dev.notifications.preferencesOf('usr_demo_driver')).toMatchObject({ quietHoursEnabled: true, quietHoursStart: '21:30', quietHoursEnd: '07:00' });
    expect(JSON.parse((await page.evaluate(() => localStorage.getItem('tenvo_notification_prefs_v1')))!)).toMatchObject({ quietHoursEnabled: true, quietHoursStart: '21:30' });

    await panel.locator('[data-action="send-test"]').click();
    await panel.getByRole('status').filter({ hasText: 'A test notification is on its way.' }).waitFor();
    const test = harness.dev.notifications.listFor('usr_demo_driver')[0]!;
    await page.locator(`[data-notification-id="${test.id}"]`).waitFor();
    await page.close();
  }, 60_000);

  it('keeps a list of 10,000 with duplicates and bad records usable, a hundred rows at a time', async () => {
    const items = Array.from({ length: 10_000 }, (_, i) => ({ id: `ntf_bulk_${i}`, type: 'personal', kind: i % 2 ? 'interview.scheduled' : 'system', title: `Item ${i}`, createdAt: new Date(Date.UTC(2026, 10, 1) + i * 60_000).toISOString() }));
    items.push({ ...items[0]!, title: 'duplicate' }, { title: 'no id' } as never, { id: 'ntf_future', type: 'personal', title: 'Future', createdAt: '2999-01-01T00:00:00Z' } as never);
    harness.dev.script({ path: '/api/notifications', method: 'GET', status: 200, body: { success: true, items } });
    try {
      const page = await signedInPage();
      await page.goto(`${harness.baseUrl}${PAGE}`);
      await page.getByTestId('notifications-screen').waitFor();
      await expect.poll(() => rows(page).count()).toBe(100);
      expect(await page.locator('.tenvo-ntf__more').textContent()).toContain('Showing 100 of 10001');
      expect((await rowIds(page)).slice(0, 2)).toEqual(['ntf_future', 'ntf_bulk_9999']);
      await page.getByRole('button', { name: 'Show more' }).click();
      await expect.poll(() => rows(page).count()).toBe(200);
      await page.locator('[data-tab="interview"]').click();
      await expect.poll(() => page.locator('[data-tab="interview"] .tenvo-ntf__count').textContent()).toBe('5000');
      await expect.poll(() => rows(page).count()).toBe(100);
      // The keyboard moves between the tabs.
      await page.locator('[data-tab="interview"]').press('ArrowRight');
      await expect.poll(() => page.locator('[data-tab="shoukai"]').getAttribute('aria-selected')).toBe('true');
      await page.close();
    } finally {
      harness.dev.clearScripts();
    }
  }, 60_000);
});
