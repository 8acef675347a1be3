import { describe, expect, it } from 'vitest';
import type { EmailCodeService, ResetPasswordInput, ResetPasswordResult, SendCodeResult, VerifyCodeResult } from '../emailCodes';
import { createPasswordResetFlow } from '../passwordReset';

const sent = (cooldownSeconds = 60, delayed = false): SendCodeResult => ({
  success: true,
  delayed,
  message: undefined,
  sessionId: 'cs',
  expiresInSec: 600,
  cooldownSeconds,
  messageKey: delayed ? 'otpDelayedNotice' : 'otpSentSuccess',
});
const verified = (tokens: { resetToken?: string; verificationToken?: string }): VerifyCodeResult => ({
  success: true,
  messageKey: 'emailVerifiedSuccess',
  resetToken: tokens.resetToken,
  verificationToken: tokens.verificationToken,
});

/** A flow over a service whose answers the test hands out one by one. */
function world() {
  let now = 1_000_000;
  const calls: { op: string; args: unknown[] }[] = [];
  const pending: { op: string; resolve: (value: unknown) => void }[] = [];
  const answer = <T>(op: string, args: unknown[]) => {
    calls.push({ op, args });
    return new Promise<T>((resolve) => pending.push({ op, resolve: resolve as (value: unknown) => void }));
  };
  const service: Pick<EmailCodeService, 'sendEmailCode' | 'verifyEmailCode' | 'resetPassword'> = {
    sendEmailCode: (email) => answer<SendCodeResult>('send', [email]),
    verifyEmailCode: (email, code, session) => answer<VerifyCodeResult>('verify', [email, code, session]),
    resetPassword: (input: ResetPasswordInput) => answer<ResetPasswordResult>('reset', [input]),
  };
  const cleared: string[] = [];
  const exits: { reset: boolean }[] = [];
  const flow = createPasswordResetFlow({ service, now: () => now, clearLegacyLockout: (email) => cleared.push(email), toSignIn: (outcome) => exits.push(outcome) });
  const settle = async (value: unknown) => {
    const next = pending.shift();
    if (!next) throw new Error('nothing pending');
    next.resolve(value);
    await Promise.resolve();
    await Promise.resolve();
  };
  return { flow, calls, cleared, exits, settle, tick: (ms: number) => (now += ms), state: () => flow.getState() };
}

async function toCode(w: ReturnType<typeof world>, result: SendCodeResult = sent()) {
  w.flow.setEmail(' Driver@Example.jp ');
  const submitted = w.flow.submit();
  await w.settle(result);
  await submitted;
}

async function toNewPassword(w: ReturnType<typeof world>, tokens: { resetToken?: string; verificationToken?: string }) {
  await toCode(w);
  w.flow.setCode('１２３ ４５６');
  const submitted = w.flow.submit();
  await w.settle(verified(tokens));
  await submitted;
}

describe('password reset: the address step', () => {
  it('asks for an address with an at sign before sending', async () => {
    const w = world();
    w.flow.setEmail('driver');
    await w.flow.submit();
    expect(w.state()).toMatchObject({ step: 'email', notice: { tone: 'error', key: 'enterEmailAddress' } });
    expect(w.calls).toEqual([]);
  });

  it.each([
    ['a sent code', sent(45), 45, { tone: 'info', key: 'otpSentSuccess' }],
    ['a queued code', sent(0, true), 60, { tone: 'info', key: 'otpDelayedNotice' }],
    ['a refusal with a wait', { success: false, error: 'wait', messageKey: 'otpCooldown', cooldownSeconds: 30, retryAfterSec: 30 } as SendCodeResult, 30, { tone: 'error', key: 'otpCooldown', error: 'wait' }],
  ])('moves on to the code after %s and starts the wait', async (_name, result, seconds, notice) => {
    const w = world();
    await toCode(w, result);
    expect(w.calls).toEqual([{ op: 'send', args: ['Driver@Example.jp'] }]);
    expect(w.state()).toMatchObject({ step: 'code', notice, busy: false });
    expect(w.flow.cooldownSeconds()).toBe(seconds);
  });

  it('stays on the address after a refusal without a wait', async () => {
    const w = world();
    await toCode(w, { success: false, error: 'x', messageKey: 'otpSendFailed', cooldownSeconds: 0 });
    expect(w.state()).toMatchObject({ step: 'email', notice: { tone: 'error', key: 'otpSendFailed' } });
  });

  it('blocks a second press while sending, and drops the answer for an address changed meanwhile', async () => {
    const w = world();
    w.flow.setEmail('a@b.jp');
    const first = w.flow.submit();
    await w.flow.submit();
    expect(w.calls).toHaveLength(1);
    w.flow.setEmail('c@d.jp');
    await w.settle(sent());
    await first;
    expect(w.state()).toMatchObject({ step: 'email', email: 'c@d.jp', notice: null, busy: false });
  });
});

