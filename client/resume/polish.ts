// Polishing the motivation or self-promotion into Japanese through the platform's AI chat: the
// instruction sent, and the checks an answer must pass before it replaces the user's text. An
// answer that fails them is a failure: the user's text stays and nothing else is shown as if
// the service had written it.
import type { TemplateSection } from './catalogues/templates';

export const POLISH_TIMEOUT_MS = 12_000;
export const POLISH_MAX_CHARS = 1_500;
const MIN_JAPANESE_SHARE = 0.3;

const SECTION_NAMES: Readonly<Record<TemplateSection, string>> = { motivation: '志望動機', selfPR: '自己PR' };

export function polishInstruction(section: TemplateSection, draft: string): string {
  return (
    '次の下書き（日本語・ウズベク語・英語・ロシア語・中国語・ベトナム語・ネパール語のいずれかで書かれています）を、日本の運送・ドライバー業界向けJIS履歴書の「' +
    SECTION_NAMES[section] +
    '」欄に書く自然で丁寧な日本語（です・ます調、200〜300字）に翻訳・推敲してください。事実関係は変えず、見出しや説明は付けず整えた日本語本文のみを出力してください。' +
    '\n\n' +
    draft
  );
}

/** The answer without a sources block, citation marks, bold marks and one pair of outer quotes. */
export function cleanPolishReply(reply: string): string {
  let text = reply.replace(/\r\n?/g, '\n');
  const sources = text.search(/^\s*【出典】/m);
  if (sources >= 0) text = text.slice(0, sources);
  text = text.replace(/\[\d+\]/g, '').replace(/\*\*/g, '').trim();
  text = text.replace(/^["「『]/, '').replace(/["」』]$/, '');
  return text.trim();
}

const JAPANESE = /[\u3040-\u30ff\u3400-\u4dbf\u4e00-\u9fff\uff66-\uff9f]/u;
const COUNTED = /[^\s\p{P}\p{S}\d]/u;

/** The share of kana and kanji among the letters of a text. */
export function japaneseShare(text: string): number {
  const letters = [...text].filter((c) => COUNTED.test(c) || JAPANESE.test(c));
  if (letters.length === 0) return 0;
  return letters.filter((c) => JAPANESE.test(c)).length / letters.length;
}

// Answers that talk about the app or its services, or come as a numbered list, are the service
// answering something other than the request.
const OFF_TOPIC = /tenvo|テンボ|テンヴォ|アプリ|このサービス|AIアシスタント|assistant/i;
const NUMBERED_LINE = /^\s*(?:\d+|[０-９]+)[.)．、）]\s*/m;

export type PolishCheck = { readonly ok: true; readonly text: string } | { readonly ok: false; readonly reason: 'empty' | 'tooLong' | 'notJapanese' | 'offTopic' };

/** The polished text an answer gives, or why it cannot be used. */
export function checkPolishReply(reply: unknown): PolishCheck {
  if (typeof reply !== 'string') return { ok: false, reason: 'empty' };
  const text = cleanPolishReply(reply);
  if (text === '') return { ok: false, reason: 'empty' };
  if (text.length > POLISH_MAX_CHARS) return { ok: false, reason: 'tooLong' };
  if (OFF_TOPIC.test(text) || NUMBERED_LINE.test(text)) return { ok: false, reason: 'offTopic' };
  if (japaneseShare(text) < MIN_JAPANESE_SHARE) return { ok: false, reason: 'notJapanese' };
  return { ok: true, text };
}

/** The text of a chat answer body: `reply`, `response`, `message` or `text`. */
export function replyTextOf(body: unknown): unknown {
  if (body === null || typeof body !== 'object') return undefined;
  const record = body as Record<string, unknown>;
  return [record.reply, record.response, record.message, record.text].find((value) => typeof value === 'string');
}

export interface PolishDeps {
  /** Posts the chat request; answers the parsed body or throws. */
  readonly send: (body: Readonly<Record<string, unknown>>, signal: AbortSignal) => Promise<unknown>;
  readonly setTimeout: (callback: () => void, ms: number) => unknown;
  readonly clearTimeout: (handle: unknown) => void;
}

export type PolishResult = { readonly ok: true; readonly text: string } | { readonly ok: false };

/** Asks for the polished text; never throws. */
export async function polishText(section: TemplateSection, draft: string, deps: PolishDeps): Promise<PolishResult> {
  const controller = new AbortController();
  const timer = deps.setTimeout(() => controller.abort(), POLISH_TIMEOUT_MS);
  try {
    const body = await deps.send(
      { message: polishInstruction(section, draft), lang: 'ja', mode: 'fast', role: 'driver', stream: false, bypassCache: true },
      controller.signal,
    );
    const check = checkPolishReply(replyTextOf(body));
    return check.ok ? { ok: true, text: check.text } : { ok: false };
  } catch {
    return { ok: false };
  } finally {
    deps.clearTimeout(timer);
  }
}
