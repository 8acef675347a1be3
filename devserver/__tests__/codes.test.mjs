// E-mail codes, password reset, notification mails and account requests of the stand-in server.
import assert from 'node:assert/strict';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, beforeEach, describe, it } from 'node:test';
import { createDevServer } from '../server.mjs';

const PASSWORD = 'tenvo-demo-2026';
const DRIVER = 'driver@demo.tenvo.example';
const START = Date.parse('2026-12-01T09:00:00.000Z');

const dir = mkdtempSync(join(tmpdir(), 'tenvo-codes-'));
let dev;
let base;
let clock;
before(async () => {
  dev = createDevServer({ dataDir: dir, clientDir: join(dir, 'no-client'), jwtSecret: 'codes-test-secret', now: () => clock });
  base = `http://127.0.0.1:${(await dev.listen(0)).port}`;
});
after(async () => {
  await dev.close();
  rmSync(dir, { recursive: true, force: true });
});
beforeEach(async () => {
  clock = START;
  await fetch(`${base}/__admin/reset`, { method: 'POST' });
});

async function call(method, path, body, { token, origin } = {}) {
  const headers = { 'content-type': 'application/json' };
  if (token) headers.authorization = `Bearer ${token}`;
  if (origin) headers.origin = origin;
  const res = await fetch(`${base}${path}`, { method, headers, body: body === undefined ? undefined : JSON.stringify(body) });
  const text = await res.text();
  return { status: res.status, body: text ? JSON.parse(text) : null, headers: res.headers };
}
const send = (email) => call('POST', '/api/auth/send-otp', { email });
const verify = (email, code, extra = {}) => call('POST', '/api/auth/verify-otp', { email, code, ...extra });
const lastCode = async (email) => {
  const res = await call('GET', `/__admin/codes/last?email=${encodeURIComponent(email)}`);
  return res.status === 200 ? res.body : null;
};
const wrong = (code) => String((Number(code) + 1) % 1_000_000).padStart(6, '0');
const signIn = async (password = PASSWORD) => call('POST', '/api/auth/login', { email: DRIVER, password });

describe('sending codes', () => {
  it('sends a six-digit code that only the admin API shows, and never logs it', async () => {
    const sent = await send(' New.Person@Example.COM ');
    assert.equal(sent.status, 200);
    assert.deepEqual({ ...sent.body, session_id: typeof sent.body.session_id }, {
      success: true, session_id: 'string', expiresInSec: 600, resendAfterSec: 60, delayed: false, message: 'Verification code sent.',
    });
    const live = await lastCode('new.person@example.com');
    assert.match(live.code, /^[0-9]{6}$/);
    assert.equal(live.sessionId, sent.body.session_id);
    await verify('new.person@example.com', live.code);
    const logged = dev.requests.map((r) => JSON.parse(r.body));
    assert.doesNotMatch(JSON.stringify(logged), new RegExp(live.code));
    assert.deepEqual(logged.at(-1), { email: 'new.person@example.com', code: '[redacted]' });
  });

  it('refuses a resend within the wait with OTP_COOLDOWN, Retry-After and retryAfterSec', async () => {
    await send('a@example.jp');
    clock += 20_500;
    const again = await send('a@example.jp');
    assert.equal(again.status, 429);
    assert.equal(again.body.code, 'OTP_COOLDOWN');
    assert.equal(again.body.retryAfterSec, 40);
    assert.equal(again.headers.get('retry-after'), '40');
    clock += 40_000;
    assert.equal((await send('a@example.jp')).status, 200);
  });

  it('limits sends per address per hour with OTP_SEND_LIMIT', async () => {
    await call('PUT', '/__admin/codes', { resendAfterSec: 0, sendLimit: 2 });
    assert.equal((await send('a@example.jp')).status, 200);
    clock += 10_000;
    assert.equal((await send('a@example.jp')).status, 200);
    const refused = await send('a@example.jp');
    assert.equal(refused.status, 429);
    assert.equal(refused.body.code, 'OTP_SEND_LIMIT');
    assert.equal(refused.body.retryAfterSec, 3590);
    assert.equal((await send('b@example.jp')).status, 200);
  });

  it('answers queued sends when told to, and refuses malformed addresses and settings', async () => {
    await call('PUT', '/__admin/codes', { delayed: true });
    assert.equal((await send('a@example.jp')).body.delayed, true);
    assert.equal((await send('not-an-address')).status, 400);
    assert.equal((await call('PUT', '/__admin/codes', { maxAttempts: -1 })).status, 400);
  });

  it('lets browsers of the desktop scheme read the wait headers', async () => {
    await send('a@example.jp');
    const again = await call('POST', '/api/auth/send-otp', { email: 'a@example.jp' }, { origin: 'tenvo://localhost' });
    assert.match(again.headers.get('access-control-expose-headers'), /Retry-After/);
  });
});

