import { useEffect, useMemo, useRef, useState } from 'preact/hooks';
import { pickLocalized, type InterfaceLanguage } from '../../core/i18n/languages';
import { useMessagesArrival } from '../../core/i18n/useMessages';
import { OtpCodeInput } from '../../core/account/OtpCodeInput';
import { PasswordReset } from '../../core/account/PasswordReset';
import { clearLegacyLockoutOf, emailCodes, MAIL_SENDING_DOMAIN } from '../../core/runtime';
import { useAuth } from '../../core/session/AuthProvider';
import { SessionExpiredNotice } from '../../core/session/SessionExpiredNotice';
import type { SessionExpiredNotice as Notice } from '../../core/session/sessionExpiredNotice';
import { clearPendingSignup, loadPendingSignup, savePendingSignup } from '../../core/session/pendingSignup';
import type { SavedAccount } from '../../core/session/contracts';
import { localStore, removeKeysWhere, sessionStore } from '../../core/storage/safeStorage';
import { isValidBirthDate, readingOfName, RESIDENCE_COUNTRIES } from '../../resume/index';
import { shellText } from '../shellMessages';
import { onboardingMessages, type OnboardingMessageKey } from './messages';
import {
  buildRegistrationRequest,
  checkSignupForm,
  emptySignupForm,
  loginFailure,
  passwordStrength,
  registerFailure,
  roleKindOf,
  SCHOOL_COURSE_OPTIONS,
  SIGNUP_DRAFT_STORAGE_KEY,
  PASSWORD_MIN,
  type CompanyType,
  type RoleKind,
  type SignupForm,
  type SignupRole,
} from './registration';
import { draftOf, restoreSignup } from './signupDraft';
import { loginFailureLines } from './loginMessages';
import { AgencySection, BackButton, Check, CompanySection, DriverSection, FailureNotice, Field, FooterLinks, PhotoPicker, RoleCard } from './sections';
import './onboarding.css';

export { SCHOOL_COURSE_OPTIONS, SIGNUP_DRAFT_STORAGE_KEY };

export type OnboardingStep = 'role' | 'company_type' | 'login' | 'register' | 'forgot_password';

export interface OnboardingProps {
  readonly lang: InterfaceLanguage;
  /** A visitor tried something that needs an account. */
  readonly signInRequested: boolean;
  readonly initialStep?: OnboardingStep;
  readonly onGuest: () => void;
  /** A session exists: the frame adopts the role and the profile record. */
  readonly onSelectRole: (role: string, profile: Record<string, unknown>) => void;
  readonly onAuthStepChange?: (step: OnboardingStep) => void;
  readonly expiredNotice?: Notice;
}

type Message = { readonly key: OnboardingMessageKey; readonly values?: Readonly<Record<string, string>>; readonly tone?: 'error' | 'info' };

const LEGACY_LOCKOUT = ['tenvo_v2_lockout_', 'tenvo_v2_attempts_', 'tenvo_v2_level_'];
const KIND_KEYS: Readonly<Record<RoleKind, OnboardingMessageKey>> = { agency: 'kindAgency', drivingSchool: 'kindDrivingSchool', autoService: 'kindAutoService', company: 'kindCompany', driver: 'kindDriver' };



function readDraft(): Record<string, unknown> | null {
  const raw = sessionStore.read(SIGNUP_DRAFT_STORAGE_KEY);
  if (raw) {
    try {
      const value = JSON.parse(raw) as unknown;
      if (value && typeof value === 'object' && !Array.isArray(value)) return value as Record<string, unknown>;
    } catch {
      sessionStore.remove(SIGNUP_DRAFT_STORAGE_KEY);
    }
  }
  return loadPendingSignup(localStore, Date.now());
}

