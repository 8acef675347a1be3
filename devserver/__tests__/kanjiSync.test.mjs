// Study progress on the stand-in: per-account documents, merged uploads, deletion.
import assert from 'node:assert/strict';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, it } from 'node:test';
import { createDevServer } from '../server.mjs';

const dataDir = mkdtempSync(join(tmpdir(), 'tenvo-kanji-sync-'));
let dev;
let base;
let driver;
let company;

async function call(method, { body, token } = {}) {
  const headers = { 'content-type': 'application/json' };
  if (token) headers.authorization = `Bearer ${token}`;
  const response = await fetch(`${base}/api/kanji-sync`, { method, headers, body: body === undefined ? undefined : JSON.stringify(body) });
  return { status: response.status, body: await response.json() };
}

const signIn = async (email) =>
  (await fetch(`${base}/api/auth/login`, { method: 'POST', headers: { 'content-type': 'application/json' }, body: JSON.stringify({ email, password: 'tenvo-demo-2026', deviceId: 'test' }) }).then((r) => r.json())).accessToken;
const card = (lastSeconds, stability) => ['N5', 2, 5, stability, 1, 0, lastSeconds, lastSeconds + 259_200, 3, 38];
const doc = (cards, extra = {}) => ({ version: 1, compact: 1, updatedAt: 1, cards, notes: {}, stats: { totalReviews: 1, streakDays: 1, lastStudyDate: '2026-04-10', bestSprintScore: 0 }, ...extra });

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

describe('/api/kanji-sync', () => {
  it('needs a bearer and answers state null before anything is stored', async () => {
    assert.equal((await call('GET')).status, 401);
    assert.deepEqual((await call('GET', { token: company })).body, { success: true, state: null });
  });

  it('merges uploads: a partial or older copy never removes progress', async () => {
    await call('PUT', { token: driver, body: { state: doc({ 'kanji:日': card(1_775_000_000, 3), 'kanji:月': card(1_775_000_000, 3) }) } });
    await call('PUT', { token: driver, body: { state: doc({ 'kanji:日': card(1_775_500_000, 9) }, { stats: { totalReviews: 7 } }), partial: true } });
    await call('PUT', { token: driver, body: { state: doc({ 'kanji:日': card(1_774_000_000, 1) }) } });
    const { state } = (await call('GET', { token: driver })).body;
    assert.deepEqual(Object.keys(state.cards).sort(), ['kanji:日', 'kanji:月']);
    assert.equal(state.cards['kanji:日'][3], 9);
    assert.equal(state.stats.totalReviews, 7);
    assert.equal((await call('GET', { token: company })).body.state, null);
  });

  it('refuses malformed bodies and deletes on request', async () => {
    assert.equal((await call('PUT', { token: driver, body: { state: 'x' } })).status, 400);
    assert.deepEqual((await call('DELETE', { token: driver })).body, { success: true, deleted: true });
    assert.equal((await call('GET', { token: driver })).body.state, null);
  });
});
