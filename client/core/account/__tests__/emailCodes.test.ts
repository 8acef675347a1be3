import { afterEach, describe, expect, it, vi } from 'vitest';
import { CHECK_EMAIL_UNREACHABLE_TEXT, NETWORK_FAILED_TEXT, OTP_REQUEST_LIMIT_MS, RESET_REQUEST_LIMIT_MS, SEND_FAILED_TEXT, WRONG_CODE_TEXT, type EmailCodeService } from '../emailCodes';
import { json, serviceWith } from './fakeApi';

afterEach(() => {
  vi.useRealTimers();
});

describe('sending a code', () => {
  it('posts the trimmed, lower-cased address as JSON without credentials or caching', async () => {
    const { service, sent } = serviceWith(json(200, { success: true, session_id: 'cs_1', expiresInSec: 300, resendAfterSec: 45 }));
    const result = await service.sendEmailCode('  Driver.One@Example.COM ');
    expect(sent).toEqual([
      {
        url: 'https://api.example.test/api/auth/send-otp',
        method: 'POST',
        headers: { 'content-type': 'application/json', accept: 'application/json' },
        body: { email: 'driver.one@example.com' },
        credentials: 'omit',
        cache: 'no-store',
      },
    ]);
    expect(result).toEqual({ success: true, delayed: false, message: undefined, sessionId: 'cs_1', expiresInSec: 300, cooldownSeconds: 45, messageKey: 'otpSentSuccess' });
  });

  it('fills the defaults and tells a queued mail apart', async () => {
    const { service } = serviceWith(json(200, { success: true, delayed: true, message: 'queued', session_id: 7 }));
    expect(await service.sendEmailCode('a@b.jp')).toMatchObject({ delayed: true, message: 'queued', sessionId: '7', expiresInSec: 600, cooldownSeconds: 60, messageKey: 'otpDelayedNotice' });
  });

  it.each([
    ['empty', ''],
    ['no at sign', 'plain'],
    ['no top-level domain', 'a@b'],
    ['a space', 'a b@c.jp'],
    ['a one-letter top-level domain', 'a@b.c'],
    ['a non-ASCII letter', 'ä@b.jp'],
    ['nothing before the at sign', '@b.jp'],
    ['longer than 254 characters', `${'x'.repeat(250)}@b.jp`],
    ['10,000 characters', `${'x'.repeat(10_000)}@b.jp`],
  ])('refuses an address with %s without a call', async (_name, email) => {
    const { service, sent } = serviceWith();
    expect(await service.sendEmailCode(email)).toEqual({ success: false, error: 'Email manzili noto‘g‘ri', messageKey: 'validEmailRequired', cooldownSeconds: 0 });
    expect(sent).toHaveLength(0);
  });

  it.each([
    ['OTP_COOLDOWN with its wait', 429, { code: 'OTP_COOLDOWN', retryAfterSec: 42, error: 'wait' }, {}, { messageKey: 'otpCooldown', cooldownSeconds: 42, retryAfterSec: 42, error: 'wait' }],
    ['OTP_SEND_LIMIT', 429, { code: 'OTP_SEND_LIMIT' }, { 'Retry-After': '90' }, { messageKey: 'otpSendLimit', cooldownSeconds: 90, retryAfterSec: 90 }],
    ['OTP_GLOBAL_LIMIT', 503, { code: 'otp_global_limit', message: 'busy' }, {}, { messageKey: 'otpSendLimit', cooldownSeconds: 0, error: 'busy' }],
    ['RATE_LIMITED on another status', 400, { code: 'RATE_LIMITED' }, {}, { messageKey: 'rateLimited', cooldownSeconds: 60, retryAfterSec: 60 }],
    ['a bare 429', 429, {}, {}, { messageKey: 'rateLimited', cooldownSeconds: 60, retryAfterSec: 60, error: SEND_FAILED_TEXT }],
    ['an unknown code on 429', 429, { code: 'SOMETHING_NEW' }, { 'X-RateLimit-Reset': '15' }, { messageKey: 'rateLimited', cooldownSeconds: 15, retryAfterSec: 15 }],
    ['OTP_DELIVERY_FAILED', 502, { code: 'OTP_DELIVERY_FAILED' }, {}, { messageKey: 'otpSendFailed', cooldownSeconds: 0 }],
    ['an unknown code otherwise', 500, { code: 'WHATEVER' }, { 'Retry-After': 'garbage' }, { messageKey: 'otpSendFailed', cooldownSeconds: 0 }],
    ['success:false on 200', 200, { success: false, code: 'OTP_COOLDOWN', resendAfterSec: 20 }, {}, { messageKey: 'otpCooldown', cooldownSeconds: 20 }],
  ])('maps a refusal: %s', async (_name, status, body, headers, expected) => {
    const { service } = serviceWith(json(status, body, headers));
    const result = await service.sendEmailCode('a@b.jp');
    expect(result).toMatchObject({ success: false, ...expected });
    if (!('retryAfterSec' in expected)) expect(result).not.toHaveProperty('retryAfterSec');
  });

  it('reads an unparsable refusal as empty', async () => {
    const { service } = serviceWith(new Response('<html>bad gateway</html>', { status: 502 }));
    expect(await service.sendEmailCode('a@b.jp')).toEqual({ success: false, error: SEND_FAILED_TEXT, messageKey: 'otpSendFailed', cooldownSeconds: 0 });
  });

  it('answers a network failure as data and logs no address', async () => {
    const { service, logs } = serviceWith(new TypeError('Failed to fetch'));
    expect(await service.sendEmailCode('secret.person@b.jp')).toEqual({ success: false, error: NETWORK_FAILED_TEXT, messageKey: 'otpSendFailed', cooldownSeconds: 0 });
    expect(logs).toEqual([['[otp] send failed:', 'TypeError: Failed to fetch']]);
  });
});