describe('checking codes', () => {
  it('counts wrong attempts down, then locks', async () => {
    await call('PUT', '/__admin/codes', { maxAttempts: 3 });
    await send('a@example.jp');
    const { code } = await lastCode('a@example.jp');
    const answers = [];
    for (let i = 0; i < 4; i += 1) {
      const res = await verify('a@example.jp', wrong(code));
      answers.push([res.status, res.body.code, res.body.attemptsLeft]);
    }
    assert.deepEqual(answers, [[400, 'OTP_INVALID', 2], [400, 'OTP_INVALID', 1], [423, 'OTP_LOCKED', undefined], [423, 'OTP_LOCKED', undefined]]);
    assert.equal((await verify('a@example.jp', code)).body.code, 'OTP_LOCKED');
  });

  for (const [name, prepare, expected] of [
    ['a malformed code', async () => '12 34', [400, 'OTP_FORMAT']],
    ['no code requested', async () => '123456', [400, 'OTP_NOT_FOUND']],
    ['an expired code', async () => { await send('a@example.jp'); clock += 601_000; return (await lastCode('a@example.jp'))?.code ?? '000000'; }, [410, 'OTP_EXPIRED']],
  ]) {
    it(`refuses ${name}`, async () => {
      const code = await prepare();
      const res = await verify('a@example.jp', code);
      assert.deepEqual([res.status, res.body.code], expected);
    });
  }

  it('refuses the code of an older send session', async () => {
    await call('PUT', '/__admin/codes', { resendAfterSec: 0 });
    const first = await send('a@example.jp');
    await send('a@example.jp');
    const { code } = await lastCode('a@example.jp');
    const res = await verify('a@example.jp', code, { session_id: first.body.session_id });
    assert.deepEqual([res.status, res.body.code], [410, 'OTP_EXPIRED']);
  });

  it('verifies once, handing out a reset token only to an address with an account', async () => {
    await send('new@example.jp');
    await send(DRIVER);
    const fresh = await verify('new@example.jp', (await lastCode('new@example.jp')).code);
    assert.equal(fresh.body.verified, true);
    assert.match(fresh.body.verificationToken, /^vt_/);
    assert.equal(fresh.body.resetToken, undefined);
    const known = await verify(DRIVER, (await lastCode(DRIVER)).code);
    assert.match(known.body.resetToken, /^vt_/);
    assert.equal(await lastCode(DRIVER), null);
  });
});

