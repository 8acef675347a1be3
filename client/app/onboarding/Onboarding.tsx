import { useEffect, useMemo, useRef, useState } from 'preact/hooks';
import type { ComponentChildren } from 'preact';
import { pickLocalized, type InterfaceLanguage } from '../../core/i18n/languages';
import { useMessagesArrival } from '../../core/i18n/useMessages';
import { OtpCodeInput } from '../../core/account/OtpCodeInput';
import { PasswordReset } from '../../core/account/PasswordReset';
import { emailCodes, MAIL_SENDING_DOMAIN, API_BASE, PUBLIC_WEB_ORIGIN, HOST_KIND, clearLegacyLockoutOf } from '../../core/runtime';
import { useAuth } from '../../core/session/AuthProvider';
import { SessionExpiredNotice } from '../../core/session/SessionExpiredNotice';
import type { SessionExpiredNotice as Notice } from '../../core/session/sessionExpiredNotice';
import { clearPendingSignup, loadPendingSignup, savePendingSignup } from '../../core/session/pendingSignup';
import type { SavedAccount } from '../../core/session/contracts';
import { localStore, removeKeysWhere, sessionStore } from '../../core/storage/safeStorage';
import { createPostalLookup } from '../../jobs/index';
import { isValidBirthDate, photoFromFile, readingOfName, RESIDENCE_COUNTRIES } from '../../resume/index';
import { CERTIFICATION_TYPES } from '../../services/index';
import { buildConfig } from '../../core/buildConfig';
import { shellText } from '../shellMessages';
import { createLatestGate, lookupCorporateNumber, mergeSearchResults, searchAnswerList, searchIntent, searchKnownCorporations, corporateSearchUrl, fetchWithin, corporationFromAnswer, corporateLookupUrl, type Corporation } from './corporateNumber';
import { onboardingMessages, type OnboardingMessageKey } from './messages';
import {
  buildRegistrationRequest,
  checkSignupForm,
  emptySignupForm,
  loginFailure,
  passwordStrength,
  postalForm,
  registerFailure,
  roleKindOf,
  SCHOOL_COURSE_OPTIONS,
  SIGNUP_DRAFT_STORAGE_KEY,
  PASSWORD_MIN,
  type AgencySubType,
  type CompanyType,
  type RoleKind,
  type SignupForm,
  type SignupRole,
} from './registration';
import { draftOf, restoreSignup } from './signupDraft';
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
// A refused sign-in names what the account is, and the card to pick instead.
const REGISTERED_AS: Readonly<Record<RoleKind, OnboardingMessageKey>> = { agency: 'mismatchAgency', drivingSchool: 'kindDrivingSchool', autoService: 'cardAutoService', company: 'kindCompany', driver: 'kindDriver' };
const SELECT_CARD: Readonly<Record<RoleKind, OnboardingMessageKey>> = { agency: 'mismatchAgency', drivingSchool: 'kindDrivingSchool', autoService: 'kindAutoService', company: 'kindCompany', driver: 'kindDriver' };
const COURSE_LABELS: Readonly<Record<string, string>> = {
  Futsu: 'Standard Car (AT/MT)',
  Gaimen: 'Foreign License Conversion (外免切替)',
  JunChugata: 'Semi-Medium Truck',
  Chugata: 'Medium Truck',
  Oogata: 'Heavy Truck (Class 1)',
  Kenin: 'Tractor / Trailer',
  Tokushu: 'Heavy Special Vehicle',
  OogataNishu: 'Commercial Bus (Class 2)',
  Forklift: 'Forklift Training',
  Nirin: 'Motorcycle',
};
const AGENCY_LANGS = ['ja', 'uz', 'en', 'ru', 'zh', 'vi', 'ne'];
const ABROAD_DEFAULT: Partial<Record<InterfaceLanguage, string>> = { vi: 'VN', ne: 'NP', zh: 'CN', en: 'PH' };

const postalLookup = createPostalLookup({
  fetch: (url, init) => window.fetch(url, init),
  primaryOrigin: buildConfig.services.postalPrimary ?? '',
  secondaryOrigin: buildConfig.services.postalSecondary ?? '',
});

