// The stand-in map services: raster tiles painted from real geometry, vector tiles, the style
// document with its sprite and glyph addresses, and refusals outside the pyramid.
import assert from 'node:assert/strict';
import { inflateSync } from 'node:zlib';
import { after, describe, it } from 'node:test';
import { useStandIn } from './standIn.mjs';
import { VectorTile } from '@mapbox/vector-tile';
import jpeg from 'jpeg-js';
import Pbf from 'pbf';

let dev;
let base;
useStandIn('tenvo-tiles', (started) => ({ dev, base } = started));

async function get(path) {
  const response = await fetch(`${base}${path}`);
  return { response, body: Buffer.from(await response.arrayBuffer()) };
}

/** The RGB pixels of an 8-bit true-colour PNG without filters (as the stand-in writes them). */
function pngPixels(body) {
  const idatAt = body.indexOf('IDAT');
  const rows = inflateSync(body.subarray(idatAt + 4, idatAt + 4 + body.readUInt32BE(idatAt - 4)));
  return (x, y) => [...rows.subarray(y * (256 * 3 + 1) + 1 + x * 3, y * (256 * 3 + 1) + 1 + x * 3 + 3)];
}

describe('raster tiles', () => {
  it('paints land and sea: Tokyo Bay is water, inland Saitama is land', async () => {
    const at = async (lat, lng, z) => {
      const n = 2 ** z;
      const fx = ((lng + 180) / 360) * n;
      const rad = (lat * Math.PI) / 180;
      const fy = ((1 - Math.log(Math.tan(rad) + 1 / Math.cos(rad)) / Math.PI) / 2) * n;
      const { response, body } = await get(`/svc/gsiTiles/xyz/pale/${z}/${Math.floor(fx)}/${Math.floor(fy)}.png`);
      assert.equal(response.status, 200);
      assert.equal(response.headers.get('content-type'), 'image/png');
      assert.equal(body.readUInt32BE(16), 256);
      return pngPixels(body)(Math.floor((fx % 1) * 256), Math.floor((fy % 1) * 256));
    };
    assert.deepEqual(await at(35.5, 139.85, 10), [214, 228, 240], 'Tokyo Bay is water');
    assert.deepEqual(await at(35.95, 139.55, 10), [247, 247, 244], 'Saitama is land');
  });

  it('answers the standard map as PNG and the photo map as JPEG in their own colours', async () => {
    const std = await get('/svc/gsiTiles/xyz/std/10/909/403.png');
    assert.equal(std.response.headers.get('content-type'), 'image/png');
    const photo = await get('/svc/gsiTiles/xyz/seamlessphoto/10/909/403.jpg');
    assert.equal(photo.response.headers.get('content-type'), 'image/jpeg');
    const decoded = jpeg.decode(photo.body);
    assert.equal(decoded.width, 256);
    // The photo stand-in is dark: its average is far below the pale map's.
    let sum = 0;
    for (let i = 0; i < decoded.data.length; i += 4) sum += decoded.data[i] + decoded.data[i + 1] + decoded.data[i + 2];
    assert.ok(sum / (decoded.data.length / 4) / 3 < 120);
  });

  it('refuses tiles outside the pyramid, the wrong extension and other paths', async () => {
    for (const path of ['/svc/gsiTiles/xyz/pale/3/8/0.png', '/svc/gsiTiles/xyz/pale/19/0/0.png', '/svc/gsiTiles/xyz/pale/5/1/a.png', '/svc/gsiTiles/xyz/seamlessphoto/5/1/1.png', '/svc/gsiTiles/xyz/std/5/1/1.jpg', '/svc/vectorTiles/tiles/15/0/0.pbf']) {
      const { response } = await get(path);
      assert.equal(response.status, 404, path);
    }
  });
});

describe('vector tiles and their style', () => {
  it('carries land, prefectures, expressways, railways and stations around Tokyo', async () => {
    const { response, body } = await get('/svc/vectorTiles/tiles/10/909/403.pbf');
    assert.equal(response.status, 200);
    const tile = new VectorTile(new Pbf(body));
    for (const layer of ['land', 'boundary', 'transportation', 'interchange', 'railway', 'station']) assert.ok(tile.layers[layer]?.length > 0, layer);
    const stations = Array.from({ length: tile.layers.station.length }, (_, i) => tile.layers.station.feature(i).properties.name);
    assert.ok(stations.includes('東京駅'), 'Tokyo Station is in its tile');
    const roads = Array.from({ length: tile.layers.transportation.length }, (_, i) => tile.layers.transportation.feature(i).properties);
    assert.ok(roads.some((road) => road.class === 'motorway' && /首都高速/.test(road.name)));
  });

  it('answers an empty tile over the open ocean', async () => {
    const { response, body } = await get('/svc/vectorTiles/tiles/6/0/0.pbf');
    assert.equal(response.status, 200);
    assert.deepEqual(Object.keys(new VectorTile(new Pbf(body)).layers), []);
  });

  it('names its tiles, sprite and glyphs on the origin asked, and every layer uses a served layer', async () => {
    const { response, body } = await get('/svc/vectorTiles/styles/liberty');
    assert.equal(response.status, 200);
    const style = JSON.parse(body.toString());
    assert.equal(style.version, 8);
    assert.equal(style.sources.tenvo.tiles[0], `${base}/svc/vectorTiles/tiles/{z}/{x}/{y}.pbf`);
    assert.equal(style.sprite, `${base}/svc/vectorTiles/sprites/tenvo`);
    const served = new Set(['land', 'boundary', 'place', 'transportation', 'interchange', 'railway', 'station']);
    for (const layer of style.layers.filter((l) => l.source)) assert.ok(served.has(layer['source-layer']), layer.id);

    const sprite = JSON.parse((await get('/svc/vectorTiles/sprites/tenvo@2x.json')).body.toString());
    assert.deepEqual(sprite.interchange, { x: 0, y: 0, width: 28, height: 28, pixelRatio: 2 });
    const png = await get('/svc/vectorTiles/sprites/tenvo@2x.png');
    assert.equal(png.body.readUInt32BE(16), 28 + 24);
  });

  it('answers glyph ranges of 256, named after the font stack, and refuses other ranges', async () => {
    const { response, body } = await get('/svc/vectorTiles/fonts/Noto%20Sans%20Regular/256-511.pbf');
    assert.equal(response.status, 200);
    assert.ok(body.includes(Buffer.from('Noto Sans Regular')) && body.includes(Buffer.from('256-511')));
    assert.equal((await get('/svc/vectorTiles/fonts/Noto%20Sans%20Regular/0-1000.pbf')).response.status, 404);
  });
});
