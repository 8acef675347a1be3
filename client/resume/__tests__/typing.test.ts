import { describe, expect, it } from 'vitest';
import { typingPlan } from '../editor/typing';

describe('typingPlan', () => {
  it.each<[string, boolean, ReturnType<typeof typingPlan>]>([
    ['Ali', false, { delayMs: 180, chunk: 1, intervalMs: 42 }],
    ['a'.repeat(16), false, { delayMs: 180, chunk: 1, intervalMs: 42 }],
    ['a'.repeat(60), false, { delayMs: 180, chunk: 3, intervalMs: 28 }],
    ['あ'.repeat(250), false, { delayMs: 180, chunk: 13, intervalMs: 22 }],
    ['Ali', true, null],
    ['', false, null],
  ])('%j (reduced motion %s)', (text, reduced, plan) => {
    expect(typingPlan(text, reduced)).toEqual(plan);
  });
});