const apiFetch = (url: string, init?: RequestInit) => window.fetch(url, init);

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
  const [suspension, setSuspension] = useState<{ until: string | null; reason: string } | null>(null);
  const [duplicate, setDuplicate] = useState(false);
  const [loginEmail, setLoginEmail] = useState('');
  const [loginPassword, setLoginPassword] = useState('');
  const [showPassword, setShowPassword] = useState(false);
  const switching = useRef(false);

  const setStep = (next: OnboardingStep) => {
    setMessage(null);
    setSuspension(null);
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

  const showLoginFailure = (error: unknown) => {
    const failure = loginFailure((error ?? {}) as Parameters<typeof loginFailure>[0]);
    if (failure.kind === 'suspended') return setSuspension({ until: failure.until, reason: failure.reason });
    if (failure.kind === 'roleMismatch') return setMessage({ key: 'roleMismatch', values: { kind: t(REGISTERED_AS[failure.registeredAs]), card: t(SELECT_CARD[failure.registeredAs]) } });
    const key: OnboardingMessageKey = failure.kind === 'invalidCredentials' ? 'invalidLoginCredentials' : failure.kind === 'tooManyAttempts' ? 'tooManyAttempts' : failure.kind === 'timeout' ? 'loginTimeout' : 'loginUnreachable';
    setMessage({ key });
  };

  const signIn = async (emailTyped: string, password: string, role?: SignupRole, companyType?: CompanyType) => {
    if (busy) return;
    setMessage(null);
    setSuspension(null);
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
          {suspension && <SuspensionNotice t={t} {...suspension} />}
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
        {suspension && <SuspensionNotice t={t} {...suspension} />}
        <button type="submit" class="tenvo-button" data-testid="sign-in-submit" disabled={busy}>
          {busy ? shellText(lang, 'signingIn') : shellText(lang, 'signInSubmit')}
        </button>
      </form>
      {footer}
    </section>
  );
}

type T = (key: OnboardingMessageKey, values?: Readonly<Record<string, string | number>>) => string;
type Patch = (change: Partial<SignupForm>) => void;

function BackButton({ label, onClick }: { label: string; onClick: () => void }) {
  return (
    <button type="button" class="tenvo-onboard__back" onClick={onClick}>
      ← {label}
    </button>
  );
}

function RoleCard({ title, hint, onClick, testId }: { title: string; hint?: string; onClick: () => void; testId?: string }) {
  return (
    <button type="button" class="tenvo-onboard__card" data-testid={testId} onClick={onClick}>
      <span class="tenvo-role__choice">{title}</span>
      {hint && <span class="tenvo-role__hint">{hint}</span>}
    </button>
  );
}

function Field({ label, children }: { label: string; children: ComponentChildren }) {
  return (
    <label class="tenvo-role__field">
      <span>{label}</span>
      {children}
    </label>
  );
}

function Check({ label, checked, onChange }: { label: string; checked: boolean; onChange: (value: boolean) => void }) {
  return (
    <label class="tenvo-onboard__check">
      <input type="checkbox" checked={checked} onChange={(event) => onChange(event.currentTarget.checked)} />
      <span>{label}</span>
    </label>
  );
}

function Chips({ options, selected, onChange, keepOne = false }: { options: readonly { value: string; label: string }[]; selected: readonly string[]; onChange: (next: string[]) => void; keepOne?: boolean }) {
  return (
    <div class="tenvo-onboard__chips">
      {options.map(({ value, label }) => {
        const on = selected.includes(value);
        return (
          <button
            key={value}
            type="button"
            class="tenvo-onboard__chip"
            aria-pressed={on}
            onClick={() => {
              if (on && keepOne && selected.length === 1) return;
              onChange(on ? selected.filter((item) => item !== value) : [...selected, value]);
            }}
          >
            {label}
          </button>
        );
      })}
    </div>
  );
}

function SuspensionNotice({ t, until, reason }: { t: T; until: string | null; reason: string }) {
  return (
    <div class="tenvo-onboard__suspended" role="alert">
      <p>{until ? t('loginSuspendedUntil', { date: until }) : t('loginSuspendedPermanent')}</p>
      {reason && (
        <p>
          {t('moderationReasonLabel')}: {reason}
        </p>
      )}
      <p>{t('loginSuspendedHelp')}</p>
    </div>
  );
}

