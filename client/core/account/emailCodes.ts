// Sending and checking e-mail codes, the password reset call and the e-mail existence check.
// Sends and checks answer result records and never throw; codes, tokens and addresses are never
// logged.
import { API_ENDPOINTS } from '../api/endpoints';
import { requestWithin } from '../api/requestWithin';
import type { RequestOptions } from '../api/pipeline';
import { positiveSeconds, resolveCooldownSeconds } from './cooldown';
import { isValidEmail, trimEmail } from './emailAddress';
import { isCompleteOtpCode, normalizeOtpCode } from './otpCode';
import { isRateLimited, otpFailureKey, resetEndsToken, resetFailureKey, upperCode, type OtpMessageKey, type ResetMessageKey } from './serverCodes';

export const OTP_REQUEST_LIMIT_MS = 26_000;
export const RESET_REQUEST_LIMIT_MS = 12_000;
export const DEFAULT_CODE_LIFETIME_SEC = 600;
export const DEFAULT_RESEND_AFTER_SEC = 60;

// The server's own defaults, in Uzbek as it answers them.
export const INVALID_EMAIL_TEXT = 'Email manzili noto‘g‘ri';
export const SEND_FAILED_TEXT = 'Tasdiqlash kodini yuborishda xatolik yuz berdi';
export const NETWORK_FAILED_TEXT = "Server bilan bog'lanishda xatolik. Qaytadan urinib ko'ring.";
export const INCOMPLETE_CODE_TEXT = "6-xonali kodni to'liq kiriting";
export const WRONG_CODE_TEXT = "Kiritilgan 6-xonali kod noto'g'ri yoki muddati o'tgan!";
export const CHECK_EMAIL_UNREACHABLE_TEXT = "Server bilan bog'lanib bo'lmadi. Qayta urinib ko'ring.";
export const checkEmailServerErrorText = (status: number): string => `Serverda xatolik yuz berdi. (HTTP ${status})`;

export type SendCodeResult =
  | {
      readonly success: true;
      readonly delayed: boolean;
      readonly message: string | undefined;
      readonly sessionId: string | undefined;
      readonly expiresInSec: number;
      readonly cooldownSeconds: number;
      readonly messageKey: 'otpSentSuccess' | 'otpDelayedNotice';
    }
  | {
      readonly success: false;
      readonly error: string;
      readonly messageKey: OtpMessageKey;
      readonly cooldownSeconds: number;
      readonly retryAfterSec?: number;
      readonly code?: string;
    };

export type VerifyCodeResult =
  | {
      readonly success: true;
      readonly messageKey: 'emailVerifiedSuccess';
      readonly verificationToken: string | undefined;
      /** Handed out when the address belongs to an account: lets it set a new password. */
      readonly resetToken: string | undefined;
    }
  | {
      readonly success: false;
      readonly error: string;
      readonly messageKey: OtpMessageKey;
      readonly cooldownSeconds: number;
      readonly retryAfterSec?: number;
      readonly remainingAttempts?: number;
      readonly code?: string;
    };

export type ResetPasswordResult =
  | { readonly success: true }
  | {
      readonly success: false;
      readonly status: number;
      readonly code: string | undefined;
      readonly messageKey: ResetMessageKey;
      /** The held reset token no longer works; the next try sends the code. */
      readonly dropResetToken: boolean;
      readonly error: string | undefined;
    };

export interface ResetPasswordInput {
  readonly email: string;
  readonly newPassword: string;
  readonly resetToken?: string | null;
  readonly code?: string;
}

export interface EmailCodeServiceDeps {
  /** The request pipeline's authorised request. */
  readonly request: (url: string, options?: RequestOptions) => Promise<Response>;
  readonly apiBase: string;
  readonly deviceHeaders: () => Record<string, string>;
  readonly now: () => number;
  readonly setTimeout: (callback: () => void, ms: number) => unknown;
  readonly clearTimeout: (handle: unknown) => void;
  /** Console line with the subsystem tag; never given an address, a code or a token. */
  readonly log: (message: string, detail?: unknown) => void;
}

