// The stand-in Overpass interpreters: road features along the expressway points near the query.
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { it } from 'node:test';
import { useStandIn } from './standIn.mjs';

let dev;
let base;
useStandIn('tenvo-overpass', (started) => ({ dev, base } = started));

// Along 東名 from 東京IC towards 東名川崎IC, as the client's route query filters it.
const F = '(around:65,35.62804,139.62016,35.60000,139.59500,35.58734,139.56761)';
const query = (truck) =>
  `[out:json][timeout:6];(node["highway"="traffic_signals"]${F};way["maxspeed"]["highway"~"^(motorway)$"]${F};` +
  `${truck ? `node["maxheight"]${F};` : ''});out body geom qt 900;`;

async function ask(service, q) {
  return fetch(`${base}/svc/${service}/api/interpreter`, {
    method: 'POST',
    headers: { 'content-type': 'application/x-www-form-urlencoded;charset=UTF-8' },
    body: `data=${encodeURIComponent(q)}`,
  });
}

it('answers road features along the expressway near the query, the same every time', async () => {
  const first = await (await ask('overpassPrimary', query(false))).json();
  const second = await (await ask('overpassSecondary', query(false))).json();
  assert.deepEqual(first, second);
  const names = first.elements.filter((e) => e.tags.highway === 'motorway_junction').map((e) => e.tags.name);
  assert.ok(names.includes('東京IC') && names.includes('東名川崎IC'), names.join(' '));
  const speed = first.elements.find((e) => e.type === 'way' && e.tags.name === '東名高速道路');
  assert.equal(speed.tags.maxspeed, '100');
  assert.ok(speed.geometry.length >= 2);
  assert.ok(first.elements.some((e) => e.tags.highway === 'traffic_signals'));
  assert.ok(!first.elements.some((e) => e.tags.maxheight || e.tags.hgv));
  assert.ok(first.elements.length < 900);
});

it('adds truck restrictions only to a truck query', async () => {
  const wide = query(true).replaceAll('(around:65,', '(around:20000,');
  const answer = await (await ask('overpassPrimary', wide)).json();
  assert.ok(answer.elements.some((e) => e.tags.maxheight === '3.5'));
});

it('answers nothing far from any expressway and refuses what is not a JSON query', async () => {
  const empty = await (await ask('overpassPrimary', '[out:json];node["highway"="stop"](around:65,30.0,135.0);out;')).json();
  assert.deepEqual(empty.elements, []);
  const bad = await ask('overpassPrimary', 'node(1);out;');
  assert.equal(bad.status, 400);
  const get = await fetch(`${base}/svc/overpassPrimary/api/interpreter`);
  assert.equal(get.status, 405);
});