function FooterLinks({ lang, t }: { lang: InterfaceLanguage; t: T }) {
  const prefix = HOST_KIND === 'web' ? '' : PUBLIC_WEB_ORIGIN;
  const query = `from=app&lang=${lang.slice(0, 2)}`;
  const links: [string, OnboardingMessageKey][] = [
    ['/guide', 'footerGuide'],
    ['/privacy.html', 'footerPrivacy'],
    ['/terms.html', 'footerTerms'],
    ['/support.html', 'footerSupport'],
  ];
  return (
    <nav class="tenvo-onboard__footer">
      {links.map(([path, key]) => (
        <a key={path} href={`${prefix}${path}?${query}`} target="_blank" rel="noopener noreferrer">
          {t(key)}
        </a>
      ))}
    </nav>
  );
}

function PhotoPicker({ t, avatar, onPhoto }: { t: T; avatar: string; onPhoto: (avatar: string) => void }) {
  const [error, setError] = useState<OnboardingMessageKey | null>(null);
  return (
    <div class="tenvo-onboard__photo">
      {avatar && <img src={avatar} alt="" width={64} height={64} />}
      <Field label={t('photo')}>
        <input
          type="file"
          accept="image/*"
          onChange={async (event) => {
            const file = event.currentTarget.files?.[0];
            if (!file) return;
            const result = await photoFromFile(file);
            if (result.ok) {
              setError(null);
              onPhoto(result.dataUrl);
              localStore.write('tenvo_avatar', result.dataUrl);
            } else setError(result.reason === 'notImage' || result.reason === 'unreadable' ? 'photoInvalid' : 'photoTooLarge');
          }}
        />
      </Field>
      {error && (
        <p class="tenvo-onboard__message" role="alert">
          {t(error)}
        </p>
      )}
    </div>
  );
}

