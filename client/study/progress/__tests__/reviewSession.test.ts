import { expect, it } from 'vitest';
import { idleSession, reviewSession } from '../reviewSession';

it('works through at most 20 due cards; again sends a card to the back', () => {
  const keys = Array.from({ length: 25 }, (_, i) => `kanji:${i}`);
  let s = reviewSession(idleSession, { type: 'start', dueKeys: keys });
  expect(s).toMatchObject({ total: 20, done: 0 });
  s = reviewSession(s, { type: 'reveal' });
  s = reviewSession(s, { type: 'graded', key: 'kanji:0', again: true });
  expect(s).toMatchObject({ done: 0, revealed: false });
  expect(s.queue.at(-1)).toBe('kanji:0');
  s = reviewSession(s, { type: 'graded', key: 'kanji:1', again: false });
  expect(s).toMatchObject({ done: 1 });
  expect(s.queue).toHaveLength(19);
  // A stale grade for a card no longer in front changes nothing.
  expect(reviewSession(s, { type: 'graded', key: 'kanji:1', again: false })).toBe(s);
});
