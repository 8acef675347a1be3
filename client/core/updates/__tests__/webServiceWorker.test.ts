import { describe, expect, it } from 'vitest';
import { BUSY_RETRY_MS, registerWebServiceWorker, type WorkerLike, type WorkerRegistrationLike } from '../webServiceWorker';

class FakeWorker implements WorkerLike {
  state = 'installing';
  readonly posted: unknown[] = [];
  private readonly listeners: (() => void)[] = [];
  postMessage(message: unknown) {
    this.posted.push(message);
  }
  addEventListener(_type: 'statechange', listener: () => void) {
    this.listeners.push(listener);
  }
  become(state: string) {
    this.state = state;
    for (const listener of this.listeners) listener();
  }
}

function setUp(options: { controlled: boolean; waiting?: FakeWorker | null; busy?: boolean }) {
  const timers: { at: number; run: () => void }[] = [];
  let clock = 0;
  const state = { busy: options.busy ?? false, reloads: 0, updates: 0 };
  const updateFound: (() => void)[] = [];
  const controllerChange: (() => void)[] = [];
  const wakes: (() => void)[] = [];
  const registered: { url: string; options: unknown }[] = [];
  const registration: WorkerRegistrationLike & { waiting: FakeWorker | null; installing: FakeWorker | null } = {
    waiting: options.waiting ?? null,
    installing: null,
    update: async () => {
      state.updates += 1;
    },
    addEventListener: (_type, listener) => void updateFound.push(listener),
  };
  const container = {
    controller: options.controlled ? {} : null,
    ready: Promise.resolve(registration),
    register: async (url: string, registerOptions: unknown) => {
      registered.push({ url, options: registerOptions });
      return registration;
    },
    addEventListener: (_type: 'controllerchange', listener: () => void) => void controllerChange.push(listener),
  };
  const handle = registerWebServiceWorker({
    container,
    isBusy: () => state.busy,
    reload: () => void (state.reloads += 1),
    onWake: (callback) => void wakes.push(callback),
    setTimeout: (run, ms) => void timers.push({ at: clock + ms, run }),
  });
  const advance = (ms: number) => {
    clock += ms;
    for (;;) {
      const due = timers.findIndex((timer) => timer.at <= clock);
      if (due < 0) break;
      const [timer] = timers.splice(due, 1);
      timer!.run();
    }
  };
  const settle = () => new Promise((resolve) => setTimeout(resolve, 0));
  return { handle, registration, container, state, registered, updateFound, controllerChange, wakes, advance, settle };
}

const SKIP = { type: 'SKIP_WAITING' };

describe('web service worker', () => {
  it('registers /sw.js for the whole site without HTTP caching of the script', async () => {
    const page = setUp({ controlled: false });
    await page.handle.registration;
    expect(page.registered).toEqual([{ url: '/sw.js', options: { scope: '/', updateViaCache: 'none' } }]);
    expect(page.handle.controlledAtLoad).toBe(false);
  });

  it('tells a waiting worker to take over at once when idle, and only once', async () => {
    const waiting = new FakeWorker();
    const page = setUp({ controlled: true, waiting });
    await page.handle.registration;
    await page.settle();
    page.wakes.forEach((wake) => wake());
    await page.settle();
    expect(waiting.posted).toEqual([SKIP]);
  });

  it('waits while busy, in steps, and gives up when the worker is gone', async () => {
    const waiting = new FakeWorker();
    const page = setUp({ controlled: true, waiting, busy: true });
    await page.handle.registration;
    page.advance(BUSY_RETRY_MS * 3);
    expect(waiting.posted).toEqual([]);
    page.state.busy = false;
    page.advance(BUSY_RETRY_MS - 1);
    expect(waiting.posted).toEqual([]);
    page.advance(1);
    expect(waiting.posted).toEqual([SKIP]);

    const gone = new FakeWorker();
    const other = setUp({ controlled: true, waiting: gone, busy: true });
    await other.handle.registration;
    other.registration.waiting = null;
    other.state.busy = false;
    other.advance(BUSY_RETRY_MS);
    expect(gone.posted).toEqual([]);
  });

  it('leaves a waiting worker alone on a page no worker controls (the first visit)', async () => {
    const waiting = new FakeWorker();
    const page = setUp({ controlled: false, waiting });
    await page.handle.registration;
    await page.settle();
    expect(waiting.posted).toEqual([]);
  });

  it('offers a worker that finishes installing later, and checks for one when the page wakes', async () => {
    const page = setUp({ controlled: true });
    await page.handle.registration;
    const installing = new FakeWorker();
    page.registration.installing = installing;
    page.updateFound.forEach((found) => found());
    installing.become('installed');
    expect(installing.posted).toEqual([]); // not yet the waiting one
    page.registration.waiting = installing;
    installing.become('installed');
    expect(installing.posted).toEqual([SKIP]);
    page.wakes.forEach((wake) => wake());
    expect(page.state.updates).toBe(1);
  });

  it.each([
    { controlled: true, busyFor: 0, reloads: 1 },
    { controlled: true, busyFor: 2, reloads: 1 },
    { controlled: false, busyFor: 0, reloads: 0 },
  ])('reloads once on a new controller (controlled at load: $controlled, busy for $busyFor steps)', async ({ controlled, busyFor, reloads }) => {
    const page = setUp({ controlled, busy: busyFor > 0 });
    await page.handle.registration;
    page.controllerChange.forEach((change) => change());
    page.controllerChange.forEach((change) => change());
    page.advance(BUSY_RETRY_MS * busyFor);
    expect(page.state.reloads).toBe(0 < busyFor ? 0 : reloads);
    page.state.busy = false;
    page.advance(BUSY_RETRY_MS);
    expect(page.state.reloads).toBe(reloads);
  });

  it('a failing registration is ignored', async () => {
    const handle = registerWebServiceWorker({
      container: {
        controller: null,
        ready: new Promise(() => undefined),
        register: () => Promise.reject(new Error('SecurityError')),
        addEventListener: () => undefined,
      },
      isBusy: () => false,
      reload: () => undefined,
      onWake: () => undefined,
      setTimeout: () => undefined,
    });
    await expect(handle.registration).resolves.toBeNull();
  });
});
