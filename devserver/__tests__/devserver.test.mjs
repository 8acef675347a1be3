// The stand-in server itself: persistence, demo data, the admin API and cross-origin rules.
import assert from 'node:assert/strict';
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, it } from 'node:test';
import { createDevServer } from '../server.mjs';
import { readRule } from '../scripting.mjs';

const dirs = [];
const freshDir = () => {
  const dir = mkdtempSync(join(tmpdir(), 'tenvo-devserver-'));
  dirs.push(dir);
  return dir;
};
after(() => dirs.forEach((dir) => rmSync(dir, { recursive: true, force: true })));

async function start(dataDir) {
  const dev = createDevServer({ dataDir, clientDir: join(dataDir, 'no-client') });
  const { port } = await dev.listen(0);
  return { dev, base: `http://127.0.0.1:${port}` };
}

describe('store', () => {
  it('makes the same demo data in every fresh folder and keeps changes across restarts', async () => {
    const dir = freshDir();
    const a = await start(dir);
    const b = await start(freshDir());
    const jobsA = await (await fetch(`${a.base}/api/jobs?limit=100`)).json();
    const jobsB = await (await fetch(`${b.base}/api/jobs?limit=100`)).json();
    assert.equal(jobsA.total, 2000);
    assert.deepEqual(jobsA.items, jobsB.items);
    await b.dev.close();

    const put = await fetch(`${a.base}/__admin/content`, { method: 'PUT', body: JSON.stringify({ flags: { maintenance: true } }) });
    assert.equal(put.status, 200);
    await a.dev.close();

    const again = await start(dir);
    const content = await (await fetch(`${again.base}/api/content`)).json();
    assert.equal(content.flags.maintenance, true);
    assert.equal(content.appConfig.version, '1.3.0');
    await fetch(`${again.base}/__admin/reset`, { method: 'POST' });
    assert.equal((await (await fetch(`${again.base}/api/content`)).json()).flags.maintenance, false);
    await again.dev.close();
  });
});

describe('static files', () => {
  let s;
  before(async () => {
    // A built client and the static pages beside it, each page naming itself.
    const dataDir = freshDir();
    const clientDir = join(dataDir, 'dist');
    const assetsDir = join(dataDir, 'assets');
    mkdirSync(join(assetsDir, 'guide-assets'), { recursive: true });
    mkdirSync(clientDir);
    writeFileSync(join(clientDir, 'index.html'), 'start page');
    writeFileSync(join(assetsDir, 'privacy.html'), 'privacy page');
    writeFileSync(join(assetsDir, 'guide.html'), 'guide page');
    writeFileSync(join(assetsDir, 'guide-assets', 'jobs.webp'), 'RIFF0000WEBP');
    const dev = createDevServer({ dataDir, clientDir, assetsDir });
    const { port } = await dev.listen(0);
    s = { dev, base: `http://127.0.0.1:${port}` };
  });
  after(() => s.dev.close());

  it('finds pages as the shell does: the path, then with .html, then with /index.html, else the start page', async () => {
    for (const [path, body, type] of [
      ['/privacy', 'privacy page', 'text/html'],
      ['/privacy?lang=ru', 'privacy page', 'text/html'],
      ['/privacy.html', 'privacy page', 'text/html'],
      ['/guide/', 'guide page', 'text/html'],
      ['/guide', 'guide page', 'text/html'],
      ['/', 'start page', 'text/html'],
      ['/s/job/abc', 'start page', 'text/html'],
      ['/privacy/extra', 'start page', 'text/html'],
      ['/guide-assets/jobs.webp', 'RIFF0000WEBP', 'image/webp'],
      ['/guide-assets/', 'start page', 'text/html'],
    ]) {
      const response = await fetch(`${s.base}${path}`);
      assert.equal(response.status, 200, path);
      assert.equal(await response.text(), body, path);
      assert.match(response.headers.get('content-type'), new RegExp(`^${type}`), path);
    }
  });
});

