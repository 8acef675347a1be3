import { useEffect, useState } from 'preact/hooks';
import { secondsUntil } from './cooldown';

// A countdown to an absolute time: recomputed from the clock every half second while the page
// is visible and at once when it becomes visible again, so a page hidden for a while (when
// browsers slow or stop its timers) shows the true remainder the moment it is back.

export const COUNTDOWN_TICK_MS = 500;

export interface CountdownClock {
  now(): number;
  setInterval(callback: () => void, ms: number): unknown;
  clearInterval(handle: unknown): void;
  isVisible(): boolean;
  /** Calls back on every visibility change; answers the unsubscribe. */
  onVisibilityChange(callback: () => void): () => void;
}

export const pageClock: CountdownClock = {
  now: () => Date.now(),
  setInterval: (callback, ms) => globalThis.setInterval(callback, ms),
  clearInterval: (handle) => globalThis.clearInterval(handle as ReturnType<typeof setInterval>),
  isVisible: () => typeof document === 'undefined' || document.visibilityState !== 'hidden',
  onVisibilityChange(callback) {
    if (typeof document === 'undefined') return () => undefined;
    document.addEventListener('visibilitychange', callback);
    return () => document.removeEventListener('visibilitychange', callback);
  },
};

/** "0:45", "12:05", "1:00:00": the same in every language. */
export function formatCountdown(seconds: number): string {
  const whole = Number.isFinite(seconds) && seconds > 0 ? Math.ceil(seconds) : 0;
  const hours = Math.floor(whole / 3600);
  const minutes = Math.floor((whole % 3600) / 60);
  const rest = String(whole % 60).padStart(2, '0');
  return hours > 0 ? `${hours}:${String(minutes).padStart(2, '0')}:${rest}` : `${minutes}:${rest}`;
}

/** Whole seconds left until `endsAt` (milliseconds since the epoch); 0 once it has passed. */
export function useCountdown(endsAt: number, clock: CountdownClock = pageClock): number {
  const [, setShown] = useState(() => secondsUntil(endsAt, clock.now()));

  useEffect(() => {
    let timer: unknown = null;
    const stop = () => {
      if (timer !== null) clock.clearInterval(timer);
      timer = null;
    };
    const update = () => {
      const left = secondsUntil(endsAt, clock.now());
      setShown(left);
      // Nothing to count while hidden or done; a hidden page resumes on its visibility change.
      if (left === 0 || !clock.isVisible()) stop();
      else if (timer === null) timer = clock.setInterval(update, COUNTDOWN_TICK_MS);
    };
    update();
    const unsubscribe = clock.onVisibilityChange(update);
    return () => {
      stop();
      unsubscribe();
    };
  }, [endsAt, clock]);

  return secondsUntil(endsAt, clock.now());
}