describe('password reset: the code step', () => {
  it('asks for all six digits before checking', async () => {
    const w = world();
    await toCode(w);
    w.flow.setCode('12 34');
    await w.flow.submit();
    expect(w.state().notice).toEqual({ tone: 'error', key: 'enter6DigitCode' });
    expect(w.calls.map((c) => c.op)).toEqual(['send']);
  });

  it('checks the normalised code without a code session and keeps the reset token before the verification token', async () => {
    const w = world();
    await toNewPassword(w, { resetToken: 'rt', verificationToken: 'vt' });
    expect(w.calls[1]).toEqual({ op: 'verify', args: ['Driver@Example.jp', '123456', undefined] });
    expect(w.state()).toMatchObject({ step: 'new_password', code: '123456', resetToken: 'rt' });
    const other = world();
    await toNewPassword(other, { verificationToken: 'vt' });
    expect(other.state().resetToken).toBe('vt');
  });

  it('shows a refusal with its attempts and starts a wait it names', async () => {
    const w = world();
    await toCode(w);
    w.flow.setCode('000000');
    w.tick(60_000);
    const submitted = w.flow.submit();
    await w.settle({ success: false, error: 'bad', messageKey: 'invalidCodeWithRemaining', remainingAttempts: 2, cooldownSeconds: 120, retryAfterSec: 120 } as VerifyCodeResult);
    await submitted;
    expect(w.state()).toMatchObject({ step: 'code', notice: { tone: 'error', key: 'invalidCodeWithRemaining', count: 2 } });
    expect(w.flow.cooldownSeconds()).toBe(120);
  });

  it('resends only once the wait is over', async () => {
    const w = world();
    await toCode(w, sent(60));
    await w.flow.resend();
    expect(w.calls).toHaveLength(1);
    w.tick(59_001);
    expect(w.flow.cooldownSeconds()).toBe(1);
    w.tick(999);
    expect(w.flow.cooldownSeconds()).toBe(0);
    const resent = w.flow.resend();
    await w.settle(sent(60));
    await resent;
    expect(w.calls.map((c) => c.op)).toEqual(['send', 'send']);
    expect(w.flow.cooldownSeconds()).toBe(60);
  });
});

describe('password reset: the new password', () => {
  it.each([
    ['seven characters', 'abcdefg'],
    ['seven emoji (fourteen code units)', '😀😀😀😀😀😀😀'],
  ])('refuses %s', async (_name, password) => {
    const w = world();
    await toNewPassword(w, { resetToken: 'rt' });
    w.flow.setNewPassword(password);
    await w.flow.submit();
    expect(w.state().notice).toEqual({ tone: 'error', key: 'passwordTooShort' });
    expect(w.calls.map((c) => c.op)).toEqual(['send', 'verify']);
  });

  it('saves, clears the legacy entries and the form, and returns to sign-in', async () => {
    const w = world();
    await toNewPassword(w, { resetToken: 'rt' });
    w.flow.setNewPassword('new password 1');
    const submitted = w.flow.submit();
    await w.settle({ success: true });
    await submitted;
    expect(w.calls[2]).toEqual({ op: 'reset', args: [{ email: 'Driver@Example.jp', newPassword: 'new password 1', resetToken: 'rt', code: '123456' }] });
    expect(w.cleared).toEqual(['Driver@Example.jp']);
    expect(w.exits).toEqual([{ reset: true }]);
    expect(w.state()).toMatchObject({ step: 'email', email: '', code: '', newPassword: '', resetToken: null, notice: null });
  });

  it.each([
    ['an expired code drops the token', { success: false, status: 410, code: 'OTP_EXPIRED', messageKey: 'otpExpired', dropResetToken: true, error: undefined }, null, 'otpExpired'],
    ['a wrong code keeps it', { success: false, status: 400, code: 'OTP_INVALID', messageKey: 'invalidOtpCode', dropResetToken: false, error: undefined }, 'rt', 'invalidOtpCode'],
  ] as const)('%s', async (_name, result, token, key) => {
    const w = world();
    await toNewPassword(w, { resetToken: 'rt' });
    w.flow.setNewPassword('long enough');
    const submitted = w.flow.submit();
    await w.settle(result);
    await submitted;
    expect(w.state()).toMatchObject({ step: 'new_password', resetToken: token, notice: { tone: 'error', key } });
    expect(w.cleared).toEqual([]);
    expect(w.exits).toEqual([]);
  });
});

describe('password reset: going back', () => {
  it('returns to the address, clearing code, password and token; from there to sign-in', async () => {
    const w = world();
    await toNewPassword(w, { resetToken: 'rt' });
    w.flow.setNewPassword('secret123');
    w.flow.back();
    expect(w.state()).toMatchObject({ step: 'email', email: ' Driver@Example.jp ', code: '', newPassword: '', resetToken: null });
    w.flow.back();
    expect(w.exits).toEqual([{ reset: false }]);
  });

  it('drops an answer that arrives after going back', async () => {
    const w = world();
    await toCode(w);
    w.flow.setCode('123456');
    const submitted = w.flow.submit();
    w.flow.back();
    await w.settle(verified({ resetToken: 'late' }));
    await submitted;
    expect(w.state()).toMatchObject({ step: 'email', resetToken: null, busy: false });
  });
});
