import type { BrowserContext, Page } from 'playwright-core';
import { afterAll, afterEach, beforeAll, describe, expect, it } from 'vitest';
import { startHarness, type Harness } from './harness';

// The resume editor in the built client, against the stand-in's accounts, postal services and
// AI chat.
const DRIVER = 'driver@demo.tenvo.example';
const PASSWORD = 'tenvo-demo-2026';
const RESUME_ADDRESS = '/?lang=en&tab=profile&subPage=resume';
const POLISHED_START = '貴社の安全を最優先';

describe('resume editor in Chromium', () => {
  let harness: Harness;
  const contexts: BrowserContext[] = [];
  beforeAll(async () => {
    harness = await startHarness();
  }, 60_000);
  afterEach(async () => {
    harness.dev.clearScripts();
    for (const context of contexts.splice(0)) await context.close().catch(() => {});
  });
  afterAll(async () => {
    await harness?.close();
  });

  const driver = () => {
    const user = harness.dev.store.auth.userByEmail(DRIVER);
    if (!user) throw new Error('the demo driver is missing');
    return user;
  };
  const storedProfile = () => driver().profileData ?? {};

  function setStoredProfile(changes: Record<string, unknown>) {
    const user = driver();
    harness.dev.store.auth.setUserBody({ ...user, profileData: { ...user.profileData, ...changes } });
  }

  async function openSignedIn(): Promise<{ page: Page; problems: string[] }> {
    const context = await harness.browser.newContext({ viewport: { width: 1100, height: 900 } });
    contexts.push(context);
    await context.addInitScript(() => localStorage.setItem('tenvo_lang', 'en'));
    const page = await context.newPage();
    page.setDefaultTimeout(10_000);
    const problems: string[] = [];
    page.on('pageerror', (error) => problems.push(error.message));
    await page.goto(`${harness.baseUrl}${RESUME_ADDRESS}`);
    await page.getByTestId('enter-as-guest').click();
    await page.getByLabel('E-mail').fill(DRIVER);
    await page.getByLabel('Password').fill(PASSWORD);
    await page.getByTestId('sign-in-submit').click();
    await page.getByTestId('resume-editor').waitFor();
    return { page, problems };
  }

  const field = (page: Page, name: string) => page.locator(`[data-field="${name}"]`).first();
  const saved = (page: Page) => expect.poll(() => page.locator('[data-save-status]').getAttribute('data-save-status'), { timeout: 10_000 }).toBe('saved');

  it('a driver fills the resume with photo, licences, history and texts; after a reload everything is back', async () => {
    const { page, problems } = await openSignedIn();
    await field(page, 'fullName').fill('Zadivu Vuvur');
    expect(await field(page, 'furigana').inputValue()).toBe('ザディヴ ヴヴル');
    await page.locator('[data-field="gender"] [data-value="male"]').click();
    await field(page, 'birthDate.day').fill('5');
    await field(page, 'birthDate.month').fill('4');
    await field(page, 'birthDate.year').fill('1990');
    await field(page, 'postalCode').fill('150-0002');
    await expect.poll(() => field(page, 'address').inputValue()).toBe('東京都渋谷区渋谷');
    await field(page, 'phone').fill('090-1234-5678');
    expect(await field(page, 'email').inputValue()).toBe(DRIVER);
    await field(page, 'educationHistory.0.school').fill('Samarkand Lyceum');
    await field(page, 'educationHistory.0.major').fill('Mechanics');
    await page.locator('[data-action="add-work"]').click();
    await field(page, 'workHistory.0.company').fill('Yuk Trans');
    await field(page, 'workHistory.0.startDate').fill('2015-04');
    await page.locator('[data-licence="futsu"]').click();
    await page.locator('[data-licence="oogata"]').click();
    await page.locator('[data-level="N3"]').click();
    await page.locator('[data-template="mot_safety_longterm"]').click();

    // A busy 1600 × 1200 picture: at 600 × 450 and the standard quality it is above the stored
    // limit, so it comes back reduced, and the user is told.
    await page.evaluate(async () => {
      const canvas = document.createElement('canvas');
      canvas.width = 1600;
      canvas.height = 1200;
      const context = canvas.getContext('2d')!;
      const image = context.createImageData(1600, 1200);
      let seed = 2463534242;
      for (let i = 0; i < image.data.length; i++) {
        seed ^= seed << 13;
        seed ^= seed >>> 17;
        seed ^= seed << 5;
        image.data[i] = i % 4 === 3 ? 255 : seed & 255;
      }
      context.putImageData(image, 0, 0);
      const blob = await new Promise<Blob>((resolve) => canvas.toBlob((b) => resolve(b!), 'image/png'));
      const input = document.querySelector<HTMLInputElement>('#resume-photo-input')!;
      const files = new DataTransfer();
      files.items.add(new File([blob], 'photo.png', { type: 'image/png' }));
      input.files = files.files;
      input.dispatchEvent(new Event('change', { bubbles: true }));
    });
    await page.getByTestId('photo-notice').getByText('The photo was reduced').waitFor();
    await saved(page);

    const profile = storedProfile();
    expect(profile).toMatchObject({
      fullName: 'Zadivu Vuvur', furigana: 'ザディヴ ヴヴル', gender: 'male', birthDate: '1990-04-05', postalCode: '150-0002', address: '東京都渋谷区渋谷',
      addressFurigana: '', phone: '090-1234-5678', education: 'Samarkand Lyceum - Mechanics',
      driverLicenses: ['futsu', 'oogata'], jlptStatus: { level: 'N3', selfDeclared: true }, motivationJa: expect.stringContaining('安全第一'),
    });
    expect(profile.workHistory).toEqual([expect.objectContaining({ company: 'Yuk Trans', startDate: '2015-04' })]);
    expect(profile.educationHistory).toEqual([expect.not.objectContaining({ _uid: expect.anything() })]);
    expect(String(profile.resumePhoto)).toMatch(/^data:image\/jpeg;base64,/);
    expect(String(profile.resumePhoto).length).toBeLessThanOrEqual(55_000);

    // A fresh start of the client (the address was tidied after routing, so it is given again).
    await page.goto(`${harness.baseUrl}${RESUME_ADDRESS}`);
    await page.getByTestId('resume-editor').waitFor();
    expect(await field(page, 'fullName').inputValue()).toBe('Zadivu Vuvur');
    expect(await field(page, 'birthDate.year').inputValue()).toBe('1990');
    expect(await field(page, 'address').inputValue()).toBe('東京都渋谷区渋谷');
    expect(await field(page, 'workHistory.0.company').inputValue()).toBe('Yuk Trans');
    expect(await page.locator('[data-licence="oogata"]').getAttribute('aria-pressed')).toBe('true');
    expect(await page.getByTestId('jlpt-chip').textContent()).toBe('JLPT N3 · Self-declared (自己申告)');
    expect(await page.getByTestId('resume-photo').getAttribute('src')).toMatch(/^data:image\/jpeg/);
    expect(problems).toEqual([]);
  });

  it('polishing replaces the text and can be undone; a failed or malformed answer keeps the text and says so', async () => {
    const { page } = await openSignedIn();
    const motivation = field(page, 'motivation');
    await motivation.fill('I want to drive safely for a long time.');
    await page.locator('[data-action="polish-motivation"]').click();
    await expect.poll(() => motivation.inputValue()).toMatch(new RegExp(`^${POLISHED_START}`));
    await page.locator('[data-action="undo-motivation"]').click();
    expect(await motivation.inputValue()).toBe('I want to drive safely for a long time.');

    for (const answer of [{ status: 503, body: { success: false, error: 'busy' } }, { status: 200, body: { success: true, reply: 'Sure! Here is your English text.' } }]) {
      harness.dev.script({ path: '/api/ai/v2/chat', times: 1, ...answer });
      await page.locator('[data-action="polish-motivation"]').click();
      await page.getByTestId('polish-failed-motivation').getByText('Not available right now. Your text was kept.').waitFor();
      expect(await motivation.inputValue()).toBe('I want to drive safely for a long time.');
    }
  });

  it('the voice agent writes known fields through the update event and the open editor; anything else is refused', async () => {
    const { page } = await openSignedIn();
    await page.evaluate(() => {
      const send = (detail: unknown) => window.dispatchEvent(new CustomEvent('tenvo-voice-resume-update', { detail }));
      send({ field: 'phone', value: '080-1111-2222' });
      send({ field: 'driverLicenses', value: ['kenbiki'] });
      send({ field: 'role', value: 'admin' });
      send({ field: 'userId', value: 'someone-else' });
    });
    await expect.poll(() => field(page, 'phone').inputValue()).toBe('080-1111-2222');
    expect(await page.locator('[data-licence="kenin"]').getAttribute('aria-pressed')).toBe('true');
    await saved(page);
    const profile = storedProfile();
    expect(profile.phone).toBe('080-1111-2222');
    expect(profile).not.toHaveProperty('role');
    expect(profile.userId).not.toBe('someone-else');
  });

  it('a broken stored record loads, shows what is wrong and renders every value as text', async () => {
    setStoredProfile({
      fullName: '<img src=x onerror="window.__injected=1">',
      birthDate: '1800-01-01',
      motivation: 'x'.repeat(10_000),
      educationHistory: 'not a list',
      workHistory: [null, { company: 5, startDate: 'soon' }],
      driverLicenses: 'lic_futsu',
      jlptStatus: 'N2',
      resumePhoto: 'javascript:alert(1)',
    });
    const { page, problems } = await openSignedIn();
    expect(await field(page, 'fullName').inputValue()).toBe('<img src=x onerror="window.__injected=1">');
    expect(await page.locator('.tenvo-resume img[src="x"]').count()).toBe(0);
    expect(await page.evaluate(() => (window as { __injected?: number }).__injected)).toBeUndefined();
    await page.getByText('Please enter a valid date of birth (age 16–100)').waitFor();
    await page.getByText('Longer than the resume form holds (1000 characters). Please shorten it.').waitFor();
    expect(await field(page, 'workHistory.0.company').inputValue()).toBe('5');
    expect(await page.locator('[data-licence="futsu"]').getAttribute('aria-pressed')).toBe('true');
    expect(await page.getByTestId('resume-photo').count()).toBe(0);

    // A "photo" that is a PDF under a .jpg name, and one of 30 MB: refused with a reason, nothing kept.
    const photoInput = page.locator('#resume-photo-input');
    await photoInput.setInputFiles({ name: 'cv.jpg', mimeType: 'image/jpeg', buffer: Buffer.from('%PDF-1.7\n%%EOF') });
    await page.getByTestId('photo-notice').getByText('Invalid file type. Only images are supported.').waitFor();
    await photoInput.evaluate((input: HTMLInputElement) => {
      const bytes = new Uint8Array(30 * 1024 * 1024);
      bytes.set([0xff, 0xd8, 0xff]);
      const files = new DataTransfer();
      files.items.add(new File([bytes], 'huge.jpg', { type: 'image/jpeg' }));
      input.files = files.files;
      input.dispatchEvent(new Event('change', { bubbles: true }));
    });
    await page.getByTestId('photo-notice').getByText('The file is too large (at most 25 MB).', { exact: false }).waitFor();
    expect(await page.getByTestId('resume-photo').count()).toBe(0);
    expect(problems).toEqual([]);
  });
});
