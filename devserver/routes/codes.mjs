// E-mail codes, password reset, notification mails and account requests of the stand-in
// platform API, under /api/auth/ (mounted into the accounts' router, which refuses writes of a
// read-only view and turns failures into answers):
//   POST   send-otp        {email} → {session_id, expiresInSec, resendAfterSec, delayed}
//                          429 OTP_COOLDOWN / OTP_SEND_LIMIT with retryAfterSec and Retry-After
//   POST   verify-otp      {email, code, session_id?} → {verified: true, verificationToken, resetToken?}
//                          OTP_FORMAT, OTP_NOT_FOUND, OTP_EXPIRED (410), OTP_INVALID + attemptsLeft, OTP_LOCKED (423)
//   POST   reset-password  {email, resetToken, newPassword} | {email, code, otpCode, newPassword}
//   POST   notify-company  {type, …fields} (Bearer): kept for the admin API, never sent
//   GET|POST me/license, POST me/delete-request {reason?}, POST me/delete-request/cancel (Bearer)
// Codes live in memory only and are never logged; tests read the last one sent to an address
// through the admin API (`lastCode`). Statuses and headers of any of these can also be scripted
// with /__admin/scripts.
import { createHash, randomBytes, randomInt, timingSafeEqual } from 'node:crypto';
import { hashPassword } from '../passwords.mjs';

const EMAIL = /^[A-Za-z0-9._%+-]+@[A-Za-z0-9.-]+\.[A-Za-z]{2,}$/;
const DAY_MS = 24 * 60 * 60 * 1000;
const TOKEN_TTL_MS = 15 * 60 * 1000;
const SEND_WINDOW_MS = 60 * 60 * 1000;
export const DELETION_GRACE_DAYS = 30;
const MAIL_TYPES = {
  job_published: ['companyEmail', 'companyName', 'jobTitle'],
  new_application: ['companyEmail', 'applicantName', 'jobTitle'],
  application_status_update: ['applicantEmail', 'applicantName', 'companyName', 'jobTitle', 'status'],
};
const MAILED_STATUSES = new Set(['accepted', 'interview', 'reviewed', 'rejected']);

const DEFAULT_SETTINGS = Object.freeze({ resendAfterSec: 60, expiresInSec: 600, maxAttempts: 5, sendLimit: 5, delayed: false });

const sha256 = (text) => createHash('sha256').update(text).digest('hex');
const isRecord = (value) => value !== null && typeof value === 'object' && !Array.isArray(value);
const text = (value, limit) => (typeof value === 'string' ? value.trim().slice(0, limit) : '');
const addressOf = (value) => text(value, 320).toLowerCase();

function sameCode(a, b) {
  const left = Buffer.from(a);
  const right = Buffer.from(b);
  return left.length === right.length && timingSafeEqual(left, right);
}

function readSettings(input) {
  if (!isRecord(input)) throw new Error('settings are an object');
  const next = {};
  for (const name of ['resendAfterSec', 'expiresInSec', 'maxAttempts', 'sendLimit']) {
    if (input[name] === undefined) continue;
    if (!Number.isInteger(input[name]) || input[name] < 0 || input[name] > 86_400) throw new Error(`${name} must be a whole number from 0 to 86400`);
    next[name] = input[name];
  }
  if (input.delayed !== undefined) {
    if (typeof input.delayed !== 'boolean') throw new Error('delayed is true or false');
    next.delayed = input.delayed;
  }
  return next;
}

/**
 * The routes over the store's accounts. The accounts' router hands each call `ctx`:
 * `fail(status, code, message, extra?, headers?)` throws the refusal it answers,
 * `authenticate(req)` answers {user} or throws, `publicUser` strips internal fields.
 */
