// Preact binding of the store kit: a component draws again when the part of a store it reads
// changes.
import { useEffect, useRef, useState } from 'preact/hooks';
import type { Readable } from './createStore';

const whole = <S,>(state: S) => state as unknown;

/**
 * The store's state, or the part `select` picks from it. The component draws again only when
 * that part changes (compared with `Object.is`), so `select` should answer a value or an object
 * the state already holds, not a new one each time.
 */
export function useStore<S>(store: Readable<S>): S;
export function useStore<S, T>(store: Readable<S>, select: (state: S) => T): T;
export function useStore<S, T>(store: Readable<S>, select?: (state: S) => T): S | T {
  const pick = (select ?? whole) as (state: S) => S | T;
  // Read during drawing: never older than the store, even before the subscription below exists.
  const value = pick(store.get());
  const [, redraw] = useState(0);
  const latest = useRef({ pick, value });
  latest.current = { pick, value };
  useEffect(() => {
    const check = () => {
      const { pick: current, value: drawn } = latest.current;
      if (!Object.is(current(store.get()), drawn)) redraw((n) => n + 1);
    };
    // A change between drawing and subscribing is not missed.
    check();
    return store.subscribe(check);
  }, [store]);
  return value;
}
