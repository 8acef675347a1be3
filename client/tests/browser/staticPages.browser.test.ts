// The static pages in Chromium against the stand-in server: the language `?lang=` asks for,
// their short addresses, the guide's question filter, the pages without scripts, and the shell's
// page policy (the structured-data hash, the style nonce) with nothing it would block.
import { createHash } from 'node:crypto';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import type { Page } from 'playwright-core';
import { startHarness, type Harness } from './harness';

const PAGES = new Set(['/guide', '/guide/', '/privacy', '/terms', '/support', '/tokushoho', '/delete-account']);
const NONCE = '4242';

describe('static pages in Chromium', () => {
  let harness: Harness;
  beforeAll(async () => {
    harness = await startHarness();
  });
  afterAll(async () => {
    await harness?.close();
  });

  // A page as the shell serves it: the style nonce filled in and a policy that lets only the
  // page's own files, its structured-data block and the nonced style through. Policy violations
  // and page errors are collected.
  async function shellPage(): Promise<{ page: Page; problems: string[] }> {
    const page = await harness.newPage();
    const problems: string[] = [];
    page.on('pageerror', (error) => problems.push(error.message));
    page.on('console', (message) => {
      if (message.type() === 'error') problems.push(message.text());
    });
    await page.route(
      (url) => PAGES.has(url.pathname),
      async (route) => {
        const response = await route.fetch();
        const text = (await response.text()).replaceAll('__SHELL_STYLE_NONCE__', NONCE);
        const block = /<script type="application\/ld\+json">([\s\S]*?)<\/script>/.exec(text)?.[1] ?? '';
        const hash = createHash('sha256').update(block).digest('base64');
        const style = text.includes(`nonce="${NONCE}"`) ? `'nonce-${NONCE}'` : `'unsafe-inline'`;
        const policy = `default-src 'self'; script-src 'self' 'sha256-${hash}'; style-src 'self' ${style}; img-src 'self'; font-src 'self'`;
        await route.fulfill({ response, body: text, headers: { ...response.headers(), 'content-security-policy': policy } });
      },
    );
    await page.addInitScript(() => {
      document.addEventListener('securitypolicyviolation', (event) => console.error(`policy: ${event.violatedDirective} ${event.blockedURI}`));
    });
    return { page, problems };
  }

  const shown = (page: Page) =>
    page.evaluate(() => {
      const articles = [...document.querySelectorAll('main > article')].filter((a) => getComputedStyle(a).display !== 'none');
      return {
        lang: document.documentElement.lang,
        shown: articles.map((a) => a.getAttribute('lang')),
        heading: articles[0]?.querySelector('h1')?.textContent ?? null,
        title: document.title,
      };
    });

  it('show the language the address asks for, Japanese for none or an unknown one, under the page policy', async () => {
    const { page, problems } = await shellPage();
    for (const [address, lang, heading] of [
      ['/privacy?lang=ru', 'ru', 'Политика конфиденциальности'],
      ['/guide/?lang=zh', 'zh', '使用指南和常见问题'],
      ['/terms?lang=uz', 'uz', 'Foydalanish shartlari'],
      ['/support?lang=en', 'en', 'Support'],
      ['/tokushoho?lang=vi', 'vi', 'Thông tin theo Luật Giao dịch thương mại đặc định'],
      ['/delete-account?lang=ne', 'ne', 'खाता मेटाउने'],
      ['/privacy?lang=de', 'ja', 'プライバシーポリシー'],
      ['/terms', 'ja', '利用規約'],
    ] as const) {
      const response = await page.goto(`${harness.baseUrl}${address}`);
      expect(response?.status(), address).toBe(200);
      expect(await shown(page), address).toEqual({ lang, shown: [lang], heading, title: `${heading} — Tenvo` });
      // The links carry the language on to the other pages and back to the app.
      expect(await page.locator(`article[lang="${lang}"] a.back`).getAttribute('href')).toBe(`/?lang=${lang}`);
    }
    expect(problems).toEqual([]);
    await page.close();
  });

  it('switch language by their links and keep it across pages', async () => {
    const { page, problems } = await shellPage();
    await page.goto(`${harness.baseUrl}/privacy?lang=en`);
    await page.locator('a[data-set-lang="vi"]').click();
    await page.waitForURL(/\/privacy\?lang=vi$/);
    expect((await shown(page)).shown).toEqual(['vi']);
    expect(await page.locator('a[data-set-lang="vi"]').getAttribute('aria-current')).toBe('true');
    await page.locator('article[lang="vi"] .page-footer a[href^="/delete-account"]').click();
    await page.waitForURL(/\/delete-account\?lang=vi$/);
    expect(await shown(page)).toMatchObject({ lang: 'vi', heading: 'Xóa tài khoản' });
    expect(problems).toEqual([]);
    await page.close();
  });

  it('filter the guide questions with the search field', async () => {
    const { page, problems } = await shellPage();
    await page.goto(`${harness.baseUrl}/guide?lang=en`);
    const faq = page.locator('#en-faq');
    const field = faq.getByRole('searchbox', { name: 'Search the questions' });
    await field.fill('password');
    expect(await faq.locator('details.faq:visible summary').allTextContents()).toEqual(['I forgot my password.']);
    await field.fill('nothing like this');
    await faq.getByText('No question matches.').waitFor();
    await field.press('Escape');
    expect(await faq.locator('details.faq:visible').count()).toBe(7);
    // Every picture of the guide loads.
    await page.evaluate(() => document.querySelectorAll('img').forEach((img) => (img.loading = 'eager')));
    await page.waitForFunction(() => [...document.querySelectorAll('#en img')].every((img) => (img as HTMLImageElement).naturalWidth === 960));
    expect(problems).toEqual([]);
    await page.close();
  });

  it('read top to bottom in every language without scripts', async () => {
    const context = await harness.browser.newContext({ javaScriptEnabled: false });
    const page = await context.newPage();
    await page.goto(`${harness.baseUrl}/support?lang=ru`);
    expect(await page.locator('main > article:visible').evaluateAll((list) => list.map((a) => a.getAttribute('lang')))).toEqual(['ja', 'uz', 'en', 'ru', 'zh', 'vi', 'ne']);
    // The question filter needs the script, so it stays hidden.
    await page.goto(`${harness.baseUrl}/guide`);
    expect(await page.locator('form.faq-filter:visible').count()).toBe(0);
    await context.close();
  });
});
