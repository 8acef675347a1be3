import { describe, expect, it } from 'vitest';
import { createRepeatFilter, DEDUPE_WINDOW_MS, REMEMBERED_FINGERPRINTS } from '../repeatFilter';

describe('repeated incidents', () => {
  it.each([
    ['within the window', 4_499, true],
    ['at the window', DEDUPE_WINDOW_MS, false],
    ['at the same moment', 0, true],
    ['after the clock went back', -1_000, false],
  ])('the same fingerprint again %s is a repeat: %s', (_name, gap, repeat) => {
    const filter = createRepeatFilter();
    expect(filter.isRepeat('API_RATE_LIMITED:api:', 10_000)).toBe(false);
    expect(filter.isRepeat('API_RATE_LIMITED:api:', 10_000 + gap)).toBe(repeat);
  });

  it('measures the window from the last time an incident was let through, not from its repeats', () => {
    const filter = createRepeatFilter();
    const seen = [0, 3_000, 4_500, 8_000, 9_000].map((at) => filter.isRepeat('X', at));
    expect(seen).toEqual([false, true, false, true, false]);
  });

  it('forgets the oldest fingerprint beyond its memory, and everything when cleared', () => {
    const filter = createRepeatFilter();
    for (let n = 0; n <= REMEMBERED_FINGERPRINTS; n += 1) filter.isRepeat(`F${n}`, 0);
    expect(filter.isRepeat('F0', 1)).toBe(false);
    expect(filter.isRepeat(`F${REMEMBERED_FINGERPRINTS}`, 1)).toBe(true);
    filter.clear();
    expect(filter.isRepeat(`F${REMEMBERED_FINGERPRINTS}`, 2)).toBe(false);
  });
});
