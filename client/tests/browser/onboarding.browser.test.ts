import type { Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { startHarness, type Harness } from './harness';

// The onboarding screen of the real client against the stand-in: registering with the e-mail
// code (surviving a reload half-way), the saved account after signing out, and a sign-in with
// the wrong kind of organisation.
const PASSWORD = 'tenvo-demo-2026';

describe('onboarding in Chromium', () => {
  let harness: Harness;
  beforeAll(async () => {
    harness = await startHarness();
  }, 90_000);
  afterAll(async () => {
    await harness?.close();
  });

  const open = async (): Promise<Page> => {
    const page = await harness.newPage();
    page.setDefaultTimeout(10_000);
    await page.goto(`${harness.baseUrl}/?lang=en`);
    await page.getByTestId('role-select').waitFor();
    return page;
  };

  /** Sends the code, types it from the stand-in and waits for the address to be proven. */
  const proveEmail = async (page: Page, email: string) => {
    await page.locator('.tenvo-otp__send').click();
    await expect.poll(() => harness.dev.codes.lastCode(email)?.code ?? null).not.toBeNull();
    await typeCode(page, email);
  };
  const typeCode = async (page: Page, email: string) => {
    await page.locator('#tenvo-otp-code').fill(harness.dev.codes.lastCode(email)!.code);
    await page.locator('.tenvo-otp__verify').click();
    await page.locator('.tenvo-onboard__verified').waitFor();
  };

  const registered = (email: string) => harness.dev.requests.filter((r) => r.path === '/api/auth/register' && r.body.includes(email));

  it('a driver registers with the e-mail code, resumes after a reload, and signs in again from the saved account', async () => {
    const page = await open();
    await page.getByTestId('role-driver').click();
    await page.getByTestId('to-register').click();
    const form = page.getByTestId('register-form');
    await form.getByLabel('Full name').fill('Aziz Karimov');
    await form.getByLabel('E-mail').fill('aziz@example.jp');
    await page.getByRole('button', { name: 'Send code' }).click();
    await expect.poll(() => harness.dev.codes.lastCode('aziz@example.jp')).not.toBeNull();
    await form.getByLabel('Password').fill('driver-pass-2026');

    // Half-way: the page is reloaded. The form and the code session come back, the password does not.
    await page.reload();
    await page.getByTestId('signup-resumed').waitFor();
    expect(await form.getByLabel('Full name').inputValue()).toBe('Aziz Karimov');
    expect(await form.getByLabel('Password').inputValue()).toBe('');
    await typeCode(page, 'aziz@example.jp');

    await form.getByLabel('Date of birth').fill('1994-05-17');
    await form.getByLabel('Phone').fill('080-1234-5678');
    await form.getByLabel('Postal code').fill('10000A1');
    await page.getByText('A postal code has 7 digits.').waitFor();
    await form.getByLabel('Postal code').fill('1000001');
    await expect.poll(() => form.getByLabel('Current address').inputValue()).toContain('〒100-0001 東京都千代田区');
    await form.getByLabel('Password').fill('driver-pass-2026');
    // The submit waits for both required boxes; the optional one stays unticked.
    expect(await page.getByTestId('register-submit').isDisabled()).toBe(true);
    await form.getByLabel("I agree to comply with Japan's Labor Standards Act.").check();
    await form.getByLabel('I agree to verify visa requirements for foreign employees.').check();
    await page.getByTestId('register-submit').click();
    await page.getByTestId('app-frame').waitFor();

    const sent = JSON.parse(registered('aziz@example.jp')[0]!.body);
    expect(sent).toMatchObject({ role: 'driver', consents: { terms: true, privacy: true, marketing: false }, profileData: { furigana: expect.stringMatching(/^[ァ-ヶー・ ]+$/), postalCode: '1000001' } });
    const user = harness.dev.store.auth.userByEmail('aziz@example.jp');
    expect(user).toMatchObject({ role: 'driver', isEmailVerified: true });
    // Nothing of the half-finished registration stays behind.
    expect(await page.evaluate(() => [localStorage.getItem('tenvo_pending_signup_v1'), sessionStorage.getItem('tenvo_signup_draft_v1')])).toEqual([null, null]);

    await page.getByTestId('bottom-bar').getByRole('button', { name: /My page/ }).click();
    await page.getByTestId('profile-sign').click();
    await page.getByTestId('role-select').waitFor();
    // A device that remembers the account without a live session (signed out elsewhere): a tap
    // opens the sign-in with its address and the driver card chosen.
    await page.evaluate((id) => localStorage.setItem('tenvo_saved_accounts_v1', JSON.stringify([{ userId: id, email: 'aziz@example.jp', fullName: 'Aziz Karimov', role: 'driver' }])), user!.id);
    await page.reload();
    const saved = page.getByTestId('saved-accounts');
    await saved.getByText('aziz@example.jp').click();
    await page.getByTestId('onboarding-login').waitFor();
    expect(await page.getByLabel('Email or Login').inputValue()).toBe('aziz@example.jp');
    expect(await page.getByText('Driver - Login').count()).toBe(1);
    await page.getByLabel('Password', { exact: true }).fill('driver-pass-2026');
    await page.getByTestId('login-submit').click();
    await page.getByTestId('app-frame').waitFor();
    await page.close();
  });

  it('an agency registers with its corporate number and permit, in Japanese', async () => {
    const page = await harness.newPage();
    page.setDefaultTimeout(10_000);
    await page.goto(`${harness.baseUrl}/?lang=ja`);
    await page.getByTestId('role-organisation').click();
    await page.getByRole('button', { name: '有料職業紹介事業者・登録支援機関' }).click();
    await page.getByTestId('to-register').click();
    const form = page.getByTestId('register-form');
    await form.getByLabel('法人番号13桁（必須）').fill('３０１０-４０１０-９９９９９');
    expect(await form.getByLabel('法人番号13桁（必須）').inputValue()).toBe('3010401099999');
    await form.getByLabel('事業者・登録支援機関の正式名称').fill('東京ドライバーズ派遣株式会社');
    await form.getByLabel('有料職業紹介事業の許可番号').fill('13－ユ－30001');
    await form.getByLabel('許可の有効期限').fill('2029-03-31');
    await form.getByLabel('メールアドレス').fill('agency@example.jp');
    await proveEmail(page, 'agency@example.jp');
    await form.getByLabel('パスワード').fill('agency-pass-2026');
    await form.getByLabel('労働基準法を遵守することに同意します。').check();
    await form.getByLabel('外国人従業員の在留資格要件を確認することに同意します。').check();
    await page.getByTestId('register-submit').click();
    // Five final digits are refused before anything is sent.
    await page.getByText('正しい許可番号（形式：13-ユ-300001）と有効期限を入力してください。').waitFor();
    expect(registered('agency@example.jp')).toEqual([]);
    await form.getByLabel('有料職業紹介事業の許可番号').fill('13－ユ－300001');
    await page.getByTestId('register-submit').click();
    await page.getByTestId('app-frame').waitFor();
    expect(JSON.parse(registered('agency@example.jp')[0]!.body)).toMatchObject({
      role: 'agency',
      agencyProfile: { corpNumber: '3010401099999', mhlwPermitNumber: '13-ユ-300001', agencySubTypes: ['placement'] },
    });
    await page.close();
  });

  it('each kind of company registers with its own form and legal boxes', async () => {
    const kinds = [
      { card: 'Transport / Logistics Company', name: 'Company name', type: 'logistics', boxes: ["I agree to comply with Japan's Labor Standards Act.", 'I agree to verify visa requirements for foreign employees.'] },
      { card: 'Driving School / Academy', name: 'Driving school name', type: 'driving_school', boxes: ['I agree to comply with the Road Traffic Act and official driving school standards.', 'I agree to verify student eligibility and provide transparent tuition pricing.'] },
      { card: 'Auto Service / Repair Workshop', name: 'Workshop name', type: 'auto_service', boxes: ["I agree to comply with Japan's Labor Standards Act.", 'I agree to verify visa requirements for foreign employees.'] },
    ];
    for (const kind of kinds) {
      const email = `${kind.type.replace('_', '-')}@example.jp`;
      const page = await open();
      await page.getByTestId('role-organisation').click();
      await page.getByRole('button', { name: kind.card }).click();
      await page.getByTestId('to-register').click();
      const form = page.getByTestId('register-form');
      await form.getByLabel(kind.name, { exact: true }).fill(`Test ${kind.type}`);
      await form.getByLabel('Corporate number (13 digits, optional)').fill('T4180-0010-12345');
      await form.getByLabel('E-mail').fill(email);
      await proveEmail(page, email);
      await form.getByLabel('Password').fill('company-pass-2026');
      for (const box of kind.boxes) await form.getByLabel(box).check();
      await page.getByTestId('register-submit').click();
      await page.getByTestId('app-frame').waitFor();
      expect(JSON.parse(registered(email)[0]!.body), kind.type).toMatchObject({
        role: 'company',
        companyType: kind.type,
        profileData: { companyName: `Test ${kind.type}`, corporateNumber: '4180001012345', invoiceNumber: 'T4180001012345', checkDigitValid: true },
      });
      await page.close();
    }
  });

  it('a company finds itself by name, newest search winning; a wrong kind of organisation is told which to pick', async () => {
    const page = await open();
    await page.getByTestId('role-organisation').click();
    await page.getByRole('button', { name: 'Driving School / Academy' }).click();
    await page.getByLabel('Email or Login').fill('Logistics@demo.tenvo.example');
    await page.getByLabel('Password', { exact: true }).fill(PASSWORD);
    await page.getByTestId('login-submit').click();
    await page.getByText('This account is registered as a "Company". Please go back and select "Company" to log in.').waitFor();
    expect(await page.getByTestId('app-frame').count()).toBe(0);

    // Registering instead: the search's slow first answer arrives after the second and is dropped.
    await page.getByTestId('to-register').click();
    let releaseFirst: () => void = () => undefined;
    let firstAnswered: () => void = () => undefined;
    const firstDone = new Promise<void>((resolve) => (firstAnswered = resolve));
    await page.route('**/api/corporate-search?q=*', async (route) => {
      const q = new URL(route.request().url()).searchParams.get('q');
      if (q === 'ヤマ') await new Promise<void>((resolve) => (releaseFirst = resolve));
      await route.fulfill({ status: 200, contentType: 'application/json', body: JSON.stringify({ results: q === 'ヤマ' ? [{ corporateNumber: '9120001077777', companyName: '古い答え株式会社' }] : [] }) });
      if (q === 'ヤマ') firstAnswered();
    });
    const search = page.getByLabel('Company name or corporate number');
    await search.fill('ヤマ');
    await search.fill('ヤマト運輸');
    await page.getByTestId('corporate-results').getByText('ヤマト運輸株式会社').waitFor();
    releaseFirst();
    await firstDone;
    // Two frames: the late answer has been read and drawn, if it were to be drawn at all.
    await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
    expect(await page.getByTestId('corporate-results').getByText('古い答え株式会社').count()).toBe(0);
    await page.getByTestId('corporate-results').getByText('ヤマト運輸株式会社').click();
    expect(await page.getByLabel('Driving school name').inputValue()).toBe('ヤマト運輸株式会社');
    expect(await page.getByLabel('Corporate number (13 digits, optional)').inputValue()).toBe('1010001092605');
    await page.close();
  });
});