describe('time limits', () => {
  const hang = (_request: unknown, signal: AbortSignal | null | undefined) =>
    new Promise<Response>((_resolve, reject) => signal?.addEventListener('abort', () => reject(new DOMException('aborted', 'AbortError'))));

  it.each([
    ['a send', OTP_REQUEST_LIMIT_MS, (s: EmailCodeService) => s.sendEmailCode('a@b.jp'), '[otp] send failed:', { messageKey: 'otpSendFailed' }],
    ['a check', OTP_REQUEST_LIMIT_MS, (s: EmailCodeService) => s.verifyEmailCode('a@b.jp', '123456'), '[otp] verify failed:', { messageKey: 'otpVerificationFailed' }],
    ['a reset', RESET_REQUEST_LIMIT_MS, (s: EmailCodeService) => s.resetPassword({ email: 'a@b.jp', newPassword: 'longenough', resetToken: 'rt' }), '[otp] password reset failed:', { messageKey: 'passwordResetFailed' }],
  ])('%s gives up after %i ms with a timeout', async (_name, limit, start, logLine, expected) => {
    vi.useFakeTimers();
    const { service, logs } = serviceWith(hang);
    const pending = start(service);
    await vi.advanceTimersByTimeAsync(limit - 1);
    expect(logs).toHaveLength(0);
    await vi.advanceTimersByTimeAsync(1);
    expect(await pending).toMatchObject({ success: false, ...expected });
    expect(logs).toEqual([[logLine, `TimeoutError: OTP request timed out after ${limit}ms`]]);
  });
});

