import { useEffect } from 'preact/hooks';
import { act } from 'preact/test-utils';
import { afterEach, describe, expect, it } from 'vitest';
import { installDom } from '../../session/__tests__/dom';
import { createStore, type Readable, type Store } from '../createStore';
import { useStore } from '../useStore';

interface Feed {
  readonly jobs: readonly string[];
  readonly status: string;
}

let dom: ReturnType<typeof installDom> | null = null;
afterEach(() => {
  dom?.unmount();
  dom = null;
});

const text = () => dom!.document.getElementById('out')!.textContent;

describe('useStore', () => {
  it('draws the state and draws again on every change', () => {
    const store = createStore<Feed>({ jobs: [], status: 'loading' });
    function Whole() {
      const { jobs, status } = useStore(store);
      return <p id="out">{`${status} ${jobs.length}`}</p>;
    }
    dom = installDom();
    dom.mount(<Whole />);
    expect(text()).toBe('loading 0');
    act(() => store.set({ jobs: ['a', 'b'], status: 'idle' }));
    expect(text()).toBe('idle 2');
  });

  it('with a selector, draws again only when the selected part changes', () => {
    const store = createStore<Feed>({ jobs: ['a'], status: 'idle' });
    let draws = 0;
    function Status() {
      draws += 1;
      return <p id="out">{useStore(store, (s) => s.status)}</p>;
    }
    dom = installDom();
    dom.mount(<Status />);
    act(() => store.update((s) => ({ ...s, jobs: [...s.jobs, 'b'] })));
    expect(draws).toBe(1);
    act(() => store.update((s) => ({ ...s, status: 'error' })));
    expect([text(), draws]).toEqual(['error', 2]);
  });

  it('sees a change made after drawing but before it subscribed', () => {
    const store = createStore<Feed>({ jobs: [], status: 'loading' });
    // A child's effect runs before its parent's: the parent has drawn "loading" and not yet subscribed.
    function Starter() {
      useEffect(() => store.set({ jobs: ['a'], status: 'idle' }), []);
      return null;
    }
    function Parent() {
      const status = useStore(store, (s) => s.status);
      return (
        <div>
          <p id="out">{status}</p>
          <Starter />
        </div>
      );
    }
    dom = installDom();
    dom.mount(<Parent />);
    expect(text()).toBe('idle');
  });

  it('follows another store when it is handed one, and leaves the old one', () => {
    const first: Store<Feed> = createStore<Feed>({ jobs: [], status: 'first' });
    const second: Store<Feed> = createStore<Feed>({ jobs: [], status: 'second' });
    let subscribed = 0;
    const counted = (store: Store<Feed>): Readable<Feed> => ({
      get: store.get,
      subscribe(listener) {
        subscribed += 1;
        const stop = store.subscribe(listener);
        return () => {
          subscribed -= 1;
          stop();
        };
      },
    });
    const a = counted(first);
    const b = counted(second);
    function Shown({ store }: { store: Readable<Feed> }) {
      return <p id="out">{useStore(store, (s) => s.status)}</p>;
    }
    dom = installDom();
    dom.mount(<Shown store={a} />);
    dom.mount(<Shown store={b} />);
    expect([text(), subscribed]).toEqual(['second', 1]);
    act(() => first.set({ jobs: [], status: 'first again' }));
    act(() => second.set({ jobs: [], status: 'second again' }));
    expect(text()).toBe('second again');
  });
});
