import { describe, expect, it } from 'vitest';
import { createBackStack, type HistoryWindow } from '../backStack';

// A history that behaves like the browser's: entries, an index, and pop events for traversals
// (delivered when `flush` runs, as the browser delivers them asynchronously).
function fakeHistory() {
  const entries: unknown[] = [null];
  let index = 0;
  const listeners = new Set<(event: PopStateEvent) => void>();
  const queued: unknown[] = [];
  const win: HistoryWindow = {
    history: {
      get state() {
        return entries[index];
      },
      pushState(state: unknown) {
        entries.splice(index + 1);
        entries.push(state);
        index += 1;
      },
      go(delta = 0) {
        index = Math.max(0, Math.min(entries.length - 1, index + delta));
        queued.push(entries[index]);
      },
    } as HistoryWindow['history'],
    location: { href: 'https://app.tenvo.example/' },
    addEventListener: (_type, listener) => void listeners.add(listener),
    removeEventListener: (_type, listener) => void listeners.delete(listener),
  };
  const flush = () => {
    const events = queued.splice(0).map((state) => ({ state }) as PopStateEvent);
    for (const event of events) for (const listener of listeners) listener(event);
    return events;
  };
  return { win, flush, depth: () => index, back: () => win.history.go(-1) };
}

const runNow = (task: () => void) => task();

describe('the back stack', () => {
  it('the back button closes the top layer only, then the next one', () => {
    const h = fakeHistory();
    const stack = createBackStack(h.win, runNow);
    const closed: string[] = [];
    stack.registerBackLayer('jobDetail', () => closed.push('jobDetail'));
    stack.registerBackLayer('tenvoMap', () => closed.push('tenvoMap'));
    expect(h.win.history.state).toEqual({ tenvoBack: 'tenvoBack_tenvoMap', tenvoBackDepth: 2 });
    h.back();
    const [event] = h.flush();
    expect(closed).toEqual(['tenvoMap']);
    expect(stack.handledPop(event!)).toBe(true);
    h.back();
    h.flush();
    expect(closed).toEqual(['tenvoMap', 'jobDetail']);
    expect(stack.openLayers()).toEqual([]);
    expect(h.depth()).toBe(0);
  });

  it('a layer closed by its own control removes its entry, and that pop closes nothing else', () => {
    const h = fakeHistory();
    const stack = createBackStack(h.win, runNow);
    const closed: string[] = [];
    stack.registerBackLayer('profileSubPage', () => closed.push('profileSubPage'));
    const release = stack.registerBackLayer('schoolDetail', () => closed.push('schoolDetail'));
    release();
    release();
    const events = h.flush();
    expect(events).toHaveLength(1);
    expect(stack.handledPop(events[0]!)).toBe(true);
    expect(closed).toEqual([]);
    expect(h.depth()).toBe(1);
    expect(stack.openLayers()).toEqual(['profileSubPage']);
  });

  it('several layers closed at once leave the history in one step', () => {
    const h = fakeHistory();
    const tasks: (() => void)[] = [];
    const stack = createBackStack(h.win, (task) => void tasks.push(task));
    const releases = ['jobDetail', 'tenvoMap', 'assistShowcase'].map((name) => stack.registerBackLayer(name, () => undefined));
    for (const release of releases.reverse()) release();
    tasks.splice(0).forEach((task) => task());
    expect(h.flush()).toHaveLength(1);
    expect(h.depth()).toBe(0);
  });

  it('a pop the stack did not cause and that closes nothing is left to routing', () => {
    const h = fakeHistory();
    const stack = createBackStack(h.win, runNow);
    h.win.history.pushState(null, '', '/?tab=jobs');
    h.back();
    const [event] = h.flush();
    expect(stack.handledPop(event!)).toBe(false);
  });
});
