import { useState } from 'preact/hooks';
import type { InterfaceLanguage } from '../../core/i18n/languages';
import { SessionExpiredNotice } from '../../core/session/SessionExpiredNotice';
import type { SessionExpiredNotice as Notice } from '../../core/session/sessionExpiredNotice';
import { shellText } from '../shellMessages';

export interface RoleSelectProps {
  readonly lang: InterfaceLanguage;
  /** A visitor tried something that needs an account. */
  readonly signInRequested: boolean;
  readonly onGuest: () => void;
  readonly onSignIn: (email: string, password: string) => Promise<void>;
  /** Whether a lost session is owed a notice here (the session's own by default). */
  readonly expiredNotice?: Notice;
}

/** The role screen: enter as a visitor, or sign in with an account. */
export default function RoleSelect({ lang, signInRequested, onGuest, onSignIn, expiredNotice }: RoleSelectProps) {
  const [email, setEmail] = useState('');
  const [password, setPassword] = useState('');
  const [busy, setBusy] = useState(false);
  const [failed, setFailed] = useState(false);
  const submit = async (event: Event) => {
    event.preventDefault();
    if (busy) return;
    setBusy(true);
    setFailed(false);
    try {
      await onSignIn(email.trim(), password);
    } catch {
      setFailed(true);
    } finally {
      setBusy(false);
    }
  };
  return (
    <section class="tenvo-role" data-testid="role-select" aria-labelledby="tenvo-role-title">
      <h1 id="tenvo-role-title" class="tenvo-role__title">
        {shellText(lang, 'roleTitle')}
      </h1>
      <SessionExpiredNotice lang={lang} {...(expiredNotice ? { notice: expiredNotice } : {})} />
      {signInRequested && (
        <p class="tenvo-role__notice" role="status">
          {shellText(lang, 'signInNeeded')}
        </p>
      )}
      <button type="button" class="tenvo-role__guest" data-testid="enter-as-guest" onClick={onGuest}>
        <span class="tenvo-role__choice">{shellText(lang, 'roleGuest')}</span>
        <span class="tenvo-role__hint">{shellText(lang, 'roleGuestHint')}</span>
      </button>
      <form class="tenvo-role__form" onSubmit={(event) => void submit(event)} aria-label={shellText(lang, 'roleSignIn')}>
        <h2 class="tenvo-role__choice">{shellText(lang, 'roleSignIn')}</h2>
        <p class="tenvo-role__hint">{shellText(lang, 'roleSignInHint')}</p>
        <label class="tenvo-role__field">
          <span>{shellText(lang, 'email')}</span>
          <input type="email" name="email" autocomplete="username" required value={email} onInput={(event) => setEmail((event.target as HTMLInputElement).value)} />
        </label>
        <label class="tenvo-role__field">
          <span>{shellText(lang, 'password')}</span>
          <input type="password" name="password" autocomplete="current-password" required value={password} onInput={(event) => setPassword((event.target as HTMLInputElement).value)} />
        </label>
        {failed && (
          <p class="tenvo-role__error" role="alert">
            {shellText(lang, 'signInFailed')}
          </p>
        )}
        <button type="submit" class="tenvo-button" data-testid="sign-in-submit" disabled={busy}>
          {busy ? shellText(lang, 'signingIn') : shellText(lang, 'signInSubmit')}
        </button>
      </form>
    </section>
  );
}
