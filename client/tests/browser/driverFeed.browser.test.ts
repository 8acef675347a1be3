import type { BrowserContext, BrowserContextOptions, Page } from 'playwright-core';
import { afterAll, afterEach, beforeAll, describe, expect, it } from 'vitest';
import { startHarness, type Harness } from './harness';
import { bundleTestPage, serveTestPage } from './testPage';

// The jobs tab in Chromium over the stand-in server's 2,000 demo jobs, on a test page bundled
// from the product modules (fixtures/driverFeedPage.tsx).
const TEST_PATH = '/__driver-feed-test/';
const TOKYO_STATION = { latitude: 35.6812, longitude: 139.7671 };

interface FeedTestWindow {
  feedTest: { calls: { kind: string; id: string }[]; store: { getState(): { jobs: { id: string; salaryMin: number | null }[]; hasMore: boolean } } };
}

const countText = (page: Page) => page.locator('.tenvo-feed__count').getAttribute('data-count').then(Number);
const cardIds = (page: Page) => page.locator('.tenvo-feed-card[data-job-id]').evaluateAll((cards) => cards.map((c) => c.getAttribute('data-job-id') ?? ''));
const calls = (page: Page) => page.evaluate(() => (window as unknown as FeedTestWindow).feedTest.calls);

describe('jobs tab in Chromium', () => {
  let harness: Harness;
  let script: string;
  const contexts: BrowserContext[] = [];

  beforeAll(async () => {
    script = await bundleTestPage('tests/browser/fixtures/driverFeedPage.tsx');
    harness = await startHarness();
  }, 90_000);
  // Pages poll the server: each test's pages close with it.
  afterEach(async () => {
    for (const context of contexts.splice(0)) await context.close().catch(() => {});
  });
  afterAll(async () => {
    await harness?.close();
  });

  async function open(query = '', options: BrowserContextOptions = {}, waitForCards = true): Promise<Page> {
    const context = await harness.browser.newContext({ viewport: { width: 640, height: 800 }, ...options });
    contexts.push(context);
    await serveTestPage(context, harness.baseUrl, TEST_PATH, script);
    const page = await context.newPage();
    page.setDefaultTimeout(10_000);
    await page.goto(`${harness.baseUrl}${TEST_PATH}?${query}`);
    if (waitForCards) await page.locator('.tenvo-feed-card[data-job-id]').first().waitFor();
    return page;
  }

  async function openDrawerSection(page: Page, title: string) {
    await page.locator('.tenvo-feed__filter-button').click();
    await page.locator('.tenvo-feed-drawer summary', { hasText: title }).click();
  }

  it('shows ten cards, ten more near the end of the list or on "Load More", and fetches the next page', async () => {
    const page = await open('lang=en');
    const shown = () => cardIds(page).then((ids) => ids.length);
    expect(await shown()).toBe(10);
    await page.locator('.tenvo-feed__list').evaluate((list) => list.scrollTo(0, list.scrollHeight));
    await expect.poll(shown).toBe(20);
    await page.getByRole('button', { name: 'Load More' }).dispatchEvent('click');
    await expect.poll(shown).toBeGreaterThanOrEqual(30);
    // More cards than the first page held: the screen asked the store for the next page.
    expect(await countText(page)).toBeGreaterThan(20);
  });

  it('filters by prefecture over every page and pages to the end', async () => {
    const page = await open('lang=en');
    const expected = harness.dev.listings.active('job').filter((r) => r.prefectureEn === 'Okinawa').length;
    expect(expected).toBeGreaterThan(10);
    await openDrawerSection(page, 'Search by Prefecture & City');
    await page.locator('.tenvo-feed-drawer__field select').first().selectOption('Okinawa');
    // The filter pulls every remaining page; the live count ends at the server's number.
    await expect.poll(() => page.locator('.tenvo-feed-drawer__apply').textContent(), { timeout: 20_000 }).toBe(`Search ${expected} jobs`);
    await page.locator('.tenvo-feed-drawer__apply').click();
    // Ten more per "Load More" (the sentinel may add some on its own) until the list ends.
    const more = page.getByRole('button', { name: 'Load More' });
    for (let shown = (await cardIds(page)).length; shown < expected; ) {
      await more.dispatchEvent('click');
      await expect.poll(() => cardIds(page).then((ids) => ids.length)).toBeGreaterThan(shown);
      shown = (await cardIds(page)).length;
    }
    expect(await cardIds(page)).toHaveLength(expected);
    await expect(page.getByRole('button', { name: 'Load More' }).count()).resolves.toBe(0);
    // The chip removes the filter again.
    await page.locator('.tenvo-feed-chip--active', { hasText: 'Okinawa' }).click();
    await expect.poll(() => countText(page)).toBe(harness.dev.listings.active('job').length);
  });

  it('searches by words, ignores punctuation-only text with a note, and sorts by monthly pay', async () => {
    const page = await open('lang=en');
    const search = page.getByRole('searchbox', { name: 'Search jobs' });
    await search.fill('  !!・?  ');
    await expect.poll(() => page.locator('.tenvo-feed__notes').textContent()).toContain('The search text has no letters or digits');
    await expect.poll(() => countText(page), { timeout: 20_000 }).toBe(harness.dev.listings.active('job').length);

    const company = harness.dev.listings.active('job')[0]?.company as string;
    const expected = harness.dev.listings.active('job').filter((r) => r.company === company).length;
    await search.fill(company);
    await expect.poll(() => countText(page)).toBe(expected);
    await search.fill('');

    await page.getByRole('combobox', { name: 'Sort' }).selectOption('salary_high');
    await expect.poll(() => countText(page), { timeout: 20_000 }).toBe(harness.dev.listings.active('job').length);
    const ids = await cardIds(page);
    const pay = await page.evaluate((shown) => {
      const jobs = (window as unknown as FeedTestWindow).feedTest.store.getState().jobs;
      return shown.map((id) => jobs.find((j) => j.id === id)?.salaryMin ?? 0);
    }, ids);
    const highest = Math.max(...harness.dev.listings.active('job').map((r) => Number(r.salaryMin) || 0));
    expect(pay[0]).toBe(highest);
    expect(pay).toEqual([...pay].sort((a, b) => b - a));
  });

  it('shows a new job in the pill after a poll and puts it on top when tapped', async () => {
    const page = await open('lang=en&poll=500');
    harness.dev.listings.upsert('job', { id: 'job_fresh_one', title: '新着テスト便ドライバー', company: 'Fresh Test Co', prefecture: '東京都', city: '江東区', salaryMin: 300000 });
    const pill = page.locator('.tenvo-feed__pill');
    await expect.poll(() => pill.textContent(), { timeout: 10_000 }).toBe('1 new job');
    await pill.click();
    await expect.poll(() => cardIds(page).then((ids) => ids[0])).toBe('job_fresh_one');
    await expect(pill.count()).resolves.toBe(0);
  });

  it('offers the actions that fit the role and residence', async () => {
    harness.dev.listings.upsert('job', {
      id: 'job_two_branches',
      title: 'Two Branch Relay Driver',
      company: 'Relay Test Co',
      prefecture: '大阪府',
      hiringScope: 'branch',
      branches: [
        { id: 'b1', name: '北港', prefecture: '大阪府', city: '大阪市此花区' },
        { id: 'b2', name: '南港', prefecture: '大阪府', city: '大阪市住之江区' },
      ],
    });
    const abroad = await open('lang=en&role=driver&residence=UZ');
    const first = abroad.locator('.tenvo-feed-card').first();
    await expect(first.locator('[data-action="inJapanOnly"]').isDisabled()).resolves.toBe(true);
    expect(await first.textContent()).toContain('People living outside Japan cannot apply to this job');

    const guest = await open('lang=en&role=guest');
    await guest.getByRole('searchbox', { name: 'Search jobs' }).fill('Two Branch Relay');
    const card = guest.locator('.tenvo-feed-card[data-job-id="job_two_branches"]');
    expect(await card.locator('.tenvo-feed-card__japan').textContent()).toBe('🇯🇵 In Japan only');
    await card.getByRole('button', { name: 'Apply Now' }).click();
    // Two branches: the branch is chosen in the detail, not applied for from the card.
    expect(await calls(guest)).toEqual([{ kind: 'open', id: 'job_two_branches' }]);

    const company = await open('lang=en&role=company');
    const companyCard = company.locator('.tenvo-feed-card').first();
    await expect(companyCard.locator('[data-action="call"]').count()).resolves.toBe(1);
    await expect(companyCard.locator('[data-action="applyNow"]').count()).resolves.toBe(0);
    await expect(company.locator('.tenvo-feed__agency-banner').count()).resolves.toBe(0);
  });

  it('filters by distance with the position the browser grants', async () => {
    const page = await open('lang=en', { permissions: ['geolocation'], geolocation: TOKYO_STATION });
    await openDrawerSection(page, 'Search by Current Location Distance');
    await page.getByRole('radio', { name: /Within 5km/ }).check();
    await expect.poll(() => page.locator('.tenvo-feed-drawer__apply').textContent(), { timeout: 20_000 }).toMatch(/^Search \d+ jobs$/);
    const near = harness.dev.listings.active('job').filter((r) => {
      const loc = r.location as { lat?: number; lng?: number } | undefined;
      if (typeof loc?.lat !== 'number' || typeof loc.lng !== 'number') return false;
      const dLat = ((loc.lat - TOKYO_STATION.latitude) * Math.PI) / 180;
      const dLng = ((loc.lng - TOKYO_STATION.longitude) * Math.PI) / 180;
      const h = Math.sin(dLat / 2) ** 2 + Math.cos((TOKYO_STATION.latitude * Math.PI) / 180) * Math.cos((loc.lat * Math.PI) / 180) * Math.sin(dLng / 2) ** 2;
      return 2 * 6371 * Math.asin(Math.sqrt(h)) <= 5;
    }).length;
    expect(near).toBeGreaterThan(0);
    await expect.poll(() => countText(page), { timeout: 20_000 }).toBeLessThanOrEqual(near);
    expect(await countText(page)).toBeGreaterThan(0);
    await expect(page.locator('.tenvo-feed__note--warn').count()).resolves.toBe(0);
  });

  it('keeps the list whole and says why when the browser refuses the position', async () => {
    const page = await open('lang=en', { permissions: [] });
    await openDrawerSection(page, 'Search by Current Location Distance');
    await page.getByRole('radio', { name: /Within 5km/ }).check();
    await expect
      .poll(() => page.locator('.tenvo-feed-drawer .tenvo-feed__note--warn').textContent())
      .toBe('Location permission is blocked, so distance filtering is paused. Enable location access in your browser.');
    await page.keyboard.press('Escape');
    await expect.poll(() => countText(page), { timeout: 20_000 }).toBe(harness.dev.listings.active('job').length);
    expect(await page.locator('.tenvo-feed__notes').textContent()).toContain('Location permission is blocked');
  });

  it('opens the job map with tiles from the tile service and a pin per job', async () => {
    const page = await open('lang=en');
    // A job with an exact point: the map centres on it.
    await page.locator('.tenvo-feed-card[data-job-id="job_2000"] .tenvo-feed-chip--place').click();
    const map = page.getByRole('dialog', { name: 'Interactive Job Map Search' });
    await map.waitFor();
    const frame = map.locator('.tenvo-feed-map__frame');
    expect(await frame.getAttribute('data-zoom')).toBe('13');
    await expect.poll(() => map.locator('.tenvo-feed-map__tile').evaluateAll((tiles) => tiles.filter((t) => (t as HTMLImageElement).naturalWidth === 256).length)).toBeGreaterThan(0);
    expect(await map.locator('.tenvo-feed-map__pin.is-selected').count()).toBe(1);
    await map.getByRole('button', { name: 'Zoom in' }).click();
    expect(await frame.getAttribute('data-zoom')).toBe('14');
    await map.getByRole('button', { name: 'Open job' }).click();
    expect((await calls(page)).map((c) => c.kind)).toEqual(['open']);
  });

  it('shows the failure card when the first page fails, and the list after "Retry"', async () => {
    harness.dev.script({ path: '/api/jobs', times: 1, status: 500 });
    const page = await open('lang=en', {}, false);
    const failure = page.getByRole('alert');
    await expect.poll(() => failure.textContent()).toContain('⚠️ Failed to load job listings');
    await failure.getByRole('button', { name: 'Retry' }).click();
    await page.locator('.tenvo-feed-card[data-job-id]').first().waitFor();
    expect(await page.getByRole('alert').count()).toBe(0);
  });

  it('turns the pill into a note that cannot be pressed while offline', async () => {
    const page = await open('lang=en');
    await page.context().setOffline(true);
    const pill = page.locator('.tenvo-feed__pill');
    await expect.poll(() => pill.textContent()).toBe('Offline — showing saved jobs');
    expect(await pill.isDisabled()).toBe(true);
    expect(await cardIds(page)).toHaveLength(10);
    await page.context().setOffline(false);
    await expect.poll(() => pill.count()).toBe(0);
  });

  it('keeps the drawer filters for the browser session and forgets them on Reset', async () => {
    const page = await open('lang=en');
    await page.getByRole('combobox', { name: 'Sort' }).selectOption('salary_low');
    await openDrawerSection(page, 'Search by Features & Conditions');
    await page.getByRole('checkbox', { name: 'Highway Toll Paid' }).check();
    await page.keyboard.press('Escape');
    const saved = () => page.evaluate(() => sessionStorage.getItem('tenvo_driver_feed_filters_v1'));
    expect(JSON.parse((await saved()) ?? '{}')).toMatchObject({ sortBy: 'salary_low', selectedFeatures: ['highway_ok'] });

    await page.reload();
    await page.locator('.tenvo-feed__count').waitFor();
    expect(await page.getByRole('combobox', { name: 'Sort' }).inputValue()).toBe('salary_low');
    expect(await page.locator('.tenvo-feed-chip--active', { hasText: 'Highway Toll Paid' }).count()).toBe(1);

    await page.locator('.tenvo-feed__chips .tenvo-feed__reset').click();
    expect(await saved()).toBeNull();
    expect(await page.getByRole('combobox', { name: 'Sort' }).inputValue()).toBe('newest');
  });

  it('says when a filter could not pull every page, and fetches the rest on "Retry"', async () => {
    const page = await open('lang=en');
    harness.dev.script({ path: '/api/jobs', status: 503 });
    await page.getByRole('radio', { name: 'Full-Time' }).click();
    const note = page.locator('.tenvo-feed__partial');
    await expect.poll(() => note.textContent()).toContain('Some listings could not be loaded');
    harness.dev.clearScripts();
    await note.getByRole('button', { name: 'Retry' }).click();
    const fullTime = harness.dev.listings.active('job').filter((r) => ['正社員', 'fulltime', 'emp_full'].includes(String(r.employmentType ?? r.type ?? 'fulltime'))).length;
    await expect.poll(() => countText(page), { timeout: 20_000 }).toBe(fullTime);
    expect(await note.count()).toBe(0);
  });
});
