// Devices and notifications of the stand-in server: registration with hashed tokens, the list
// with its broadcasts, reading, the test push and the admin push tests use.
import assert from 'node:assert/strict';
import { createHash } from 'node:crypto';
import { mkdtempSync, readdirSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, beforeEach, describe, it } from 'node:test';
import { createDevServer } from '../server.mjs';

const PASSWORD = 'tenvo-demo-2026';
const DRIVER = 'driver@demo.tenvo.example';
const DEVICE = { deviceId: 'mdev_notifications_1', platform: 'linux', appVersion: '1.3.0', deviceName: 'Linux PC (Tenvo Desktop)' };
const TOKEN = 'tenvo_desktop_3f1c9a52-7d4e-4b8a-9c61-2e5f0d7a8b90';

const dir = mkdtempSync(join(tmpdir(), 'tenvo-notifications-'));
let dev;
let base;
before(async () => {
  dev = createDevServer({ dataDir: dir, clientDir: join(dir, 'no-client') });
  base = `http://127.0.0.1:${(await dev.listen(0)).port}`;
});
after(async () => {
  await dev.close();
  rmSync(dir, { recursive: true, force: true });
});
beforeEach(() => fetch(`${base}/__admin/reset`, { method: 'POST' }));

async function call(method, path, body, token) {
  const headers = { 'content-type': 'application/json' };
  if (token) headers.authorization = `Bearer ${token}`;
  const res = await fetch(`${base}${path}`, { method, headers, body: body === undefined ? undefined : JSON.stringify(body) });
  const text = await res.text();
  return { status: res.status, body: text ? JSON.parse(text) : null };
}
const signIn = async (email = DRIVER) => (await call('POST', '/api/auth/login', { email, password: PASSWORD, ...DEVICE })).body.token;
const register = (token, over = {}) => call('POST', '/api/devices/register', { platform: 'desktop', kind: 'local', token: TOKEN, subscription: null, appVersion: '1.3.0', locale: 'ja', ...over }, token);

describe('devices', () => {
  it('registers a device once per token, keeping only the hash of the token', async () => {
    const token = await signIn();
    const first = await register(token);
    assert.equal(first.status, 200);
    assert.deepEqual(
      { platform: first.body.device.platform, kind: first.body.device.kind, appVersion: first.body.device.appVersion, locale: first.body.device.locale },
      { platform: 'desktop', kind: 'local', appVersion: '1.3.0', locale: 'ja' },
    );
    assert.equal(JSON.stringify(first.body).includes(TOKEN), false);
    await register(token, { locale: 'vi' });
    const devices = dev.notifications.devices();
    assert.equal(devices.length, 1);
    assert.equal(devices[0].tokenHash, createHash('sha256').update(TOKEN).digest('hex'));
    assert.equal(devices[0].locale, 'vi');
    // Neither the database nor the request log holds the token in the clear.
    for (const file of readdirSync(dir).filter((name) => name.startsWith('tenvo-dev.sqlite'))) {
      assert.equal(readFileSync(join(dir, file)).includes(TOKEN), false, file);
    }
    assert.equal(JSON.stringify(dev.requests).includes(TOKEN), false);
  });

  it('refuses bad registrations, callers without a session and a read-only view', async () => {
    const token = await signIn();
    for (const over of [{ platform: 'toaster' }, { kind: 'pigeon' }, { token: '' }, { token: 42 }]) {
      assert.equal((await register(token, over)).body.code, 'VALIDATION_ERROR', JSON.stringify(over));
    }
    assert.equal((await register(undefined)).status, 401);
    const view = await (await fetch(`${base}/__admin/auth/view-as`, { method: 'POST', body: JSON.stringify({ email: DRIVER }) })).json();
    assert.equal((await register(view.token)).body.code, 'IMPERSONATION_READ_ONLY');
  });

  it('keeps the preferences sent, checked', async () => {
    const token = await signIn();
    const res = await call('PUT', '/api/devices/preferences', { calls: true, news: false, quietHoursEnabled: true, quietHoursStart: '23:00', quietHoursEnd: 'late', extra: 'x' }, token);
    assert.deepEqual(res.body.preferences, { calls: true, news: false, quietHoursEnabled: true, quietHoursStart: '23:00' });
    assert.deepEqual(dev.notifications.preferencesOf('usr_demo_driver'), res.body.preferences);
  });
});

describe('the notification list', () => {
  it("lists the user's personal items and every broadcast, newest first, and no one else's", async () => {
    const driver = await signIn();
    const list = (await call('GET', '/api/notifications', undefined, driver)).body.items;
    assert.deepEqual(list.map((item) => item.id), ['ntf_demo_0001', 'ntf_demo_0002', 'unt_demo_0001', 'ntf_demo_0003']);
    assert.equal(list.find((item) => item.id === 'ntf_demo_0003').read, true);
    assert.equal(list.some((item) => 'userId' in item), false);
    const agency = await signIn('agency@demo.tenvo.example');
    assert.deepEqual((await call('GET', '/api/notifications', undefined, agency)).body.items.map((item) => item.id), ['unt_demo_0001']);
  });

  it('reads one of the user’s own items or all of them; another user’s item is not found', async () => {
    const driver = await signIn();
    const agency = await signIn('agency@demo.tenvo.example');
    assert.equal((await call('POST', '/api/notifications/ntf_demo_0001/read', undefined, agency)).status, 404);
    assert.equal((await call('POST', '/api/notifications/unt_demo_0001/read', undefined, driver)).status, 404);
    assert.equal((await call('POST', '/api/notifications/%E0%A4%A/read', undefined, driver)).status, 400);
    assert.equal((await call('POST', '/api/notifications/ntf_demo_0001/read', undefined, driver)).status, 200);
    assert.equal((await call('POST', '/api/notifications/read-all', undefined, driver)).body.updated, 1);
    const items = (await call('GET', '/api/notifications', undefined, driver)).body.items;
    assert.deepEqual(items.filter((item) => item.type === 'personal' && !item.read), []);
  });

  it('takes pushed notifications as they are, markup and odd dates included, and refuses unknown accounts or repeated ids', async () => {
    const pushed = await fetch(`${base}/__admin/notifications`, {
      method: 'POST',
      body: JSON.stringify({ email: DRIVER, id: 'ntf_pushed', kind: 'application.rejected', title: '<b>x</b>', createdAt: 'not a date' }),
    });
    assert.equal(pushed.status, 201);
    assert.deepEqual(await pushed.json(), { id: 'ntf_pushed', type: 'personal', kind: 'application.rejected', title: '<b>x</b>', createdAt: 'not a date', readAt: null, read: false });
    assert.equal((await fetch(`${base}/__admin/notifications`, { method: 'POST', body: JSON.stringify({ email: DRIVER, id: 'ntf_pushed' }) })).status, 400);
    assert.throws(() => dev.notifications.push({ email: 'nobody@example.com' }), /account/);
    const broadcast = dev.notifications.push({ title: 'For all', lang: 'vi' });
    assert.match(broadcast.id, /^unt_[0-9a-f]{16}$/);
    const driver = await signIn();
    assert.ok((await call('GET', '/api/notifications', undefined, driver)).body.items.some((item) => item.id === broadcast.id));
  });

  it('adds a test notification to the list of the caller', async () => {
    const driver = await signIn();
    await register(driver);
    const res = await call('POST', '/api/devices/test', {}, driver);
    assert.equal(res.body.devices, 1);
    assert.equal(dev.notifications.listFor('usr_demo_driver')[0].id, res.body.notification.id);
  });
});
