// Workshops and inquiries: who may publish, change, trash and restore a workshop, the inquiry
// limits, and the answer a workshop owner gives reaching the sender.
import assert from 'node:assert/strict';
import { beforeEach, describe, it } from 'node:test';
import { useStandIn } from './standIn.mjs';
import { DEFAULT_DEMO_PASSWORD } from '../settings.mjs';

let dev;
let base;
useStandIn('tenvo-services', (started) => ({ dev, base } = started));
beforeEach(async () => {
  await fetch(`${base}/__admin/reset`, { method: 'POST' });
});

async function call(method, path, { token, body } = {}) {
  const response = await fetch(`${base}${path}`, {
    method,
    headers: { 'content-type': 'application/json', ...(token ? { authorization: `Bearer ${token}` } : {}) },
    body: body === undefined ? undefined : JSON.stringify(body),
  });
  return { status: response.status, body: await response.json() };
}
async function signIn(local) {
  const { body } = await call('POST', '/api/auth/login', { body: { email: `${local}@demo.tenvo.example`, password: DEFAULT_DEMO_PASSWORD } });
  assert.ok(body.token, `signed in as ${local}`);
  return body.token;
}

describe('workshop directory', () => {
  it('lists the demo workshops across Japan, newest first, to anyone', async () => {
    const { status, body } = await call('GET', '/api/services');
    assert.equal(status, 200);
    assert.ok(body.items.length >= 8);
    assert.ok(new Set(body.items.map((w) => w.prefecture)).size >= 6);
    const times = body.items.map((w) => w.createdAt);
    assert.deepEqual(times, [...times].sort().reverse());
  });

  it('lets only a workshop company publish, and only the owner change, trash and restore', async () => {
    const owner = await signIn('service');
    const driver = await signIn('driver');
    const logistics = await signIn('logistics');
    const record = { title: '  New bay  ', serviceMenu: Array.from({ length: 12 }, (_, i) => ({ name: i < 2 ? ' ' : `Item ${i}`, priceYen: 1000 })) };
    assert.equal((await call('POST', '/api/services', { body: record })).status, 401);
    assert.equal((await call('POST', '/api/services', { token: logistics, body: record })).body.code, 'NOT_A_WORKSHOP');
    assert.equal((await call('POST', '/api/services', { token: owner, body: { title: ' ' } })).status, 400);
    const created = await call('POST', '/api/services', { token: owner, body: record });
    assert.equal(created.status, 201);
    const id = created.body.service.id;
    assert.equal(created.body.service.title, 'New bay');
    assert.equal(created.body.service.serviceMenu.length, 10);
    assert.equal(created.body.service.serviceMenu[0].name, 'Item 2');

    assert.equal((await call('PATCH', `/api/services/${id}`, { token: driver, body: { title: 'Mine now' } })).status, 403);
    assert.equal((await call('PATCH', `/api/services/${id}`, { token: owner, body: { title: 'Renamed' } })).body.service.title, 'Renamed');
    assert.equal((await call('DELETE', `/api/services/${id}`, { token: driver })).status, 403);
    assert.ok((await call('DELETE', `/api/services/${id}`, { token: owner })).body.service.deletedAt);
    assert.ok(!(await call('GET', '/api/services')).body.items.some((w) => w.id === id), 'trashed workshops leave the directory');
    assert.ok((await call('GET', '/api/services?mine=1', { token: owner })).body.items.some((w) => w.id === id && w.deletedAt), 'the owner still sees it');
    assert.equal((await call('POST', `/api/services/${id}/restore`, { token: owner })).body.service.deletedAt, null);
    assert.ok((await call('GET', '/api/services')).body.items.some((w) => w.id === id));
    assert.equal((await call('PATCH', '/api/services/nope', { token: owner, body: {} })).status, 404);
  });

  it('checks inquiries against their limits', async () => {
    const driver = await signIn('driver');
    const send = (body) => call('POST', '/api/services/svc_001/inquiries', { token: driver, body });
    for (const [body, code] of [
      [{}, 'CONTACT_REQUIRED'],
      [{ message: 'x'.repeat(1001) }, 'VALIDATION_ERROR'],
      [{ contactPhone: '0'.repeat(41) }, 'VALIDATION_ERROR'],
      [{ contactEmail: 'not-an-address' }, 'VALIDATION_ERROR'],
      [{ message: 'hi', vehicleClass: 'spaceship' }, 'VALIDATION_ERROR'],
      [{ message: 'hi', preferredDate: 'soon' }, 'VALIDATION_ERROR'],
      [{ message: 'hi', preferredTimeWindow: 'midnight' }, 'VALIDATION_ERROR'],
    ]) {
      const answer = await send(body);
      assert.equal(answer.status, 400, JSON.stringify(body));
      assert.equal(answer.body.code, code);
    }
    assert.equal((await call('POST', '/api/services/svc_001/inquiries', { body: { message: 'hi' } })).status, 401);
    assert.equal((await call('POST', '/api/services/svc_999/inquiries', { token: driver, body: { message: 'hi' } })).status, 404);
  });

  it('brings the owner\'s answer to the sender', async () => {
    const driver = await signIn('driver');
    const owner = await signIn('service');
    const sent = await call('POST', '/api/services/svc_001/inquiries', { token: driver, body: { message: 'Shaken next week?', vehicleClass: 'heavy_truck_10t', preferredDate: '2026-12-20', contactPhone: '090-1111-2222' } });
    assert.equal(sent.status, 201);
    const id = sent.body.inquiry.id;
    assert.deepEqual((await call('GET', '/api/services/inquiries/mine', { token: driver })).body.items.map((i) => [i.id, i.box, i.status]), [[id, 'sent', 'new']]);
    const received = (await call('GET', '/api/services/inquiries/mine', { token: owner })).body.items;
    assert.deepEqual(received.map((i) => [i.id, i.box]), [[id, 'received']]);

    assert.equal((await call('PATCH', `/api/services/inquiries/${id}`, { token: driver, body: { status: 'quoted' } })).status, 403);
    assert.equal((await call('PATCH', `/api/services/inquiries/${id}`, { token: owner, body: { status: 'teleported' } })).status, 400);
    const answered = await call('PATCH', `/api/services/inquiries/${id}`, { token: owner, body: { status: 'quoted', workshopNote: 'Tuesday 9:00 works', quotedYen: 41000 } });
    assert.equal(answered.status, 200);
    const [mine] = (await call('GET', '/api/services/inquiries/mine', { token: driver })).body.items;
    assert.deepEqual([mine.status, mine.workshopNote, mine.quotedYen, mine.serviceTitle], ['quoted', 'Tuesday 9:00 works', 41000, '大型・中型トラック車検＆3か月点検']);
  });
});
