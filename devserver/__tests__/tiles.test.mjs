// The stand-in map tiles: a PNG for every tile of the pyramid, 404 outside it.
import assert from 'node:assert/strict';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { inflateSync } from 'node:zlib';
import { after, before, it } from 'node:test';
import { createDevServer } from '../server.mjs';

const dataDir = mkdtempSync(join(tmpdir(), 'tenvo-tiles-'));
let dev;
let base;
before(async () => {
  dev = createDevServer({ dataDir, clientDir: join(dataDir, 'no-client') });
  base = `http://127.0.0.1:${(await dev.listen(0)).port}`;
});
after(async () => {
  await dev.close();
  rmSync(dataDir, { recursive: true, force: true });
});

it('answers a 256 px PNG for a tile inside the pyramid', async () => {
  const response = await fetch(`${base}/svc/gsiTiles/xyz/pale/9/454/201.png`);
  assert.equal(response.status, 200);
  assert.equal(response.headers.get('content-type'), 'image/png');
  const body = Buffer.from(await response.arrayBuffer());
  assert.deepEqual([...body.subarray(1, 4)].map((c) => String.fromCharCode(c)).join(''), 'PNG');
  assert.equal(body.readUInt32BE(16), 256);
  // The picture data inflates to one filter byte and 256 RGB pixels per row.
  const idatAt = body.indexOf('IDAT');
  const length = body.readUInt32BE(idatAt - 4);
  assert.equal(inflateSync(body.subarray(idatAt + 4, idatAt + 4 + length)).length, (256 * 3 + 1) * 256);
});

it('refuses tiles outside the pyramid and other paths', async () => {
  for (const path of ['/svc/gsiTiles/xyz/pale/3/8/0.png', '/svc/gsiTiles/xyz/pale/19/0/0.png', '/svc/gsiTiles/xyz/pale/5/1/a.png']) {
    const response = await fetch(`${base}${path}`);
    assert.equal(response.status, 404, path);
    await response.arrayBuffer();
  }
});