export interface EmailCodeService {
  sendEmailCode(email: string): Promise<SendCodeResult>;
  verifyEmailCode(email: string, code: string, sessionId?: string | null): Promise<VerifyCodeResult>;
  resetPassword(input: ResetPasswordInput): Promise<ResetPasswordResult>;
  checkEmailExists(email: string): Promise<boolean>;
}

/** A code request that got no answer within its limit. */
export class OtpTimeoutError extends Error {
  override readonly name = 'TimeoutError';
  constructor(readonly limitMs: number) {
    super(`OTP request timed out after ${limitMs}ms`);
  }
}

type JsonRecord = Record<string, unknown>;

const text = (value: unknown): string | undefined => (typeof value === 'string' && value.trim() ? value : undefined);
const idText = (value: unknown): string | undefined => (typeof value === 'number' && Number.isFinite(value) ? String(value) : text(value));

async function readRecord(response: Response): Promise<JsonRecord> {
  try {
    const raw = await response.text();
    const value: unknown = raw ? JSON.parse(raw) : null;
    return value !== null && typeof value === 'object' && !Array.isArray(value) ? (value as JsonRecord) : {};
  } catch {
    return {};
  }
}

const errorText = (error: unknown): string => (error instanceof Error ? `${error.name}: ${error.message}` : String(error));

/** A count of attempts left: a whole number of zero or more, or nothing. */
function attemptsLeft(value: unknown): number | undefined {
  if (typeof value !== 'number' || !Number.isFinite(value)) return undefined;
  return Math.max(0, Math.floor(value));
}

/**
 * Whether an account uses the address. An address without an at sign answers false without a
 * call; a refusal or a network failure raises an error with a text for the person.
 */
export async function checkEmailExists(deps: Pick<EmailCodeServiceDeps, 'request' | 'apiBase' | 'log'>, email: string): Promise<boolean> {
  const address = trimEmail(email);
  if (!address.includes('@')) return false;
  let response: Response;
  try {
    response = await deps.request(`${deps.apiBase}${API_ENDPOINTS.CHECK_EMAIL}`, { method: 'POST', body: JSON.stringify({ email: address.toLowerCase() }) });
  } catch (error) {
    deps.log('Check email network error:', errorText(error));
    throw new Error(error instanceof Error && error.message ? error.message : CHECK_EMAIL_UNREACHABLE_TEXT);
  }
  const body = await readRecord(response);
  if (!response.ok) throw new Error(checkEmailServerErrorText(response.status));
  return body.exists === true;
}

