import { act } from 'preact/test-utils';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { installDom } from '../../session/__tests__/dom';
import type { CountdownClock } from '../countdown';
import type { SendCodeResult, VerifyCodeResult } from '../emailCodes';
import { OtpCodeInput } from '../OtpCodeInput';

const sentResult: SendCodeResult = { success: true, delayed: false, message: undefined, sessionId: 'cs_1', expiresInSec: 600, cooldownSeconds: 60, messageKey: 'otpSentSuccess' };

describe('the code field', () => {
  let dom: ReturnType<typeof installDom>;
  let now: number;
  let pending: { op: string; args: unknown[]; resolve: (value: unknown) => void }[];
  let verified: unknown[];
  const clock: CountdownClock = {
    now: () => now,
    setInterval: () => 1,
    clearInterval: () => undefined,
    isVisible: () => true,
    onVisibilityChange: () => () => undefined,
  };
  const service = {
    sendEmailCode: (...args: unknown[]) => new Promise<SendCodeResult>((resolve) => pending.push({ op: 'send', args, resolve: resolve as (v: unknown) => void })),
    verifyEmailCode: (...args: unknown[]) => new Promise<VerifyCodeResult>((resolve) => pending.push({ op: 'verify', args, resolve: resolve as (v: unknown) => void })),
  };

  beforeEach(() => {
    dom = installDom();
    now = 1_000_000;
    pending = [];
    verified = [];
  });
  afterEach(() => dom.unmount());

  const show = (email: string) =>
    dom.mount(<OtpCodeInput email={email} onEmailChange={() => undefined} service={service} lang="en" sendingDomain="tenvo.jp" clock={clock} onVerified={(proof) => verified.push(proof)} />);
  const $ = (selector: string) => dom.document.querySelector(selector) as HTMLButtonElement & HTMLInputElement;
  const click = async (selector: string) => act(() => void $(selector).dispatchEvent(new window.Event('click')));
  const settle = async (value: unknown) => act(async () => pending.shift()!.resolve(value));
  const type = (value: string) =>
    act(() => {
      $('.tenvo-otp__input').value = value;
      $('.tenvo-otp__input').dispatchEvent(new window.Event('input'));
    });

  it('drops a send answered after the address changed', async () => {
    show('a@example.jp');
    await click('.tenvo-otp__send');
    expect($('.tenvo-otp__send').textContent).toBe('Sending…');
    show('b@example.jp');
    await settle(sentResult);
    expect($('.tenvo-otp__send').textContent).toBe('Send code');
    expect($('.tenvo-otp__send').disabled).toBe(false);
    expect($('.tenvo-otp__notice').textContent).toBe('');
  });

  it('checks with the code session of the send, starts a wait a failed check names, and hands on the token', async () => {
    show('a@example.jp');
    await click('.tenvo-otp__send');
    await settle(sentResult);
    now += 61_000;
    await type('１２３４５６');
    expect($('.tenvo-otp__input').value).toBe('123456');
    await click('.tenvo-otp__verify');
    expect(pending[0]).toMatchObject({ op: 'verify', args: ['a@example.jp', '123456', 'cs_1'] });
    await settle({ success: false, error: 'locked', messageKey: 'otpMaxAttemptsExceeded', cooldownSeconds: 300, retryAfterSec: 300 });
    expect($('.tenvo-otp__notice').textContent).toBe('Maximum attempts exceeded. Please request a new code.');
    expect($('.tenvo-otp__send').textContent).toBe('Resend in 5:00');
    await click('.tenvo-otp__verify');
    await settle({ success: true, messageKey: 'emailVerifiedSuccess', verificationToken: 'vt', resetToken: undefined });
    expect(verified).toEqual([{ email: 'a@example.jp', verificationToken: 'vt' }]);
    expect($('.tenvo-otp__input').disabled).toBe(true);
  });

  it('asks for all six digits without a call', async () => {
    show('a@example.jp');
    await type('12 3');
    act(() => void $('.tenvo-otp__input').dispatchEvent(Object.assign(new window.Event('keydown'), { key: 'Enter' })));
    expect($('.tenvo-otp__notice').textContent).toBe('Please enter the full 6-digit code!');
    expect(pending).toEqual([]);
  });
});
