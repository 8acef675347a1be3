// The stand-in geocoders and weather service: answers from the bundled places data, in the real shapes.
import assert from 'node:assert/strict';
import { it } from 'node:test';
import { useStandIn } from './standIn.mjs';

let dev;
let base;
useStandIn('tenvo-geo', (started) => ({ dev, base } = started));

const get = async (path) => {
  const response = await fetch(`${base}${path}`, { headers: { accept: 'application/json' } });
  return [response.status, await response.json()];
};

it('finds the same station by romaji, kanji and reading, in Photon, GSI and Nominatim shapes', async () => {
  for (const q of ['Shinjuku', '新宿', 'しんじゅく']) {
    const [, photon] = await get(`/svc/photon/api/?q=${encodeURIComponent(q)}&limit=6`);
    const first = photon.features[0];
    assert.equal(first.properties.name, '新宿駅', q);
    assert.equal(first.properties.osm_key, 'railway');
    assert.equal(first.geometry.coordinates.length, 2);
  }
  const [, gsi] = await get(`/svc/gsiAddressSearch/address-search/AddressSearch?q=${encodeURIComponent('新宿')}`);
  assert.ok(gsi.some((f) => f.properties.title.endsWith('新宿駅')));
  const [, nom] = await get(`/svc/nominatim/search?format=jsonv2&q=${encodeURIComponent('西新宿2-8-1')}`);
  assert.equal(nom[0].name, '東京都庁');
  assert.equal(nom[0].address.province, '東京都');
});

it('answers nothing (not an error) for one character, markup and nonsense', async () => {
  for (const q of ['a', '<script>', 'x'.repeat(500), '']) {
    const [status, photon] = await get(`/svc/photon/api/?q=${encodeURIComponent(q)}`);
    assert.equal(status, 200);
    assert.deepEqual(photon.features, []);
  }
});

it('names a point near a known place and nothing far from all of them', async () => {
  const [, near] = await get('/svc/nominatim/reverse?format=jsonv2&lat=35.68964&lon=139.69176');
  assert.equal(near.name, '東京都庁');
  const [, photon] = await get('/svc/photon/reverse?lat=35.68964&lon=139.69176');
  assert.equal(photon.features[0].properties.name, '東京都庁');
  const [, far] = await get('/svc/nominatim/reverse?format=jsonv2&lat=30.0&lon=150.0');
  assert.ok(far.error);
});

it('answers weather for one point with its day and hours, and for several as a list', async () => {
  const [, one] = await get('/svc/weather/v1/forecast?latitude=35.6762&longitude=139.6503&current=temperature_2m&daily=temperature_2m_max&hourly=temperature_2m');
  assert.equal(typeof one.current.temperature_2m, 'number');
  assert.equal(one.hourly.temperature_2m.length, 48);
  assert.equal(one.daily.sunrise.length, 1);
  const [, many] = await get('/svc/weather/v1/forecast?latitude=35.6,41.3&longitude=139.6,69.2&current=temperature_2m');
  assert.equal(many.length, 2);
  const [status] = await get('/svc/weather/v1/forecast?latitude=35.6,41.3&longitude=139.6');
  assert.equal(status, 400);
});