describe('checking a code', () => {
  it.each([
    ['full-width digits and a space', '１２３ ４５６', '123456'],
    ['dashes from a mail', '123-456', '123456'],
    ['circled digits', '①②③④⑤⑥', '123456'],
  ])('sends six ASCII digits for %s', async (_name, typed, code) => {
    const { service, sent } = serviceWith(json(200, { verified: true, verificationToken: 'vt' }));
    expect(await service.verifyEmailCode(' A@B.jp ', typed, 'cs_1')).toEqual({ success: true, messageKey: 'emailVerifiedSuccess', verificationToken: 'vt', resetToken: undefined });
    expect(sent[0]).toMatchObject({ url: 'https://api.example.test/api/auth/verify-otp', body: { email: 'a@b.jp', code, session_id: 'cs_1' }, credentials: 'omit' });
  });

  it.each(['12345', '1234567', 'abcdef', '１２３', '😀123456'.slice(0, 5), '', '٣٣٣٣٣٣'])('refuses %j as incomplete without a call', async (typed) => {
    const { service, sent } = serviceWith();
    expect(await service.verifyEmailCode('a@b.jp', typed)).toEqual({ success: false, error: "6-xonali kodni to'liq kiriting", messageKey: 'enter6DigitCode', cooldownSeconds: 0 });
    expect(sent).toHaveLength(0);
  });

  it('leaves the code session out when there is none, and hands out a reset token', async () => {
    const { service, sent } = serviceWith(json(200, { verified: true, resetToken: 'rt' }));
    expect(await service.verifyEmailCode('a@b.jp', '123456')).toMatchObject({ success: true, resetToken: 'rt', verificationToken: undefined });
    expect(sent[0]!.body).toEqual({ email: 'a@b.jp', code: '123456' });
  });

  it.each([
    ['verified not exactly true', 200, { verified: 'true' }, {}, { messageKey: 'invalidOtpCode', cooldownSeconds: 0, error: WRONG_CODE_TEXT }],
    ['OTP_INVALID with attempts left', 400, { code: 'OTP_INVALID', attemptsLeft: 2 }, {}, { messageKey: 'invalidCodeWithRemaining', remainingAttempts: 2 }],
    ['OTP_INVALID with a broken count', 400, { code: 'OTP_INVALID', attemptsLeft: '2' }, {}, { messageKey: 'invalidOtpCode' }],
    ['a negative count', 400, { code: 'OTP_INVALID', attemptsLeft: -4.5 }, {}, { messageKey: 'invalidCodeWithRemaining', remainingAttempts: 0 }],
    ['OTP_EXPIRED', 410, { code: 'OTP_EXPIRED' }, {}, { messageKey: 'otpExpired' }],
    ['OTP_LOCKED with a wait', 423, { code: 'OTP_LOCKED', retryAfterSec: 300 }, {}, { messageKey: 'otpMaxAttemptsExceeded', cooldownSeconds: 300, retryAfterSec: 300 }],
    ['OTP_FORMAT', 400, { code: 'OTP_FORMAT' }, {}, { messageKey: 'enter6DigitCode' }],
    ['a 429 with Retry-After', 429, {}, { 'Retry-After': '90' }, { messageKey: 'rateLimited', cooldownSeconds: 90, retryAfterSec: 90 }],
    ['an unknown code', 400, { code: 'NOPE', error: 'Nope' }, { 'Retry-After': '90' }, { messageKey: 'invalidOtpCode', cooldownSeconds: 0, error: 'Nope' }],
  ])('maps a refusal: %s', async (_name, status, body, headers, expected) => {
    const { service } = serviceWith(json(status, body, headers));
    const result = await service.verifyEmailCode('a@b.jp', '123456');
    expect(result).toMatchObject({ success: false, ...expected });
    if (!('retryAfterSec' in expected)) expect(result).not.toHaveProperty('retryAfterSec');
    if (!('remainingAttempts' in expected)) expect(result).not.toHaveProperty('remainingAttempts');
  });

  it('answers a network failure with its own key and logs no code', async () => {
    const { service, logs } = serviceWith(new TypeError('Failed to fetch'));
    expect(await service.verifyEmailCode('a@b.jp', '654321')).toMatchObject({ success: false, messageKey: 'otpVerificationFailed' });
    expect(JSON.stringify(logs)).not.toMatch(/654321|a@b\.jp/);
    expect(logs[0]![0]).toBe('[otp] verify failed:');
  });
});