describe('admin API and scripting', () => {
  let s;
  before(async () => {
    s = await start(freshDir());
  });
  after(() => s.dev.close());

  it('answers scripted statuses, bodies and headers for the given number of requests, then the real thing', async () => {
    const add = await fetch(`${s.base}/__admin/scripts`, {
      method: 'POST',
      body: JSON.stringify({ path: '/api/app-config', times: 1, status: 429, body: { error: 'slow down' }, headers: { 'retry-after': '3' } }),
    });
    assert.equal(add.status, 201);
    const scripted = await fetch(`${s.base}/api/app-config`);
    assert.equal(scripted.status, 429);
    assert.equal(scripted.headers.get('retry-after'), '3');
    assert.deepEqual(await scripted.json(), { error: 'slow down' });
    assert.equal((await fetch(`${s.base}/api/app-config`)).status, 200);
  });

  it('delays and keeps a readable log with headers and bodies', async () => {
    await fetch(`${s.base}/__admin/requests`, { method: 'DELETE' });
    s.dev.script({ path: '/api/echo', delayMs: 120, times: 1 });
    const started = Date.now();
    const res = await fetch(`${s.base}/api/echo`, { method: 'POST', headers: { 'X-Tenvo-Platform': 'linux' }, body: '{"a":1}' });
    assert.ok(Date.now() - started >= 110);
    assert.deepEqual(await res.json(), { method: 'POST', body: '{"a":1}' });
    const { requests } = await (await fetch(`${s.base}/__admin/requests`)).json();
    assert.equal(requests.length, 1);
    assert.equal(requests[0].headers['x-tenvo-platform'], 'linux');
    assert.equal(requests[0].body, '{"a":1}');
    assert.equal(requests[0].status, 200);
  });

  it('refuses malformed rules', async () => {
    for (const rule of [null, [], { status: 500 }, { path: 'api' }, { path: '/x', times: 0 }, { path: '/x', status: 99 }, { path: '/x', oops: 1 }]) {
      assert.ok(readRule(rule).error, JSON.stringify(rule));
    }
    const res = await fetch(`${s.base}/__admin/scripts`, { method: 'POST', body: '{not json' });
    assert.equal(res.status, 400);
  });

  it('answers cross-origin calls only from the shell scheme and loopback pages', async () => {
    const preflight = (origin) =>
      fetch(`${s.base}/api/jobs`, {
        method: 'OPTIONS',
        headers: { origin, 'access-control-request-method': 'GET', 'access-control-request-headers': 'authorization,x-tenvo-device-id' },
      });
    const shell = await preflight('tenvo://localhost');
    assert.equal(shell.status, 204);
    assert.equal(shell.headers.get('access-control-allow-origin'), 'tenvo://localhost');
    assert.equal(shell.headers.get('access-control-allow-headers'), 'authorization,x-tenvo-device-id');
    assert.equal((await preflight('https://evil.example')).status, 403);
    const plain = await fetch(`${s.base}/api/health`, { headers: { origin: 'https://evil.example' } });
    assert.equal(plain.headers.get('access-control-allow-origin'), null);
  });

  it('serves a build identity even before the client is built, and 404s unknown API paths as JSON', async () => {
    const version = await (await fetch(`${s.base}/version.json`)).json();
    assert.match(version.buildId, /^[0-9a-f]+$/);
    assert.ok(!Number.isNaN(Date.parse(version.builtAt)));
    const missing = await fetch(`${s.base}/api/nowhere`);
    assert.equal(missing.status, 404);
    assert.equal((await missing.json()).code, 'NOT_FOUND');
  });
});

describe('outside services', () => {
  it('answers both postal services in their own shapes, and a reset restores them', async () => {
    const { dev, base } = await start(freshDir());
    try {
      const primary = await (await fetch(`${base}/svc/postalPrimary/api/search?zip=1000001`)).json();
      assert.equal(primary.results[0].address1, '東京都');
      const secondary = await (await fetch(`${base}/svc/postalSecondary/?zip=1000001`)).json();
      assert.equal(secondary.data.pref, '東京都');

      await fetch(`${base}/svc/postalPrimary/__script?mode=garbage`);
      const garbage = await (await fetch(`${base}/svc/postalPrimary/api/search?zip=1000001`)).text();
      assert.throws(() => JSON.parse(garbage));
      await fetch(`${base}/__admin/reset`, { method: 'POST', body: '{}' });
      const healed = await (await fetch(`${base}/svc/postalPrimary/api/search?zip=1000001`)).json();
      assert.equal(healed.results[0].address1, '東京都');
    } finally {
      await dev.close();
    }
  });
});
