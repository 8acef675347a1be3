// What a refused sign-in tells the person, in the onboarding texts.
import type { OnboardingMessageKey } from './messages';
import type { LoginFailure, RoleKind } from './registration';

type Text = (key: OnboardingMessageKey, values?: Readonly<Record<string, string | number>>) => string;

// A role mismatch names what the account is, and the card to pick instead.
const REGISTERED_AS: Readonly<Record<RoleKind, OnboardingMessageKey>> = { agency: 'mismatchAgency', drivingSchool: 'kindDrivingSchool', autoService: 'cardAutoService', company: 'kindCompany', driver: 'kindDriver' };
const SELECT_CARD: Readonly<Record<RoleKind, OnboardingMessageKey>> = { agency: 'mismatchAgency', drivingSchool: 'kindDrivingSchool', autoService: 'kindAutoService', company: 'kindCompany', driver: 'kindDriver' };

const SIMPLE: Readonly<Record<Exclude<LoginFailure['kind'], 'roleMismatch' | 'suspended'>, OnboardingMessageKey>> = {
  invalidCredentials: 'invalidLoginCredentials',
  tooManyAttempts: 'tooManyAttempts',
  timeout: 'loginTimeout',
  unreachable: 'loginUnreachable',
};

/** The lines shown for a failure: one for most, the suspension notice's two or three. */
export function loginFailureLines(failure: LoginFailure, t: Text): string[] {
  if (failure.kind === 'roleMismatch') return [t('roleMismatch', { kind: t(REGISTERED_AS[failure.registeredAs]), card: t(SELECT_CARD[failure.registeredAs]) })];
  if (failure.kind === 'suspended') {
    return [
      failure.until ? t('loginSuspendedUntil', { date: failure.until }) : t('loginSuspendedPermanent'),
      ...(failure.reason ? [`${t('moderationReasonLabel')}: ${failure.reason}`] : []),
      t('loginSuspendedHelp'),
    ];
  }
  return [t(SIMPLE[failure.kind])];
}
