import { dirname, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import type { BrowserContext, Page } from 'playwright-core';
import { build, type Rollup } from 'vite';
import { afterAll, beforeAll, beforeEach, describe, expect, it } from 'vitest';
import { resolveBuildConfig } from '../../../config/resolve.mjs';
import { DEFAULT_DEMO_PASSWORD } from '../../../devserver/settings.mjs';
import { startHarness, type Harness } from './harness';
import type { SessionUnderTest } from './authService/authServiceEntry';

// Two windows of one browser profile (shared storage, broadcast channel and locks) drive the
// client's real session instance against the stand-in server's accounts.
const clientDir = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const TEST_PATH = '/__auth_service_test';
const DRIVER = 'driver@demo.tenvo.example';
const AGENCY = 'agency@demo.tenvo.example';

declare global {
  interface Window {
    __authService: SessionUnderTest;
  }
}

/** The test entry bundled the way the client is built (same configuration and defines). */
async function bundleEntry(): Promise<string> {
  const config = resolveBuildConfig(process.env.TENVO_BUILD_CONFIG ?? 'config/dev.json');
  const output = (await build({
    configFile: resolve(clientDir, 'vite.config.ts'),
    root: clientDir,
    logLevel: 'silent',
    define: { __TENVO_BUILD_CONFIG__: JSON.stringify(config), __TENVO_RELEASE_BUILD__: 'false' },
    build: {
      write: false,
      minify: false,
      emptyOutDir: false,
      lib: { entry: resolve(clientDir, 'tests/browser/authService/authServiceEntry.ts'), formats: ['es'], fileName: 'entry' },
      rollupOptions: { output: { inlineDynamicImports: true } },
    },
  })) as Rollup.RollupOutput | Rollup.RollupOutput[];
  const outputs = Array.isArray(output) ? output : [output];
  const chunk = outputs.flatMap((o) => o.output).find((item): item is Rollup.OutputChunk => item.type === 'chunk' && item.isEntry);
  if (!chunk) throw new Error('no entry chunk');
  return chunk.code;
}

describe('session across windows in Chromium', () => {
  let harness: Harness;
  let entry: string;
  let context: BrowserContext;

  beforeAll(async () => {
    [harness, entry] = await Promise.all([startHarness(), bundleEntry()]);
  }, 120_000);
  afterAll(async () => {
    await harness?.close();
  });
  beforeEach(async () => {
    harness.dev.store.reset();
    harness.dev.clearRequests();
    harness.dev.clearScripts();
    await context?.close();
    context = await harness.browser.newContext();
    await context.route(`${harness.baseUrl}${TEST_PATH}/**`, (route) => {
      const path = new URL(route.request().url()).pathname;
      if (path.endsWith('/entry.js')) return route.fulfill({ contentType: 'text/javascript', body: entry });
      return route.fulfill({ contentType: 'text/html', body: `<!doctype html><script type="module" src="${TEST_PATH}/entry.js"></script>` });
    });
  });

  async function openWindow(): Promise<Page> {
    const page = await context.newPage();
    const problems: string[] = [];
    page.on('pageerror', (error) => problems.push(error.message));
    await page.goto(`${harness.baseUrl}${TEST_PATH}/index.html`);
    await page.waitForFunction(() => document.documentElement.dataset.sessionReady === '1');
    expect(problems).toEqual([]);
    return page;
  }

  const login = (page: Page, email: string) =>
    page.evaluate(([e, p]) => window.__authService.auth.loginUser(e!, p!).then((r) => r.user.id), [email, DEFAULT_DEMO_PASSWORD]);
  const requestsTo = (path: string) => harness.dev.requests.filter((r) => r.path === path);

  it('ten requests answered 401 in two windows cause exactly one refresh', async () => {
    const [a, b] = [await openWindow(), await openWindow()];
    await login(a, DRIVER);
    // A token the client takes for valid but the server refuses: every request meets a 401.
    await a.evaluate(() => {
      const token = localStorage.getItem('tenvo_jwt_token')!;
      localStorage.setItem('tenvo_jwt_token', `${token.slice(0, -4)}AAAA`);
    });
    harness.dev.clearRequests();

    const burst = (page: Page) =>
      page.evaluate(async () => {
        const { get } = window.__authService;
        const answers = await Promise.all(Array.from({ length: 5 }, () => get('/api/auth/me')));
        return answers.map((r) => r.status);
      });
    const statuses = (await Promise.all([burst(a), burst(b)])).flat();

    expect(requestsTo('/api/auth/refresh')).toHaveLength(1);
    expect(statuses).toEqual(Array(10).fill(200));
    expect(harness.dev.auth.stats().refreshReuses).toBe(0);
    const token = await b.evaluate(() => window.__authService.store.getStoredToken());
    expect(await a.evaluate(() => window.__authService.store.getStoredToken())).toBe(token);
  });

  it('a sign-out in one window signs the other out', async () => {
    const [a, b] = [await openWindow(), await openWindow()];
    await login(a, DRIVER);
    expect(await b.evaluate(() => window.__authService.auth.getStoredUser()?.email)).toBe(DRIVER);
    const epochBefore = await b.evaluate(() => window.__authService.store.getAuthSessionEpoch());

    await a.evaluate(() => window.__authService.auth.logoutUser());
    await b.waitForFunction(() => window.__authService.heard.some((m) => m.type === 'SIGNED_OUT'));

    const seen = await b.evaluate(async () => ({
      token: window.__authService.store.getStoredToken(),
      user: window.__authService.auth.getStoredUser(),
      epoch: window.__authService.store.getAuthSessionEpoch(),
      current: await window.__authService.auth.fetchCurrentUser(),
      fresh: await window.__authService.auth.ensureFreshAccessToken(),
    }));
    expect(seen).toMatchObject({ token: null, user: null, current: null, fresh: false });
    expect(seen.epoch).toBeGreaterThan(epochBefore);
    expect(requestsTo('/api/auth/logout')).toHaveLength(1);
    expect(harness.dev.auth.stats().liveSessions).toBe(0);
  });

  it('an account switch during a slow request drops that request’s result', async () => {
    const a = await openWindow();
    await login(a, DRIVER);
    const agencyId = await login(a, AGENCY);
    harness.dev.clearRequests();
    harness.dev.script({ path: '/api/auth/me', times: 1, delayMs: 4_000 });

    await a.evaluate(() => {
      (window as unknown as { slow: Promise<unknown> }).slow = window.__authService.auth.fetchCurrentUser();
    });
    await expect.poll(() => requestsTo('/api/auth/me').length).toBe(1);

    const switched = await a.evaluate((email) => window.__authService.auth.switchToSavedAccount(email).then((r) => r.user.email), DRIVER);
    // the premise: the slow answer had not come back while the switch ran
    expect(requestsTo('/api/auth/me')[0]!.outcome).toBe('pending');
    expect(switched).toBe(DRIVER);

    const late = await a.evaluate(() => (window as unknown as { slow: Promise<{ email?: string } | null> }).slow.then((u) => u?.email ?? null));
    expect(late).toBe(DRIVER);
    const after = await a.evaluate(() => ({
      user: window.__authService.auth.getStoredUser()?.email,
      saved: window.__authService.auth.getSavedAccounts().map((e) => e.email),
    }));
    expect(after).toEqual({ user: DRIVER, saved: [DRIVER, AGENCY] });
    expect(agencyId).toBeTruthy();
  });
});
