// Server codes of the code, check and reset answers, and the message each one shows.

export type OtpMessageKey =
  | 'otpCooldown'
  | 'otpSendLimit'
  | 'rateLimited'
  | 'otpSendFailed'
  | 'otpExpired'
  | 'otpMaxAttemptsExceeded'
  | 'invalidOtpCode'
  | 'invalidCodeWithRemaining'
  | 'enter6DigitCode'
  | 'validEmailRequired'
  | 'otpVerificationFailed'
  | 'otpSentSuccess'
  | 'otpDelayedNotice'
  | 'emailVerifiedSuccess';

export type ResetMessageKey = 'rateLimited' | 'otpExpired' | 'otpMaxAttemptsExceeded' | 'invalidOtpCode' | 'passwordResetFailed';

const OTP_CODE_KEYS: Readonly<Record<string, OtpMessageKey>> = {
  OTP_COOLDOWN: 'otpCooldown',
  OTP_SEND_LIMIT: 'otpSendLimit',
  OTP_GLOBAL_LIMIT: 'otpSendLimit',
  RATE_LIMITED: 'rateLimited',
  OTP_DELIVERY_FAILED: 'otpSendFailed',
  OTP_EXPIRED: 'otpExpired',
  OTP_LOCKED: 'otpMaxAttemptsExceeded',
  OTP_INVALID: 'invalidOtpCode',
  OTP_FORMAT: 'enter6DigitCode',
};

export const upperCode = (code: unknown): string | undefined => (typeof code === 'string' && code.trim() ? code.trim().toUpperCase() : undefined);

/** A refusal is rate-limited on status 429 or the code `RATE_LIMITED`. */
export const isRateLimited = (status: number, code: unknown): boolean => status === 429 || upperCode(code) === 'RATE_LIMITED';

/**
 * The message of a refused send or check. Known codes map by the table; an unknown code (or
 * none) is `rateLimited` when rate-limited, else the operation's own failure.
 */
export function otpFailureKey(code: unknown, status: number, operation: 'send' | 'verify'): OtpMessageKey {
  const known = upperCode(code);
  const key = known === undefined ? undefined : OTP_CODE_KEYS[known];
  if (key) return key;
  if (isRateLimited(status, code)) return 'rateLimited';
  return operation === 'send' ? 'otpSendFailed' : 'invalidOtpCode';
}

/** Codes of a refused reset after which the held reset token is worthless. */
const TOKEN_ENDING_CODES = new Set(['OTP_EXPIRED', 'OTP_NOT_FOUND', 'OTP_LOCKED', 'OTP_MAX_ATTEMPTS']);

export const resetEndsToken = (code: unknown): boolean => TOKEN_ENDING_CODES.has(upperCode(code) ?? '');

export function resetFailureKey(code: unknown, status: number): ResetMessageKey {
  const known = upperCode(code);
  if (isRateLimited(status, code)) return 'rateLimited';
  if (known === 'OTP_EXPIRED' || known === 'OTP_NOT_FOUND') return 'otpExpired';
  if (known === 'OTP_LOCKED' || known === 'OTP_MAX_ATTEMPTS') return 'otpMaxAttemptsExceeded';
  if (known === 'OTP_INVALID') return 'invalidOtpCode';
  return 'passwordResetFailed';
}
