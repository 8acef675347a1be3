import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import type { BrowserContext, Page } from 'playwright-core';
import { afterAll, afterEach, beforeAll, describe, expect, it } from 'vitest';
import { solidPng } from '../support/png';
import { startHarness, type Harness } from './harness';

// The resume PDF from the editor's buttons in the built client: downloaded as a file, read back
// with poppler's tools.
const DRIVER = 'driver@demo.tenvo.example';
const PASSWORD = 'tenvo-demo-2026';

const RESUME = {
  fullName: '山田 太郎',
  furigana: 'ヤマダ タロウ',
  birthDate: '1995-04-15',
  gender: 'male',
  residenceCountry: 'JP',
  educationHistory: [{ school: 'Toshkent Davlat Universiteti', degreeLevel: 'bachelor', startDate: '2013-09', endDate: '2017-06' }],
  workHistory: [{ company: 'Silk Road Trans', position: 'Kamaz haydovchi', startDate: '2017-08', endDate: '2019-04' }],
  driverLicenses: ['oogata'],
  hobbies: 'Nguyễn Thị Hường, Иван, सुरेश',
};

describe('resume PDF in Chromium', () => {
  let harness: Harness;
  const contexts: BrowserContext[] = [];
  const downloads = mkdtempSync(join(tmpdir(), 'tenvo-pdf-'));
  beforeAll(async () => {
    harness = await startHarness();
  }, 60_000);
  afterEach(async () => {
    for (const context of contexts.splice(0)) await context.close().catch(() => {});
  });
  afterAll(async () => {
    await harness?.close();
    rmSync(downloads, { recursive: true, force: true });
  });

  async function openResume(profile: Record<string, unknown>): Promise<{ page: Page; problems: string[] }> {
    const user = harness.dev.store.auth.userByEmail(DRIVER);
    if (!user) throw new Error('the demo driver is missing');
    harness.dev.store.auth.setUserBody({ ...user, profileData: { ...user.profileData, ...profile } });
    const context = await harness.browser.newContext({ viewport: { width: 1100, height: 900 }, acceptDownloads: true });
    contexts.push(context);
    await context.addInitScript(() => localStorage.setItem('tenvo_lang', 'en'));
    const page = await context.newPage();
    page.setDefaultTimeout(15_000);
    const problems: string[] = [];
    page.on('pageerror', (error) => problems.push(error.message));
    await page.goto(`${harness.baseUrl}/?lang=en&tab=profile&subPage=resume`);
    await page.getByTestId('enter-as-guest').click();
    await page.getByLabel('E-mail').fill(DRIVER);
    await page.getByLabel('Password').fill(PASSWORD);
    await page.getByTestId('sign-in-submit').click();
    await page.getByTestId('resume-editor').waitFor();
    return { page, problems };
  }

  async function download(page: Page, name: string): Promise<{ file: string; suggested: string }> {
    const [started] = await Promise.all([page.waitForEvent('download'), page.locator('[data-action="pdf-download"]').click()]);
    const file = join(downloads, name);
    await started.saveAs(file);
    return { file, suggested: started.suggestedFilename() };
  }

  const poppler = (tool: string, ...args: string[]) => execFileSync(tool, args, { encoding: 'utf8' });
  const text = (file: string) => poppler('pdftotext', '-layout', '-enc', 'UTF-8', file, '-').replace(/[ \t]+/g, '');

  it('downloads a one-page A4 resume with the photo, era dates and every script, and previews it', async () => {
    const { page, problems } = await openResume({ ...RESUME, resumePhoto: solidPng(60, 80, [40, 90, 200]) });
    const { file, suggested } = await download(page, 'full.pdf');
    expect(suggested).toBe('Rirekisho_山田_太郎.pdf');
    expect(poppler('pdfinfo', file)).toMatch(/Pages:\s+1\n[^]*Page size:\s+595\.2\d? x 841\.8\d? pts \(A4\)/);
    const written = text(file);
    for (const expected of ['山田太郎', '平成7年4月15日生', '平成314SilkRoadTrans一身上の都合により退社', 'NguyễnThịHường,Иван,सुरेश'])
      expect(written).toContain(expected);
    expect(poppler('pdfimages', '-list', file)).toMatch(/\n\s*1\s+0\s+image/);
    expect(poppler('pdffonts', file)).not.toMatch(/\bno\s+(yes|no)\s+(yes|no)\s+\d+\s+0\s*$/m);

    await page.locator('[data-action="pdf-preview"]').click();
    await expect.poll(() => page.locator('iframe.tenvo-resume__preview').getAttribute('src')).toMatch(/^blob:/);
    expect(problems).toEqual([]);
  });

  it('leaves a photo from another host out, says so, and still makes the PDF', async () => {
    const { page } = await openResume({ ...RESUME, resumePhoto: 'https://photos.invalid/me.jpg' });
    const requests: string[] = [];
    page.on('request', (request) => requests.push(request.url()));
    const { file } = await download(page, 'no-photo.pdf');
    await expect.poll(() => page.getByTestId('pdf-notice').textContent()).toBe('The photo could not be added to the PDF, so its box is left empty.');
    expect(text(file)).toMatch(/写真/);
    expect(requests.filter((url) => url.includes('photos.invalid'))).toEqual([]);
  });
});