function DriverSection({ t, lang, form, patch }: { t: T; lang: InterfaceLanguage; form: SignupForm; patch: Patch }) {
  const [postal, setPostal] = useState<'idle' | 'busy' | 'bad'>('idle');
  const gate = useMemo(createLatestGate, []);
  const reading = form.fullName.trim() ? readingOfName(form.fullName.trim()) : '';
  const today = Date.now();
  const maxDate = new Date(today - 16 * 365.2425 * 86_400_000).toISOString().slice(0, 10);
  const minDate = `${new Date(today).getUTCFullYear() - 100}-01-01`;
  const onPostal = async (value: string) => {
    patch({ driverZipCode: value });
    const digits = value.normalize('NFKC').replace(/[-\s]/g, '');
    if (/[^0-9]/.test(digits)) return setPostal('bad');
    setPostal('idle');
    if (digits.length !== 7) return;
    const ticket = gate.next();
    setPostal('busy');
    const result = await postalLookup(digits).catch(() => null);
    if (!gate.isLatest(ticket)) return;
    setPostal('idle');
    if (result?.success && (result.prefJa || result.cityJa || result.townJa)) patch({ address: `〒${postalForm(digits)} ${result.prefJa}${result.cityJa}${result.townJa}` });
  };
  return (
    <fieldset class="tenvo-onboard__section" data-testid="driver-section">
      <Field label={t('fullName')}>
        <input name="fullName" maxLength={50} value={form.fullName} onInput={(event) => patch({ fullName: event.currentTarget.value })} />
      </Field>
      {reading && (
        <p class="tenvo-onboard__hint">
          {t('furigana')} {reading}
        </p>
      )}
      <div class="tenvo-onboard__row">
        <Field label={t('birthDate')}>
          <input type="date" name="birthDate" min={minDate} max={maxDate} value={form.birthDate} onInput={(event) => patch({ birthDate: event.currentTarget.value })} />
        </Field>
        <Field label={t('phone')}>
          <input type="tel" name="phone" maxLength={24} placeholder={form.inJapan ? '080-1234-5678' : '+998 90 123 45 67'} value={form.phone} onInput={(event) => patch({ phone: event.currentTarget.value })} />
        </Field>
      </div>
      <div class="tenvo-onboard__switch" role="group">
        <button type="button" aria-pressed={form.inJapan} onClick={() => patch({ inJapan: true, residenceCountry: 'JP', visaStatus: form.visaStatus === 'overseas_applicant' ? '' : form.visaStatus })}>
          {t('inJapan')}
        </button>
        <button
          type="button"
          aria-pressed={!form.inJapan}
          onClick={() => {
            const country = form.residenceCountry && form.residenceCountry !== 'JP' ? form.residenceCountry : (ABROAD_DEFAULT[lang] ?? 'UZ');
            patch({ inJapan: false, residenceCountry: country, nationalityCode: country, visaStatus: 'overseas_applicant', driverZipCode: '', address: '' });
          }}
        >
          {t('abroad')}
        </button>
      </div>
      {form.inJapan ? (
        <Field label={t('postalCode')}>
          <input name="driverZipCode" inputMode="numeric" maxLength={8} value={form.driverZipCode} onInput={(event) => void onPostal(event.currentTarget.value)} />
        </Field>
      ) : (
        <Field label={t('country')}>
          <select value={form.residenceCountry} onChange={(event) => patch({ residenceCountry: event.currentTarget.value, nationalityCode: event.currentTarget.value })}>
            {RESIDENCE_COUNTRIES.filter((country) => country.code !== 'JP').map((country) => (
              <option key={country.code} value={country.code}>
                {country.flag} {pickLocalized(lang, country.name) || country.ja} ({country.dialCode})
              </option>
            ))}
          </select>
        </Field>
      )}
      {postal === 'busy' && <p class="tenvo-onboard__hint">{t('postalLookingUp')}</p>}
      {postal === 'bad' && <p class="tenvo-onboard__hint">{t('postalDigitsOnly')}</p>}
      <Field label={t('address')}>
        <input name="address" maxLength={120} value={form.address} onInput={(event) => patch({ address: event.currentTarget.value })} />
      </Field>
      <p class="tenvo-onboard__label">{t('education')}</p>
      <div class="tenvo-onboard__chips">
        {(
          [
            ['高校卒業', 'eduHighSchool'],
            ['専門学校卒業', 'eduVocational'],
            ['大学卒業', 'eduUniversity'],
          ] as const
        ).map(([value, key]) => (
          <button key={value} type="button" class="tenvo-onboard__chip" aria-pressed={form.education === value} onClick={() => patch({ education: value })}>
            {t(key)}
          </button>
        ))}
      </div>
      <p class="tenvo-onboard__note">{t('quickSignUpNote')}</p>
    </fieldset>
  );
}