describe('password reset', () => {
  async function resetToken() {
    await send(DRIVER);
    return (await verify(DRIVER, (await lastCode(DRIVER)).code)).body.resetToken;
  }

  it('sets the password with a reset token once, and ends the old sessions', async () => {
    const old = await signIn();
    const token = await resetToken();
    const done = await call('POST', '/api/auth/reset-password', { email: DRIVER, resetToken: token, newPassword: 'brand-new-pass' });
    assert.deepEqual([done.status, done.body], [200, { success: true }]);
    assert.equal((await signIn()).status, 401);
    assert.equal((await signIn('brand-new-pass')).status, 200);
    assert.equal((await call('GET', '/api/auth/me', undefined, { token: old.body.token })).body.code, 'SESSION_REVOKED');
    const again = await call('POST', '/api/auth/reset-password', { email: DRIVER, resetToken: token, newPassword: 'another-pass' });
    assert.deepEqual([again.status, again.body.code], [410, 'OTP_EXPIRED']);
    assert.doesNotMatch(JSON.stringify(dev.requests.map((r) => r.body)), /brand-new-pass|vt_/);
  });

  it('sets the password with the code sent twice, counting wrong codes', async () => {
    await send(DRIVER);
    const { code } = await lastCode(DRIVER);
    const bad = await call('POST', '/api/auth/reset-password', { email: DRIVER, code: wrong(code), otpCode: wrong(code), newPassword: 'brand-new-pass' });
    assert.deepEqual([bad.status, bad.body.code, bad.body.attemptsLeft], [400, 'OTP_INVALID', 4]);
    const ok = await call('POST', '/api/auth/reset-password', { email: DRIVER, code, otpCode: code, newPassword: 'brand-new-pass' });
    assert.equal(ok.status, 200);
    assert.equal((await signIn('brand-new-pass')).status, 200);
  });

  it('refuses a short password and a token for another address', async () => {
    const token = await resetToken();
    assert.equal((await call('POST', '/api/auth/reset-password', { email: DRIVER, resetToken: token, newPassword: 'short' })).body.code, 'VALIDATION_ERROR');
    const other = await call('POST', '/api/auth/reset-password', { email: 'company@demo.tenvo.example', resetToken: token, newPassword: 'brand-new-pass' });
    assert.deepEqual([other.status, other.body.code], [410, 'OTP_EXPIRED']);
  });
});

describe('mails and account requests', () => {
  it('keeps notification mails from signed-in callers', async () => {
    const { token } = (await signIn()).body;
    const mail = { type: 'new_application', companyEmail: 'hr@co.jp', applicantName: 'Aziz', jobTitle: 'Driver（Yokohama）' };
    assert.equal((await call('POST', '/api/auth/notify-company', mail)).status, 401);
    assert.equal((await call('POST', '/api/auth/notify-company', mail, { token })).status, 200);
    assert.equal((await call('POST', '/api/auth/notify-company', { ...mail, type: 'spam' }, { token })).status, 400);
    const bad = { type: 'application_status_update', applicantEmail: 'd@x.uz', applicantName: 'A', companyName: 'C', jobTitle: 'J', status: 'pending' };
    assert.equal((await call('POST', '/api/auth/notify-company', bad, { token })).status, 400);
    const { mails } = (await call('GET', '/__admin/codes/mails')).body;
    assert.deepEqual(mails.map(({ at, ...rest }) => rest), [mail]);
  });

  it('schedules deletion 30 days ahead with the reason, and cancels it', async () => {
    const { token } = (await signIn()).body;
    const asked = await call('POST', '/api/auth/me/delete-request', { reason: ' moving ' }, { token });
    assert.equal(asked.status, 200);
    assert.deepEqual(asked.body.user.deletion, { requestedAt: new Date(START).toISOString(), deleteAt: new Date(START + 30 * 86_400_000).toISOString(), reason: 'moving' });
    assert.deepEqual((await call('GET', '/api/auth/me', undefined, { token })).body.user.deletion, asked.body.user.deletion);
    const cancelled = await call('POST', '/api/auth/me/delete-request/cancel', {}, { token });
    assert.equal(cancelled.body.user.deletion, null);
  });

  it('files and reads the licence', async () => {
    const { token } = (await signIn()).body;
    assert.deepEqual((await call('GET', '/api/auth/me/license', undefined, { token })).body, { success: true, license: null });
    assert.equal((await call('POST', '/api/auth/me/license', { kind: 'large' }, { token })).status, 400);
    const filed = await call('POST', '/api/auth/me/license', { number: ' 123456789012 ', kind: 'large' }, { token });
    assert.deepEqual(filed.body.license, { number: '123456789012', kind: 'large', status: 'pending', submittedAt: new Date(START).toISOString() });
    assert.deepEqual((await call('GET', '/api/auth/me/license', undefined, { token })).body.license, filed.body.license);
  });

  it('refuses account requests to a read-only view and to strangers', async () => {
    const { token } = (await call('POST', '/__admin/auth/view-as', { email: DRIVER })).body;
    assert.equal((await call('POST', '/api/auth/me/delete-request', {}, { token })).body.code, 'IMPERSONATION_READ_ONLY');
    assert.equal((await call('POST', '/api/auth/me/delete-request', {})).status, 401);
  });
});