export function createEmailCodeService(deps: EmailCodeServiceDeps): EmailCodeService {
  const url = (path: string) => `${deps.apiBase}${path}`;

  const withinLimit = (path: string, body: JsonRecord, limitMs: number, headers: Record<string, string>, extra: RequestOptions = {}): Promise<Response> =>
    requestWithin(deps, url(path), { ...extra, method: 'POST', headers, body: JSON.stringify(body) }, limitMs, () => new OtpTimeoutError(limitMs));

  const otpCall = (path: string, body: JsonRecord) =>
    withinLimit(path, body, OTP_REQUEST_LIMIT_MS, { 'Content-Type': 'application/json', Accept: 'application/json' }, { credentials: 'omit', cache: 'no-store' });

  async function sendEmailCode(email: string): Promise<SendCodeResult> {
    const address = trimEmail(email);
    if (!isValidEmail(address)) return { success: false, error: INVALID_EMAIL_TEXT, messageKey: 'validEmailRequired', cooldownSeconds: 0 };
    let response: Response;
    try {
      response = await otpCall(API_ENDPOINTS.SEND_OTP, { email: address.toLowerCase() });
    } catch (error) {
      deps.log('[otp] send failed:', errorText(error));
      return { success: false, error: NETWORK_FAILED_TEXT, messageKey: 'otpSendFailed', cooldownSeconds: 0 };
    }
    const body = await readRecord(response);
    if (response.ok && body.success !== false) {
      const delayed = body.delayed === true;
      return {
        success: true,
        delayed,
        message: text(body.message),
        sessionId: idText(body.session_id),
        expiresInSec: positiveSeconds(body.expiresInSec) ?? DEFAULT_CODE_LIFETIME_SEC,
        cooldownSeconds: positiveSeconds(body.resendAfterSec) ?? DEFAULT_RESEND_AFTER_SEC,
        messageKey: delayed ? 'otpDelayedNotice' : 'otpSentSuccess',
      };
    }
    const code = upperCode(body.code);
    const rateLimited = isRateLimited(response.status, code);
    const cooldownSeconds = resolveCooldownSeconds({ body, headers: response.headers, rateLimited, nowMs: deps.now() });
    return {
      success: false,
      error: text(body.error) ?? text(body.message) ?? SEND_FAILED_TEXT,
      messageKey: otpFailureKey(code, response.status, 'send'),
      cooldownSeconds,
      ...(rateLimited ? { retryAfterSec: cooldownSeconds } : {}),
      ...(code ? { code } : {}),
    };
  }

  async function verifyEmailCode(email: string, rawCode: string, sessionId?: string | null): Promise<VerifyCodeResult> {
    const address = trimEmail(email);
    if (!isValidEmail(address)) return { success: false, error: INVALID_EMAIL_TEXT, messageKey: 'validEmailRequired', cooldownSeconds: 0 };
    const code = normalizeOtpCode(rawCode);
    if (!isCompleteOtpCode(code)) return { success: false, error: INCOMPLETE_CODE_TEXT, messageKey: 'enter6DigitCode', cooldownSeconds: 0 };
    let response: Response;
    try {
      response = await otpCall(API_ENDPOINTS.VERIFY_OTP, { email: address.toLowerCase(), code, ...(text(sessionId) ? { session_id: sessionId } : {}) });
    } catch (error) {
      deps.log('[otp] verify failed:', errorText(error));
      return { success: false, error: NETWORK_FAILED_TEXT, messageKey: 'otpVerificationFailed', cooldownSeconds: 0 };
    }
    const body = await readRecord(response);
    if (response.ok && body.verified === true) {
      return { success: true, messageKey: 'emailVerifiedSuccess', verificationToken: text(body.verificationToken), resetToken: text(body.resetToken) };
    }
    const serverCode = upperCode(body.code);
    const rateLimited = isRateLimited(response.status, serverCode);
    const cooldownSeconds = rateLimited
      ? resolveCooldownSeconds({ body, headers: response.headers, rateLimited, nowMs: deps.now() })
      : (positiveSeconds(body.retryAfterSec) ?? 0);
    const remainingAttempts = attemptsLeft(body.attemptsLeft);
    const key = otpFailureKey(serverCode, response.status, 'verify');
    return {
      success: false,
      error: text(body.error) ?? text(body.message) ?? WRONG_CODE_TEXT,
      messageKey: key === 'invalidOtpCode' && remainingAttempts !== undefined ? 'invalidCodeWithRemaining' : key,
      cooldownSeconds,
      ...(cooldownSeconds > 0 ? { retryAfterSec: cooldownSeconds } : {}),
      ...(remainingAttempts !== undefined ? { remainingAttempts } : {}),
      ...(serverCode ? { code: serverCode } : {}),
    };
  }

  async function resetPassword(input: ResetPasswordInput): Promise<ResetPasswordResult> {
    const email = trimEmail(input.email).toLowerCase();
    const resetToken = text(input.resetToken);
    const code = normalizeOtpCode(input.code ?? '');
    const body = resetToken ? { email, resetToken, newPassword: input.newPassword } : { email, code, otpCode: code, newPassword: input.newPassword };
    let response: Response;
    try {
      response = await withinLimit(API_ENDPOINTS.RESET_PASSWORD, body, RESET_REQUEST_LIMIT_MS, { 'Content-Type': 'application/json', ...deps.deviceHeaders() });
    } catch (error) {
      deps.log('[otp] password reset failed:', errorText(error));
      return { success: false, status: 0, code: undefined, messageKey: 'passwordResetFailed', dropResetToken: false, error: undefined };
    }
    const answer = await readRecord(response);
    if (response.ok && answer.success !== false) return { success: true };
    const serverCode = upperCode(answer.code);
    return {
      success: false,
      status: response.status,
      code: serverCode,
      messageKey: resetFailureKey(serverCode, response.status),
      dropResetToken: resetEndsToken(serverCode),
      error: text(answer.error) ?? text(answer.message),
    };
  }

  return { sendEmailCode, verifyEmailCode, resetPassword, checkEmailExists: (email: string) => checkEmailExists(deps, email) };
}

