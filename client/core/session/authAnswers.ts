// Reading the server's answers to sign-in, registration and refresh calls. Nothing here calls the
// server or touches storage.
import { AuthError } from './authErrors';
import type { SessionUser } from './contracts';
import { isTerminalAuthFailure } from './terminalFailure';
import { companyTypeOf, isRecord, text, type JsonRecord } from './userRecord';

export interface Body {
  record: JsonRecord;
  /** False when the answer was not a JSON record. */
  parsed: boolean;
}

/** The answer's JSON record; an empty record when it is absent, unreadable or not a record. */
export async function readBody(response: Response): Promise<Body> {
  try {
    const raw = await response.text();
    const value = raw ? (JSON.parse(raw) as unknown) : null;
    return isRecord(value) ? { record: value, parsed: true } : { record: {}, parsed: false };
  } catch {
    return { record: {}, parsed: false };
  }
}

/** The error a failed sign-in or registration raises, with what the server told. */
export function signInError(body: JsonRecord, status: number, defaultMessage: string): AuthError {
  const code = text(body.code);
  const upper = code?.toUpperCase();
  return new AuthError(text(body.message) ?? text(body.error) ?? defaultMessage, {
    status,
    ...(code ? { code } : {}),
    ...(upper === 'SUSPENDED' ? { until: body.until, reason: body.reason } : {}),
    ...(upper === 'ROLE_MISMATCH' ? { actualRole: text(body.actualRole), actualCompanyType: text(body.actualCompanyType) } : {}),
  });
}

/**
 * The role the person chose on the sign-in screen against the account: a different role, or a
 * school signing in as a plain company (and the other way round), is refused.
 */
export function roleMismatch(user: SessionUser, role: string | undefined, companyType: string | undefined): AuthError | null {
  const actualRole = text(user.role);
  const actualCompanyType = companyTypeOf(user);
  const fields = { status: 403, code: 'ROLE_MISMATCH', ...(actualRole ? { actualRole } : {}), ...(actualCompanyType ? { actualCompanyType } : {}) };
  if (role && actualRole !== role) return new AuthError('Selected role does not match account role', fields);
  if (role === 'company' && companyType && actualRole === 'company') {
    const actualType = actualCompanyType ?? 'logistics';
    if ((companyType === 'driving_school') !== (actualType === 'driving_school')) {
      return new AuthError('Selected company type does not match account company type', fields);
    }
  }
  return null;
}

/** A refresh expiry as the server gave it: non-empty text or a finite number. */
export const expiryOf = (value: unknown): string | number | undefined =>
  (typeof value === 'string' && value) || (typeof value === 'number' && Number.isFinite(value)) ? (value as string | number) : undefined;

/** The session an answer hands out; each field undefined when the answer has none. */
export function sessionOfAnswer(body: JsonRecord): { accessToken?: string; refreshToken?: string; sessionId?: string; refreshExpiresAt?: string | number } {
  return {
    accessToken: text(body.token) ?? text(body.accessToken),
    refreshToken: text(body.refreshToken),
    sessionId: text(body.sessionId),
    refreshExpiresAt: expiryOf(body.refreshExpiresAt),
  };
}

/**
 * What a refused refresh means: false (the session is over) for a terminal code or 400;
 * undefined (not now, keep the session) for 429, 5xx and anything else.
 */
export function refusedRefreshVerdict(status: number, code: unknown): false | undefined {
  if (status === 429 || status >= 500) return undefined;
  return isTerminalAuthFailure(status, code) || status === 400 ? false : undefined;
}
