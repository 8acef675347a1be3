import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { SPLASH_MAX_MS, SPLASH_MIN_MS, splashDone, type SplashHost } from '../splash';

function host(startedAgo: number, fontsReady: Promise<unknown>) {
  let click: () => void = () => {};
  const h: SplashHost = {
    now: () => startedAgo,
    fontsReady,
    setTimeout: (cb, ms) => setTimeout(cb, ms),
    onClick: (cb) => {
      click = cb;
    },
  };
  return { h, click: () => click() };
}

async function endsAfter(promise: Promise<void>): Promise<number> {
  let ended = -1;
  void promise.then(() => {
    ended = Date.now();
  });
  for (let t = 0; t <= 5000 && ended < 0; t += 50) await vi.advanceTimersByTimeAsync(50);
  return ended;
}

describe('splash timing', () => {
  beforeEach(() => {
    vi.useFakeTimers();
    vi.setSystemTime(0);
  });
  afterEach(() => vi.useRealTimers());

  it.each([
    { name: 'fonts ready at once: the minimum', startedAgo: 0, fontsAt: 0, endsAt: SPLASH_MIN_MS },
    { name: 'time already spent loading counts', startedAgo: 500, fontsAt: 0, endsAt: SPLASH_MIN_MS - 500 },
    { name: 'slow fonts hold it until they are ready', startedAgo: 0, fontsAt: 1500, endsAt: 1500 },
    { name: 'fonts that never load: the maximum', startedAgo: 0, fontsAt: Infinity, endsAt: SPLASH_MAX_MS },
    { name: 'a late start ends at once', startedAgo: 4000, fontsAt: Infinity, endsAt: 0 },
  ])('$name', async ({ startedAgo, fontsAt, endsAt }) => {
    const fonts = new Promise((r) => (Number.isFinite(fontsAt) ? setTimeout(r, fontsAt) : undefined));
    const { h } = host(startedAgo, fonts);
    const ended = await endsAfter(splashDone(h));
    expect(ended).toBeGreaterThanOrEqual(endsAt);
    expect(ended).toBeLessThanOrEqual(endsAt + 50);
  });

  it('a click ends it at once, and a failing font load does not hold it', async () => {
    const { h, click } = host(0, Promise.reject(new Error('font service down')));
    const done = splashDone(h);
    click();
    expect(await endsAfter(done)).toBeLessThanOrEqual(50);
  });
});
