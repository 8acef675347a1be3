import { describe, expect, it } from 'vitest';
import { createBundleReloader, reloadAfterFailedPreload, type ReloadThrottleStore } from '../moduleLoadFailure';
import { memoryStorage, safeStorage } from '../../storage/safeStorage';

const T0 = 1_760_000_000_000;

function setup(store: ReloadThrottleStore) {
  let clock = T0;
  let reloads = 0;
  const reloader = createBundleReloader({ store, now: () => clock, reload: () => void (reloads += 1) });
  return { reloader, reloads: () => reloads, advance: (ms: number) => (clock += ms) };
}

const failingStore = (): ReloadThrottleStore => ({
  read: () => {
    throw new Error('SecurityError');
  },
  write: () => {
    throw new Error('SecurityError');
  },
});

describe('reloading for a fresh bundle', () => {
  it.each([
    ['nothing stored', {}, false, true],
    ['the guardian reloaded 14.9 s ago', { tenvo_guardian_chunk_reload_at: String(T0 - 14_900) }, false, false],
    ['a failed preload reloaded 10 s ago', { tenvo_chunk_reload_at: String(T0 - 10_000) }, false, false],
    ['the last reload 15 s ago', { tenvo_guardian_chunk_reload_at: String(T0 - 15_000) }, false, true],
    ['a stored time in the future', { tenvo_guardian_chunk_reload_at: String(T0 + 60_000) }, false, false],
    ['an unreadable stored time', { tenvo_guardian_chunk_reload_at: 'soon' }, false, true],
    ['forced, 1 s after the last', { tenvo_guardian_chunk_reload_at: String(T0 - 1_000) }, true, true],
  ])('%s (forced %s) → reloads %s', (_name, stored, force, expected) => {
    const store = memoryStorage(stored);
    const { reloader, reloads } = setup(safeStorage(() => store));
    expect(reloader.reloadForFreshBundle(force)).toBe(expected);
    expect(reloads()).toBe(expected ? 1 : 0);
    if (expected) {
      // Both the diagnostics service and the preload handler see the same time.
      expect(store.getItem('tenvo_guardian_chunk_reload_at')).toBe(String(T0));
      expect(store.getItem('tenvo_chunk_reload_at')).toBe(String(T0));
    }
  });

  it('allows one automatic reload per 15 s across both callers', () => {
    const store = memoryStorage();
    const { reloader, reloads, advance } = setup(safeStorage(() => store));
    expect(reloader.reloadForFreshBundle()).toBe(true);
    advance(5_000);
    expect(reloader.reloadForFreshBundle()).toBe(false);
    advance(10_000);
    expect(reloader.reloadForFreshBundle()).toBe(true);
    expect(reloads()).toBe(2);
  });

  it.each([
    ['throws', failingStore()],
    ['refuses writes', { read: () => null, write: () => false }],
  ])('with a session store that %s, never reloads on its own, but does when the user asks', (_name, store) => {
    const { reloader, reloads } = setup(store);
    expect(reloader.reloadForFreshBundle(false)).toBe(false);
    expect(reloader.reloadForFreshBundle(false)).toBe(false);
    expect(reloader.reloadForFreshBundle(true)).toBe(true);
    expect(reloads()).toBe(1);
  });
});

describe('automatic reloads per build and per host', () => {
  it('reloads at most once per build in a page session, however much time passes', () => {
    const backing = memoryStorage();
    const store = safeStorage(() => backing);
    let clock = T0;
    let reloads = 0;
    const make = (buildId: string) => createBundleReloader({ store, now: () => clock, reload: () => void (reloads += 1), buildId });
    expect(make('b1').reloadForFreshBundle()).toBe(true);
    clock += 60_000;
    // The next page of the same build (a module missing from the build itself) stops here.
    expect(make('b1').reloadForFreshBundle()).toBe(false);
    // A reload the user asks for still happens; a newer build gets its own one reload.
    expect(make('b1').reloadForFreshBundle(true)).toBe(true);
    clock += 60_000;
    expect(make('b2').reloadForFreshBundle()).toBe(true);
    expect(reloads).toBe(3);
  });

  it('never reloads by itself where modules are embedded, but does when asked', () => {
    let reloads = 0;
    const reloader = createBundleReloader({ store: safeStorage(() => memoryStorage()), now: () => T0, reload: () => void (reloads += 1), automaticReloads: false });
    expect(reloader.reloadForFreshBundle()).toBe(false);
    expect(reloader.reloadForFreshBundle(true)).toBe(true);
    expect(reloads).toBe(1);
  });
});

describe('a screen module that failed to preload', () => {
  const gone = new TypeError('Failed to fetch dynamically imported module: /assets/JobDetail-AbCd1234.js');
  it.each([
    ['its file is gone, the page idle', gone, false, {}, true],
    ['its file is gone, a call or unsaved form on screen', gone, true, {}, false],
    ['its file is gone, the busy check throws', gone, 'throws', {}, false],
    ['its file is gone, reloaded 5 s ago', gone, false, { tenvo_chunk_reload_at: String(T0 - 5_000) }, false],
    ['its file is gone, already reloaded once for this build', gone, false, { tenvo_chunk_reload_build: 'b1' }, false],
    ['the module threw while running', new Error('x is not a function'), false, {}, false],
  ] as const)('%s → reloads %s', (_name, error, busy, stored, expected) => {
    const store = memoryStorage({ ...stored });
    let reloads = 0;
    const reloader = createBundleReloader({ store: safeStorage(() => store), now: () => T0, reload: () => void (reloads += 1), buildId: 'b1' });
    const isBusy = () => {
      if (busy === 'throws') throw new Error('no document');
      return busy;
    };
    expect(reloadAfterFailedPreload(error, reloader, isBusy)).toBe(expected);
    expect(reloads).toBe(expected ? 1 : 0);
  });
});
