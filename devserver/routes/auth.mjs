// Accounts and sessions of the stand-in platform API, under /api/auth/:
//   POST   login, register           {email, password, device fields, …} → tokens, session and user
//   POST   refresh                   {refreshToken} → new access and refresh tokens (rotation)
//   POST   logout                    {refreshToken} → ends that session; unknown tokens change nothing
//   GET    me, PATCH me, GET|POST me/verification   (Bearer)
//   GET    sessions, DELETE sessions/:id             (Bearer)
//   POST   check-email               {email} → {exists}
//   and the paths of routes/codes.mjs (codes, password reset, mails, licence, deletion)
// Access tokens are HS256 JSON Web Tokens (sub, sid, role, iat, exp). Refresh tokens are random
// and kept only as SHA-256 hashes; presenting one that was already rotated ends its session.
// Tokens minted by the admin API's view-as carry scope "impersonate" and may only read.
import { createHash, randomBytes } from 'node:crypto';
import { signJwt, verifyJwt } from '../jwt.mjs';
import { hashPassword, hashPasswordSync, verifyPassword } from '../passwords.mjs';
import { DEFAULT_ACCESS_TTL_SECONDS, DEFAULT_REFRESH_TTL_SECONDS } from '../settings.mjs';

const READ_METHODS = new Set(['GET', 'HEAD']);
const ROLES = new Set(['driver', 'company', 'agency']);
const COMPANY_TYPES = new Set(['logistics', 'driving_school', 'auto_service', 'taxi_company', 'bus_company', 'special_machinery', 'other']);
const EMAIL = /^[^\s@]+@[^\s@]+\.[^\s@]+$/;
const TTL_LIMIT_SECONDS = 400 * 24 * 60 * 60;

/** A Japanese corporate number: 13 digits whose first is the check digit of the other twelve. */
export function isCorporateNumber(value) {
  const digits = String(value).normalize('NFKC').replace(/[\s\-ー−‐‒–—―]/g, '').replace(/^T/i, '');
  if (!/^[0-9]{13}$/.test(digits) || /^.0{12}$/.test(digits)) return false;
  let sum = 0;
  for (let n = 1; n <= 12; n += 1) sum += Number(digits[13 - n]) * (n % 2 === 1 ? 1 : 2);
  return Number(digits[0]) === 9 - (sum % 9);
}

const sha256 = (text) => createHash('sha256').update(text).digest('hex');
const isRecord = (value) => value !== null && typeof value === 'object' && !Array.isArray(value);
const text = (value, limit) => (typeof value === 'string' ? value.trim().slice(0, limit) : '');

class AuthFailure extends Error {
  constructor(status, code, message, extra = {}, headers = {}) {
    super(message);
    this.status = status;
    this.code = code;
    this.extra = extra;
    this.headers = headers;
  }
}

const fail = (status, code, message, extra, headers) => {
  throw new AuthFailure(status, code, message, extra, headers);
};

function bearerOf(req) {
  const header = req.headers.authorization;
  const match = typeof header === 'string' ? /^Bearer\s+(\S+)\s*$/i.exec(header) : null;
  return match ? match[1] : null;
}

/** The user as answered to clients: no password hash, no internal standing fields. */
function publicUser(user) {
  if (!user) return null;
  const { passwordHash, status, until, reason, password, ...visible } = user;
  return visible;
}

function standingFailure(user, nowMs) {
  if (user.status === 'disabled') return new AuthFailure(403, 'ACCOUNT_DISABLED', 'This account has been disabled.');
  if (user.status === 'suspended' && (!user.until || Date.parse(user.until) > nowMs)) {
    return new AuthFailure(403, 'SUSPENDED', 'This account is suspended.', { until: user.until, reason: user.reason });
  }
  return null;
}