/** The auto-fill card: search by name or number; only the newest answer is used. */
function CorporateAutofill({ t, patch }: { t: T; patch: Patch }) {
  const [query, setQuery] = useState('');
  const [results, setResults] = useState<Corporation[]>([]);
  const [busy, setBusy] = useState(false);
  const [applied, setApplied] = useState('');
  const gate = useMemo(createLatestGate, []);

  const apply = (company: Corporation) => {
    const postal = company.postalCode.replace(/\D/g, '');
    patch({
      companyName: company.companyName,
      corporateNumber: company.corporateNumber.replace(/\D/g, '').slice(0, 13),
      companyPostalCode: postal.length === 7 ? postalForm(postal) : company.postalCode,
      companyPrefecture: company.prefecture,
      companyCity: company.city,
      companyTown: company.town,
      companyAddress: company.address || [company.prefecture, company.city, company.town].filter(Boolean).join(' '),
    });
    setResults([]);
    setApplied(company.companyName || company.prefecture);
  };

  const onInput = async (text: string) => {
    setQuery(text);
    const intent = searchIntent(text);
    const ticket = gate.next();
    if (intent.kind === 'none') {
      setResults([]);
      setBusy(false);
      return;
    }
    setBusy(true);
    if (intent.kind === 'number') {
      patch({ corporateNumber: intent.digits });
      const answer = corporationFromAnswer(await fetchWithin(apiFetch, corporateLookupUrl(API_BASE, intent.digits), 4_000));
      const found = answer ?? (await lookupCorporateNumber(intent.digits, { skipNetwork: true }));
      if (!gate.isLatest(ticket)) return;
      setBusy(false);
      if (answer) apply({ ...answer, corporateNumber: answer.corporateNumber || intent.digits });
      else if ('ok' in found && found.ok) apply({ ...found, corporateNumber: intent.digits });
      return;
    }
    const local = searchKnownCorporations(intent.text);
    setResults(local);
    const remote = searchAnswerList(await fetchWithin(apiFetch, corporateSearchUrl(API_BASE, intent.text), 4_000));
    if (!gate.isLatest(ticket)) return;
    setBusy(false);
    setResults(mergeSearchResults(remote, local));
  };

  return (
    <div class="tenvo-onboard__autofill" data-testid="corporate-autofill">
      <p class="tenvo-onboard__label">{t('autofillTitle')}</p>
      <Field label={t('autofillSearch')}>
        <input name="corporateSearch" maxLength={100} value={query} onInput={(event) => void onInput(event.currentTarget.value)} />
      </Field>
      {busy && <p class="tenvo-onboard__hint">{t('searching')}</p>}
      {results.length > 0 && (
        <ul class="tenvo-onboard__results" data-testid="corporate-results">
          {results.map((company) => (
            <li key={company.corporateNumber || company.companyName}>
              <button type="button" onClick={() => apply(company)}>
                <strong>{company.companyName}</strong> <span>{company.corporateNumber}</span> <span>{company.address}</span>
              </button>
            </li>
          ))}
        </ul>
      )}
      {applied && <p class="tenvo-onboard__hint" data-testid="corporate-applied">✅ {applied}</p>}
    </div>
  );
}

function OrganisationFields({ t, form, patch, nameKey, nameMax }: { t: T; form: SignupForm; patch: Patch; nameKey: OnboardingMessageKey; nameMax: number }) {
  return (
    <>
      <Field label={t(nameKey)}>
        <input name="companyName" maxLength={nameMax} value={form.companyName} onInput={(event) => patch({ companyName: event.currentTarget.value })} />
      </Field>
      <Field label={t('companyAddress')}>
        <input name="companyAddress" maxLength={140} value={form.companyAddress} onInput={(event) => patch({ companyAddress: event.currentTarget.value })} />
      </Field>
      <Field label={t('companyPhone')}>
        <input type="tel" name="companyPhone" maxLength={20} value={form.companyPhone} onInput={(event) => patch({ companyPhone: event.currentTarget.value })} />
      </Field>
    </>
  );
}

