// The desktop update feed: which answer for which current version, and the served package.
import assert from 'node:assert/strict';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, it } from 'node:test';
import { createDevServer } from '../server.mjs';

const dir = mkdtempSync(join(tmpdir(), 'tenvo-devserver-updates-'));
const packageFile = join(dir, 'tenvo');
const bytes = Buffer.alloc(300_001, 7);
writeFileSync(packageFile, bytes);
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

const release = { version: '1.4.0', notes: 'Faster maps', file: packageFile, signature: 'untrusted comment: x\nsig\ntrusted comment: t\nglobal\n' };

describe('update feed', () => {
  it('offers a newer release, 204 to a current or newer client, and none once cleared', async () => {
    const put = await fetch(`${base}/__admin/updates`, { method: 'PUT', body: JSON.stringify(release) });
    assert.equal(put.status, 200);
    const cases = [
      ['1.3.0', 200],
      ['1.3.9', 200],
      ['1.4.0', 204],
      ['1.10.0', 204],
    ];
    for (const [current, status] of cases) {
      const answer = await fetch(`${base}/api/desktop-updates/linux/x86_64/${current}`);
      assert.equal(answer.status, status, current);
      if (status === 200) {
        const offer = await answer.json();
        assert.equal(offer.version, '1.4.0');
        assert.equal(offer.notes, 'Faster maps');
        assert.equal(offer.platforms['linux-x86_64'].signature, release.signature);
        assert.equal(offer.platforms['linux-x86_64'].url, `${base}/downloads/packages/1.4.0/linux-x86_64/tenvo`);
      }
    }
    assert.equal((await fetch(`${base}/downloads/latest.json`)).status, 200);
    await fetch(`${base}/__admin/updates`, { method: 'DELETE' });
    assert.equal((await fetch(`${base}/api/desktop-updates/linux/x86_64/1.3.0`)).status, 204);
    assert.equal((await fetch(`${base}/downloads/latest.json`)).status, 404);
  });

  it('serves the package whole, or with exactly one byte changed when tampered', async () => {
    for (const tamper of [false, true]) {
      dev.updates.setRelease({ ...release, tamper, chunkBytes: 65_536 });
      const answer = await fetch(`${base}/downloads/packages/1.4.0/linux-x86_64/tenvo`);
      assert.equal(answer.headers.get('content-length'), String(bytes.length));
      const got = Buffer.from(await answer.arrayBuffer());
      assert.equal(got.length, bytes.length);
      const differing = [...got].filter((b, i) => b !== bytes[i]).length;
      assert.equal(differing, tamper ? 1 : 0);
    }
    assert.deepEqual(dev.updates.downloads.map((d) => d.tampered), [false, true]);
    assert.equal((await fetch(`${base}/downloads/packages/9.9.9/linux-x86_64/tenvo`)).status, 404);
  });

  it('a gated download holds after its first piece until the gate opens', async () => {
    dev.updates.setRelease({ ...release, gate: true, chunkBytes: 65_536 });
    const answer = await fetch(`${base}/downloads/packages/1.4.0/linux-x86_64/tenvo`);
    const reader = answer.body.getReader();
    let received = 0;
    while (received < 65_536) received += (await reader.read()).value.length;
    assert.equal(received, 65_536, 'the first piece, and nothing more');
    let opened = false;
    setTimeout(() => {
      opened = true;
      dev.updates.openGate();
    }, 100);
    for (let part = await reader.read(); !part.done; part = await reader.read()) {
      assert.ok(opened, 'bytes after the first piece arrived before the gate opened');
      received += part.value.length;
    }
    assert.equal(received, bytes.length);
  });

  it('refuses a malformed release', async () => {
    for (const bad of [{ ...release, version: 'next' }, { ...release, file: 'relative/tenvo' }, { ...release, file: join(dir, 'missing') }, { ...release, signature: '' }]) {
      const put = await fetch(`${base}/__admin/updates`, { method: 'PUT', body: JSON.stringify(bad) });
      assert.equal(put.status, 400, JSON.stringify(bad));
    }
  });
});
