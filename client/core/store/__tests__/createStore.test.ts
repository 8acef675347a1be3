import { afterEach, describe, expect, it, vi } from 'vitest';
import { createStore } from '../createStore';

interface Counter {
  readonly count: number;
  readonly label: string;
}

afterEach(() => vi.restoreAllMocks());

describe('createStore', () => {
  it.each([
    ['set to the same object', (store: ReturnType<typeof createStore<Counter>>) => store.set(store.get()), 0],
    ['a transition that answers its input', (store: ReturnType<typeof createStore<Counter>>) => store.update((s) => s), 0],
    ['a transition to an equal but new object', (store: ReturnType<typeof createStore<Counter>>) => store.update((s) => ({ ...s })), 1],
    ['set to a new object', (store: ReturnType<typeof createStore<Counter>>) => store.set({ count: 1, label: 'a' }), 1],
  ])('%s → %i notification(s)', (_name, change, expected) => {
    const store = createStore<Counter>({ count: 0, label: 'a' });
    const seen: Counter[] = [];
    store.subscribe((state) => seen.push(state));
    change(store);
    expect(seen).toHaveLength(expected);
    // Listeners hear after the change: what they are given is what the store holds.
    for (const state of seen) expect(state).toBe(store.get());
  });

  it('logs a failing listener under the store’s name and still tells the others', () => {
    const logged = vi.spyOn(console, 'error').mockImplementation(() => undefined);
    const store = createStore({ count: 0 }, { name: 'feed' });
    const seen: number[] = [];
    store.subscribe(() => {
      throw new Error('broken screen');
    });
    store.subscribe((state) => seen.push(state.count));
    store.update((s) => ({ count: s.count + 1 }));
    expect(seen).toEqual([1]);
    expect(logged).toHaveBeenCalledWith('[feed] listener failed', expect.objectContaining({ message: 'broken screen' }));
  });

  it('never hands a listener an older state after a newer one when a listener changes the state', () => {
    const store = createStore({ count: 0 });
    const heard: string[] = [];
    store.subscribe((state) => {
      heard.push(`a${state.count}`);
      if (state.count === 1) store.set({ count: 2 });
    });
    store.subscribe((state) => heard.push(`b${state.count}`));
    store.set({ count: 1 });
    expect(heard).toEqual(['a1', 'a2', 'b2']);
    expect(store.get().count).toBe(2);
  });

  it('stops telling a listener as soon as it is unsubscribed, even within a round', () => {
    const store = createStore({ count: 0 });
    const heard: string[] = [];
    let stopB = () => undefined as void;
    store.subscribe(() => {
      heard.push('a');
      stopB();
    });
    stopB = store.subscribe(() => heard.push('b'));
    store.set({ count: 1 });
    store.set({ count: 2 });
    expect(heard).toEqual(['a', 'a']);
  });
});