/** The onboarding screen: who you are, then sign in or register. */
export default function Onboarding(props: OnboardingProps) {
  const { lang } = props;
  useMessagesArrival();
  const t = (key: OnboardingMessageKey, values?: Readonly<Record<string, string | number>>) => onboardingMessages.text(lang, key, values);
  const auth = useAuth();

  // Restored once: the legacy lockout keys go, then a draft or pending sign-up comes back.
  const restored = useMemo(() => {
    removeKeysWhere(localStore, (key) => LEGACY_LOCKOUT.some((prefix) => key.startsWith(prefix)));
    return restoreSignup(readDraft());
  }, []);

  const [step, setStepState] = useState<OnboardingStep>(restored ? ((['register', 'login', 'company_type'].includes(restored.step) ? restored.step : 'register') as OnboardingStep) : 'role');
  const toRegister = props.initialStep === 'register';
  const [form, setForm] = useState<SignupForm>(restored?.form ?? emptySignupForm());
  const [code, setCode] = useState({ sessionId: restored?.sessionId ?? null, resendAvailableAt: restored?.resendAvailableAt ?? 0 });
  const [resumed, setResumed] = useState(restored !== null && (restored.sessionId !== null || restored.resendAvailableAt > 0));
  const [otpKey, setOtpKey] = useState(0);
  const [busy, setBusy] = useState(false);
  const [message, setMessage] = useState<Message | null>(null);
  const [failureLines, setFailureLines] = useState<string[] | null>(null);
  const [duplicate, setDuplicate] = useState(false);
  const [loginEmail, setLoginEmail] = useState('');
  const [loginPassword, setLoginPassword] = useState('');
  const [showPassword, setShowPassword] = useState(false);
  const switching = useRef(false);

  const setStep = (next: OnboardingStep) => {
    setMessage(null);
    setFailureLines(null);
    setStepState(next);
  };
  useEffect(() => props.onAuthStepChange?.(step), [step]);

  const patch = (change: Partial<SignupForm>) => setForm((current) => ({ ...current, ...change }));

  // While registering, the tab keeps the form (never the password).
  useEffect(() => {
    if (step !== 'register') return;
    sessionStore.write(SIGNUP_DRAFT_STORAGE_KEY, JSON.stringify(draftOf(form, step, code)));
  }, [form, step, code]);

  const choose = (role: SignupRole, companyType: CompanyType = 'logistics') => {
    setForm((current) => ({ ...current, role, companyType }));
    setStep(toRegister ? 'register' : 'login');
  };

  const kindOf = (role: SignupRole, type: CompanyType) => roleKindOf(role, type);

  // ---- signing in ----------------------------------------------------------------------------

  const finishSignIn = (user: Record<string, unknown>, chosen: SignupRole | undefined, companyType: CompanyType | undefined, email: string) => {
    clearLegacyLockoutOf(email);
    const profile = (user.profileData && typeof user.profileData === 'object' ? user.profileData : {}) as Record<string, unknown>;
    const text = (value: unknown) => (typeof value === 'string' && value.trim() ? value : '');
    const role = text(user.role) || chosen || 'driver';
    const type = text(profile.companyType) || text(user.companyType) || (role === 'company' ? companyType : '') || '';
    const userId = text(user.id) || text(user.userId) || text(user._id);
    const companyName = text(user.companyName) || text(profile.companyName) || (role === 'company' ? text(user.fullName) : '');
    props.onSelectRole(role, {
      ...profile,
      ...(type ? { companyType: type } : {}),
      fullName: text(user.fullName) || text(profile.fullName) || email.split('@')[0] || 'Tenvo User',
      ...(companyName ? { companyName } : {}),
      email: text(user.email) || text(profile.email) || email,
      phone: text(user.phone) || text(profile.phone) || text(profile.companyPhone),
      accountId: userId,
      userId,
      isEmailVerified: true,
    });
  };

  const showLoginFailure = (error: unknown) => setFailureLines(loginFailureLines(loginFailure((error ?? {}) as Parameters<typeof loginFailure>[0]), t));

  const signIn = async (emailTyped: string, password: string, role?: SignupRole, companyType?: CompanyType) => {
    if (busy) return;
    setMessage(null);
    setFailureLines(null);
    const email = emailTyped.trim().toLowerCase();
    if (!email) return setMessage({ key: 'emailRequired' });
    setBusy(true);
    try {
      const result = await auth.login(email, password, role, role === 'company' ? companyType : undefined);
      finishSignIn(result.user as Record<string, unknown>, role, companyType, email);
    } catch (error) {
      showLoginFailure(error);
    } finally {
      setBusy(false);
    }
  };

  const useSaved = async (entry: SavedAccount) => {
    if (switching.current) return;
    switching.current = true;
    try {
      const result = await auth.switchAccount(entry.userId || entry.email);
      finishSignIn(result.user as Record<string, unknown>, undefined, undefined, entry.email);
    } catch (error) {
      if ((error as { code?: string } | null)?.code === 'BIOMETRIC_CANCELLED') return;
      const role = (['driver', 'company', 'agency'].includes(entry.role) ? entry.role : 'driver') as SignupRole;
      setForm((current) => ({ ...current, role, companyType: (entry.companyType as CompanyType | undefined) ?? 'logistics' }));
      setLoginEmail(entry.email);
      setLoginPassword('');
      setStep('login');
    } finally {
      switching.current = false;
    }
  };

  // ---- registering ---------------------------------------------------------------------------

  const codeService = useMemo(
    () => ({
      async sendEmailCode(email: string) {
        let exists = false;
        try {
          exists = await emailCodes.checkEmailExists(email);
        } catch {
          // A failing check never blocks the code.
        }
        if (exists) {
          setDuplicate(true);
          setMessage({ key: 'emailExistsNotice' });
          return { success: false as const, error: '', messageKey: 'otpSendFailed' as const, cooldownSeconds: 0 };
        }
        setDuplicate(false);
        return emailCodes.sendEmailCode(email);
      },
      verifyEmailCode: (email: string, value: string, sessionId?: string | null) => emailCodes.verifyEmailCode(email, value, sessionId),
    }),
    [],
  );

  const formRef = useRef(form);
  formRef.current = form;
  const onCodeSent = (sent: { sessionId: string | null; resendAvailableAt: number }) => {
    setCode(sent);
    const current = formRef.current;
    const draft = draftOf(current, 'register', sent);
    savePendingSignup(localStore, { ...draft, email: current.email, selectedRole: current.role, companyPhone: current.companyPhone }, Date.now());
  };

  const unlockEmail = () => {
    patch({ emailVerified: false, verificationToken: '' });
    setDuplicate(false);
    setCode({ sessionId: null, resendAvailableAt: 0 });
    setOtpKey((key) => key + 1);
  };

  const startOver = () => {
    clearPendingSignup(localStore);
    sessionStore.remove(SIGNUP_DRAFT_STORAGE_KEY);
    setResumed(false);
    setCode({ sessionId: null, resendAvailableAt: 0 });
    setForm(emptySignupForm());
    setOtpKey((key) => key + 1);
    setStep('role');
  };

  const accountRef = useRef<HTMLElement>(null);
  const passwordRef = useRef<HTMLInputElement>(null);

  const submit = async (event: Event) => {
    event.preventDefault();
    if (busy || !form.consentLabor || !form.consentVisa) return;
    setMessage(null);
    const problem = checkSignupForm(form, (value) => isValidBirthDate(value, Date.now()));
    if (problem) {
      setMessage({ key: problem });
      if (problem === 'emailNotVerified') accountRef.current?.scrollIntoView({ block: 'center' });
      if (problem === 'passwordTooShort') passwordRef.current?.focus();
      return;
    }
    const kindLabel = form.companyType === 'driving_school' ? t('defaultSchoolName') : form.companyType === 'auto_service' ? t('typeAutoService') : t('defaultCompanyName');
    const request = buildRegistrationRequest(form, {
      kindLabel,
      reading: readingOfName,
      countryName: (codeValue) => {
        const country = RESIDENCE_COUNTRIES.find((entry) => entry.code === codeValue);
        return country ? pickLocalized(lang, country.name) || country.ja : codeValue;
      },
    });
    setBusy(true);
    try {
      const result = await auth.register(request);
      clearPendingSignup(localStore);
      sessionStore.remove(SIGNUP_DRAFT_STORAGE_KEY);
      clearLegacyLockoutOf(form.email.trim().toLowerCase());
      const user = result.user as Record<string, unknown>;
      const serverProfile = (user.profileData && typeof user.profileData === 'object' ? user.profileData : {}) as Record<string, unknown>;
      const userId = typeof user.id === 'string' ? user.id : '';
      props.onSelectRole(typeof user.role === 'string' ? user.role : form.role, {
        ...(request.profileData as Record<string, unknown>),
        ...serverProfile,
        ...(user.agencyProfile ? { agencyProfile: user.agencyProfile } : {}),
        userId,
        accountId: userId,
      });
    } catch (error) {
      const failure = registerFailure((error ?? {}) as Parameters<typeof registerFailure>[0]);
      if (failure === 'emailExists') {
        unlockEmail();
        setDuplicate(true);
      }
      if (failure === 'emailVerificationExpired') unlockEmail();
      setMessage({ key: failure });
    } finally {
      setBusy(false);
    }
  };

  // ---- drawing -------------------------------------------------------------------------------

  const footer = <FooterLinks lang={lang} t={t} />;
  const notice = message && (
    <p class="tenvo-onboard__message" role="alert">
      {t(message.key, message.values)}
    </p>
  );

  if (step === 'forgot_password') {
    return (
      <section class="tenvo-role tenvo-onboard" data-testid="role-select">
        <PasswordReset service={emailCodes} lang={lang} clearLegacyLockout={clearLegacyLockoutOf} initialEmail={loginEmail} onExit={() => setStep('login')} />
      </section>
    );
  }

  if (step === 'company_type') {
    return (
      <section class="tenvo-role tenvo-onboard" data-testid="role-select" aria-labelledby="tenvo-onboard-title">
        <BackButton label={t('back')} onClick={() => setStep('role')} />
        <h1 id="tenvo-onboard-title" class="tenvo-role__title">
          {t('companyTypeTitle')}
        </h1>
        <div class="tenvo-onboard__cards">
          <RoleCard title={t('cardLogistics')} onClick={() => choose('company', 'logistics')} />
          <RoleCard title={t('cardAgency')} onClick={() => choose('agency')} />
          <RoleCard title={t('cardSchool')} onClick={() => choose('company', 'driving_school')} />
          <RoleCard title={t('cardAutoService')} onClick={() => choose('company', 'auto_service')} />
        </div>
      </section>
    );
  }

  if (step === 'login') {
    const kind = t(KIND_KEYS[kindOf(form.role, form.companyType)]);
    return (
      <section class="tenvo-role tenvo-onboard" data-testid="role-select" aria-labelledby="tenvo-onboard-title">
        <BackButton label={t('back')} onClick={() => setStep(form.role === 'driver' ? 'role' : 'company_type')} />
        <h1 id="tenvo-onboard-title" class="tenvo-role__title">
          {t('loginTitle')}
        </h1>
        <p class="tenvo-role__hint">{t('loginSubtitle', { kind })}</p>
        <form
          class="tenvo-role__form"
          data-testid="onboarding-login"
          onSubmit={(event) => {
            event.preventDefault();
            void signIn(loginEmail, loginPassword, form.role, form.companyType);
          }}
        >
          <Field label={t('emailOrLogin')}>
            <input type="email" name="email" autocomplete="username" maxLength={80} value={loginEmail} onInput={(event) => setLoginEmail(event.currentTarget.value)} />
          </Field>
          <div class="tenvo-onboard__password">
            <Field label={t('password')}>
              <input type={showPassword ? 'text' : 'password'} name="password" autocomplete="current-password" maxLength={128} value={loginPassword} onInput={(event) => setLoginPassword(event.currentTarget.value)} />
            </Field>
            <button type="button" class="tenvo-onboard__link" aria-pressed={showPassword} onClick={() => setShowPassword(!showPassword)}>
              {showPassword ? t('hidePassword') : t('showPassword')}
            </button>
          </div>
          <button type="button" class="tenvo-onboard__link" onClick={() => setStep('forgot_password')}>
            {t('forgotPassword')}
          </button>
          {form.role !== 'driver' && <p class="tenvo-onboard__note">{t('freeNote')}</p>}
          {notice}
          {failureLines && <FailureNotice lines={failureLines} />}
          <button type="submit" class="tenvo-button" data-testid="login-submit" disabled={busy}>
            {busy ? t('signingIn') : t('signIn')}
          </button>
        </form>
        <button type="button" class="tenvo-onboard__link" data-testid="to-register" onClick={() => setStep('register')}>
          {t('toRegister')}
        </button>
        {footer}
      </section>
    );
  }

  if (step === 'register') {
    const strength = passwordStrength(form.password);
    const school = form.role === 'company' && form.companyType === 'driving_school';
    return (
      <section class="tenvo-role tenvo-onboard" data-testid="role-select" aria-labelledby="tenvo-onboard-title">
        <BackButton label={t('back')} onClick={() => setStep('login')} />
        <h1 id="tenvo-onboard-title" class="tenvo-role__title">
          {t('registerTitle')}
        </h1>
        <p class="tenvo-role__hint">{t('registerSub')}</p>
        {resumed && (
          <p class="tenvo-onboard__banner" role="status" data-testid="signup-resumed">
            <span>{t('resumed')}</span>
            <button type="button" class="tenvo-onboard__link" onClick={startOver}>
              {t('startOver')}
            </button>
          </p>
        )}
        <form class="tenvo-role__form tenvo-onboard__form" data-testid="register-form" onSubmit={(event) => void submit(event)} noValidate>
          <PhotoPicker t={t} avatar={form.avatar} onPhoto={(avatar) => patch({ avatar })} />
          {form.role === 'driver' && <DriverSection t={t} lang={lang} form={form} patch={patch} />}
          {form.role === 'company' && <CompanySection t={t} lang={lang} form={form} patch={patch} />}
          {form.role === 'agency' && <AgencySection t={t} form={form} patch={patch} />}
          <fieldset class="tenvo-onboard__section" ref={accountRef as never}>
            <legend>{t('accountSection')}</legend>
            <Field label={t('email')}>
              <input
                type="email"
                name="signup-email"
                autocomplete="email"
                maxLength={80}
                value={form.email}
                disabled={form.emailVerified}
                onInput={(event) => {
                  patch({ email: event.currentTarget.value, emailVerified: false, verificationToken: '' });
                  setDuplicate(false);
                  setCode({ sessionId: null, resendAvailableAt: 0 });
                }}
              />
            </Field>
            {form.emailVerified ? (
              <p class="tenvo-onboard__verified">
                <span>✓ {t('emailVerified')}</span>
                <button type="button" class="tenvo-onboard__link" onClick={unlockEmail}>
                  {t('changeEmail')}
                </button>
              </p>
            ) : (
              <OtpCodeInput
                key={otpKey}
                email={form.email}
                onEmailChange={(email) => patch({ email })}
                service={codeService}
                lang={lang}
                sendingDomain={MAIL_SENDING_DOMAIN}
                {...(code.sessionId !== null || code.resendAvailableAt > 0 ? { resume: code } : {})}
                onSent={onCodeSent}
                onVerified={({ verificationToken }) => {
                  patch({ emailVerified: true, verificationToken: verificationToken ?? '' });
                  setMessage(null);
                }}
              />
            )}
            {duplicate && (
              <div class="tenvo-onboard__duplicate" data-testid="duplicate-panel">
                <p>{t('duplicatePanel')}</p>
                <button
                  type="button"
                  class="tenvo-button"
                  onClick={() => {
                    setLoginEmail(form.email.trim().toLowerCase());
                    setLoginPassword('');
                    setStep('login');
                  }}
                >
                  {t('duplicateSignIn')}
                </button>
              </div>
            )}
            <Field label={t('password')}>
              <input ref={passwordRef} type="password" name="new-password" autocomplete="new-password" maxLength={128} value={form.password} onInput={(event) => patch({ password: event.currentTarget.value })} />
            </Field>
            {form.password.length < PASSWORD_MIN && <p class="tenvo-onboard__hint">{t('passwordMissing', { count: PASSWORD_MIN - form.password.length })}</p>}
            {strength.label !== 'empty' && (
              <p class={`tenvo-onboard__strength is-${strength.label}`} data-score={strength.score}>
                <span class="tenvo-onboard__bar" style={{ width: `${[15, 25, 50, 75, 100][strength.score]}%` }} />
                <span>{t(strength.label === 'weak' ? 'passwordStrengthWeak' : strength.label === 'fair' ? 'passwordStrengthFair' : strength.label === 'good' ? 'passwordStrengthGood' : 'passwordStrengthStrong')}</span>
              </p>
            )}
          </fieldset>
          <fieldset class="tenvo-onboard__section">
            <legend>{t('legalTitle')}</legend>
            <Check label={t(school ? 'legalSchoolRules' : 'legalLabor')} checked={form.consentLabor} onChange={(consentLabor) => patch({ consentLabor })} />
            <Check label={t(school ? 'legalSchoolPricing' : 'legalVisa')} checked={form.consentVisa} onChange={(consentVisa) => patch({ consentVisa })} />
            <Check label={`${t('legalAd')} ${t('optional')}`} checked={form.consentMarketing} onChange={(consentMarketing) => patch({ consentMarketing })} />
          </fieldset>
          {notice}
          <button type="submit" class="tenvo-button" data-testid="register-submit" disabled={busy || !form.consentLabor || !form.consentVisa}>
            {busy ? t('registering') : t('submitRegister')}
          </button>
        </form>
        {footer}
      </section>
    );
  }

  // The role step.
  const saved = auth.savedAccounts;
  return (
    <section class="tenvo-role tenvo-onboard" data-testid="role-select" aria-labelledby="tenvo-onboard-title">
      <h1 id="tenvo-onboard-title" class="tenvo-role__title">
        {t('welcomeTitle')}
      </h1>
      <p class="tenvo-role__hint">{t('welcomeSubtitle')}</p>
      <SessionExpiredNotice lang={lang} {...(props.expiredNotice ? { notice: props.expiredNotice } : {})} />
      {props.signInRequested && (
        <p class="tenvo-role__notice" role="status">
          {shellText(lang, 'signInNeeded')}
        </p>
      )}
      {saved.length > 0 && (
        <div class="tenvo-onboard__saved" data-testid="saved-accounts">
          <h2 class="tenvo-role__choice">{t('savedAccounts')}</h2>
          <ul>
            {saved.map((entry) => {
              const kind = roleKindOf(entry.role, entry.companyType);
              const name = entry.companyName || entry.fullName || entry.email;
              return (
                <li key={entry.userId || entry.email} class={`tenvo-onboard__account is-${kind}`}>
                  <button type="button" class="tenvo-onboard__account-main" onClick={() => void useSaved(entry)}>
                    <span class="tenvo-onboard__badge">{t(KIND_KEYS[kind])}</span>
                    <strong>{name}</strong>
                    <span>{entry.email}</span>
                  </button>
                  <button type="button" class="tenvo-onboard__remove" aria-label={t('removeSavedAccount', { name })} onClick={() => void auth.forgetSavedAccount(entry.userId || entry.email)}>
                    ×
                  </button>
                </li>
              );
            })}
          </ul>
        </div>
      )}
      <div class="tenvo-onboard__cards">
        <RoleCard testId="role-driver" title={t('roleDriver')} hint={t('roleDriverHint')} onClick={() => choose('driver')} />
        <RoleCard testId="role-organisation" title={t('roleOrganisation')} hint={t('roleOrganisationHint')} onClick={() => setStep('company_type')} />
      </div>
      <button type="button" class="tenvo-role__guest" data-testid="enter-as-guest" onClick={props.onGuest}>
        <span class="tenvo-role__choice">{t('guestBtn')}</span>
      </button>
      <form
        class="tenvo-role__form"
        aria-label={shellText(lang, 'roleSignIn')}
        onSubmit={(event) => {
          event.preventDefault();
          void signIn(loginEmail, loginPassword);
        }}
      >
        <h2 class="tenvo-role__choice">{t('quickSignIn')}</h2>
        <label class="tenvo-role__field">
          <span>{shellText(lang, 'email')}</span>
          <input type="email" name="email" autocomplete="username" maxLength={80} value={loginEmail} onInput={(event) => setLoginEmail(event.currentTarget.value)} />
        </label>
        <label class="tenvo-role__field">
          <span>{shellText(lang, 'password')}</span>
          <input type="password" name="password" autocomplete="current-password" maxLength={128} value={loginPassword} onInput={(event) => setLoginPassword(event.currentTarget.value)} />
        </label>
        {notice}
        {failureLines && <FailureNotice lines={failureLines} />}
        <button type="submit" class="tenvo-button" data-testid="sign-in-submit" disabled={busy}>
          {busy ? shellText(lang, 'signingIn') : shellText(lang, 'signInSubmit')}
        </button>
      </form>
      {footer}
    </section>
  );
}
