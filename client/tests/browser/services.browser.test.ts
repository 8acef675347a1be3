import type { Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { startHarness, type Harness } from './harness';

// The service tab of the real client against the stand-in: a visitor browses and filters, signs
// in from the inquiry form and comes back to it, the workshop owner answers, and the sender
// sees the answer.
const PASSWORD = 'tenvo-demo-2026';
const DRIVER = 'driver@demo.tenvo.example';
const OWNER = 'service@demo.tenvo.example';

describe('service tab in Chromium', () => {
  let harness: Harness;
  let driver: Page;
  beforeAll(async () => {
    harness = await startHarness();
  }, 90_000);
  afterAll(async () => {
    await harness?.close();
  });

  const cards = (page: Page) => page.locator('.tenvo-workshop-card').evaluateAll((list) => list.map((card) => card.getAttribute('data-workshop-id')));
  const openServiceTab = async (page: Page) => {
    await page.getByTestId('bottom-bar').locator('[data-tab="service"]').click();
    await page.getByTestId('screen-service').waitFor();
  };
  const signIn = async (page: Page, email: string) => {
    await page.getByLabel('E-mail').fill(email);
    await page.getByLabel('Password').fill(PASSWORD);
    await page.getByTestId('sign-in-submit').click();
    await page.getByTestId('app-frame').waitFor();
  };

  it('a visitor browses and filters, and is sent through sign-in back to the inquiry form, which sends', async () => {
    driver = await harness.newPage();
    driver.setDefaultTimeout(10_000);
    await driver.goto(`${harness.baseUrl}/?lang=en`);
    await driver.getByTestId('enter-as-guest').click();
    await openServiceTab(driver);
    await driver.locator('.tenvo-workshop-card').first().waitFor();
    const all = await cards(driver);
    expect(all.length).toBeGreaterThanOrEqual(8);

    await driver.getByRole('searchbox').fill('reefer');
    await expect.poll(() => cards(driver)).toEqual(['svc_004']);
    await driver.getByTestId('service-filter-summary').getByRole('button', { name: 'Reset' }).click();
    await expect.poll(() => cards(driver)).toEqual(all);
    await driver.locator('[data-group="inspection"]').click();
    await expect.poll(() => cards(driver)).toEqual(['svc_001', 'svc_007']);
    await driver.locator('.tenvo-services__filters summary').click();
    await driver.getByLabel('Sort').selectOption('price_asc');
    await expect.poll(() => cards(driver)).toEqual(['svc_007', 'svc_001']);

    await driver.locator('[data-workshop-id="svc_001"]').click();
    const detail = driver.getByTestId('workshop-detail');
    await detail.getByText('Sign in to send a free ¥0 booking inquiry').waitFor();
    await driver.getByTestId('service-inquiry-sign-in').click();
    await driver.getByTestId('role-select').waitFor();
    await signIn(driver, DRIVER);

    const form = driver.getByTestId('service-inquiry');
    await form.locator('form').waitFor();
    expect(await driver.getByTestId('workshop-detail').getAttribute('data-workshop-id')).toBe('svc_001');
    // Nothing to reach the sender by: refused in place, nothing sent.
    await form.getByRole('button', { name: 'Send inquiry' }).click();
    await form.getByText('Please enter a contact phone/email or brief request details.').waitFor();
    await form.getByLabel('Vehicle class').selectOption('heavy_truck_10t');
    await form.getByLabel('Request details').fill('Shaken for our 10t truck next week, please.');
    await form.getByLabel('Contact phone').fill('090-1111-2222');
    await form.getByRole('button', { name: 'Send inquiry' }).click();
    await driver.getByTestId('service-inquiry-sent').getByText('Free ¥0 Consultation Sent!').waitFor();
    const posts = harness.dev.requests.filter((r) => r.method === 'POST' && r.path === '/api/services/svc_001/inquiries');
    expect(posts).toHaveLength(1);

    await driver.getByTestId('service-my-inquiries').click();
    const mine = driver.getByTestId('service-inquiries');
    await mine.locator('[data-status="new"]').waitFor();
    expect(await mine.textContent()).toContain('大型・中型トラック車検＆3か月点検');
  });

  it('the workshop owner answers the inquiry, and the sender sees the answer', async () => {
    const owner = await harness.newPage();
    owner.setDefaultTimeout(10_000);
    await owner.goto(`${harness.baseUrl}/?lang=en`);
    await owner.getByTestId('role-select').waitFor();
    await signIn(owner, OWNER);
    await openServiceTab(owner);
    await owner.getByTestId('service-owner').click();
    const panel = owner.getByTestId('service-owner-panel');
    const received = panel.locator('.tenvo-inquiries__item').first();
    await received.waitFor();
    expect(await received.textContent()).toContain('Aziz Karimov');
    await received.getByLabel('Status').selectOption('quoted');
    await received.getByLabel('Note to the customer').fill('Tuesday 9:00 works for us.');
    await received.getByLabel('Quoted price (yen)').fill('41,000');
    await received.getByRole('button', { name: 'Save answer' }).click();
    await received.getByText('Answer saved.').waitFor();
    await owner.close();

    await driver.getByRole('button', { name: 'Directory' }).click();
    await driver.getByTestId('service-my-inquiries').click();
    const item = driver.getByTestId('service-inquiries').locator('[data-status="quoted"]');
    await item.waitFor();
    expect(await item.textContent()).toContain('Workshop reply: Tuesday 9:00 works for us.');
    expect(await item.textContent()).toContain('Quote: ¥41,000');
    await driver.close();
  });

  it('the owner fills a workshop from a template, moves it to the trash and restores it', async () => {
    const owner = await harness.newPage();
    owner.setDefaultTimeout(10_000);
    await owner.goto(`${harness.baseUrl}/?lang=ja`);
    await owner.getByTestId('role-select').waitFor();
    await owner.getByLabel('メールアドレス').fill(OWNER);
    await owner.getByLabel('パスワード').fill(PASSWORD);
    await owner.getByTestId('sign-in-submit').click();
    await owner.getByTestId('app-frame').waitFor();
    await openServiceTab(owner);
    await owner.getByTestId('service-owner').click();
    const panel = owner.getByTestId('service-owner-panel');
    await panel.getByLabel('テンプレートから作成').selectOption('tpl_tire_roadside');
    await panel.getByRole('button', { name: '工場を新規掲載' }).click();
    const editor = owner.getByTestId('workshop-editor');
    expect(await editor.getByLabel('掲載タイトル').inputValue()).toBe('タイヤ交換＆24時間ロードサービス');
    await editor.getByLabel('都道府県').fill('愛知県');
    await editor.getByRole('button', { name: '保存' }).click();
    const created = panel.locator('.tenvo-owner__item').filter({ has: owner.getByText('タイヤ交換＆24時間ロードサービス', { exact: true }) });
    await created.waitFor();
    await created.getByRole('button', { name: 'ゴミ箱へ移動' }).click();
    await panel.locator('.tenvo-owner__item[data-trashed="true"]').waitFor();
    await panel.locator('.tenvo-owner__item[data-trashed="true"]').getByRole('button', { name: '元に戻す' }).click();
    await expect.poll(() => panel.locator('.tenvo-owner__item[data-trashed="true"]').count()).toBe(0);
    await owner.close();
  });

  it('a failing list shows the retry, and the retry loads it', async () => {
    harness.dev.script({ path: '/api/services', method: 'GET', times: 1, status: 500, body: { error: 'boom' } });
    const page = await harness.newPage();
    page.setDefaultTimeout(10_000);
    await page.goto(`${harness.baseUrl}/?lang=vi`);
    await page.getByTestId('enter-as-guest').click();
    await page.getByTestId('bottom-bar').locator('[data-tab="service"]').click();
    const failure = page.getByTestId('service-load-error');
    await failure.getByText('Không tải được danh sách xưởng.').waitFor();
    await failure.getByRole('button', { name: 'Thử lại' }).click();
    await page.locator('.tenvo-workshop-card').first().waitFor();
    await page.close();
  });
});