function CompanySection({ t, lang, form, patch }: { t: T; lang: InterfaceLanguage; form: SignupForm; patch: Patch }) {
  const school = form.companyType === 'driving_school';
  const workshop = form.companyType === 'auto_service';
  return (
    <fieldset class="tenvo-onboard__section" data-testid="company-section">
      <div class="tenvo-onboard__switch" role="group" aria-label={t('typeSwitch')}>
        <button type="button" aria-pressed={!school && !workshop} onClick={() => patch({ companyType: school || workshop ? 'logistics' : form.companyType })}>
          {t('typeLogistics')}
        </button>
        <button type="button" aria-pressed={school} onClick={() => patch({ companyType: 'driving_school' })}>
          {t('typeSchool')}
        </button>
        <button type="button" aria-pressed={workshop} onClick={() => patch({ companyType: 'auto_service' })}>
          {t('typeAutoService')}
        </button>
      </div>
      <p class="tenvo-onboard__note">{t('companyFreeNote')}</p>
      <CorporateAutofill t={t} patch={patch} />
      <OrganisationFields t={t} form={form} patch={patch} nameKey={school ? 'schoolName' : workshop ? 'workshopName' : 'companyName'} nameMax={50} />
      {!school && !workshop && (
        <Field label={t('typeSwitch')}>
          <select value={form.companyType} onChange={(event) => patch({ companyType: event.currentTarget.value as CompanyType })}>
            {(
              [
                ['logistics', 'typeLogistics'],
                ['taxi_company', 'typeTaxiCompany'],
                ['bus_company', 'typeBusCompany'],
                ['special_machinery', 'typeSpecialMachinery'],
                ['other', 'typeOther'],
              ] as const
            ).map(([value, key]) => (
              <option key={value} value={value}>
                {t(key)}
              </option>
            ))}
          </select>
        </Field>
      )}
      {school && <Chips options={SCHOOL_COURSE_OPTIONS.map((value) => ({ value, label: COURSE_LABELS[value] ?? value }))} selected={form.schoolCourses} onChange={(schoolCourses) => patch({ schoolCourses })} />}
      {workshop && (
        <select aria-label={t('typeAutoService')} value={form.serviceCertification} onChange={(event) => patch({ serviceCertification: event.currentTarget.value })}>
          {CERTIFICATION_TYPES.map((entry) => (
            <option key={entry.id} value={entry.id}>
              {pickLocalized(lang, entry.label)}
            </option>
          ))}
        </select>
      )}
      <Field label={t('corporateNumber')}>
        <input name="corporateNumber" maxLength={16} value={form.corporateNumber} onInput={(event) => patch({ corporateNumber: event.currentTarget.value })} />
      </Field>
      <Field label={t('contactPerson')}>
        <input name="contactPerson" maxLength={50} value={form.contactPerson} onInput={(event) => patch({ contactPerson: event.currentTarget.value })} />
      </Field>
      <Field label={t('website')}>
        <input name="website" maxLength={100} value={form.website} onInput={(event) => patch({ website: event.currentTarget.value })} />
      </Field>
      <Field label={t('description')}>
        <textarea name="companyDesc" maxLength={300} value={form.companyDesc} onInput={(event) => patch({ companyDesc: event.currentTarget.value })} />
      </Field>
    </fieldset>
  );
}

function AgencySection({ t, form, patch }: { t: T; form: SignupForm; patch: Patch }) {
  const placement = form.agencySubTypes.includes('placement');
  const rso = form.agencySubTypes.includes('rso');
  return (
    <fieldset class="tenvo-onboard__section" data-testid="agency-section">
      <p class="tenvo-onboard__note">{t('agencyNote')}</p>
      <p class="tenvo-onboard__label">{t('licenceCategories')}</p>
      <Chips
        keepOne
        options={[
          { value: 'placement', label: t('licencePlacement') },
          { value: 'rso', label: t('licenceRso') },
        ]}
        selected={form.agencySubTypes}
        onChange={(next) => patch({ agencySubTypes: next as AgencySubType[] })}
      />
      <Field label={t('agencyCorporateNumber')}>
        <input name="agencyCorporateNumber" inputMode="numeric" value={form.corporateNumber} onInput={(event) => patch({ corporateNumber: event.currentTarget.value.normalize('NFKC').replace(/\D/g, '').slice(0, 13) })} />
      </Field>
      {placement && (
        <div class="tenvo-onboard__row">
          <Field label={t('permitNumber')}>
            <input name="mhlwPermitNumber" maxLength={20} placeholder="13-ユ-300001" value={form.mhlwPermitNumber} onInput={(event) => patch({ mhlwPermitNumber: event.currentTarget.value })} />
          </Field>
          <Field label={t('permitExpiry')}>
            <input type="date" name="mhlwPermitValidUntil" value={form.mhlwPermitValidUntil} onInput={(event) => patch({ mhlwPermitValidUntil: event.currentTarget.value })} />
          </Field>
        </div>
      )}
      {rso && (
        <Field label={t('rsoNumber')}>
          <input name="isaRsoNumber" maxLength={20} value={form.isaRsoNumber} onInput={(event) => patch({ isaRsoNumber: event.currentTarget.value })} />
        </Field>
      )}
      <p class="tenvo-onboard__label">{t('candidateLanguages')}</p>
      <Chips keepOne options={AGENCY_LANGS.map((value) => ({ value, label: value.toUpperCase() }))} selected={form.agencySupportedLangs} onChange={(agencySupportedLangs) => patch({ agencySupportedLangs })} />
      <OrganisationFields t={t} form={form} patch={patch} nameKey="agencyName" nameMax={120} />
    </fieldset>
  );
}
