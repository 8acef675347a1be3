// Accounts and sessions of the stand-in server: sign-in, access tokens, refresh rotation with
// reuse detection, sign-out, the sessions list, registration, the profile and the read-only view.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { createHmac } from 'node:crypto';
import { mkdtempSync, readdirSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { after, before, beforeEach, describe, it } from 'node:test';
import { fileURLToPath } from 'node:url';
import { createDevServer } from '../server.mjs';
import { readSettings } from '../settings.mjs';

const serverPath = join(dirname(fileURLToPath(import.meta.url)), '..', 'server.mjs');

const SECRET = 'a-test-secret-that-only-these-tests-know';
const PASSWORD = 'tenvo-demo-2026';
const DRIVER = 'driver@demo.tenvo.example';
const START = Date.parse('2026-12-01T09:00:00.000Z');
const CONSENTS = { terms: true, privacy: true, version: '2026.1' };
const DEVICE = { deviceId: 'mdev_test_device_1', platform: 'linux', appVersion: '1.1.1', deviceName: 'Linux PC (Tenvo Desktop)' };

const dirs = [];
const freshDir = () => {
  const dir = mkdtempSync(join(tmpdir(), 'tenvo-auth-'));
  dirs.push(dir);
  return dir;
};
after(() => dirs.forEach((dir) => rmSync(dir, { recursive: true, force: true })));

// Tokens made by hand, so the server's own signing code is not what checks itself.
const b64 = (value) => Buffer.from(typeof value === 'string' ? value : JSON.stringify(value)).toString('base64url');
function forge(header, claims, secret = SECRET, algorithm = 'sha256') {
  const input = `${b64(header)}.${b64(claims)}`;
  return `${input}.${createHmac(algorithm, secret).update(input).digest('base64url')}`;
}
const claimsOf = (token) => JSON.parse(Buffer.from(token.split('.')[1], 'base64url').toString('utf8'));

let dev;
let base;
let clock;
before(async () => {
  const dir = freshDir();
  dev = createDevServer({ dataDir: dir, clientDir: join(dir, 'no-client'), jwtSecret: SECRET, now: () => clock });
  base = `http://127.0.0.1:${(await dev.listen(0)).port}`;
});
after(() => dev.close());
beforeEach(async () => {
  clock = START;
  await fetch(`${base}/__admin/reset`, { method: 'POST' });
});

async function call(method, path, body, token) {
  const headers = { 'content-type': 'application/json' };
  if (token) headers.authorization = `Bearer ${token}`;
  const res = await fetch(`${base}${path}`, { method, headers, body: body === undefined ? undefined : JSON.stringify(body) });
  const text = await res.text();
  return { status: res.status, body: text ? JSON.parse(text) : null, text };
}
const signIn = async (email = DRIVER, device = DEVICE) => {
  const res = await call('POST', '/api/auth/login', { email, password: PASSWORD, ...device });
  assert.equal(res.status, 200, res.text);
  return res.body;
};
const refresh = (refreshToken) => call('POST', '/api/auth/refresh', { refreshToken, ...DEVICE });
const me = (token) => call('GET', '/api/auth/me', undefined, token);
const admin = (method, path, body) => call(method, `/__admin${path}`, body);

describe('sign-in', () => {
  it('answers tokens, the session and the user for a right password, in any letter case of the address', async () => {
    const res = await call('POST', '/api/auth/login', { email: '  Driver@Demo.Tenvo.Example ', password: PASSWORD, ...DEVICE });
    assert.equal(res.status, 200);
    const { token, accessToken, refreshToken, sessionId, refreshExpiresAt, user } = res.body;
    assert.equal(res.body.success, true);
    assert.equal(token, accessToken);
    assert.deepEqual(
      { ...claimsOf(token), jti: undefined },
      { sub: 'usr_demo_driver', sid: sessionId, role: 'driver', iat: START / 1000, exp: START / 1000 + 15 * 60, jti: undefined },
    );
    assert.match(refreshToken, /^\S{32,}$/);
    assert.equal(refreshExpiresAt, new Date(START + 30 * 86_400_000).toISOString());
    assert.equal(user.id, 'usr_demo_driver');
    assert.equal(user.email, DRIVER);
    assert.ok(!/password/i.test(res.text), 'no password field or hash in the answer');
    assert.equal((await me(token)).body.user.id, 'usr_demo_driver');
  });

  it('refuses wrong credentials and accounts that may not sign in', async () => {
    const cases = [
      { name: 'wrong password', body: { email: DRIVER, password: 'tenvo-demo-2025' }, status: 401, code: 'INVALID_CREDENTIALS' },
      { name: 'unknown e-mail', body: { email: 'nobody@demo.tenvo.example', password: PASSWORD }, status: 401, code: 'INVALID_CREDENTIALS' },
      { name: 'no password', body: { email: DRIVER }, status: 400, code: 'VALIDATION_ERROR' },
      { name: 'password not text', body: { email: DRIVER, password: 12345678 }, status: 400, code: 'VALIDATION_ERROR' },
      {
        name: 'suspended',
        body: { email: 'suspended@demo.tenvo.example', password: PASSWORD },
        status: 403,
        code: 'SUSPENDED',
        extra: { until: '2099-12-31T00:00:00.000Z', reason: 'Repeatedly missed interviews without notice' },
      },
      { name: 'disabled', body: { email: 'disabled@demo.tenvo.example', password: PASSWORD }, status: 403, code: 'ACCOUNT_DISABLED' },
      // Standing is only told to someone who knows the password.
      { name: 'suspended, wrong password', body: { email: 'suspended@demo.tenvo.example', password: 'guess-guess' }, status: 401, code: 'INVALID_CREDENTIALS' },
    ];
    for (const c of cases) {
      const res = await call('POST', '/api/auth/login', { ...c.body, ...DEVICE });
      assert.equal(res.status, c.status, c.name);
      assert.equal(res.body.success, false, c.name);
      assert.equal(res.body.code, c.code, c.name);
      assert.equal(typeof (res.body.error ?? res.body.message), 'string', c.name);
      assert.equal(res.body.token, undefined, c.name);
      for (const [key, value] of Object.entries(c.extra ?? {})) assert.equal(res.body[key], value, `${c.name}: ${key}`);
    }
    assert.equal(dev.auth.stats().sessions, 0);
  });

  it('signs in every kind of demo account and leaves the role check to the client', async () => {
    const kinds = [
      ['logistics@demo.tenvo.example', 'company', 'logistics'],
      ['school@demo.tenvo.example', 'company', 'driving_school'],
      ['service@demo.tenvo.example', 'company', 'auto_service'],
      ['agency@demo.tenvo.example', 'agency', undefined],
    ];
    for (const [email, role, companyType] of kinds) {
      const res = await call('POST', '/api/auth/login', { email, password: PASSWORD, role: 'driver', companyType: 'logistics', ...DEVICE });
      assert.equal(res.status, 200, email);
      assert.equal(res.body.user.role, role, email);
      assert.equal(res.body.user.profileData.companyType, companyType, email);
      assert.equal(claimsOf(res.body.token).role, role, email);
    }
    const logged = dev.requests.filter((r) => r.path === '/api/auth/login').map((r) => JSON.parse(r.body));
    assert.deepEqual(logged.map((b) => [b.role, b.companyType]), kinds.map(() => ['driver', 'logistics']));
  });
});

describe('access tokens', () => {
  it('refuses tampered, foreign-algorithm, unsigned and malformed tokens as TOKEN_INVALID', async () => {
    const { token, sessionId } = await signIn();
    const claims = claimsOf(token);
    const [header, payload, signature] = token.split('.');
    const cases = {
      'payload changed, signature kept': `${header}.${b64({ ...claims, role: 'agency' })}.${signature}`,
      'signed with another secret': forge({ alg: 'HS256', typ: 'JWT' }, claims, 'another-secret'),
      'alg none, no signature': `${b64({ alg: 'none', typ: 'JWT' })}.${payload}.`,
      'alg none, old signature': `${b64({ alg: 'none', typ: 'JWT' })}.${payload}.${signature}`,
      'alg none, signed as HS256': forge({ alg: 'none', typ: 'JWT' }, claims),
      'alg HS512 with the right secret': forge({ alg: 'HS512', typ: 'JWT' }, claims, SECRET, 'sha512'),
      'alg HS384 relabelled as HS256': `${b64({ alg: 'HS384' })}.${payload}.${signature}`,
      'no exp': forge({ alg: 'HS256' }, { sub: 'usr_demo_driver', sid: sessionId, role: 'driver', iat: claims.iat }),
      'exp as text': forge({ alg: 'HS256' }, { ...claims, exp: String(claims.exp) }),
      'no session id': forge({ alg: 'HS256' }, { sub: 'usr_demo_driver', role: 'driver', iat: claims.iat, exp: claims.exp }),
      "another user's session": forge({ alg: 'HS256' }, { ...claims, sub: 'usr_demo_agency' }),
      'two parts': `${header}.${payload}`,
      'not base64url': `${header}.${payload}!.${signature}`,
      'truncated signature': `${header}.${payload}.${signature.slice(0, 20)}`,
      garbage: 'not-a-token',
    };
    for (const [name, forged] of Object.entries(cases)) {
      const res = await me(forged);
      assert.equal(res.status, 401, name);
      assert.equal(res.body.code, 'TOKEN_INVALID', name);
      assert.equal(res.body.success, false, name);
    }
    assert.equal((await me(token)).status, 200, 'the real token still works');
    const missing = await call('GET', '/api/auth/me');
    assert.equal(missing.status, 401);
    assert.equal(missing.body.code, 'AUTH_REQUIRED');
  });

  it('expires tokens at exp, with lifetimes changed at run time', async () => {
    const put = await admin('PUT', '/auth', { accessTtlSeconds: 2 });
    assert.equal(put.status, 200);
    assert.equal(put.body.accessTtlSeconds, 2);
    const { token } = await signIn();
    assert.equal(claimsOf(token).exp - claimsOf(token).iat, 2);
    clock += 1_999;
    assert.equal((await me(token)).status, 200);
    clock += 1;
    const expired = await me(token);
    assert.equal(expired.status, 401);
    assert.equal(expired.body.code, 'TOKEN_EXPIRED');
    // A validly signed token whose exp already passed is refused the same way.
    const old = forge({ alg: 'HS256' }, { ...claimsOf(token), exp: clock / 1000 - 3600 });
    assert.equal((await me(old)).body.code, 'TOKEN_EXPIRED');

    for (const bad of [{ accessTtlSeconds: 0 }, { refreshTtlSeconds: 1.5 }, { accessTtlSeconds: '60' }]) {
      assert.equal((await admin('PUT', '/auth', bad)).status, 400, JSON.stringify(bad));
    }
    assert.equal((await admin('GET', '/auth')).body.accessTtlSeconds, 2, 'a refused change changes nothing');
  });
});

describe('refresh', () => {
  it('rotates the refresh token and keeps the session', async () => {
    const first = await signIn();
    clock += 60_000;
    const res = await refresh(first.refreshToken);
    assert.equal(res.status, 200);
    assert.equal(res.body.success, true);
    assert.equal(res.body.sessionId, first.sessionId);
    assert.notEqual(res.body.refreshToken, first.refreshToken);
    assert.notEqual(res.body.token, first.token);
    assert.equal(res.body.token, res.body.accessToken);
    assert.equal(claimsOf(res.body.token).iat, (START + 60_000) / 1000);
    assert.equal(res.body.refreshExpiresAt, new Date(START + 60_000 + 30 * 86_400_000).toISOString());
    const again = await refresh(res.body.refreshToken);
    assert.equal(again.status, 200);
    assert.equal((await me(again.body.token)).status, 200);
    assert.equal(dev.auth.stats().refreshes, 2);
  });

  it('answers REFRESH_REUSED to a rotated token and ends that whole session, and only that one', async () => {
    const stolen = await signIn();
    const other = await signIn(DRIVER, { ...DEVICE, deviceName: 'Chrome (Windows)' });
    const rotated = (await refresh(stolen.refreshToken)).body;

    const reuse = await refresh(stolen.refreshToken);
    assert.equal(reuse.status, 401);
    assert.equal(reuse.body.code, 'REFRESH_REUSED');
    const current = await refresh(rotated.refreshToken);
    assert.equal(current.status, 401);
    assert.equal(current.body.code, 'SESSION_REVOKED');
    assert.equal((await me(rotated.token)).body.code, 'SESSION_REVOKED');

    assert.equal((await me(other.token)).status, 200);
    assert.equal((await refresh(other.refreshToken)).status, 200);
    assert.equal(dev.auth.stats().refreshReuses, 1);
  });

  it('answers REFRESH_EXPIRED past the refresh lifetime, every time (an expired token is not burnt)', async () => {
    await admin('PUT', '/auth', { refreshTtlSeconds: 1 });
    const { refreshToken } = await signIn();
    clock += 1_000;
    for (let i = 0; i < 2; i += 1) {
      const res = await refresh(refreshToken);
      assert.equal(res.status, 401);
      assert.equal(res.body.code, 'REFRESH_EXPIRED');
    }
  });

  it('refuses unknown and malformed refresh tokens without touching any session', async () => {
    const { refreshToken } = await signIn();
    for (const body of [{}, { refreshToken: '' }, { refreshToken: 42 }, { refreshToken: 'rt_unknown' }, { refreshToken: `${refreshToken}x` }, { refreshToken: 'x'.repeat(5000) }]) {
      const res = await call('POST', '/api/auth/refresh', body);
      assert.equal(res.status, 401, JSON.stringify(body).slice(0, 40));
      assert.equal(res.body.code, 'INVALID_REFRESH_TOKEN');
    }
    const notJson = await fetch(`${base}/api/auth/refresh`, { method: 'POST', body: '{oops' });
    assert.equal(notJson.status, 400);
    assert.equal((await notJson.json()).code, 'VALIDATION_ERROR');
    assert.equal((await refresh(refreshToken)).status, 200);
  });

  it('answers 403 with the standing code once the account is suspended or disabled, without burning the token', async () => {
    const session = await signIn();
    dev.auth.setAccountStatus({ userId: 'usr_demo_driver', status: 'suspended', until: '2027-01-01T00:00:00.000Z', reason: 'Document check' });
    const suspended = await refresh(session.refreshToken);
    assert.equal(suspended.status, 403);
    assert.deepEqual([suspended.body.code, suspended.body.until, suspended.body.reason], ['SUSPENDED', '2027-01-01T00:00:00.000Z', 'Document check']);
    assert.equal((await me(session.token)).body.code, 'SUSPENDED');

    const status = await admin('POST', '/auth/account-status', { userId: 'usr_demo_driver', status: 'disabled' });
    assert.equal(status.status, 200);
    assert.equal((await refresh(session.refreshToken)).body.code, 'ACCOUNT_DISABLED');

    await admin('POST', '/auth/account-status', { userId: 'usr_demo_driver', status: 'active' });
    assert.equal((await refresh(session.refreshToken)).status, 200);
  });

  it('lets a suspension end at its until time', async () => {
    dev.auth.setAccountStatus({ userId: 'usr_demo_driver', status: 'suspended', until: new Date(START + 3_600_000).toISOString(), reason: 'Cooling off' });
    assert.equal((await call('POST', '/api/auth/login', { email: DRIVER, password: PASSWORD })).status, 403);
    clock += 3_600_000;
    assert.equal((await call('POST', '/api/auth/login', { email: DRIVER, password: PASSWORD })).status, 200);
  });
});

describe('sign-out', () => {
  it('ends the session of the refresh token, and is idempotent', async () => {
    const mine = await signIn();
    const other = await signIn();
    for (let i = 0; i < 2; i += 1) {
      const res = await call('POST', '/api/auth/logout', { refreshToken: mine.refreshToken }, mine.token);
      assert.deepEqual([res.status, res.body], [200, { success: true }]);
    }
    assert.equal((await refresh(mine.refreshToken)).body.code, 'SESSION_REVOKED');
    assert.equal((await me(mine.token)).body.code, 'SESSION_REVOKED');
    assert.equal((await me(other.token)).status, 200);
  });

  it('answers 200 to garbage and ends nothing', async () => {
    const session = await signIn();
    for (const body of [{}, { refreshToken: 'rt_garbage' }, { refreshToken: 7 }]) {
      const res = await call('POST', '/api/auth/logout', body);
      assert.deepEqual([res.status, res.body], [200, { success: true }], JSON.stringify(body));
    }
    const unreadable = await fetch(`${base}/api/auth/logout`, { method: 'POST', body: '{"refreshToken":' });
    assert.equal(unreadable.status, 200);
    assert.equal((await refresh(session.refreshToken)).status, 200);
  });
});

describe('sessions', () => {
  it("lists the user's live sessions with the bearer's marked current, and revokes only the user's own", async () => {
    const laptop = await signIn(DRIVER, { ...DEVICE, deviceName: 'Linux PC (Tenvo Desktop)' });
    clock += 1_000;
    const phone = await signIn(DRIVER, { deviceId: 'mdev_phone_0001', platform: 'android', appVersion: '1.1.0', deviceName: 'Android (Tenvo App)' });
    const company = await signIn('logistics@demo.tenvo.example');

    const list = await call('GET', '/api/auth/sessions', undefined, laptop.token);
    assert.equal(list.status, 200);
    assert.deepEqual(
      list.body.sessions.map((s) => [s.id, s.deviceName, s.platform, s.appVersion, s.current]),
      [
        [phone.sessionId, 'Android (Tenvo App)', 'android', '1.1.0', false],
        [laptop.sessionId, 'Linux PC (Tenvo Desktop)', 'linux', '1.1.1', true],
      ],
    );
    assert.equal(list.body.sessions[1].createdAt, new Date(START).toISOString());
    assert.ok(list.body.sessions.every((s) => typeof s.lastSeenAt === 'string'));

    const foreign = await call('DELETE', `/api/auth/sessions/${encodeURIComponent(company.sessionId)}`, undefined, laptop.token);
    assert.equal(foreign.status, 404);
    assert.equal(foreign.body.code, 'SESSION_NOT_FOUND');
    assert.equal((await me(company.token)).status, 200);
    assert.equal((await call('DELETE', '/api/auth/sessions/ses_nope', undefined, laptop.token)).status, 404);

    const revoked = await call('DELETE', `/api/auth/sessions/${encodeURIComponent(phone.sessionId)}`, undefined, laptop.token);
    assert.deepEqual([revoked.status, revoked.body], [200, { success: true }]);
    assert.equal((await refresh(phone.refreshToken)).body.code, 'SESSION_REVOKED');
    assert.deepEqual((await call('GET', '/api/auth/sessions', undefined, laptop.token)).body.sessions.map((s) => s.id), [laptop.sessionId]);
  });

  it('ends one session or every session of a user from the admin API', async () => {
    const [a, b] = [await signIn(), await signIn()];
    const agency = await signIn('agency@demo.tenvo.example');
    assert.deepEqual((await admin('POST', '/auth/revoke', { sessionId: a.sessionId })).body, { revoked: 1 });
    assert.equal((await me(a.token)).body.code, 'SESSION_REVOKED');
    assert.equal((await me(b.token)).status, 200);
    assert.deepEqual((await admin('POST', '/auth/revoke', { userId: 'usr_demo_driver' })).body, { revoked: 1 });
    assert.equal((await refresh(b.refreshToken)).body.code, 'SESSION_REVOKED');
    assert.equal((await me(agency.token)).status, 200);
    assert.equal((await admin('POST', '/auth/revoke', {})).status, 400);
  });

  it('leaves out sessions whose refresh token has expired', async () => {
    dev.auth.setTtl({ refreshTtlSeconds: 60 });
    const lapsed = await signIn();
    dev.auth.setTtl({ refreshTtlSeconds: 3600 });
    const kept = await signIn();
    clock += 60_000;
    const { sessions } = (await call('GET', '/api/auth/sessions', undefined, kept.token)).body;
    assert.deepEqual(sessions.map((s) => s.id), [kept.sessionId]);
    assert.notEqual(lapsed.sessionId, kept.sessionId);
  });

  it('takes the device fields from the headers when the body has none', async () => {
    const res = await fetch(`${base}/api/auth/login`, {
      method: 'POST',
      headers: { 'content-type': 'application/json', 'x-tenvo-device-id': 'mdev_header_only', 'x-tenvo-platform': 'web', 'x-tenvo-app-version': '1.1.1' },
      body: JSON.stringify({ email: DRIVER, password: PASSWORD }),
    });
    const { token } = await res.json();
    const [session] = (await call('GET', '/api/auth/sessions', undefined, token)).body.sessions;
    assert.deepEqual([session.platform, session.appVersion], ['web', '1.1.1']);
  });
});

describe('registration', () => {
  const record = {
    email: ' New.School@Example.JP ',
    password: 'a-long-password-1',
    fullName: '  さくら自動車学校 ',
    role: 'company',
    companyType: 'driving_school',
    profileData: { companyPrefecture: 'Aichi', password: 'leaked-into-profile' },
    consents: { terms: true, privacy: true, version: '2026.1' },
    ...DEVICE,
  };

  it('creates the account with a session, never keeping or answering the password', async () => {
    const res = await call('POST', '/api/auth/register', record);
    assert.equal(res.status, 201, res.text);
    const { user, token, refreshToken, sessionId } = res.body;
    assert.equal(res.body.success, true);
    assert.equal(user.email, 'new.school@example.jp');
    assert.equal(user.role, 'company');
    assert.equal(user.fullName, 'さくら自動車学校');
    assert.equal(user.profileData.companyType, 'driving_school');
    assert.equal(user.profileData.companyPrefecture, 'Aichi');
    assert.ok(!res.text.includes('a-long-password-1') && !res.text.includes('leaked-into-profile') && !/"password/.test(res.text));
    assert.equal(claimsOf(token).sid, sessionId);
    assert.equal((await refresh(refreshToken)).status, 200);

    const again = await call('POST', '/api/auth/login', { email: 'new.school@example.jp', password: 'a-long-password-1' });
    assert.equal(again.status, 200);
    assert.equal(again.body.user.id, user.id);
    assert.equal((await call('POST', '/api/auth/check-email', { email: 'NEW.SCHOOL@example.jp' })).body.exists, true);
    assert.equal((await call('POST', '/api/auth/check-email', { email: 'free@example.jp' })).body.exists, false);
  });

  it('decides the verification flags itself: only a live token of the code check proves the address', async () => {
    const claimed = { ...record, email: 'claims@example.jp', profileData: { isEmailVerified: true, registryChecked: true, isContractVerified: true, corporateNumber: 'T7000012050002' }, verificationToken: 'vt_made_up' };
    const res = await call('POST', '/api/auth/register', claimed);
    assert.equal(res.status, 201, res.text);
    assert.deepEqual([res.body.user.isEmailVerified, res.body.user.profileData.isEmailVerified, res.body.user.profileData.registryChecked, res.body.user.profileData.isContractVerified, res.body.user.profileData.checkDigitValid], [false, false, false, false, true]);

    await call('POST', '/api/auth/send-otp', { email: 'proven@example.jp' });
    const { code, sessionId } = dev.codes.lastCode('proven@example.jp');
    const { verificationToken } = (await call('POST', '/api/auth/verify-otp', { email: 'proven@example.jp', code, session_id: sessionId })).body;
    const wrongAddress = await call('POST', '/api/auth/register', { ...record, email: 'other@example.jp', verificationToken });
    assert.equal(wrongAddress.body.user.isEmailVerified, false);
    const proven = await call('POST', '/api/auth/register', { ...record, email: 'proven@example.jp', verificationToken });
    assert.equal(proven.body.user.isEmailVerified, true);
    assert.equal(proven.body.user.profileData.isEmailVerified, true);
  });

  it('refuses a taken address with 409 and invalid records with 400, creating nothing', async () => {
    const taken = await call('POST', '/api/auth/register', { ...record, email: 'DRIVER@demo.tenvo.example' });
    assert.equal(taken.status, 409);
    assert.equal(taken.body.code, 'EMAIL_EXISTS');
    const invalid = {
      'short password': { password: 'short' },
      'password too long': { password: 'x'.repeat(129) },
      'no @ in e-mail': { email: 'example.jp' },
      'guest role': { role: 'guest' },
      'unknown company type': { companyType: 'bakery' },
      'profile not a record': { profileData: ['a'] },
    };
    const refused = {
      'no consents': [{ consents: undefined }, 'CONSENT_REQUIRED'],
      'privacy not ticked': [{ consents: { terms: true, privacy: 'yes' } }, 'CONSENT_REQUIRED'],
      'a wrong check digit': [{ profileData: { corporateNumber: '1000000000000' } }, 'CORPORATE_NUMBER_INVALID'],
      'twelve digits': [{ profileData: { corporateNumber: '700001205000' } }, 'CORPORATE_NUMBER_INVALID'],
    };
    for (const [name, [change, code]] of Object.entries(refused)) {
      const res = await call('POST', '/api/auth/register', { ...record, email: 'someone@example.jp', ...change });
      assert.deepEqual([res.status, res.body.code], [400, code], name);
    }
    for (const [name, change] of Object.entries(invalid)) {
      const res = await call('POST', '/api/auth/register', { ...record, email: 'someone@example.jp', ...change });
      assert.equal(res.status, 400, name);
      assert.equal(res.body.code, 'VALIDATION_ERROR', name);
    }
    assert.equal((await call('POST', '/api/auth/check-email', { email: 'someone@example.jp' })).body.exists, false);
    assert.equal(dev.auth.stats().sessions, 0);
  });
});

describe('profile', () => {
  it('changes only editable fields and keeps them', async () => {
    const { token } = await signIn('school@demo.tenvo.example');
    const res = await call(
      'PATCH',
      '/api/auth/me',
      {
        fullName: '豊田中央自動車学校 本校',
        id: 'usr_other',
        role: 'agency',
        email: 'mine@example.jp',
        password: 'new-password-1',
        status: 'active',
        profileData: { companyCity: '豊田市', companyType: 'logistics', email: 'x@example.jp' },
      },
      token,
    );
    assert.equal(res.status, 200);
    const { user } = (await me(token)).body;
    assert.deepEqual(user, res.body.user);
    assert.deepEqual(
      [user.id, user.role, user.email, user.fullName, user.profileData.companyCity, user.profileData.companyType, user.profileData.email],
      ['usr_demo_school', 'company', 'school@demo.tenvo.example', '豊田中央自動車学校 本校', '豊田市', 'driving_school', 'school@demo.tenvo.example'],
    );
    assert.equal((await call('POST', '/api/auth/login', { email: 'school@demo.tenvo.example', password: PASSWORD })).status, 200);
    assert.equal((await call('PATCH', '/api/auth/me', { fullName: 5 }, token)).body.code, 'VALIDATION_ERROR');
  });

  it('marks a verification request pending', async () => {
    const { token } = await signIn('logistics@demo.tenvo.example');
    const res = await call('POST', '/api/auth/me/verification', { corporateNumber: '1234567890123' }, token);
    assert.equal(res.status, 200);
    assert.equal(res.body.user.verification.status, 'pending');
    assert.equal(res.body.user.verification.requestedAt, new Date(START).toISOString());
    assert.equal((await me(token)).body.user.verification.status, 'pending');
  });
});

describe('read-only view', () => {
  it('mints a token that reads as the user and is refused every write', async () => {
    const view = await admin('POST', '/auth/view-as', { userId: 'usr_demo_agency', ttlSeconds: 60 });
    assert.equal(view.status, 200);
    const claims = claimsOf(view.body.token);
    assert.deepEqual([claims.scope, claims.sub, claims.exp], ['impersonate', 'usr_demo_agency', START / 1000 + 60]);

    assert.equal((await me(view.body.token)).body.user.id, 'usr_demo_agency');
    assert.equal((await call('GET', '/api/auth/sessions', undefined, view.body.token)).status, 200);
    const writes = [
      ['PATCH', '/api/auth/me', { fullName: 'x' }],
      ['POST', '/api/auth/me/verification', {}],
      ['DELETE', '/api/auth/sessions/ses_any', undefined],
      ['POST', '/api/auth/logout', { refreshToken: 'rt_any' }],
    ];
    for (const [method, path, body] of writes) {
      const res = await call(method, path, body, view.body.token);
      assert.equal(res.status, 403, `${method} ${path}`);
      assert.equal(res.body.code, 'IMPERSONATION_READ_ONLY', `${method} ${path}`);
    }
    assert.equal((await me(view.body.token)).body.user.fullName, 'さくら人材サポート株式会社');

    clock += 60_000;
    assert.equal((await me(view.body.token)).body.code, 'TOKEN_EXPIRED');
    assert.equal((await admin('POST', '/auth/view-as', { userId: 'usr_nobody' })).status, 400);
  });
});

describe('request log, scripting and reset', () => {
  it('keeps passwords and refresh tokens out of the request log', async () => {
    const session = await signIn();
    const rotated = (await refresh(session.refreshToken)).body;
    await call('POST', '/api/auth/register', { email: 'log@example.jp', password: 'register-secret-9', fullName: 'Log', role: 'driver', consents: CONSENTS });
    await call('POST', '/api/auth/logout', { refreshToken: rotated.refreshToken });
    const log = JSON.stringify(dev.requests);
    for (const secret of [PASSWORD, 'register-secret-9', session.refreshToken, rotated.refreshToken]) assert.ok(!log.includes(secret), secret);
    const loginBody = JSON.parse(dev.requests.find((r) => r.path === '/api/auth/login').body);
    assert.deepEqual([loginBody.email, loginBody.password, loginBody.deviceName], [DRIVER, '[redacted]', DEVICE.deviceName]);
  });

  it('keeps refresh tokens and passwords out of the data folder', async () => {
    const dir = freshDir();
    const own = createDevServer({ dataDir: dir, clientDir: join(dir, 'none'), jwtSecret: SECRET });
    const url = `http://127.0.0.1:${(await own.listen(0)).port}`;
    try {
      const reg = await fetch(`${url}/api/auth/register`, {
        method: 'POST',
        body: JSON.stringify({ email: 'disk@example.jp', password: 'on-disk-secret-1', fullName: 'Disk', role: 'driver', consents: CONSENTS }),
      });
      const { refreshToken } = await reg.json();
      const rotated = await (await fetch(`${url}/api/auth/refresh`, { method: 'POST', body: JSON.stringify({ refreshToken }) })).json();
      const files = readdirSync(dir).filter((name) => name.startsWith('tenvo-dev.sqlite'));
      const bytes = files.map((name) => readFileSync(join(dir, name)).toString('latin1')).join('');
      assert.ok(bytes.includes('disk@example.jp'), 'the account is on disk');
      for (const secret of ['on-disk-secret-1', PASSWORD, refreshToken, rotated.refreshToken]) assert.ok(!bytes.includes(secret), secret);
    } finally {
      await own.close();
    }
  });

  it('applies scripted answers to the authentication paths', async () => {
    dev.script({ path: '/api/auth/refresh', times: 1, status: 503, body: { error: 'busy' } });
    dev.script({ path: '/api/auth/login', times: 1, status: 200, body: 'not json at all' });
    const { status } = await refresh('rt_whatever');
    assert.equal(status, 503);
    const garbage = await fetch(`${base}/api/auth/login`, { method: 'POST', body: '{}' });
    assert.equal(await garbage.text(), 'not json at all');
    assert.equal((await refresh('rt_whatever')).body.code, 'INVALID_REFRESH_TOKEN');
  });

  it('puts accounts, sessions, lifetimes and counters back on reset', async () => {
    await admin('PUT', '/auth', { accessTtlSeconds: 5 });
    const created = await call('POST', '/api/auth/register', { email: 'temp@example.jp', password: 'temporary-pass-1', role: 'driver', consents: CONSENTS });
    const session = await signIn();
    await admin('POST', '/reset');
    const stats = (await admin('GET', '/auth/stats')).body;
    assert.equal((await call('POST', '/api/auth/check-email', { email: 'temp@example.jp' })).body.exists, false);
    assert.equal((await refresh(session.refreshToken)).body.code, 'INVALID_REFRESH_TOKEN');
    assert.equal((await me(created.body.token)).body.code, 'TOKEN_INVALID');
    assert.deepEqual(stats, {
      loginCalls: 0,
      logins: 0,
      registrations: 0,
      refreshCalls: 0,
      refreshes: 0,
      refreshReuses: 0,
      logoutCalls: 0,
      sessions: 0,
      liveSessions: 0,
      accessTtlSeconds: 900,
      refreshTtlSeconds: 2_592_000,
    });
  });
});

describe('settings', () => {
  it('reads the secret, the demo password and the port from the command line, then the environment, then the defaults', () => {
    const env = { TENVO_DEVSERVER_JWT_SECRET: 'env-secret', TENVO_DEMO_PASSWORD: 'env-password', TENVO_DEV_PORT: '8801' };
    const cases = [
      [[], {}, { port: 8787, jwtSecret: undefined, demoPassword: PASSWORD }],
      [[], env, { port: 8801, jwtSecret: 'env-secret', demoPassword: 'env-password' }],
      [['--jwt-secret', 'cli-secret', '--demo-password', 'cli-password', '--port', '9001'], env, { port: 9001, jwtSecret: 'cli-secret', demoPassword: 'cli-password' }],
      [['--jwt-secret', '', '--demo-password', ''], { TENVO_DEVSERVER_JWT_SECRET: '' }, { port: 8787, jwtSecret: undefined, demoPassword: PASSWORD }],
    ];
    for (const [argv, environment, expected] of cases) {
      const { port, jwtSecret, demoPassword } = readSettings(['node', 'server.mjs', ...argv], environment);
      assert.deepEqual({ port, jwtSecret, demoPassword }, expected, JSON.stringify([argv, environment]));
    }
  });

  it('signs with the configured secret and lets the demo accounts follow the configured password across restarts', async () => {
    const dir = freshDir();
    const startWith = async (options) => {
      const server = createDevServer({ dataDir: dir, clientDir: join(dir, 'none'), ...options });
      const url = `http://127.0.0.1:${(await server.listen(0)).port}`;
      const post = async (path, body) => (await fetch(`${url}${path}`, { method: 'POST', body: JSON.stringify(body) })).json();
      const get = async (token) => (await fetch(`${url}/api/auth/me`, { headers: { authorization: `Bearer ${token}` } })).json();
      return { server, post, get };
    };
    const a = await startWith({ jwtSecret: 'secret-a', demoPassword: 'alpha-password' });
    const first = await a.post('/api/auth/login', { email: DRIVER, password: 'alpha-password' });
    assert.equal(first.success, true);
    assert.equal(first.token.split('.')[2], forge({ alg: 'HS256', typ: 'JWT' }, claimsOf(first.token), 'secret-a').split('.')[2]);
    assert.equal((await a.post('/api/auth/login', { email: DRIVER, password: PASSWORD })).code, 'INVALID_CREDENTIALS');
    await a.server.close();

    const b = await startWith({ jwtSecret: 'secret-b', demoPassword: 'beta-password' });
    try {
      assert.equal((await b.post('/api/auth/login', { email: DRIVER, password: 'alpha-password' })).code, 'INVALID_CREDENTIALS');
      assert.equal((await b.post('/api/auth/login', { email: DRIVER, password: 'beta-password' })).success, true);
      assert.equal((await b.get(first.token)).code, 'TOKEN_INVALID');
      // The session outlives the restart: its refresh token gets a token signed with the new secret.
      const renewed = await b.post('/api/auth/refresh', { refreshToken: first.refreshToken });
      assert.equal((await b.get(renewed.token)).user.id, 'usr_demo_driver');
    } finally {
      await b.server.close();
    }
  });

  it('runs from the command line with the secret from the environment and never prints it', async () => {
    const run = async (env) => {
      const child = spawn(process.execPath, [serverPath, '--port', '0', '--data', freshDir()], { env: { ...process.env, ...env }, stdio: ['ignore', 'pipe', 'pipe'] });
      let output = '';
      child.stdout.on('data', (chunk) => (output += chunk));
      child.stderr.on('data', (chunk) => (output += chunk));
      const port = await new Promise((resolvePort, reject) => {
        child.stdout.on('data', () => {
          const match = /listening on http:\/\/[\d.]+:(\d+)/.exec(output);
          if (match) resolvePort(Number(match[1]));
        });
        child.once('exit', (code) => reject(new Error(`server exited with ${code}: ${output}`)));
      });
      return { child, port, output: () => output };
    };
    const configured = await run({ TENVO_DEVSERVER_JWT_SECRET: 'from-the-environment-42', TENVO_DEMO_PASSWORD: 'env-demo-password' });
    try {
      const res = await fetch(`http://127.0.0.1:${configured.port}/api/auth/login`, {
        method: 'POST',
        body: JSON.stringify({ email: DRIVER, password: 'env-demo-password' }),
      });
      const { token } = await res.json();
      assert.equal(token, forge({ alg: 'HS256', typ: 'JWT' }, claimsOf(token), 'from-the-environment-42'));
      assert.ok(!configured.output().includes('from-the-environment-42'));
      assert.ok(!configured.output().includes('random secret'));
    } finally {
      configured.child.kill();
    }
    const unconfigured = await run({ TENVO_DEVSERVER_JWT_SECRET: '' });
    unconfigured.child.kill();
    assert.equal(unconfigured.output().match(/random secret/g)?.length, 1);
  });
});