function deviceFrom(body, req, previous = {}) {
  const header = (name) => (typeof req.headers[name] === 'string' ? req.headers[name] : '');
  const pick = (field, headerName) => text(body?.[field], 200) || (headerName ? text(header(headerName), 200) : '') || previous[field] || '';
  return {
    deviceId: pick('deviceId', 'x-tenvo-device-id'),
    platform: pick('platform', 'x-tenvo-platform'),
    appVersion: pick('appVersion', 'x-tenvo-app-version'),
    deviceName: pick('deviceName'),
  };
}

function readTtl(value, name) {
  if (value === undefined) return undefined;
  if (!Number.isInteger(value) || value < 1 || value > TTL_LIMIT_SECONDS) throw new Error(`${name} must be a whole number of seconds from 1 to ${TTL_LIMIT_SECONDS}`);
  return value;
}

/**
 * The authentication endpoints over the store's accounts and sessions. `now` answers
 * milliseconds since the epoch (tests pass a fake clock); `jwtSecret` signs every token.
 */
export function createAuth({ store, jwtSecret, now = Date.now, codes = null, accessTtlSeconds = DEFAULT_ACCESS_TTL_SECONDS, refreshTtlSeconds = DEFAULT_REFRESH_TTL_SECONDS }) {
  if (typeof jwtSecret !== 'string' || jwtSecret.length === 0) throw new Error('a JWT secret is required');
  const db = store.auth;
  const initial = { accessTtlSeconds: readTtl(accessTtlSeconds, 'accessTtlSeconds'), refreshTtlSeconds: readTtl(refreshTtlSeconds, 'refreshTtlSeconds') };
  const settings = { ...initial };
  const freshStats = () => ({ loginCalls: 0, logins: 0, registrations: 0, refreshCalls: 0, refreshes: 0, refreshReuses: 0, logoutCalls: 0 });
  let stats = freshStats();
  let unknownUserHash = null;

  const nowSeconds = () => Math.floor(now() / 1000);
  const iso = (ms = now()) => new Date(ms).toISOString();

  function issueTokens(user, sessionId) {
    const iat = nowSeconds();
    // jti keeps two tokens issued within one second apart.
    const jti = randomBytes(9).toString('base64url');
    const token = signJwt({ sub: user.id, sid: sessionId, role: user.role, iat, exp: iat + settings.accessTtlSeconds, jti }, jwtSecret);
    const refreshToken = `rt_${randomBytes(32).toString('base64url')}`;
    const refreshExpiresMs = now() + settings.refreshTtlSeconds * 1000;
    db.addRefreshToken(sha256(refreshToken), sessionId, refreshExpiresMs);
    return { token, accessToken: token, refreshToken, sessionId, refreshExpiresAt: iso(refreshExpiresMs) };
  }

  function startSession(user, body, req) {
    const id = `ses_${randomBytes(12).toString('hex')}`;
    db.addSession({ id, userId: user.id, device: deviceFrom(body, req), at: iso() });
    return issueTokens(user, id);
  }

  /** Who the bearer is: {user, claims, session?, viewOnly}; throws the refusal. */
  function authenticate(req) {
    const bearer = bearerOf(req);
    if (!bearer) fail(401, 'AUTH_REQUIRED', 'Sign-in required.');
    const { claims, error } = verifyJwt(bearer, jwtSecret, nowSeconds());
    if (error) fail(401, error, error === 'TOKEN_EXPIRED' ? 'Access token expired.' : 'Access token invalid.');
    if (typeof claims.sub !== 'string') fail(401, 'TOKEN_INVALID', 'Access token invalid.');
    const viewOnly = claims.scope === 'impersonate';
    let session = null;
    if (!viewOnly) {
      if (typeof claims.sid !== 'string') fail(401, 'TOKEN_INVALID', 'Access token invalid.');
      session = db.session(claims.sid);
      if (!session || session.userId !== claims.sub) fail(401, 'TOKEN_INVALID', 'Access token invalid.');
      if (session.revokedAt) fail(401, 'SESSION_REVOKED', 'This session has been signed out.');
    }
    const user = db.userById(claims.sub);
    if (!user) fail(401, 'USER_NOT_FOUND', 'Account not found.');
    if (!viewOnly) {
      const refusal = standingFailure(user, now());
      if (refusal) throw refusal;
    }
    return { user, claims, session, viewOnly };
  }

  async function login(req, body) {
    stats.loginCalls += 1;
    const email = text(body?.email, 320).toLowerCase();
    const password = typeof body?.password === 'string' ? body.password : '';
    if (!email || !password) fail(400, 'VALIDATION_ERROR', 'E-mail and password are required.');
    const user = db.userByEmail(email);
    // An unknown address costs the same hashing as a wrong password.
    unknownUserHash ??= hashPasswordSync(randomBytes(16).toString('hex'));
    const matches = await verifyPassword(password, user?.passwordHash ?? unknownUserHash);
    if (!user || !matches) fail(401, 'INVALID_CREDENTIALS', 'Incorrect email or password.');
    const refusal = standingFailure(user, now());
    if (refusal) throw refusal;
    stats.logins += 1;
    return [200, { success: true, ...startSession(user, body, req), user: publicUser(user) }];
  }

  async function register(req, body) {
    if (!isRecord(body)) fail(400, 'VALIDATION_ERROR', 'A registration record is required.');
    const email = text(body.email, 320).toLowerCase();
    const problems = [];
    if (!EMAIL.test(email) || email.length > 254) problems.push('email');
    if (typeof body.password !== 'string' || body.password.length < 8 || body.password.length > 128) problems.push('password');
    const role = body.role ?? 'driver';
    if (!ROLES.has(role)) problems.push('role');
    const profile = body.profileData === undefined ? {} : body.profileData;
    if (!isRecord(profile)) problems.push('profileData');
    const companyType = role === 'company' ? (body.companyType ?? profile?.companyType ?? 'logistics') : null;
    if (companyType !== null && !COMPANY_TYPES.has(companyType)) problems.push('companyType');
    if (problems.length) fail(400, 'VALIDATION_ERROR', `Invalid registration: ${problems.join(', ')}.`, { fields: problems });
    if (db.userByEmail(email)) fail(409, 'EMAIL_EXISTS', 'An account with this email already exists.');
    // Consent counts only as the explicit true of both required boxes.
    const consents = isRecord(body.consents) ? body.consents : {};
    if (consents.terms !== true || consents.privacy !== true) fail(400, 'CONSENT_REQUIRED', 'The Terms of Service and Privacy Policy must be accepted.');
    const corporateNumber = [profile.corporateNumber, body.agencyProfile?.corpNumber].find((value) => typeof value === 'string' && value.trim());
    if (corporateNumber !== undefined && !isCorporateNumber(corporateNumber)) fail(400, 'CORPORATE_NUMBER_INVALID', 'Invalid corporate number.');
    // Whether the address was proven is the code check's word, never the client's: the token is
    // taken (one use) here and the verification flags the client sent are dropped.
    const emailVerified = typeof body.verificationToken === 'string' && codes?.takeVerificationToken(body.verificationToken, email) === true;

    const fullName = text(body.fullName, 120) || text(profile.fullName, 120) || 'Tenvo User';
    const companyName = role === 'driver' ? '' : text(body.companyName, 120) || text(profile.companyName, 120) || fullName;
    const { password: _ignored, isEmailVerified: _v, emailVerified: _e, registryChecked: _r, isContractVerified: _c, verifiedByAdmin: _a, ...claimed } = profile;
    const profileData = { ...claimed, isEmailVerified: emailVerified, registryChecked: false, isContractVerified: false };
    if (typeof corporateNumber === 'string') profileData.checkDigitValid = true;
    const user = {
      id: `usr_${randomBytes(10).toString('hex')}`,
      email,
      role,
      fullName,
      companyName,
      phone: text(body.phone, 40),
      avatar: [body.avatar, profile.avatar].find((value) => typeof value === 'string') ?? '',
      profileData: { ...profileData, fullName, email, ...(companyName ? { companyName } : {}), ...(companyType ? { companyType } : {}) },
      ...(role === 'agency' && isRecord(body.agencyProfile) ? { agencyProfile: { ...body.agencyProfile, verifiedByAdmin: false } } : {}),
      consents: { terms: true, privacy: true, labor: consents.labor === true, visa: consents.visa === true, marketing: consents.marketing === true, version: text(consents.version, 20), at: iso() },
      isEmailVerified: emailVerified,
      verification: { status: 'none', eligible: role !== 'driver', missing: [], requestedAt: null },
      deletion: null,
      createdAt: iso(),
      status: 'active',
    };
    const passwordHash = await hashPassword(body.password);
    // Two registrations of one address may race while hashing: the store decides.
    if (!db.addUser(user, passwordHash)) fail(409, 'EMAIL_EXISTS', 'An account with this email already exists.');
    stats.registrations += 1;
    return [201, { success: true, ...startSession(user, body, req), user: publicUser(user) }];
  }

  function refresh(req, body) {
    stats.refreshCalls += 1;
    const presented = body?.refreshToken;
    if (typeof presented !== 'string' || presented.length === 0 || presented.length > 512) fail(401, 'INVALID_REFRESH_TOKEN', 'Invalid refresh token.');
    // Everything below is synchronous, so no other request interleaves between check and rotation.
    const hash = sha256(presented);
    const record = db.refreshToken(hash);
    if (!record) fail(401, 'INVALID_REFRESH_TOKEN', 'Invalid refresh token.');
    const session = db.session(record.sessionId);
    if (!session || session.revokedAt) fail(401, 'SESSION_REVOKED', 'This session has been signed out.');
    if (record.rotatedAt !== null) {
      // The token was already exchanged: whoever holds either copy may be a thief.
      db.revokeSession(session.id, 'refresh_reused', iso());
      stats.refreshReuses += 1;
      fail(401, 'REFRESH_REUSED', 'Refresh token already used; the session has been signed out.');
    }
    if (record.expiresAt <= now()) fail(401, 'REFRESH_EXPIRED', 'Session expired, please sign in again.');
    const user = db.userById(session.userId);
    if (!user) fail(401, 'USER_NOT_FOUND', 'Account not found.');
    const refusal = standingFailure(user, now());
    if (refusal) throw refusal;
    db.rotateRefreshToken(hash, now());
    db.touchSession(session.id, deviceFrom(body, req, session), iso());
    stats.refreshes += 1;
    return [200, { success: true, ...issueTokens(user, session.id) }];
  }

  function logout(req, body) {
    stats.logoutCalls += 1;
    const presented = body?.refreshToken;
    if (typeof presented === 'string' && presented.length > 0 && presented.length <= 512) {
      const record = db.refreshToken(sha256(presented));
      if (record) db.revokeSession(record.sessionId, 'signed_out', iso());
    }
    return [200, { success: true }];
  }

  function updateMe(me, body) {
    if (!isRecord(body)) fail(400, 'VALIDATION_ERROR', 'A record of changed fields is required.');
    const user = { ...me.user };
    for (const [field, limit] of [['fullName', 120], ['companyName', 120], ['phone', 40]]) {
      if (body[field] === undefined) continue;
      if (typeof body[field] !== 'string') fail(400, 'VALIDATION_ERROR', `${field} must be text.`, { fields: [field] });
      user[field] = body[field].trim().slice(0, limit);
    }
    if (body.avatar !== undefined) {
      if (typeof body.avatar !== 'string') fail(400, 'VALIDATION_ERROR', 'avatar must be text.', { fields: ['avatar'] });
      user.avatar = body.avatar;
    }
    if (body.profileData !== undefined) {
      if (!isRecord(body.profileData)) fail(400, 'VALIDATION_ERROR', 'profileData must be a record.', { fields: ['profileData'] });
      const { password: _p, email: _e, role: _r, companyType: _c, ...changes } = body.profileData;
      user.profileData = { ...user.profileData, ...changes };
    }
    if (body.agencyProfile !== undefined && user.role === 'agency') {
      if (!isRecord(body.agencyProfile)) fail(400, 'VALIDATION_ERROR', 'agencyProfile must be a record.', { fields: ['agencyProfile'] });
      user.agencyProfile = { ...user.agencyProfile, ...body.agencyProfile };
    }
    db.setUserBody(user);
    return [200, { success: true, user: publicUser(user) }];
  }

  function requestVerification(me, body) {
    const user = { ...me.user };
    user.verification = {
      ...user.verification,
      status: 'pending',
      requestedAt: iso(),
      request: isRecord(body) ? body : {},
    };
    db.setUserBody(user);
    return [200, { success: true, user: publicUser(user) }];
  }

  function listSessions(me) {
    const sessions = db.liveSessionsOf(me.user.id, now()).map((s) => ({
      id: s.id,
      deviceName: s.deviceName,
      platform: s.platform,
      appVersion: s.appVersion,
      current: s.id === me.claims.sid,
      createdAt: s.createdAt,
      lastSeenAt: s.lastSeenAt,
    }));
    return [200, { success: true, sessions }];
  }

  function revokeOwnSession(me, id) {
    const session = db.session(id);
    if (!session || session.userId !== me.user.id) fail(404, 'SESSION_NOT_FOUND', 'Session not found.');
    db.revokeSession(id, 'revoked_by_user', iso());
    return [200, { success: true }];
  }

  async function route(req, path, body) {
    const method = req.method;
    // Writes are refused to a read-only view whatever the path.
    if (!READ_METHODS.has(method)) {
      const bearer = bearerOf(req);
      const claims = bearer ? verifyJwt(bearer, jwtSecret, nowSeconds()).claims : null;
      if (claims?.scope === 'impersonate') fail(403, 'IMPERSONATION_READ_ONLY', 'Admin view: read-only');
    }
    if (method === 'POST' && path === '/login') return login(req, body);
    if (method === 'POST' && path === '/register') return register(req, body);
    if (method === 'POST' && path === '/refresh') return refresh(req, body);
    if (method === 'POST' && path === '/logout') return logout(req, body);
    if (method === 'POST' && path === '/check-email') {
      const email = text(body?.email, 320).toLowerCase();
      if (!email) fail(400, 'VALIDATION_ERROR', 'An e-mail address is required.');
      return [200, { success: true, exists: db.userByEmail(email) !== null }];
    }
    if (path === '/me') {
      if (method === 'GET') return [200, { success: true, user: publicUser(authenticate(req).user) }];
      if (method === 'PATCH') return updateMe(authenticate(req), body);
    }
    if (path === '/me/verification') {
      if (method === 'GET') return [200, { success: true, verification: authenticate(req).user.verification ?? { status: 'none' } }];
      if (method === 'POST') return requestVerification(authenticate(req), body);
    }
    if (path === '/sessions' && method === 'GET') return listSessions(authenticate(req));
    if (path.startsWith('/sessions/') && method === 'DELETE') {
      let id;
      try {
        id = decodeURIComponent(path.slice('/sessions/'.length));
      } catch {
        fail(404, 'SESSION_NOT_FOUND', 'Session not found.');
      }
      return revokeOwnSession(authenticate(req), id);
    }
    // Codes, reset, notification mails and account requests (routes/codes.mjs).
    return codes ? codes.route(req, path, body, { fail, authenticate, publicUser }) : null;
  }

  const refusal = (error) => [error.status, { success: false, error: error.message, message: error.message, code: error.code, ...error.extra }, error.headers];

  /**
   * Runs a route of another area under the accounts' rules: a read-only view may not write, and
   * a refusal thrown by `fail` or `authenticate` becomes its answer.
   */
  async function guard(req, run) {
    try {
      if (!READ_METHODS.has(req.method)) {
        const bearer = bearerOf(req);
        const claims = bearer ? verifyJwt(bearer, jwtSecret, nowSeconds()).claims : null;
        if (claims?.scope === 'impersonate') fail(403, 'IMPERSONATION_READ_ONLY', 'Admin view: read-only');
      }
      return await run({ fail, authenticate });
    } catch (error) {
      if (!(error instanceof AuthFailure)) throw error;
      return refusal(error);
    }
  }

  /** Answers an /api/auth/ request as [status, body, headers?], or null for a path it does not know. */
  async function handle(req, path, rawBody) {
    let body = null;
    if (rawBody) {
      try {
        body = JSON.parse(rawBody);
      } catch {
        // Sign-out never fails: a body it cannot read just names no session.
        if (path === '/api/auth/logout') return logout(req, null);
        return [400, { success: false, error: 'The request body is not JSON.', message: 'The request body is not JSON.', code: 'VALIDATION_ERROR' }];
      }
    }
    try {
      return await route(req, path.slice('/api/auth'.length), body);
    } catch (error) {
      if (!(error instanceof AuthFailure)) throw error;
      return refusal(error);
    }
  }

  /** A read-only view token for the user: scope "impersonate", valid for ttlSeconds. */
  function viewAs({ userId, email, ttlSeconds = 600 } = {}) {
    const user = typeof userId === 'string' ? db.userById(userId) : typeof email === 'string' ? db.userByEmail(email.toLowerCase()) : null;
    if (!user) throw new Error('no such user');
    const ttl = readTtl(ttlSeconds, 'ttlSeconds');
    const iat = nowSeconds();
    return { token: signJwt({ sub: user.id, scope: 'impersonate', role: user.role, iat, exp: iat + ttl }, jwtSecret), expiresAt: iso((iat + ttl) * 1000) };
  }

  return {
    handle,
    /** Who the bearer of a request is, for other routes: {user, viewOnly} or {refusal: [status, body]}. */
    identify(req) {
      try {
        const who = authenticate(req);
        return { user: who.user, viewOnly: who.viewOnly };
      } catch (error) {
        if (!(error instanceof AuthFailure)) throw error;
        return { refusal: [error.status, { success: false, error: error.message, code: error.code }] };
      }
    },
    guard,
    /** Who the request's bearer is, for other routes: {user, claims, session?, viewOnly}; throws the refusal. */
    authenticate,
    /** The live token lifetimes; change them with setTtl. */
    settings,
    setTtl({ accessTtlSeconds: access, refreshTtlSeconds: refreshTtl } = {}) {
      const next = { accessTtlSeconds: readTtl(access, 'accessTtlSeconds'), refreshTtlSeconds: readTtl(refreshTtl, 'refreshTtlSeconds') };
      if (next.accessTtlSeconds !== undefined) settings.accessTtlSeconds = next.accessTtlSeconds;
      if (next.refreshTtlSeconds !== undefined) settings.refreshTtlSeconds = next.refreshTtlSeconds;
      return { ...settings };
    },
    viewAs,
    /** Suspends, disables or reinstates an account ('active', 'suspended', 'disabled'). */
    setAccountStatus({ userId, status, until = null, reason = null }) {
      if (!['active', 'suspended', 'disabled'].includes(status)) throw new Error('status is active, suspended or disabled');
      if (until !== null && (typeof until !== 'string' || Number.isNaN(Date.parse(until)))) throw new Error('until is an ISO time or null');
      if (reason !== null && typeof reason !== 'string') throw new Error('reason is text or null');
      if (!db.setUserStatus(userId, { status, until, reason })) throw new Error('no such user');
    },
    /** Ends one session, or every session of a user; answers how many were live. */
    revokeSessions({ sessionId, userId } = {}) {
      if (typeof sessionId === 'string') return db.revokeSession(sessionId, 'revoked_by_admin', iso()) ? 1 : 0;
      if (typeof userId === 'string') return db.revokeSessionsOf(userId, 'revoked_by_admin', iso());
      throw new Error('sessionId or userId is required');
    },
    liveSessions: (userId) => db.liveSessionsOf(userId, now()),
    stats() {
      const { total, live } = db.sessionCounts();
      return { ...stats, sessions: total, liveSessions: live, ...settings };
    },
    /** Counters and lifetimes back to their start values (the store resets the records). */
    reset() {
      stats = freshStats();
      Object.assign(settings, initial);
    },
  };
}
