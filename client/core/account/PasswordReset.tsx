import { useMemo, useRef } from 'preact/hooks';
import type { InterfaceLanguage } from '../i18n/languages';
import { useMessagesArrival } from '../i18n/useMessages';
import { useStore } from '../store/useStore';
import { accountText, resultText } from './accountMessages';
import { formatCountdown, pageClock, useCountdown, type CountdownClock } from './countdown';
import type { EmailCodeService } from './emailCodes';
import { createPasswordResetFlow } from './passwordReset';
import './account.css';

export interface PasswordResetProps {
  readonly service: Pick<EmailCodeService, 'sendEmailCode' | 'verifyEmailCode' | 'resetPassword'>;
  readonly lang: InterfaceLanguage;
  /** Removes what older builds kept about the address's failed attempts. */
  readonly clearLegacyLockout: (email: string) => void;
  /** Back to the sign-in screen; `reset` tells whether the password was changed. */
  readonly onExit: (outcome: { reset: boolean }) => void;
  readonly initialEmail?: string;
  readonly clock?: CountdownClock;
}

/** The password reset screen: address, code, new password, each with a way back. */
export function PasswordReset(props: PasswordResetProps) {
  const { lang, clock = pageClock } = props;
  useMessagesArrival();
  // One flow for the life of the screen; it always reaches the latest callbacks.
  const latest = useRef(props);
  latest.current = props;
  const flow = useMemo(
    () =>
      createPasswordResetFlow(
        {
          service: {
            sendEmailCode: (email) => latest.current.service.sendEmailCode(email),
            verifyEmailCode: (email, code, session) => latest.current.service.verifyEmailCode(email, code, session),
            resetPassword: (input) => latest.current.service.resetPassword(input),
          },
          now: () => (latest.current.clock ?? pageClock).now(),
          clearLegacyLockout: (email) => latest.current.clearLegacyLockout(email),
          toSignIn: (outcome) => latest.current.onExit(outcome),
        },
        props.initialEmail ?? '',
      ),
    [],
  );
  const state = useStore(flow);
  const cooldown = useCountdown(state.cooldownEndsAt, clock);

  const t = (key: Parameters<typeof accountText>[1], values?: Record<string, string | number>) => accountText(lang, key, values);
  const notice = state.notice;
  const noticeText = notice === null ? '' : resultText(lang, { messageKey: notice.key, error: notice.error, ...(notice.count !== undefined ? { remainingAttempts: notice.count } : {}) }, 'passwordResetFailed');

  const onSubmit = (event: Event) => {
    event.preventDefault();
    void flow.submit();
  };

  return (
    <form class="tenvo-reset" data-step={state.step} onSubmit={onSubmit} noValidate>
      <h2 class="tenvo-reset__title">{t('resetTitle')}</h2>
      {state.step === 'email' && (
        <>
          <p class="tenvo-reset__hint">{t('resetEmailHint')}</p>
          <label class="tenvo-reset__label" for="tenvo-reset-email">
            {t('emailLabel')}
          </label>
          <input
            id="tenvo-reset-email"
            class="tenvo-reset__input"
            type="email"
            autoComplete="email"
            value={state.email}
            onInput={(event) => flow.setEmail((event.currentTarget as HTMLInputElement).value)}
          />
          <button type="submit" class="tenvo-reset__primary" disabled={state.busy}>
            {state.busy ? t('sending') : t('sendCode')}
          </button>
        </>
      )}
      {state.step === 'code' && (
        <>
          <p class="tenvo-reset__hint">{t('codeSentTo', { email: state.email.trim() })}</p>
          <label class="tenvo-reset__label" for="tenvo-reset-code">
            {t('codeLabel')}
          </label>
          <input
            id="tenvo-reset-code"
            class="tenvo-reset__input"
            type="text"
            inputMode="numeric"
            autoComplete="one-time-code"
            placeholder="000000"
            value={state.code}
            onInput={(event) => {
              const input = event.currentTarget as HTMLInputElement;
              flow.setCode(input.value);
              if (input.value !== flow.getState().code) input.value = flow.getState().code;
            }}
          />
          <button type="submit" class="tenvo-reset__primary" disabled={state.busy}>
            {state.busy ? t('verifying') : t('verifyCode')}
          </button>
          <button type="button" class="tenvo-reset__resend" disabled={state.busy || cooldown > 0} onClick={() => void flow.resend()}>
            {cooldown > 0 ? t('resendIn', { time: formatCountdown(cooldown) }) : t('resendCode')}
          </button>
        </>
      )}
      {state.step === 'new_password' && (
        <>
          <label class="tenvo-reset__label" for="tenvo-reset-password">
            {t('newPasswordLabel')}
          </label>
          <input
            id="tenvo-reset-password"
            class="tenvo-reset__input"
            type="password"
            autoComplete="new-password"
            value={state.newPassword}
            onInput={(event) => flow.setNewPassword((event.currentTarget as HTMLInputElement).value)}
          />
          <button type="submit" class="tenvo-reset__primary" disabled={state.busy}>
            {state.busy ? t('saving') : t('savePassword')}
          </button>
        </>
      )}
      <p class={`tenvo-reset__notice is-${notice?.tone ?? 'info'}`} role="status" aria-live="polite">
        {noticeText}
      </p>
      <button type="button" class="tenvo-reset__back" onClick={() => flow.back()}>
        {t('back')}
      </button>
    </form>
  );
}
