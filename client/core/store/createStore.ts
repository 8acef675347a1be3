// A state holder for screens and services: one immutable state object, replaced by pure
// transitions, and listeners told after each replacement. A transition that answers the state it
// was given changes nothing and tells nobody.

/** What a reader needs: the current state and a way to hear about the next one. */
export interface Readable<S> {
  get(): S;
  /** Calls back after every change with the new state; answers the function that stops it. */
  subscribe(listener: (state: S) => void): () => void;
}

export interface Store<S> extends Readable<S> {
  /** Replaces the state; the same object again changes nothing. */
  set(next: S): void;
  /** Replaces the state by `transition(current)`, which must not change what it is given. */
  update(transition: (state: S) => S): void;
}

export interface StoreOptions {
  /** Tag of the console line a failing listener leaves, e.g. "feed" → "[feed] listener failed". */
  readonly name?: string;
}

export function createStore<S>(initial: S, options: StoreOptions = {}): Store<S> {
  let state = initial;
  const listeners = new Set<(state: S) => void>();
  const tag = `[${options.name ?? 'store'}] listener failed`;

  function set(next: S): void {
    if (Object.is(next, state)) return;
    state = next;
    for (const listener of [...listeners]) {
      // A listener that changed the state again has told everyone already: the rest of this
      // round would hand them an older state after the newer one.
      if (state !== next) return;
      // One that was unsubscribed by an earlier listener in this round hears nothing more.
      if (!listeners.has(listener)) continue;
      try {
        listener(next);
      } catch (error) {
        console.error(tag, error);
      }
    }
  }

  return {
    get: () => state,
    set,
    update: (transition) => set(transition(state)),
    subscribe(listener) {
      // A wrapper per subscription: the same function subscribed twice is two subscriptions.
      const entry = (value: S) => listener(value);
      listeners.add(entry);
      return () => void listeners.delete(entry);
    },
  };
}
