import { describe, expect, it } from 'vitest';
import { fakeHost } from '../fakeHost';
import { browserHost } from '../host';

describe('fakeHost', () => {
  it('fires due timers in order as the clock advances, with the clock at each one’s time', () => {
    const host = fakeHost({ now: 1_000 });
    const fired: string[] = [];
    const at = (name: string) => () => fired.push(`${name}@${host.now()}`);
    host.setInterval(at('poll'), 60);
    host.setTimeout(at('late'), 100);
    const cancelled = host.setTimeout(at('cancelled'), 10);
    host.setTimeout(() => {
      at('early')();
      // Scheduled while advancing, due before the advance ends: fires in the same advance.
      host.setTimeout(at('chained'), 5);
    }, 30);
    host.clearTimeout(cancelled);
    host.advance(130);
    expect(fired).toEqual(['early@1030', 'chained@1035', 'poll@1060', 'late@1100', 'poll@1120']);
    expect(host.now()).toBe(1_130);
    host.advance(0);
    expect(fired).toHaveLength(5);
  });

  it('changes the wall clock without firing or moving timers', () => {
    const host = fakeHost({ now: 0 });
    const fired: number[] = [];
    host.setTimeout(() => fired.push(host.now()), 50);
    host.setTime(10_000);
    expect(fired).toEqual([]);
    host.advance(49);
    expect(fired).toEqual([]);
    host.advance(1);
    expect(fired).toEqual([10_050]);
  });

  it('tells visibility and online listeners until they stop, and counts what is still open', () => {
    const host = fakeHost();
    const heard: string[] = [];
    const stopVisible = host.onVisibilityChange(() => heard.push(`visible:${host.isVisible()}`));
    const stopOnline = host.onOnlineChange((online) => heard.push(`online:${online}:${host.isOnline()}`));
    const poll = host.setInterval(() => heard.push('poll'), 1_000);
    expect(host.openHandles()).toBe(3);
    host.setVisible(false);
    host.setOnline(false);
    host.runIntervals();
    expect(host.now()).toBe(Date.parse('2026-12-01T00:00:00.000Z'));
    stopVisible();
    stopOnline();
    host.clearInterval(poll);
    host.setVisible(true);
    host.setOnline(true);
    host.advance(5_000);
    expect(heard).toEqual(['visible:false', 'online:false:false', 'poll']);
    expect(host.openHandles()).toBe(0);
  });
});

describe('browserHost', () => {
  function fakeWindow() {
    const doc = Object.assign(new EventTarget(), { visibilityState: 'visible' as DocumentVisibilityState });
    const win = Object.assign(new EventTarget(), { document: doc, navigator: { onLine: true } });
    return { win, doc };
  }

  it('reads the document’s visibility and the navigator’s online state, and stops listening on request', () => {
    const { win, doc } = fakeWindow();
    const host = browserHost(win as unknown as Window);
    const heard: string[] = [];
    const stopVisible = host.onVisibilityChange(() => heard.push(`visible:${host.isVisible()}`));
    const stopOnline = host.onOnlineChange((online) => heard.push(`online:${online}`));
    doc.visibilityState = 'hidden';
    doc.dispatchEvent(new Event('visibilitychange'));
    win.navigator.onLine = false;
    win.dispatchEvent(new Event('offline'));
    win.dispatchEvent(new Event('online'));
    expect(host.isOnline()).toBe(false);
    stopVisible();
    stopOnline();
    doc.dispatchEvent(new Event('visibilitychange'));
    win.dispatchEvent(new Event('offline'));
    expect(heard).toEqual(['visible:false', 'online:false', 'online:true']);
  });
});