describe('the reset call', () => {
  it('sends the reset token and no code when it holds one; the code twice otherwise', async () => {
    const { service, sent } = serviceWith(json(200, { success: true }), json(200, { success: true }));
    expect(await service.resetPassword({ email: ' A@b.jp', newPassword: 'longenough', resetToken: 'rt_1', code: '123456' })).toEqual({ success: true });
    expect(await service.resetPassword({ email: 'a@b.jp', newPassword: 'longenough', resetToken: null, code: '１２３４５６' })).toEqual({ success: true });
    expect(sent.map((r) => r.body)).toEqual([
      { email: 'a@b.jp', resetToken: 'rt_1', newPassword: 'longenough' },
      { email: 'a@b.jp', code: '123456', otpCode: '123456', newPassword: 'longenough' },
    ]);
    expect(sent[0]).toMatchObject({ url: 'https://api.example.test/api/auth/reset-password', headers: { 'content-type': 'application/json', 'x-tenvo-device-id': 'dev-1', 'x-tenvo-platform': 'desktop' } });
  });

  it.each([
    [429, {}, 'rateLimited', false],
    [400, { code: 'RATE_LIMITED' }, 'rateLimited', false],
    [410, { code: 'OTP_EXPIRED' }, 'otpExpired', true],
    [404, { code: 'OTP_NOT_FOUND' }, 'otpExpired', true],
    [423, { code: 'OTP_LOCKED' }, 'otpMaxAttemptsExceeded', true],
    [423, { code: 'OTP_MAX_ATTEMPTS' }, 'otpMaxAttemptsExceeded', true],
    [400, { code: 'OTP_INVALID' }, 'invalidOtpCode', false],
    [500, { code: 'DB_DOWN' }, 'passwordResetFailed', false],
    [200, { success: false }, 'passwordResetFailed', false],
  ])('a %i %j is %s (token dropped: %s)', async (status, body, messageKey, dropResetToken) => {
    const { service } = serviceWith(json(status, body));
    expect(await service.resetPassword({ email: 'a@b.jp', newPassword: 'longenough', resetToken: 'rt' })).toMatchObject({ success: false, status, messageKey, dropResetToken });
  });

  it('answers a network failure as a failed reset', async () => {
    const { service } = serviceWith(new TypeError('offline'));
    expect(await service.resetPassword({ email: 'a@b.jp', newPassword: 'longenough', code: '123456' })).toMatchObject({ success: false, status: 0, messageKey: 'passwordResetFailed', dropResetToken: false });
  });
});

describe('the e-mail existence check', () => {
  it('answers false without a call for an address without an at sign', async () => {
    const { service, sent } = serviceWith();
    expect(await service.checkEmailExists('nobody')).toBe(false);
    expect(sent).toHaveLength(0);
  });

  it('answers the server and raises its failures', async () => {
    const { service, sent, logs } = serviceWith(json(200, { exists: true }), json(200, { exists: 'yes' }), json(503, {}), new TypeError('Failed to fetch'), new Error(''));
    expect(await service.checkEmailExists(' Known@b.jp ')).toBe(true);
    expect(sent[0]!.body).toEqual({ email: 'known@b.jp' });
    expect(await service.checkEmailExists('a@b.jp')).toBe(false);
    await expect(service.checkEmailExists('a@b.jp')).rejects.toThrow('Serverda xatolik yuz berdi. (HTTP 503)');
    await expect(service.checkEmailExists('a@b.jp')).rejects.toThrow('Failed to fetch');
    await expect(service.checkEmailExists('a@b.jp')).rejects.toThrow(CHECK_EMAIL_UNREACHABLE_TEXT);
    expect(logs.map((line) => line[0])).toEqual(['Check email network error:', 'Check email network error:']);
  });
});
