import { describe, expect, it, vi } from 'vitest';
import { memoryStorage, safeStorage } from '../../storage/safeStorage';
import { STORAGE_KEYS } from '../../storage/storageKeys';
import { fakeHost } from '../../store/fakeHost';
import { createRemoteContentService, type RemoteContentDeps } from '../remoteContentService';

const ok = (body: unknown) => new Response(typeof body === 'string' ? body : JSON.stringify(body), { status: 200 });
const content = (maintenance: unknown, message = 'Hello') => ({
  flags: { maintenance, jobs: true },
  content: { announcement: { id: 'a1', message: { en: message, ja: 'こんにちは' } } },
  appConfig: { version: '1.3.0' },
});

// Lets answers in flight finish reading their bodies.
const settle = () => new Promise((resolve) => setTimeout(resolve, 5));

// A clock and timers the test moves by hand, and a page whose visibility it sets.
function harness(answers: (() => Promise<Response>)[], stored: Record<string, string> = {}, over: Partial<RemoteContentDeps> = {}) {
  const host = fakeHost({ now: 1_000_000 });
  const raw = memoryStorage(stored);
  const request = vi.fn(async (_signal: AbortSignal) => {
    const next = answers.shift();
    if (!next) throw new Error('no more answers');
    return next();
  });
  const service = createRemoteContentService({ ...host, request, sessionStorage: safeStorage(() => raw), ...over });
  return {
    service,
    request,
    raw,
    async advance(ms: number) {
      host.advance(ms);
      await settle();
    },
    async setVisible(value: boolean) {
      host.setVisible(value);
      await settle();
    },
  };
}

describe('remote content', () => {
  it('applies a good answer, keeps a copy in session storage and notifies', async () => {
    const h = harness([async () => ok(content(true))]);
    const seen = vi.fn();
    h.service.subscribe(seen);
    await h.service.refresh();
    expect(h.service.isOn('maintenance')).toBe(true);
    expect(h.service.current().announcement).toMatchObject({ id: 'a1', level: 'info', message: { en: 'Hello' } });
    expect(h.service.current().appConfig).toEqual({ version: '1.3.0' });
    expect(seen).toHaveBeenCalledTimes(1);
    expect(JSON.parse(h.raw.data.get(STORAGE_KEYS.REMOTE_CONTENT)!)).toEqual(content(true));
  });

  it.each([
    ['not JSON', async () => ok('<html>proxy error</html>')],
    ['JSON of the wrong shape', async () => ok({ flags: ['maintenance'] })],
    ['a JSON list', async () => ok([1, 2])],
    ['an error status', async () => new Response(JSON.stringify(content(true)), { status: 500 })],
    ['a network failure', async () => Promise.reject(new TypeError('fetch failed'))],
  ])('keeps the last good copy when the answer is %s', async (_name, bad) => {
    const h = harness([async () => ok(content(true, 'Kept')), bad]);
    await h.service.refresh();
    await expect(h.service.refresh()).resolves.toBeUndefined();
    expect(h.service.isOn('maintenance')).toBe(true);
    expect(h.service.current().announcement?.message.en).toBe('Kept');
  });

  it('starts from the session copy, and from nothing when that is unreadable', () => {
    expect(harness([], { [STORAGE_KEYS.REMOTE_CONTENT]: JSON.stringify(content(true)) }).service.isOn('maintenance')).toBe(true);
    const broken = harness([], { [STORAGE_KEYS.REMOTE_CONTENT]: '{broken' }).service.current();
    expect(broken).toEqual({ flags: {}, announcement: null, appConfig: null });
  });

  it('joins a fetch in flight, and lets only the newest of forced fetches apply', async () => {
    let releaseOld!: (r: Response) => void;
    const h = harness([() => new Promise((r) => (releaseOld = r)), async () => ok(content(false, 'New'))]);
    const first = h.service.refresh();
    expect(h.service.refresh()).toBe(first);
    const second = h.service.refresh({ force: true });
    await second;
    releaseOld(ok(content(true, 'Old')));
    await first;
    expect(h.request).toHaveBeenCalledTimes(2);
    expect(h.service.current().announcement?.message.en).toBe('New');
    expect(h.service.isOn('maintenance')).toBe(false);
  });

  it('gives up on an answer after 8 s', async () => {
    const h = harness([
      () => new Promise((_r, reject) => h.request.mock.calls[0]![0].addEventListener('abort', () => reject(new DOMException('aborted', 'AbortError')))),
    ]);
    const done = h.service.refresh();
    await h.advance(8_000);
    await expect(done).resolves.toBeUndefined();
    expect(h.request.mock.calls[0]![0].aborted).toBe(true);
  });

  it('polls every 60 s while visible, pauses while hidden, and catches up on return after 30 s', async () => {
    const answers = Array.from({ length: 10 }, () => async () => ok(content(false)));
    const onRound = vi.fn();
    const h = harness(answers, {}, { onRound });
    h.service.start();
    await settle();
    expect(h.request).toHaveBeenCalledTimes(1);
    await h.advance(60_000);
    expect(h.request).toHaveBeenCalledTimes(2);
    await h.setVisible(false);
    await h.advance(120_000);
    expect(h.request).toHaveBeenCalledTimes(2);
    await h.setVisible(true);
    expect(h.request).toHaveBeenCalledTimes(3);
    await h.advance(10_000);
    await h.setVisible(false);
    await h.setVisible(true);
    expect(h.request).toHaveBeenCalledTimes(3);
    expect(onRound).toHaveBeenCalledTimes(3);
    h.service.stop();
    await h.advance(300_000);
    expect(h.request).toHaveBeenCalledTimes(3);
  });
});