export function createCodes({ store, now = Date.now }) {
  const db = store.auth;
  let settings = { ...DEFAULT_SETTINGS };
  // address → {code, sessionId, sentAt, expiresAt, attempts}; address → send times in the window.
  let codes = new Map();
  let sends = new Map();
  // token hash → {email, expiresAt}: one use each.
  let tokens = new Map();
  let mails = [];

  function issueToken(email) {
    const token = `vt_${randomBytes(24).toString('base64url')}`;
    tokens.set(sha256(token), { email, expiresAt: now() + TOKEN_TTL_MS });
    return token;
  }

  function takeToken(token, email) {
    const hash = sha256(token);
    const entry = tokens.get(hash);
    if (!entry || entry.email !== email || entry.expiresAt <= now()) return false;
    tokens.delete(hash);
    return true;
  }

  function sendCode(ctx, body) {
    const email = addressOf(body?.email);
    if (!EMAIL.test(email) || email.length > 254) ctx.fail(400, 'VALIDATION_ERROR', 'A valid e-mail address is required.');
    const at = now();
    const previous = codes.get(email);
    if (previous && settings.resendAfterSec > 0) {
      const wait = Math.ceil((previous.sentAt + settings.resendAfterSec * 1000 - at) / 1000);
      if (wait > 0) ctx.fail(429, 'OTP_COOLDOWN', 'Please wait before requesting a new code.', { retryAfterSec: wait }, { 'retry-after': String(wait) });
    }
    const recent = (sends.get(email) ?? []).filter((time) => time > at - SEND_WINDOW_MS);
    if (recent.length >= settings.sendLimit) {
      const wait = Math.ceil((recent[0] + SEND_WINDOW_MS - at) / 1000);
      ctx.fail(429, 'OTP_SEND_LIMIT', 'Too many code requests for this email. Please try again later.', { retryAfterSec: wait }, { 'retry-after': String(wait) });
    }
    recent.push(at);
    sends.set(email, recent);
    const sessionId = `cs_${randomBytes(9).toString('hex')}`;
    codes.set(email, {
      code: String(randomInt(0, 1_000_000)).padStart(6, '0'),
      sessionId,
      sentAt: at,
      expiresAt: at + settings.expiresInSec * 1000,
      attempts: 0,
    });
    return [200, {
      success: true,
      session_id: sessionId,
      expiresInSec: settings.expiresInSec,
      resendAfterSec: settings.resendAfterSec,
      delayed: settings.delayed,
      message: settings.delayed ? 'The code is queued.' : 'Verification code sent.',
    }];
  }

  /** Checks a code against the address's live one, counting the attempt; throws the refusal. */
  function checkCode(ctx, email, code, sessionId) {
    if (typeof code !== 'string' || !/^[0-9]{6}$/.test(code)) ctx.fail(400, 'OTP_FORMAT', 'Please enter the full 6-digit code!');
    const entry = codes.get(email);
    if (!entry) ctx.fail(400, 'OTP_NOT_FOUND', 'No code was requested for this email.');
    if (sessionId !== undefined && sessionId !== entry.sessionId) ctx.fail(410, 'OTP_EXPIRED', 'A newer code was sent. Please use the latest one.');
    if (entry.expiresAt <= now()) ctx.fail(410, 'OTP_EXPIRED', 'Verification code has expired. Please request a new one.');
    if (entry.attempts >= settings.maxAttempts) ctx.fail(423, 'OTP_LOCKED', 'Maximum attempts exceeded. Please request a new code.');
    if (!sameCode(entry.code, code)) {
      entry.attempts += 1;
      const attemptsLeft = Math.max(0, settings.maxAttempts - entry.attempts);
      if (attemptsLeft === 0) ctx.fail(423, 'OTP_LOCKED', 'Maximum attempts exceeded. Please request a new code.');
      ctx.fail(400, 'OTP_INVALID', 'Invalid code.', { attemptsLeft });
    }
    codes.delete(email);
  }

  function verifyCode(ctx, body) {
    const email = addressOf(body?.email);
    if (!EMAIL.test(email)) ctx.fail(400, 'VALIDATION_ERROR', 'A valid e-mail address is required.');
    const sessionId = typeof body?.session_id === 'string' && body.session_id ? body.session_id : undefined;
    checkCode(ctx, email, body?.code, sessionId);
    const hasAccount = db.userByEmail(email) !== null;
    return [200, { success: true, verified: true, verificationToken: issueToken(email), ...(hasAccount ? { resetToken: issueToken(email) } : {}) }];
  }

  async function resetPassword(ctx, body) {
    const email = addressOf(body?.email);
    const password = body?.newPassword;
    if (typeof password !== 'string' || password.length < 8 || password.length > 128) ctx.fail(400, 'VALIDATION_ERROR', 'New password must be at least 8 characters long.');
    const user = db.userByEmail(email);
    if (typeof body?.resetToken === 'string' && body.resetToken) {
      if (!user || !takeToken(body.resetToken, email)) ctx.fail(410, 'OTP_EXPIRED', 'The reset link has expired. Please request a new code.');
    } else {
      if (body?.code !== body?.otpCode) ctx.fail(400, 'OTP_FORMAT', 'The code fields disagree.');
      checkCode(ctx, email, body?.code);
      if (!user) ctx.fail(404, 'OTP_NOT_FOUND', 'No account uses this email.');
    }
    db.setPasswordHash(user.id, await hashPassword(password));
    // A new password ends every session: whoever knew the old one is out.
    db.revokeSessionsOf(user.id, 'password_reset', new Date(now()).toISOString());
    return [200, { success: true }];
  }

  function notify(ctx, req, body) {
    ctx.authenticate(req);
    const fields = isRecord(body) ? MAIL_TYPES[body.type] : undefined;
    if (!fields) ctx.fail(400, 'VALIDATION_ERROR', 'Unknown mail type.');
    const mail = { type: body.type, at: new Date(now()).toISOString() };
    for (const name of fields) mail[name] = text(body[name], 320);
    const to = mail.companyEmail ?? mail.applicantEmail;
    if (!EMAIL.test(to)) ctx.fail(400, 'VALIDATION_ERROR', 'A valid recipient is required.');
    if (body.type === 'application_status_update' && !MAILED_STATUSES.has(mail.status)) ctx.fail(400, 'VALIDATION_ERROR', 'Unknown status.');
    mails.push(mail);
    return [200, { success: true, queued: true }];
  }

  function saveUser(ctx, user) {
    db.setUserBody(user);
    return ctx.publicUser(user);
  }

  function license(ctx, req, body) {
    const { user } = ctx.authenticate(req);
    if (req.method === 'GET') return [200, { success: true, license: user.license ?? null }];
    if (!isRecord(body)) ctx.fail(400, 'VALIDATION_ERROR', 'A licence record is required.');
    const number = text(body.number ?? body.licenseNumber, 40);
    if (!number) ctx.fail(400, 'VALIDATION_ERROR', 'The licence number is required.', { fields: ['number'] });
    const record = { ...body, number, status: 'pending', submittedAt: new Date(now()).toISOString() };
    const next = saveUser(ctx, { ...user, license: record });
    return [200, { success: true, license: record, user: next }];
  }

  function requestDeletion(ctx, req, body) {
    const { user } = ctx.authenticate(req);
    if (body !== null && !isRecord(body)) ctx.fail(400, 'VALIDATION_ERROR', 'A record is required.');
    const reason = text(body?.reason, 1000);
    const at = now();
    const deletion = { requestedAt: new Date(at).toISOString(), deleteAt: new Date(at + DELETION_GRACE_DAYS * DAY_MS).toISOString(), ...(reason ? { reason } : {}) };
    return [200, { success: true, deletion, user: saveUser(ctx, { ...user, deletion }) }];
  }

  function cancelDeletion(ctx, req) {
    const { user } = ctx.authenticate(req);
    return [200, { success: true, user: saveUser(ctx, { ...user, deletion: null }) }];
  }

  return {
    /** Answers [status, body, headers?] for a path under /api/auth it knows, else null. */
    async route(req, path, body, ctx) {
      const { method } = req;
      if (method === 'POST' && path === '/send-otp') return sendCode(ctx, body);
      if (method === 'POST' && path === '/verify-otp') return verifyCode(ctx, body);
      if (method === 'POST' && path === '/reset-password') return resetPassword(ctx, body);
      if (method === 'POST' && path === '/notify-company') return notify(ctx, req, body);
      if (path === '/me/license' && (method === 'GET' || method === 'POST')) return license(ctx, req, body);
      if (method === 'POST' && path === '/me/delete-request') return requestDeletion(ctx, req, body);
      if (method === 'POST' && path === '/me/delete-request/cancel') return cancelDeletion(ctx, req);
      return null;
    },
    /** Whether a verification token from the code check is live for the address; it is used up. */
    takeVerificationToken: (token, email) => typeof token === 'string' && token.length > 0 && token.length <= 200 && takeToken(token, addressOf(email)),
    /** The code last sent to an address while it is live (admin API only), or null. */
    lastCode(email) {
      const entry = codes.get(addressOf(email));
      return entry ? { code: entry.code, sessionId: entry.sessionId, expiresAt: new Date(entry.expiresAt).toISOString(), attempts: entry.attempts } : null;
    },
    /** The notification mails received, oldest first. */
    mails: () => [...mails],
    get settings() {
      return { ...settings };
    },
    /** Changes resendAfterSec, expiresInSec, maxAttempts, sendLimit or delayed; throws on a bad value. */
    setSettings(input) {
      settings = { ...settings, ...readSettings(input) };
      return { ...settings };
    },
    reset() {
      settings = { ...DEFAULT_SETTINGS };
      codes = new Map();
      sends = new Map();
      tokens = new Map();
      mails = [];
    },
  };
}
