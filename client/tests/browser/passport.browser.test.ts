import type { Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { startHarness, type Harness } from './harness';

// The document passport of the real client: a candidate fills it and shares it as a code and as
// a file; a second profile imports it and sees the same sheet with the consent locked.
const PASSWORD = 'tenvo-demo-2026';
const DRIVER = 'driver@demo.tenvo.example';

describe('document passport in Chromium', () => {
  let harness: Harness;
  beforeAll(async () => {
    harness = await startHarness();
  }, 90_000);
  afterAll(async () => {
    await harness?.close();
  });

  const open = async (page: Page, email: string | null, viaProfile = false) => {
    page.setDefaultTimeout(10_000);
    await page.goto(`${harness.baseUrl}/passport?lang=en`);
    if (email) {
      await page.getByTestId('role-select').waitFor();
      await page.getByLabel('E-mail').fill(email);
      await page.getByLabel('Password').fill(PASSWORD);
      await page.getByTestId('sign-in-submit').click();
    } else await page.getByTestId('enter-as-guest').click();
    await page.getByTestId('app-frame').waitFor();
    if (viaProfile) {
      await page.getByTestId('bottom-bar').locator('[data-tab="profile"]').click();
      await page.getByTestId('open-document-passport').click();
    } else await page.goto(`${harness.baseUrl}/passport?lang=en`);
    return page.getByTestId('document-passport');
  };
  const sheet = (page: Page) => page.locator('[data-testid="passport-sheet"] tbody tr').evaluateAll((rows) => rows.map((row) => `${row.getAttribute('data-row')}:${row.getAttribute('data-status')}:${row.children[1]?.textContent}`));

  it('exports as a file and a code, and another profile imports it with the consent locked', async () => {
    const candidate = await harness.newPage();
    await candidate.context().grantPermissions(['clipboard-read', 'clipboard-write']);
    const passport = await open(candidate, DRIVER, true);
    await passport.locator('select[name="jlptLevel"]').selectOption('N3');
    await passport.locator('input[name="foreignLicenseIssueDate"]').fill('2020-01-10');
    await passport.locator('input[name="stayDaysConfirmed"]').fill('120');
    await passport.locator('input[name="stayDaysConfirmed"]').blur();
    await passport.locator('input[name="thirdPartySharingConsentGranted"]').check();
    const rows = await sheet(candidate);
    expect(rows).toContain('japanese_proficiency:READY:N3');

    const [download] = await Promise.all([candidate.waitForEvent('download'), candidate.getByTestId('passport-exchange-file').click()]);
    expect(download.suggestedFilename()).toMatch(/^tenvo-ssw-prep-\d{4}-\d{2}-\d{2}\.json$/);
    const file = await download.path();
    await candidate.getByTestId('passport-exchange-code').click();
    const code = await candidate.getByTestId('passport-exchange-code-text').inputValue();
    expect(code.startsWith('TENVO-SSW:')).toBe(true);

    const company = await harness.newPage();
    const other = await open(company, 'logistics@demo.tenvo.example');
    expect(await other.locator('input[name="thirdPartySharingConsentGranted"]').isDisabled()).toBe(true);
    await other.getByTestId('passport-exchange-paste').fill('not a code');
    await other.getByTestId('passport-exchange-import').click();
    await other.getByTestId('passport-exchange-status').getByText('The code or file is damaged and could not be read.').waitFor();
    await other.getByTestId('passport-exchange-paste').fill(`Here it is: ${code}`);
    await other.getByTestId('passport-exchange-import').click();
    await expect.poll(() => sheet(company)).toEqual(rows);
    // The candidate's consent never travels with the draft, so the company's visa package is refused.
    expect(await other.locator('input[name="thirdPartySharingConsentGranted"]').isChecked()).toBe(false);
    await other.getByTestId('visa-package-save').click();
    await other.getByRole('alert').getByText('Explicit candidate consent for third-party data sharing (APPI Art. 27) is required before exporting the Visa Package.').waitFor();

    await other.getByTestId('passport-exchange-pick').setInputFiles(file);
    await other.getByTestId('passport-exchange-status').getByText(/Imported from/).waitFor();
    await expect.poll(() => sheet(company)).toEqual(rows);
    await candidate.close();
    await company.close();
  });

  it('calendar notes of a day travel by code into another profile, once', async () => {
    const sender = await harness.newPage();
    await open(sender, DRIVER);
    const notes = sender.getByTestId('calendar-notes');
    await notes.getByTestId('calendar-notes-day').fill('2026-03-02');
    await notes.getByTestId('calendar-notes-text').fill('面接 10:00 — Ташкент');
    await notes.getByRole('button', { name: 'Add note' }).click();
    await notes.getByTestId('calendar-notes-list').getByText('面接 10:00 — Ташкент').waitFor();
    await notes.getByTestId('notes-exchange-code').click();
    const code = await notes.getByTestId('notes-exchange-code-text').inputValue();
    expect(code.startsWith('TENVO-NOTES:')).toBe(true);

    const receiver = await harness.newPage();
    await open(receiver, 'logistics@demo.tenvo.example');
    const inbox = receiver.getByTestId('calendar-notes');
    for (const added of ['1 note added.', '0 notes added.']) {
      await inbox.getByTestId('notes-exchange-paste').fill(code);
      await inbox.getByTestId('notes-exchange-import').click();
      await inbox.getByTestId('notes-exchange-status').getByText(added).waitFor();
    }
    await inbox.getByTestId('calendar-notes-day').fill('2026-03-02');
    await expect.poll(() => inbox.getByTestId('calendar-notes-list').locator('li').count()).toBe(1);
    await sender.close();
    await receiver.close();
  });
});
