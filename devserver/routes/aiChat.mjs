// Stand-in for the platform's AI chat service: POST /api/ai/v2/chat {message, lang?, mode?, role?, stream?}.
// Answers non-streaming JSON in the service's shape {success, reply, messageId, provider, model,
// grounded, sources}. Requests that ask to turn a resume draft into Japanese (the instruction
// ends with a blank line and the draft) get a fixed polished Japanese text that quotes no more
// than the draft's first words; anything else gets a short Japanese answer. Failures and odd
// answers are scripted per path through /__admin/scripts like every other call.

const POLISHED = {
  motivation:
    '貴社の安全を最優先にした運行体制に魅力を感じ、志望いたしました。これまでの運転経験を活かし、日々の車両点検と交通法規の遵守を徹底します。荷主様や同僚の皆様への丁寧な対応を心がけ、長く貴社に貢献してまいります。',
  selfPR:
    '私の強みは、時間を守り、体調管理を欠かさないことです。早朝や夜間の運行にも柔軟に対応できます。報告・連絡・相談を大切にし、責任感を持って安全運転に取り組みます。',
};

let counter = 0;

/** The answer to a chat request body, as [status, body]. */
export function chatAnswer(body) {
  const message = body && typeof body.message === 'string' ? body.message.trim() : '';
  if (!message) return [400, { success: false, error: 'メッセージを入力してください。', code: 'VALIDATION_ERROR' }];
  counter += 1;
  const section = message.includes('「自己PR」') ? 'selfPR' : message.includes('「志望動機」') ? 'motivation' : null;
  const reply = section ? POLISHED[section] : 'ご質問ありがとうございます。担当者が確認いたします。';
  return [200, { success: true, reply, messageId: `msg_${counter}`, provider: 'stand-in', model: 'stand-in-1', grounded: false, sources: [] }];
}

/** Answers the chat call; null when the request is not for it. */
export function handleAiChat(method, path, rawBody) {
  if (path !== '/api/ai/v2/chat' && path !== '/api/chat') return null;
  if (method !== 'POST') return [405, { success: false, error: 'Method not allowed', code: 'METHOD_NOT_ALLOWED' }];
  let body;
  try {
    body = JSON.parse(rawBody || '{}');
  } catch {
    return [400, { success: false, error: 'Malformed JSON', code: 'VALIDATION_ERROR' }];
  }
  return chatAnswer(body);
}
