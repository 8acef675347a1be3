// The map's places and shares calls on the stand-in.
import assert from 'node:assert/strict';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, it } from 'node:test';
import { createDevServer } from '../server.mjs';

const dataDir = mkdtempSync(join(tmpdir(), 'tenvo-map-api-'));
let dev;
let base;
let driver;
let company;

async function call(path, { method = 'GET', body, token } = {}) {
  const headers = { 'content-type': 'application/json' };
  if (token) headers.authorization = `Bearer ${token}`;
  const response = await fetch(`${base}${path}`, { method, headers, body: body === undefined ? undefined : JSON.stringify(body) });
  return { status: response.status, body: await response.json() };
}

const signIn = async (email) => (await call('/api/auth/login', { method: 'POST', body: { email, password: 'tenvo-demo-2026', deviceId: 'test' } })).body.accessToken;
const place = (id, updatedAt, extra = {}) => ({ id, name: id, lat: 35.68, lng: 139.76, updatedAt, ...extra });

before(async () => {
  dev = createDevServer({ dataDir, clientDir: join(dataDir, 'no-client'), webOrigin: 'https://web.example' });
  base = `http://127.0.0.1:${(await dev.listen(0)).port}`;
  driver = await signIn('driver@demo.tenvo.example');
  company = await signIn('logistics@demo.tenvo.example');
});
after(async () => {
  await dev.close();
  rmSync(dataDir, { recursive: true, force: true });
});

describe('places', () => {
  it('keeps each account’s places apart and needs a bearer', async () => {
    assert.equal((await call('/api/map/places')).status, 401);
    assert.equal((await call('/api/map/places', { method: 'PUT', token: driver, body: { places: [place('place:d:a', 10)] } })).status, 200);
    assert.deepEqual((await call('/api/map/places', { token: driver })).body.places.map((p) => p.id), ['place:d:a']);
    assert.deepEqual((await call('/api/map/places', { token: company })).body.places, []);
  });

  it('does not let an older copy overwrite a newer one', async () => {
    await call('/api/map/places', { method: 'PUT', token: driver, body: { places: [place('place:d:b', 200, { name: 'new' })] } });
    const stale = await call('/api/map/places', { method: 'PUT', token: driver, body: { places: [place('place:d:b', 100, { name: 'old' })] } });
    assert.equal(stale.body.saved, 0);
    const held = (await call('/api/map/places', { token: driver })).body.places.find((p) => p.id === 'place:d:b');
    assert.equal(held.name, 'new');
  });

  it('refuses a list holding places outside Japan with their ids, saving nothing', async () => {
    const answer = await call('/api/map/places', { method: 'PUT', token: driver, body: { places: [place('place:d:ok', 5), place('place:d:paris', 5, { lat: 48.85, lng: 2.35 })] } });
    assert.equal(answer.status, 400);
    assert.deepEqual(answer.body.rejectedIds, ['place:d:paris']);
    const ids = (await call('/api/map/places', { token: driver })).body.places.map((p) => p.id);
    assert.ok(!ids.includes('place:d:ok'));
    assert.equal((await call('/api/map/places', { method: 'PUT', token: driver, body: { places: 'nope' } })).status, 400);
  });
});

describe('shares', () => {
  it('stores a route and answers it by id, with the link on the web origin', async () => {
    const created = await call('/api/map/shares', { method: 'POST', body: { title: 'Run', encodedPolyline: '_p~iF~ps|U_ulLnnqC', distanceMeters: 1200.4, durationSec: 300, privacyClipped: true, pointCount: 2 } });
    assert.equal(created.status, 201);
    assert.match(created.body.id, /^[A-Za-z0-9_-]{4,32}$/);
    assert.equal(created.body.url, `https://web.example/s/${created.body.id}`);
    const read = await call(`/api/map/shares/${created.body.id}`);
    assert.deepEqual({ ...read.body.share, id: undefined, createdAt: undefined }, { id: undefined, createdAt: undefined, title: 'Run', encodedPolyline: '_p~iF~ps|U_ulLnnqC', distanceMeters: 1200, durationSec: 300, privacyClipped: true, pointCount: 2, permanent: false });
  });

  it('refuses a share without a polyline and answers 404 for unknown or malformed ids', async () => {
    assert.equal((await call('/api/map/shares', { method: 'POST', body: { title: 'x' } })).status, 400);
    for (const id of ['abcd', 'ab', '%3Cscript%3E', 'a'.repeat(40)]) assert.equal((await call(`/api/map/shares/${id}`)).status, 404, id);
  });
});
