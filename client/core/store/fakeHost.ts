// A host for tests: a clock that moves only when the test says so, timers that fire as it moves,
// and visibility and online state the test switches.
import type { Host } from './host';

export interface FakeHost extends Host {
  /** Moves the clock on by `ms`, firing every timer that falls due on the way, in order. */
  advance(ms: number): void;
  /**
   * Sets the wall clock (`now`) without running any timer, as when the system clock is changed:
   * timers keep counting their own time.
   */
  setTime(epochMs: number): void;
  /** Runs every interval's callback once, now, without moving the clock (a poll tick on demand). */
  runIntervals(): void;
  /** Sets the visibility and tells the listeners, also when it did not change ("shown again"). */
  setVisible(visible: boolean): void;
  /** Sets the online state and tells the listeners. */
  setOnline(online: boolean): void;
  /** Timers and listeners still registered: zero once everything that used the host has stopped. */
  openHandles(): number;
}

interface Timer {
  readonly id: number;
  due: number;
  readonly every: number | null;
  readonly callback: () => void;
}

export const FAKE_HOST_START = Date.parse('2026-12-01T00:00:00.000Z');

export function fakeHost(options: { now?: number; visible?: boolean; online?: boolean } = {}): FakeHost {
  let wall = options.now ?? FAKE_HOST_START;
  // Timers count on their own clock: setTime moves the wall clock only.
  let elapsed = 0;
  let visible = options.visible ?? true;
  let online = options.online ?? true;
  let nextId = 1;
  const timers = new Map<number, Timer>();
  const visibility = new Set<() => void>();
  const onlineListeners = new Set<(online: boolean) => void>();

  const schedule = (callback: () => void, ms: number, repeat: boolean) => {
    const delay = Math.max(0, Number.isFinite(ms) ? ms : 0);
    const id = nextId++;
    // An interval of 0 would fire forever within one advance: it counts as 1 ms.
    timers.set(id, { id, due: elapsed + delay, every: repeat ? Math.max(1, delay) : null, callback });
    return id;
  };
  const cancel = (handle: unknown) => void timers.delete(handle as number);

  const nextDue = (until: number): Timer | null => {
    let first: Timer | null = null;
    for (const timer of timers.values()) {
      if (timer.due <= until && (first === null || timer.due < first.due || (timer.due === first.due && timer.id < first.id))) first = timer;
    }
    return first;
  };

  return {
    now: () => wall,
    setTimeout: (callback, ms) => schedule(callback, ms, false),
    clearTimeout: cancel,
    setInterval: (callback, ms) => schedule(callback, ms, true),
    clearInterval: cancel,
    isVisible: () => visible,
    onVisibilityChange(callback) {
      const entry = () => callback();
      visibility.add(entry);
      return () => void visibility.delete(entry);
    },
    isOnline: () => online,
    onOnlineChange(callback) {
      const entry = (value: boolean) => callback(value);
      onlineListeners.add(entry);
      return () => void onlineListeners.delete(entry);
    },
    advance(ms) {
      const until = elapsed + ms;
      for (let timer = nextDue(until); timer !== null; timer = nextDue(until)) {
        wall += timer.due - elapsed;
        elapsed = timer.due;
        if (timer.every === null) timers.delete(timer.id);
        else timer.due += timer.every;
        timer.callback();
      }
      wall += until - elapsed;
      elapsed = until;
    },
    setTime(epochMs) {
      wall = epochMs;
    },
    runIntervals() {
      for (const timer of [...timers.values()]) if (timer.every !== null && timers.has(timer.id)) timer.callback();
    },
    setVisible(value) {
      visible = value;
      for (const listener of [...visibility]) listener();
    },
    setOnline(value) {
      online = value;
      for (const listener of [...onlineListeners]) listener(value);
    },
    openHandles: () => timers.size + visibility.size + onlineListeners.size,
  };
}
