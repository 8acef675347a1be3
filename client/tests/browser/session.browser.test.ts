import type { Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { demoUsers } from '../../../devserver/demoData.mjs';
import { startHarness, type Harness } from './harness';
import { bundleTestPage, serveTestPage } from './testPage';

// The session modules in Chromium: the administrator view against a browser that holds a
// normal session, and the saved-account lock through Chromium's virtual authenticator.
const TEST_PATH = '/__session-test/';

const b64url = (value: string) => Buffer.from(value).toString('base64url');
const jwt = (payload: Record<string, unknown>) => `${b64url(JSON.stringify({ alg: 'HS256', typ: 'JWT' }))}.${b64url(JSON.stringify(payload))}.c2ln`;

interface SessionTestWindow {
  sessionTest: {
    adminView: { isSessionTabLocked(): boolean; isAdminViewActive(): boolean };
    biometric: {
      isBiometricSupported(): Promise<boolean>;
      createCredential(entry: { userId: string; email: string; fullName: string }): Promise<{ ok: boolean; credentialId?: string; reason?: string }>;
      verifyCredential(id: string): Promise<{ ok: boolean; reason?: string }>;
    };
  };
}

async function authReport(page: Page) {
  const output = page.locator('#auth[data-loading="false"]');
  await output.waitFor({ state: 'attached' });
  return { authenticated: await output.getAttribute('data-authenticated'), name: await output.textContent() };
}

describe('session in Chromium', () => {
  let harness: Harness;
  let script: string;
  beforeAll(async () => {
    script = await bundleTestPage('tests/browser/fixtures/sessionPage.tsx');
    harness = await startHarness();
  }, 60_000);
  afterAll(async () => {
    await harness?.close();
  });

  it('drops an expired view token at load and keeps the tab away from the browser’s own session', async () => {
    const context = await harness.browser.newContext();
    await serveTestPage(context, harness.baseUrl, TEST_PATH, script);
    const owner = await context.newPage();
    await owner.goto(`${harness.baseUrl}${TEST_PATH}`);
    const session = { tenvo_jwt_token: jwt({ sub: 'u1', exp: Math.floor(Date.now() / 1000) + 3600 }), tenvo_refresh_token: 'refresh-u1', tenvo_auth_user: JSON.stringify({ id: 'u1', role: 'driver', fullName: 'Sato Taro' }) };
    await owner.evaluate((entries) => Object.entries(entries).forEach(([key, value]) => localStorage.setItem(key, value)), session);
    await owner.reload();
    // Without a view, this browser's session shows: the page would pick it up.
    expect(await authReport(owner)).toEqual({ authenticated: 'true', name: 'Sato Taro' });

    // A view the stand-in server handed out a minute ago, for 30 seconds: it is over.
    const { token, expiresAt } = harness.dev.auth.viewAs({ userId: demoUsers()[0]!.id, ttlSeconds: 30 });
    const tab = await context.newPage();
    await tab.clock.install({ time: Date.parse(expiresAt) + 30_000 });
    await tab.goto(`${harness.baseUrl}${TEST_PATH}?from=admin#tenvo_view_as=${encodeURIComponent(token)}`);
    expect(await authReport(tab)).toEqual({ authenticated: 'false', name: '' });
    const seen = await tab.evaluate(() => ({
      address: location.pathname + location.search + location.hash,
      viewToken: sessionStorage.getItem('tenvo_view_as'),
      marked: sessionStorage.getItem('tenvo_was_view_as_tab'),
      locked: (window as unknown as SessionTestWindow).sessionTest.adminView.isSessionTabLocked(),
      active: (window as unknown as SessionTestWindow).sessionTest.adminView.isAdminViewActive(),
      storedToken: localStorage.getItem('tenvo_jwt_token'),
    }));
    expect(seen).toEqual({ address: `${TEST_PATH}?from=admin`, viewToken: null, marked: '1', locked: true, active: false, storedToken: session.tenvo_jwt_token });

    // A reload does not bring the browser's session back into the tab.
    await tab.reload();
    expect(await authReport(tab)).toEqual({ authenticated: 'false', name: '' });
    await context.close();
  });

  it('shows the view banner on the built client and ends the view when its time runs out', async () => {
    const page = await harness.newPage();
    const viewed = demoUsers()[0]!;
    const { token, expiresAt } = harness.dev.auth.viewAs({ userId: viewed.id, ttlSeconds: 65 });
    await page.clock.install({ time: Date.parse(expiresAt) - 65_000 });
    await page.goto(`${harness.baseUrl}/jobs?lang=en#tenvo_view_as=${token}`);
    const banner = page.getByRole('region', { name: 'Admin preview' });
    await banner.waitFor();
    // The page clock runs on from the view's start while the client boots; the viewed user's
    // name arrives with the current-user answer, read with the view token.
    await expect.poll(() => banner.textContent()).toMatch(new RegExp(`^Admin preview·${viewed.fullName}·read-only·1:0\\dExit$`));
    expect(await page.evaluate(() => location.pathname + location.search + location.hash)).toBe('/jobs?lang=en');
    expect(await page.locator('html.is-view-as').count()).toBe(1);
    await banner.getByRole('button', { name: 'Exit admin preview' }).focus();
    expect(await page.evaluate(() => document.activeElement?.textContent)).toBe('Exit');

    await page.clock.runFor(66_000);
    await page.waitForURL(`${harness.baseUrl}/jobs`);
    await page.waitForSelector('[data-testid="main-frame"]');
    expect(await banner.count()).toBe(0);
    expect(await page.locator('html.is-view-as').count()).toBe(0);
    expect(await page.evaluate(() => [sessionStorage.getItem('tenvo_view_as'), sessionStorage.getItem('tenvo_was_view_as_tab')])).toEqual([null, '1']);
    await page.close();
  });

  describe('saved-account lock with the virtual authenticator', () => {
    // WebAuthn needs a registrable host name; localhost is a secure context as well.
    const origin = () => harness.baseUrl.replace('127.0.0.1', 'localhost');
    const entry = { userId: 'user-1', email: 'sato@example.com', fullName: 'Sato Taro' };

    async function withAuthenticator(isUserVerified: boolean) {
      const context = await harness.browser.newContext();
      await serveTestPage(context, origin(), TEST_PATH, script);
      const page = await context.newPage();
      await page.goto(`${origin()}${TEST_PATH}`);
      const cdp = await context.newCDPSession(page);
      await cdp.send('WebAuthn.enable');
      const { authenticatorId } = await cdp.send('WebAuthn.addVirtualAuthenticator', {
        options: { protocol: 'ctap2', transport: 'internal', hasResidentKey: true, hasUserVerification: true, isUserVerified },
      });
      const gate = <T,>(run: (api: SessionTestWindow['sessionTest']['biometric'], arg: string) => Promise<T>, arg = '') =>
        page.evaluate(([source, value]) => new Function('api', 'arg', `return (${source})(api, arg)`)((window as unknown as SessionTestWindow).sessionTest.biometric, value) as Promise<T>, [run.toString(), arg] as const);
      return { context, cdp, authenticatorId, gate };
    }

    it('enables the lock with a platform credential, then unlocks only for a verified person', async () => {
      const { context, cdp, authenticatorId, gate } = await withAuthenticator(true);
      expect(await gate((api) => api.isBiometricSupported())).toBe(true);
      const created = await gate((api) => api.createCredential({ userId: 'user-1', email: 'sato@example.com', fullName: 'Sato Taro' }));
      expect(created).toMatchObject({ ok: true, credentialId: expect.stringMatching(/^[A-Za-z0-9_-]+$/) });

      const { credentials } = await cdp.send('WebAuthn.getCredentials', { authenticatorId });
      expect(credentials).toHaveLength(1);
      expect(Buffer.from(credentials[0]!.credentialId, 'base64').toString('base64url')).toBe(created.credentialId);
      expect(Buffer.from(credentials[0]!.userHandle ?? '', 'base64').toString()).toBe(entry.userId);
      expect(credentials[0]!.rpId).toBe('localhost');

      expect(await gate((api, id) => api.verifyCredential(id), created.credentialId)).toEqual({ ok: true });

      await cdp.send('WebAuthn.setUserVerified', { authenticatorId, isUserVerified: false });
      expect(await gate((api, id) => api.verifyCredential(id), created.credentialId)).toEqual({ ok: false, reason: 'biometric_failed' });
      expect(await gate((api) => api.verifyCredential('AAAA'))).toEqual({ ok: false, reason: 'biometric_failed' });
      await context.close();
    });

    it('cannot enable the lock when the person is not verified', async () => {
      const { context, cdp, authenticatorId, gate } = await withAuthenticator(false);
      expect(await gate((api) => api.createCredential({ userId: 'user-1', email: 'sato@example.com', fullName: 'Sato Taro' }))).toEqual({ ok: false, reason: 'cancelled' });
      expect((await cdp.send('WebAuthn.getCredentials', { authenticatorId })).credentials).toHaveLength(0);
      await context.close();
    });
  });
});
