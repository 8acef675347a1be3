import type { LocalizedText } from '../i18n/languages';
import { incidentText } from './incidentMessages';
import type { GuardianContext, HealHandlers } from './guardianTypes';

export const VALID_TABS = ['home', 'jobs', 'academy', 'service', 'profile'] as const;
export const VALID_ROLES = ['driver', 'company', 'agency', 'guest'] as const;
/** The name a fresh local profile carries until the account's own is known. */
export const PLACEHOLDER_PROFILE_NAME = 'Mehmon';
/** The e-mail of a fresh local profile: a fixed address that can never be a real one. */
export const PLACEHOLDER_PROFILE_EMAIL = 'guest@tenvo.invalid';

export interface Violation {
  readonly code: 'INVALID_ACTIVE_TAB' | 'INVALID_USER_ROLE' | 'AUTH_PROFILE_DESYNC' | 'MALFORMED_APPLICATION_STATUS';
  readonly severity: 'warning' | 'error';
  readonly message: LocalizedText;
  readonly detail: string;
  /** Runs the shell's handler; false when the shell supplied none. */
  readonly heal: (handlers: HealHandlers) => boolean;
}

const isRecord = (value: unknown): value is Record<string, unknown> => typeof value === 'object' && value !== null && !Array.isArray(value);
const text = (value: unknown): string => (typeof value === 'string' ? value : '');

function hasApplicationWithoutStatus(list: unknown): boolean {
  if (!Array.isArray(list)) return false;
  return list.some((entry) => !isRecord(entry) || typeof entry.status !== 'string' || entry.status.trim() === '');
}

function profileOutOfSync(context: Partial<GuardianContext>): boolean {
  const role = context.userRole;
  if (!role || role === 'guest') return false;
  const user = context.authUser;
  if (!isRecord(user) || !user.id || !(text(user.fullName) || text(user.name) || text(user.email))) return false;
  const profile = isRecord(context.profileData) ? context.profileData : {};
  return !profile.accountId || profile.fullName === PLACEHOLDER_PROFILE_NAME || profile.email === PLACEHOLDER_PROFILE_EMAIL;
}

/** What is inconsistent in the application state, in the order it is checked. */
export function findViolations(context: Partial<GuardianContext>): Violation[] {
  const out: Violation[] = [];
  const tab = context.activeTab;
  if (context.userRole && typeof tab === 'string' && !(VALID_TABS as readonly string[]).includes(tab)) {
    out.push({
      code: 'INVALID_ACTIVE_TAB',
      severity: 'warning',
      message: incidentText('invalidTab', { tab }),
      detail: `activeTab=${tab}`,
      heal: (h) => (h.healInvalidActiveTab ? (h.healInvalidActiveTab(tab), true) : false),
    });
  }
  const role = context.userRole;
  // No role yet (none, or an empty text) is valid: the user has not chosen.
  if (role && !(VALID_ROLES as readonly string[]).includes(role)) {
    const shown = String(role);
    out.push({
      code: 'INVALID_USER_ROLE',
      severity: 'error',
      message: incidentText('invalidRole', { role: shown }),
      detail: `userRole=${shown}`,
      heal: (h) => (h.healInvalidRole ? (h.healInvalidRole(shown), true) : false),
    });
  }
  if (profileOutOfSync(context)) {
    out.push({
      code: 'AUTH_PROFILE_DESYNC',
      severity: 'warning',
      message: incidentText('authProfileDesync'),
      detail: 'profile does not match the signed-in user',
      heal: (h) => (h.healAuthProfileSync ? (h.healAuthProfileSync(), true) : false),
    });
  }
  if (hasApplicationWithoutStatus(context.applications) || hasApplicationWithoutStatus(context.schoolApplications)) {
    out.push({
      code: 'MALFORMED_APPLICATION_STATUS',
      severity: 'warning',
      message: incidentText('malformedApplication'),
      detail: 'application without status',
      heal: (h) => (h.healMalformedApplications ? (h.healMalformedApplications(), true) : false),
    });
  }
  return out;
}

// The repairs the application shell applies through its heal handlers; kept here as plain
// functions of the state so every shell applies the same ones.

export type TabTarget = { readonly tab: 'profile'; readonly profilePage: 'my_ads' } | { readonly tab: 'service' | 'home' };

export function tabForUnknownTab(tab: string): TabTarget {
  if (tab === 'company') return { tab: 'profile', profilePage: 'my_ads' };
  if (tab === 'tools' || tab === 'community') return { tab: 'service' };
  return { tab: 'home' };
}

export function roleForInvalidRole(authUser: unknown): 'driver' | 'company' | 'agency' | null {
  const role = isRecord(authUser) ? authUser.role : null;
  return role === 'driver' || role === 'company' || role === 'agency' ? role : null;
}

export function syncedProfile(profile: unknown, authUser: unknown, localUserId: string): Record<string, unknown> {
  const current = isRecord(profile) ? profile : {};
  const user = isRecord(authUser) ? authUser : {};
  const userProfile = isRecord(user.profile) ? user.profile : {};
  const present = (v: unknown) => v !== undefined && v !== null && v !== '';
  const first = (...values: unknown[]): unknown => values.find(present);
  const firstOr = (fallback: unknown, ...values: unknown[]): unknown => values.find(present) ?? fallback;
  const out: Record<string, unknown> = {
    ...current,
    ...userProfile,
    userId: firstOr(localUserId, user.id, userProfile.userId, current.userId),
    accountId: first(user.id, current.accountId),
    fullName: firstOr('Tenvo User', user.fullName, userProfile.fullName, current.fullName === PLACEHOLDER_PROFILE_NAME ? undefined : current.fullName),
    email: firstOr('', user.email, userProfile.email, current.email === PLACEHOLDER_PROFILE_EMAIL ? undefined : current.email),
    phone: firstOr('', user.phone, userProfile.phone, current.phone),
  };
  if (first(user.companyName)) out.companyName = user.companyName;
  return out;
}

export function repairedApplications<T>(list: readonly T[] | null | undefined): Array<T | Record<string, unknown>> {
  if (!Array.isArray(list)) return [];
  return list
    .filter((entry) => isRecord(entry) && Object.keys(entry).length > 0)
    .map((entry) => {
      const record = entry as Record<string, unknown>;
      return typeof record.status === 'string' && record.status.trim() !== '' ? entry : { ...record, status: 'submitted' };
    });
}
