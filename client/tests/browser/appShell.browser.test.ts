import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import type { Page } from 'playwright-core';
import { normalizeJobListing } from '../../jobs/listings/jobListing';
import { startHarness, type Harness } from './harness';

const DRIVER = 'driver@demo.tenvo.example';
const PASSWORD = 'tenvo-demo-2026';

describe('application frame in Chromium', () => {
  let harness: Harness;
  beforeAll(async () => {
    harness = await startHarness();
  });
  afterAll(async () => {
    await harness?.close();
  });

  const address = (page: Page) => page.evaluate(() => location.pathname + location.search + location.hash);
  const activeTab = (page: Page) => page.getByTestId('app-frame').getAttribute('data-active-tab');
  const enterAsGuest = async (page: Page) => {
    await page.getByTestId('enter-as-guest').click();
    await page.getByTestId('app-frame').waitFor();
  };
  const setFlags = (flags: Record<string, unknown>) => {
    const content = harness.dev.store.document('content') as { flags: Record<string, unknown> };
    harness.dev.store.setDocument('content', { ...content, flags: { ...content.flags, ...flags } });
  };

  it('a share link on a first start skips the splash and chooser, enters as a visitor and shows the listing; back closes it', async () => {
    const page = await harness.newPage({ firstStart: true });
    const problems: string[] = [];
    page.on('pageerror', (error) => problems.push(error.message));
    await page.goto(`${harness.baseUrl}/s/school/sch_42?lang=en`);
    const detail = page.getByTestId('school-detail');
    await detail.waitFor();
    expect(await page.getByTestId('language-chooser').count()).toBe(0);
    expect(await activeTab(page)).toBe('academy');
    expect(await detail.getByTestId('listing-id').textContent()).toBe('Listing ID: sch_42');
    expect(await page.evaluate(() => (history.state as { tenvoBack?: string } | null)?.tenvoBack)).toBe('tenvoBack_schoolDetail');

    await page.goBack();
    await detail.waitFor({ state: 'detached' });
    // The pop routes the address again; its guard keeps the listing from opening twice.
    await page.waitForTimeout(200);
    expect(await detail.count()).toBe(0);
    expect(await address(page)).toBe('/s/school/sch_42?lang=en');
    expect(await page.title()).toBe('Tenvo — Driving schools');
    expect(problems).toEqual([]);
    await page.close();
  });

  it('a visitor asking for a page that needs an account signs in, then lands on it', async () => {
    const page = await harness.newPage();
    await page.goto(`${harness.baseUrl}/?lang=en&tab=profile&subPage=applications`);
    await page.getByTestId('role-select').waitFor();
    await page.getByTestId('enter-as-guest').click();
    // Still the sign-in screen, with both parameters left in the address.
    await page.getByText('Sign in to continue').waitFor();
    expect(await address(page)).toBe('/?lang=en&tab=profile&subPage=applications');

    await page.getByLabel('E-mail').fill(DRIVER);
    await page.getByLabel('Password').fill(PASSWORD);
    await page.getByTestId('sign-in-submit').click();
    const subPage = page.getByTestId('profile-subpage');
    await subPage.waitFor();
    expect(await subPage.getAttribute('data-subpage')).toBe('applications');
    expect(await address(page)).toBe('/?lang=en');
    // Back closes the page and returns to the tab it was opened from.
    await page.goBack();
    await subPage.waitFor({ state: 'detached' });
    await page.close();
  });

  it('a tapped notification opens its tab; an account page for a visitor waits in the address through sign-in', async () => {
    const page = await harness.newPage();
    await page.goto(`${harness.baseUrl}/?lang=en`);
    await enterAsGuest(page);
    const push = (url: string) => page.evaluate((address) => window.dispatchEvent(new CustomEvent('tenvo:push-action', { detail: { data: { url: address } } })), url);
    await push('/?tab=jobs');
    await page.getByTestId('screen-jobs').waitFor();
    await push('https://elsewhere.example/?tab=profile');
    await push('/?tab=profile&subPage=applications');
    await page.getByTestId('role-select').waitFor();
    expect(await address(page)).toBe('/?lang=en&tab=profile&subPage=applications');
    await page.getByLabel('E-mail').fill(DRIVER);
    await page.getByLabel('Password').fill(PASSWORD);
    await page.getByTestId('sign-in-submit').click();
    await page.locator('[data-testid="profile-subpage"][data-subpage="applications"]').waitFor();
    expect(await address(page)).toBe('/?lang=en');
    await page.close();
  });

  it('a session the server ended brings back the sign-in screen with the notice, until dismissed', async () => {
    const page = await harness.newPage();
    await page.goto(`${harness.baseUrl}/?lang=en`);
    await page.getByTestId('role-select').waitFor();
    await page.getByLabel('E-mail').fill(DRIVER);
    await page.getByLabel('Password').fill(PASSWORD);
    await page.getByTestId('sign-in-submit').click();
    await page.getByTestId('bottom-bar').waitFor();
    const userId = await page.evaluate(() => (JSON.parse(localStorage.getItem('tenvo_auth_user') ?? '{}') as { id?: string }).id);
    expect(harness.dev.auth.revokeSessions({ userId })).toBeGreaterThan(0);
    await page.reload();
    const notice = page.getByTestId('session-expired-notice');
    await notice.waitFor();
    expect(await notice.textContent()).toContain('Your session expired. Please sign in again.');
    await notice.getByRole('button').click();
    await notice.waitFor({ state: 'detached' });
    await page.reload();
    await page.getByTestId('role-select').waitFor();
    expect(await notice.count()).toBe(0);
    await page.close();
  });

  it('a wrong password keeps the role screen with an error in the interface language', async () => {
    const page = await harness.newPage();
    await page.goto(`${harness.baseUrl}/?lang=ru`);
    await page.getByTestId('role-select').waitFor();
    await page.getByLabel('Эл. почта').fill(DRIVER);
    await page.getByLabel('Пароль').fill('wrong-password');
    await page.getByTestId('sign-in-submit').click();
    await page.getByRole('alert').filter({ hasText: 'Не удалось войти' }).waitFor();
    expect(await page.getByTestId('app-frame').count()).toBe(0);
    await page.close();
  });

  it('the bar switches tabs and closes overlays; back closes the top layer; the home button closes everything', async () => {
    const page = await harness.newPage();
    await page.goto(`${harness.baseUrl}/?lang=en`);
    await enterAsGuest(page);
    const bar = page.getByTestId('bottom-bar');
    // Each tab has its own drawn icon (no text symbols, no icon shared by two tabs) and its name.
    expect(await bar.getByRole('button').allTextContents()).toEqual(['Home', 'Jobs', 'Service', 'Schools', 'My page']);
    const icons = await bar.locator('.tenvo-bottom-bar__icon svg').evaluateAll((list) => list.map((svg) => svg.getAttribute('class')));
    expect(icons).toHaveLength(5);
    expect(new Set(icons).size).toBe(5);
    expect(await page.title()).toBe('Tenvo — work and life in Japan for drivers');

    await bar.getByRole('button', { name: /Service/ }).click();
    expect(await activeTab(page)).toBe('service');
    expect(await page.title()).toBe('Tenvo — Vehicle services');
    await page.getByRole('button', { name: 'Open the map' }).click();
    const map = page.getByTestId('map-overlay');
    await map.waitFor();
    // The full-window map covers the header; its voice button is still reached by the keyboard.
    await page.getByRole('button', { name: 'Voice assistant' }).focus();
    await page.keyboard.press('Enter');
    await page.getByTestId('assist-showcase').waitFor();

    // Back closes the showcase only, then the map (which stays mounted but hidden a while).
    await page.goBack();
    await page.getByTestId('assist-showcase').waitFor({ state: 'detached' });
    expect(await map.isVisible()).toBe(true);
    await page.goBack();
    await map.waitFor({ state: 'hidden' });

    // A profile page opened from the bar's profile tab; the bar's home tap closes it and its entry.
    await bar.getByRole('button', { name: /My page/ }).click();
    await page.locator('button[data-subpage="settings"]').click();
    await page.getByTestId('profile-subpage').waitFor();
    await bar.getByRole('button', { name: /Jobs/ }).click();
    await page.getByTestId('profile-subpage').waitFor({ state: 'detached' });
    await expect.poll(() => page.evaluate(() => history.state)).toBeNull();

    await page.getByTestId('home-button').focus();
    await page.keyboard.press('Enter');
    expect(await activeTab(page)).toBe('home');
    await page.close();
  });

  it('the settings change the language of every screen at once, and the choice is kept', async () => {
    const page = await harness.newPage();
    await page.goto(`${harness.baseUrl}/?lang=en`);
    await enterAsGuest(page);
    const bar = page.getByTestId('bottom-bar');
    await bar.locator('[data-tab="jobs"]').click();
    await page.getByTestId('screen-jobs').waitFor();
    await page.locator('.tenvo-frame__settings').click();
    await page.getByTestId('language-setting').locator('select').selectOption('ru');
    await expect.poll(() => bar.locator('[data-tab="jobs"]').textContent()).toContain('Вакансии');
    expect(await page.locator('html').getAttribute('lang')).toBe('ru');
    expect(await page.evaluate(() => localStorage.getItem('tenvo_lang'))).toBe('ru');
    // The next start, without a language in the address, opens in the chosen one.
    await page.goto(`${harness.baseUrl}/`);
    await page.getByTestId('main-frame').waitFor();
    expect(await page.locator('html').getAttribute('lang')).toBe('ru');
    expect(await page.getByTestId('language-chooser').count()).toBe(0);
    await page.close();
  });

  it('the bar: a 10-pixel drag is a tap, a longer drag snaps to the nearest tab', async () => {
    const page = await harness.newPage();
    await page.setViewportSize({ width: 900, height: 700 });
    await page.goto(`${harness.baseUrl}/?lang=en`);
    await enterAsGuest(page);
    const bar = page.getByTestId('bottom-bar');
    const box = (await bar.locator('[data-tab="jobs"]').boundingBox())!;
    const y = box.y + box.height / 2;
    // 10 pixels and release: a tap on the button under the pointer.
    await page.mouse.move(box.x + box.width / 2, y);
    await page.mouse.down();
    await page.mouse.move(box.x + box.width / 2 + 10, y, { steps: 5 });
    await page.mouse.up();
    expect(await activeTab(page)).toBe('jobs');
    // From jobs across to the fourth slot: the drag opens academy, and the click it ends in is no tap.
    const academy = (await bar.locator('[data-tab="academy"]').boundingBox())!;
    await page.mouse.move(box.x + box.width / 2, y);
    await page.mouse.down();
    await page.mouse.move(academy.x + academy.width / 2 - 20, y, { steps: 8 });
    await page.mouse.up();
    expect(await activeTab(page)).toBe('academy');
    await page.close();
  });

  it('with the academy switch off the bar has four buttons and the academy tab falls back to home', async () => {
    setFlags({ academy: false });
    try {
      const page = await harness.newPage();
      await page.goto(`${harness.baseUrl}/?lang=en&tab=academy`);
      await enterAsGuest(page);
      await page.waitForFunction(() => document.documentElement.dataset.tenvoContent === 'live');
      expect(await page.getByTestId('bottom-bar').getByRole('button').count()).toBe(4);
      expect(await activeTab(page)).toBe('home');
      await page.close();
    } finally {
      setFlags({ academy: true });
    }
  });

  it('in the mobile wrapper, links to other sites open outside and the page stays; the desktop shell keeps its own', async () => {
    const page = await harness.newPage();
    await page.addInitScript(() => {
      const w = window as unknown as Record<string, unknown>;
      const opened: string[] = [];
      w.__opened = opened;
      w.__TENVO_MOBILE__ = {
        isNativePlatform: () => true,
        getPlatform: () => 'android',
        browser: { open: async ({ url }: { url: string }) => void opened.push(url) },
      };
    });
    await page.goto(`${harness.baseUrl}/?lang=en`);
    await enterAsGuest(page);
    const result = await page.evaluate(() => {
      const link = document.createElement('a');
      link.href = 'mailto:help@tenvo.example';
      link.id = 'mail-link';
      link.textContent = 'mail';
      const local = document.createElement('a');
      local.href = '/?tab=jobs';
      local.target = '_blank';
      local.id = 'local-link';
      local.textContent = 'jobs';
      document.body.append(link, local);
      return window.open('https://example.net/x', '_blank');
    });
    expect(result).toBeNull();
    await page.click('#mail-link');
    await expect.poll(() => page.evaluate(() => (window as unknown as { __opened: string[] }).__opened)).toEqual(['https://example.net/x', 'mailto:help@tenvo.example']);
    expect(page.url()).toBe(`${harness.baseUrl}/?lang=en`);
    // A same-site link with target _blank stays in this window.
    await page.click('#local-link');
    await page.waitForURL(`${harness.baseUrl}/?tab=jobs`);
    expect(page.context().pages()).toHaveLength(1);
    await page.close();
  });
  it('the jobs tab lists the device\'s published company jobs with the feed, and drops a job the visitor hid', async () => {
    const published = normalizeJobListing({
      id: 'local_published_1',
      title: 'Published night route driver',
      company: 'Tenvo Published Transport',
      location: '東京都江東区',
      salaryMin: 320000,
      salaryMax: 380000,
      publishedAt: new Date().toISOString(),
      isActive: true,
      status: 'active',
    });
    expect(published).not.toBeNull();
    const page = await harness.newPage();
    await page.addInitScript((entry) => {
      // Past the one-time clean-up of older builds' lists, which would remove it.
      localStorage.setItem('tenvo_clean_slate_v1', '2026-10-24-clean-v1');
      if (!sessionStorage.getItem('seeded')) localStorage.setItem('tenvo_published_company_jobs_v1', JSON.stringify([entry]));
      sessionStorage.setItem('seeded', '1');
    }, published);
    await page.goto(`${harness.baseUrl}/?lang=en&tab=jobs`);
    await enterAsGuest(page);
    const cards = page.locator('.tenvo-feed-card[data-job-id]');
    await cards.first().waitFor();
    const ids = () => cards.evaluateAll((list) => list.map((card) => card.getAttribute('data-job-id')));
    await expect.poll(ids).toContain('local_published_1');
    const feedJob = (await ids()).find((id) => id !== 'local_published_1');
    expect(feedJob).toBeTruthy();

    // Hiding a job (the removed-advertisement list) and announcing it takes it off the list.
    await page.evaluate((id) => {
      localStorage.setItem('tenvo_purged_ad_ids_v1:guest', JSON.stringify([`ad_job:${id}`]));
      window.dispatchEvent(new CustomEvent('tenvo-company-ads-updated'));
    }, feedJob);
    await expect.poll(ids).not.toContain(feedJob);
    expect(await ids()).toContain('local_published_1');
    await page.close();
  });

  const openJobsTab = async (page: Page, lang: string) => {
    await page.goto(`${harness.baseUrl}/?lang=${lang}&tab=jobs`);
    await enterAsGuest(page);
    await page.locator('.tenvo-feed-card[data-job-id]').first().waitFor();
  };
  const countText = (page: Page) => page.locator('.tenvo-feed__count').textContent();

  it('the jobs tab: the header shows the server total, and every filter survives a visit to another tab', async () => {
    const page = await harness.newPage();
    await openJobsTab(page, 'en');
    // The first page holds 20 jobs; the header says what the server holds, not what has arrived.
    expect(await countText(page)).toBe('2,000 jobs');

    await page.getByRole('radio', { name: 'Full-Time' }).click();
    await page.getByRole('button', { name: 'Filters' }).click();
    const drawer = page.getByRole('dialog', { name: 'Advanced Search' });
    await drawer.getByText('Search by Prefecture & City').click();
    await drawer.getByLabel('Prefecture').selectOption('Aichi');
    await drawer.getByText('Search by Features & Conditions').click();
    await drawer.getByLabel('Minimum monthly salary').selectOption('300000');
    await drawer.getByLabel('Heavy Truck (Oogata)').check();
    await drawer.getByRole('button', { name: 'Close' }).click();
    const chips = () => page.locator('.tenvo-feed__chips .tenvo-feed-chip').allTextContents();
    await expect.poll(() => countText(page)).toMatch(/^\d+ jobs?$/);
    const before = { chips: await chips(), count: await countText(page) };
    expect(before.chips).toEqual(['Aichi ✕', 'Heavy Truck (Oogata) ✕', '¥300,000+ ✕']);
    expect(Number.parseInt(before.count ?? '', 10)).toBeGreaterThan(0);

    const bar = page.getByTestId('bottom-bar');
    await bar.locator('[data-tab="home"]').click();
    await page.getByTestId('screen-home').waitFor();
    await bar.locator('[data-tab="jobs"]').click();
    await page.getByTestId('screen-jobs').waitFor();
    expect(await page.getByRole('radio', { name: 'Full-Time' }).getAttribute('aria-checked')).toBe('true');
    expect(await chips()).toEqual(before.chips);
    await expect.poll(() => countText(page)).toBe(before.count);
    await page.close();
  });

  it('the jobs tab in dark mode: cards, search, drawer, dialogs and the mark are dark and readable; dialogs and the bar are opaque', async () => {
    const page = await harness.newPage();
    await openJobsTab(page, 'en');
    await page.getByLabel('Dark mode').check();
    const colours = (selector: string) =>
      page.locator(selector).first().evaluate((el) => {
        const style = getComputedStyle(el);
        const image = style.backgroundImage;
        return { background: style.backgroundColor, text: style.color, image };
      });
    const channels = (css: string) => (css.match(/[\d.]+/g) ?? []).map(Number);
    const luminance = (css: string) => {
      const [r = 0, g = 0, b = 0] = channels(css).map((v) => {
        const c = v / 255;
        return c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
      });
      return 0.2126 * r + 0.7152 * g + 0.0722 * b;
    };
    const contrast = (a: string, b: string) => {
      const [hi, lo] = [luminance(a), luminance(b)].sort((x, y) => y - x) as [number, number];
      return (hi + 0.05) / (lo + 0.05);
    };
    const opaque = (css: string) => (channels(css)[3] ?? 1) === 1;

    for (const selector of ['.tenvo-feed-card', '.tenvo-feed__search', '.tenvo-feed__header', '.tenvo-bottom-bar']) {
      const { background, text } = await colours(selector);
      expect(luminance(background), selector).toBeLessThan(0.05);
      expect(contrast(background, text), selector).toBeGreaterThan(7);
      expect(opaque(background), selector).toBe(true);
    }
    const salary = await page.locator('.tenvo-feed-card__salary').first().evaluate((el) => getComputedStyle(el).color);
    expect(contrast((await colours('.tenvo-feed-card')).background, salary)).toBeGreaterThan(4.5);
    expect((await colours('.tenvo-brand__mark')).image).toContain('rgb(147, 197, 253)');

    await page.getByRole('button', { name: 'Filters' }).click();
    const drawer = await colours('.tenvo-feed-drawer__panel');
    expect(luminance(drawer.background)).toBeLessThan(0.05);
    expect(contrast(drawer.background, drawer.text)).toBeGreaterThan(7);
    await page.keyboard.press('Escape');
    await page.getByRole('button', { name: 'Close' }).click().catch(() => undefined);

    await page.locator('.tenvo-feed-card__title-button').first().click();
    const detail = await colours('[data-testid="job-detail"]');
    expect(opaque(detail.background)).toBe(true);
    expect(luminance(detail.background)).toBeLessThan(0.05);
    expect(contrast(detail.background, detail.text)).toBeGreaterThan(7);
    await page.close();
  });

  it('the jobs tab speaks the interface language: places and pay on cards, clustered pins on the map', async () => {
    const page = await harness.newPage();
    await openJobsTab(page, 'ru');
    const card = page.locator('.tenvo-feed-card[data-job-id]').first();
    const place = await card.locator('.tenvo-feed-chip--place').textContent();
    expect(place).toMatch(/[А-Яа-я]/);
    expect(place).not.toMatch(/[\u3040-\u30ff\u4e00-\u9fff]/);
    expect(await card.locator('.tenvo-feed-card__salary').textContent()).toMatch(/¥ \/ (мес\.|день)$/);
    expect(await card.locator('.tenvo-feed-card__type').textContent()).not.toMatch(/[\u3040-\u30ff\u4e00-\u9fff]/);
    expect(await card.locator('.tenvo-feed-card__image').getAttribute('data-vehicle')).toBeTruthy();

    await page.locator('.tenvo-feed__map-button').click();
    const map = page.locator('.tenvo-feed-map__frame');
    await map.waitFor();
    const clusters = page.locator('.tenvo-feed-map__cluster');
    await clusters.first().waitFor();
    const counts = await clusters.evaluateAll((list) => list.map((el) => Number(el.getAttribute('data-count'))));
    const pins = await page.locator('.tenvo-feed-map__pin').count();
    // Every loaded job with a point is in a pin or a cluster; no spot carries a pile of pins.
    expect(counts.every((n) => n > 1)).toBe(true);
    expect(counts.length + pins).toBeLessThan(counts.reduce((a, b) => a + b, 0) + pins);
    const zoom = Number(await map.getAttribute('data-zoom'));
    await clusters.first().click();
    await expect.poll(async () => Number(await map.getAttribute('data-zoom'))).toBeGreaterThan(zoom);
    await page.close();
  });

  it.each([960, 1360])('at %d px in Russian nothing is cut off, and the side panels can always be reached', async (width) => {
    const page = await harness.newPage();
    await page.setViewportSize({ width, height: 860 });
    await openJobsTab(page, 'ru');
    const clipped = await page.evaluate(() => {
      const selectors = ['.tenvo-feed__segments button', '.tenvo-feed__header button', '.tenvo-feed__toolbar > *', '.tenvo-bottom-bar__label', '.tenvo-feed-card button', '.tenvo-feed-chip'];
      return selectors.flatMap((selector) =>
        [...document.querySelectorAll<HTMLElement>(selector)].filter((el) => el.offsetParent !== null && el.scrollWidth > el.clientWidth + 1).map((el) => `${selector}: ${el.textContent}`),
      );
    });
    expect(clipped).toEqual([]);

    const toggle = page.getByTestId('side-panels-toggle');
    const wings = page.getByTestId('side-wings');
    await wings.waitFor({ state: 'attached' });
    if (width < 1200) {
      expect(await wings.getByRole('heading', { name: 'Время в Японии' }).isVisible()).toBe(false);
      await toggle.click();
      await wings.getByRole('heading', { name: 'Время в Японии' }).waitFor();
    } else {
      expect(await toggle.isVisible()).toBe(false);
      await wings.getByRole('heading', { name: 'Время в Японии' }).waitFor();
      // World clocks: Japan's weather from the stand-in (not the month's estimate) and the chosen
      // countries with their local time; Russian picks Moscow first.
      const clocks = wings.getByTestId('world-clock');
      await expect.poll(() => clocks.locator('[data-hub="japan"] .tenvo-wc-weather').getAttribute('data-estimate')).toBe('0');
      const moscow = await clocks.getByTestId('world-clock-russia').textContent();
      const expected = new Intl.DateTimeFormat('en-GB', { timeZone: 'Europe/Moscow', hour: '2-digit', minute: '2-digit', hourCycle: 'h23' }).format(new Date());
      expect(moscow).toContain(expected);
      expect(await clocks.locator('[data-hub="russia"]').textContent()).toContain('JST-6h');
    }
    // The memo field shows its whole hint.
    const hint = await wings.locator('input[type="text"]').evaluate((input: HTMLInputElement) => {
      const context = document.createElement('canvas').getContext('2d')!;
      const style = getComputedStyle(input);
      context.font = `${style.fontSize} ${style.fontFamily}`;
      return { text: context.measureText(input.placeholder).width, room: input.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight) };
    });
    expect(hint.text).toBeLessThanOrEqual(hint.room);
    if (width < 1200) {
      await page.keyboard.press('Escape');
      await wings.getByRole('heading', { name: 'Время в Японии' }).waitFor({ state: 'hidden' });
    }
    await page.close();
  });
});
