import { useEffect, useRef, useState } from 'preact/hooks';
import type { InterfaceLanguage } from '../i18n/languages';
import { useMessagesArrival } from '../i18n/useMessages';
import { accountText, resultText, type AccountMessageKey } from './accountMessages';
import { useCountdown, formatCountdown, pageClock, type CountdownClock } from './countdown';
import { isCarrierMailAddress, suggestEmailCorrection, trimEmail } from './emailAddress';
import type { EmailCodeService, SendCodeResult, VerifyCodeResult } from './emailCodes';
import { otpInputValue, OTP_LENGTH } from './otpCode';
import './account.css';

// The e-mail code field of the registration: send a code, type it, check it. Sending is
// disabled while the server's wait runs; another address starts everything afresh and drops
// answers still on their way for the old one.

export interface OtpCodeInputProps {
  /** The address being verified, as the registration form holds it. */
  readonly email: string;
  /** Replaces the form's address (the "Fix" of a misspelt domain). */
  readonly onEmailChange: (email: string) => void;
  readonly service: Pick<EmailCodeService, 'sendEmailCode' | 'verifyEmailCode'>;
  readonly lang: InterfaceLanguage;
  /** The address is proven: the registration goes on with the token. */
  readonly onVerified: (proof: { email: string; verificationToken: string | undefined }) => void;
  /** The domain the platform mails from, named in the carrier notice. */
  readonly sendingDomain: string;
  readonly clock?: CountdownClock;
  readonly id?: string;
  /** A code sent before a reload: its session and when a new one may be asked for. */
  readonly resume?: { readonly sessionId: string | null; readonly resendAvailableAt: number };
  /** A code went out: the form keeps its session and resend time. */
  readonly onSent?: (sent: { sessionId: string | null; resendAvailableAt: number }) => void;
}

type Notice =
  | { readonly tone: 'info' | 'error' | 'success'; readonly result: SendCodeResult | VerifyCodeResult; readonly fallback: AccountMessageKey }
  | { readonly tone: 'error'; readonly key: AccountMessageKey };

const addressKey = (email: string) => trimEmail(email).toLowerCase();

export function OtpCodeInput(props: OtpCodeInputProps) {
  const { email, lang, service, clock = pageClock, id = 'tenvo-otp-code' } = props;
  useMessagesArrival();
  const [code, setCode] = useState('');
  const [cooldownEndsAt, setCooldownEndsAt] = useState(props.resume?.resendAvailableAt ?? 0);
  const [sessionId, setSessionId] = useState<string | null>(props.resume?.sessionId ?? null);
  const [sent, setSent] = useState(props.resume !== undefined);
  const [busy, setBusy] = useState<'send' | 'verify' | null>(null);
  const [notice, setNotice] = useState<Notice | null>(null);
  const [verifiedFor, setVerifiedFor] = useState<string | null>(null);
  // The address the answers in flight belong to.
  const current = useRef(addressKey(email));
  const cooldown = useCountdown(cooldownEndsAt, clock);

  const key = addressKey(email);
  useEffect(() => {
    if (current.current === key) return;
    current.current = key;
    setCode('');
    setCooldownEndsAt(0);
    setSessionId(null);
    setSent(false);
    setBusy(null);
    setNotice(null);
    setVerifiedFor(null);
  }, [key]);

  const verified = verifiedFor !== null && verifiedFor === key;
  const startCooldown = (seconds: number) => {
    if (seconds > 0) setCooldownEndsAt(clock.now() + seconds * 1000);
  };

  async function send() {
    if (busy || cooldown > 0 || verified) return;
    const forAddress = key;
    setBusy('send');
    setNotice(null);
    const result = await service.sendEmailCode(email);
    if (current.current !== forAddress) return;
    setBusy(null);
    startCooldown(result.cooldownSeconds);
    if (result.success) {
      setSent(true);
      setSessionId(result.sessionId ?? null);
      props.onSent?.({ sessionId: result.sessionId ?? null, resendAvailableAt: result.cooldownSeconds > 0 ? clock.now() + result.cooldownSeconds * 1000 : 0 });
      setNotice({ tone: result.delayed ? 'info' : 'success', result, fallback: 'otpSentSuccess' });
    } else {
      setNotice({ tone: 'error', result, fallback: 'otpSendFailed' });
    }
  }

  async function verify() {
    if (busy || verified) return;
    if (code.length < OTP_LENGTH) {
      setNotice({ tone: 'error', key: 'enter6DigitCode' });
      return;
    }
    const forAddress = key;
    setBusy('verify');
    setNotice(null);
    const result = await service.verifyEmailCode(email, code, sessionId);
    if (current.current !== forAddress) return;
    setBusy(null);
    if (result.success) {
      setVerifiedFor(forAddress);
      setNotice({ tone: 'success', result, fallback: 'emailVerifiedSuccess' });
      props.onVerified({ email: trimEmail(email).toLowerCase(), verificationToken: result.verificationToken });
      return;
    }
    startCooldown(result.cooldownSeconds);
    setNotice({ tone: 'error', result, fallback: 'invalidOtpCode' });
  }

  const onInput = (event: Event) => {
    const input = event.currentTarget as HTMLInputElement;
    const value = otpInputValue(input.value);
    // The field keeps only digits even when the state does not change.
    if (input.value !== value) input.value = value;
    setCode(value);
  };

  const correction = verified ? null : suggestEmailCorrection(email);
  const carrier = !verified && isCarrierMailAddress(email);
  const noticeText = notice === null ? '' : 'key' in notice ? accountText(lang, notice.key) : resultText(lang, notice.result, notice.fallback);
  const sendLabel = busy === 'send' ? accountText(lang, 'sending') : cooldown > 0 ? accountText(lang, 'resendIn', { time: formatCountdown(cooldown) }) : accountText(lang, sent ? 'resendCode' : 'sendCode');

  return (
    <div class="tenvo-otp" data-verified={verified ? 'true' : 'false'}>
      {correction !== null && (
        <p class="tenvo-otp__hint">
          <span>{accountText(lang, 'didYouMean', { address: correction })}</span>
          <button type="button" class="tenvo-otp__fix" onClick={() => props.onEmailChange(correction)}>
            {accountText(lang, 'fixEmail')}
          </button>
        </p>
      )}
      {carrier && <p class="tenvo-otp__carrier">{accountText(lang, 'carrierNotice', { domain: props.sendingDomain })}</p>}
      <label class="tenvo-otp__label" for={id}>
        {accountText(lang, 'codeLabel')}
      </label>
      <div class="tenvo-otp__row">
        <input
          id={id}
          class="tenvo-otp__input"
          type="text"
          inputMode="numeric"
          autoComplete="one-time-code"
          placeholder="000000"
          value={code}
          disabled={verified}
          onInput={onInput}
          onKeyDown={(event) => {
            if (event.key === 'Enter') {
              event.preventDefault();
              void verify();
            }
          }}
        />
        <button type="button" class="tenvo-otp__send" disabled={busy !== null || cooldown > 0 || verified || trimEmail(email) === ''} onClick={() => void send()}>
          {sendLabel}
        </button>
        <button type="button" class="tenvo-otp__verify" disabled={busy !== null || verified || code.length < OTP_LENGTH} onClick={() => void verify()}>
          {busy === 'verify' ? accountText(lang, 'verifying') : accountText(lang, 'verifyCode')}
        </button>
      </div>
      <p class={`tenvo-otp__notice is-${notice?.tone ?? 'info'}`} role="status" aria-live="polite">
        {noticeText}
      </p>
    </div>
  );
}
