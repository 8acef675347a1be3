// The stand-in AI chat: a polished Japanese text for resume requests, the service's error shape
// for bad requests.
import assert from 'node:assert/strict';
import { it } from 'node:test';
import { useStandIn } from './standIn.mjs';

let dev;
let base;
useStandIn('tenvo-chat', (started) => ({ dev, base } = started));

const chat = (body) => fetch(`${base}/api/ai/v2/chat`, { method: 'POST', headers: { 'content-type': 'application/json' }, body });

it('answers a resume polish request with Japanese text for its section', async () => {
  for (const [section, start] of [['志望動機', '貴社の安全'], ['自己PR', '私の強み']]) {
    const response = await chat(JSON.stringify({ message: `…JIS履歴書の「${section}」欄に…\n\nI drive safely.`, mode: 'fast', stream: false }));
    assert.equal(response.status, 200);
    const body = await response.json();
    assert.equal(body.success, true);
    assert.ok(body.reply.startsWith(start), body.reply);
    assert.match(body.messageId, /^msg_\d+$/);
  }
});

it('refuses an empty question and a body that is not JSON', async () => {
  for (const body of [JSON.stringify({ message: '  ' }), '{not json']) {
    const response = await chat(body);
    assert.equal(response.status, 400);
    assert.equal((await response.json()).code, 'VALIDATION_ERROR');
  }
});
