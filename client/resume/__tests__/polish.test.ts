import { describe, expect, it, vi } from 'vitest';
import { checkPolishReply, cleanPolishReply, polishInstruction, polishText, POLISH_TIMEOUT_MS } from '../polish';

const GOOD = '貴社の安全第一の方針に共感し、志望いたしました。無事故で長く勤務したいと考えております。';

describe('polishing answers', () => {
  it.each([
    ['a sources block', `${GOOD}\n【出典】\n[1] https://example.com`, GOOD],
    ['citation marks and bold marks', `**${GOOD.slice(0, 10)}**[1]${GOOD.slice(10)}[12]`, GOOD],
    ['outer Japanese quotes', `「${GOOD}」`, GOOD],
    ['outer ASCII quotes', `"${GOOD}"`, GOOD],
  ])('removes %s', (_name, reply, cleaned) => {
    expect(cleanPolishReply(reply)).toBe(cleaned);
  });

  it.each<[string, unknown, string]>([
    ['an empty answer', '   ', 'empty'],
    ['an answer that is not text', { reply: GOOD }, 'empty'],
    ['an English-only answer', 'I am applying because I love driving trucks safely for many years.', 'notJapanese'],
    ['a numbered list', `1. ${GOOD}\n2. ${GOOD}`, 'offTopic'],
    ['talk about the app', `Tenvoのアシスタントです。${GOOD}`, 'offTopic'],
    ['an endless answer', GOOD.repeat(40), 'tooLong'],
  ])('rejects %s', (_name, reply, reason) => {
    expect(checkPolishReply(reply)).toEqual({ ok: false, reason });
  });

  it('accepts a Japanese answer with a few Latin words', () => {
    expect(checkPolishReply(`${GOOD}MT車・AT車どちらも運転できます。`)).toEqual({ ok: true, text: `${GOOD}MT車・AT車どちらも運転できます。` });
  });

  it('asks for the section by its Japanese name, with the draft after a blank line', () => {
    const instruction = polishInstruction('selfPR', 'I am punctual');
    expect(instruction).toContain('「自己PR」欄');
    expect(instruction.endsWith('\n\nI am punctual')).toBe(true);
  });
});

describe('polishText', () => {
  const timers = () => {
    let pending: (() => void) | null = null;
    return {
      setTimeout: vi.fn((callback: () => void, ms: number) => {
        expect(ms).toBe(POLISH_TIMEOUT_MS);
        pending = callback;
        return 1;
      }),
      clearTimeout: vi.fn(),
      fire: () => pending?.(),
    };
  };

  it('sends a fast, non-streaming driver request and answers the checked text', async () => {
    const clock = timers();
    const send = vi.fn(async () => ({ success: true, reply: `「${GOOD}」` }));
    await expect(polishText('motivation', '安全第一', { send, ...clock })).resolves.toEqual({ ok: true, text: GOOD });
    expect(send).toHaveBeenCalledWith(expect.objectContaining({ mode: 'fast', role: 'driver', stream: false, lang: 'ja' }), expect.any(AbortSignal));
    expect(clock.clearTimeout).toHaveBeenCalled();
  });

  it.each<[string, () => Promise<unknown>]>([
    ['a failed request', () => Promise.reject(new Error('503'))],
    ['an answer without text', () => Promise.resolve({ success: true })],
    ['a malformed answer', () => Promise.resolve('<html>')],
  ])('fails on %s', async (_name, answer) => {
    await expect(polishText('motivation', 'x', { send: answer, ...timers() })).resolves.toEqual({ ok: false });
  });

  it('fails when the time is up, cancelling the request', async () => {
    const clock = timers();
    let seen: AbortSignal | null = null;
    const send = (_body: unknown, signal: AbortSignal) =>
      new Promise((_, reject) => {
        seen = signal;
        signal.addEventListener('abort', () => reject(new Error('aborted')));
      });
    const result = polishText('selfPR', 'x', { send, ...clock });
    clock.fire();
    await expect(result).resolves.toEqual({ ok: false });
    expect(seen!.aborted).toBe(true);
  });
});
