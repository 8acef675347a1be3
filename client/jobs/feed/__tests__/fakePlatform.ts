// A small in-memory listing server behind an injected fetch: offset cursors, changes since a
// moment, tombstones, and answers a test puts in front (a status, garbage, a fixed body).
import { memoryStorage, safeStorage } from '../../../core/storage/safeStorage';
import { fakeHost } from '../../../core/store/fakeHost';
import { createListingStorage } from '../../listings/listingStorage';
import type { ListingApiDeps } from '../apiRequest';

export type Rec = Record<string, unknown> & { id: string };
type Answer = { status?: number; body?: unknown; text?: string };

export function fakePlatform(kind: 'jobs' | 'schools', initial: Rec[] = []) {
  let clock = Date.parse('2026-12-01T00:00:00.000Z');
  const records = new Map<string, Rec>();
  const stamp = () => new Date((clock += 1000)).toISOString();
  for (const record of initial) records.set(record.id, { status: 'active', isActive: true, updatedAt: record.publishedAt ?? stamp(), ...record });
  const queued: Array<(url: URL) => Answer | undefined> = [];
  const requests: URL[] = [];
  /** Overrides applied to every answer: bare arrays, fixed cursors. */
  const behaviour = { legacy: false, cursor: undefined as ((asked: string | null, next: string | null) => string | null) | undefined };

  const active = (r: Rec) => r.isActive !== false && String(r.status ?? 'active').toLowerCase() === 'active';
  const ms = (v: unknown) => Date.parse(String(v ?? ''));

  function list(url: URL): Answer {
    const q = url.searchParams;
    const limit = Number(q.get('limit') ?? 20);
    const since = q.get('since');
    // Cursors are offsets; anything after the digits is ignored ("0-again" reads as 0).
    const offset = Number.parseInt(q.get('cursor') ?? '0', 10);
    const all = [...records.values()];
    const chosen = since
      ? all.filter((r) => ms(r.updatedAt) >= ms(since)).sort((a, b) => ms(a.updatedAt) - ms(b.updatedAt))
      : all.filter(active).sort((a, b) => ms(b.publishedAt) - ms(a.publishedAt));
    const items = chosen.slice(offset, offset + limit);
    if (behaviour.legacy) return { body: items };
    let nextCursor: string | null = offset + limit < chosen.length ? String(offset + limit) : null;
    if (behaviour.cursor) nextCursor = behaviour.cursor(q.get('cursor'), nextCursor);
    return { body: { success: true, items, nextCursor, serverTime: new Date(clock).toISOString() } };
  }

  const fetch = async (input: string): Promise<Response> => {
    const url = new URL(input);
    requests.push(url);
    const answer = queued.length ? (queued.shift()?.(url) ?? list(url)) : list(url);
    const text = answer.text ?? JSON.stringify(answer.body ?? {});
    return new Response(text, { status: answer.status ?? 200 });
  };

  return {
    records,
    requests,
    behaviour,
    fetch,
    /** Answers the next request this way (then back to the real list). */
    answerNext(answer: Answer | ((url: URL) => Answer | undefined)) {
      queued.push(typeof answer === 'function' ? answer : () => answer);
    },
    /** The server's clock, as it answers `serverTime`. */
    serverTime: () => new Date(clock).toISOString(),
    tick(msToAdd: number) {
      clock += msToAdd;
    },
    add(record: Rec) {
      const at = stamp();
      records.set(record.id, { status: 'active', isActive: true, publishedAt: at, ...record, updatedAt: at });
    },
    change(id: string, fields: Record<string, unknown>) {
      const previous = records.get(id);
      if (previous) records.set(id, { ...previous, ...fields, updatedAt: stamp() });
    },
    remove(id: string, status = 'deleted') {
      this.change(id, { status, isActive: false });
    },
    activeIds: () => [...records.values()].filter(active).map((r) => r.id).sort(),
    apiDeps(): ListingApiDeps {
      return {
        request: (url) => fetch(url),
        apiBase: 'https://api.test',
        setTimeout: (callback, delay) => setTimeout(callback, delay),
        clearTimeout: (handle) => clearTimeout(handle as ReturnType<typeof setTimeout>),
        logError: () => undefined,
      };
    },
    asked: (path = `/api/${kind}`) => requests.filter((u) => u.pathname === path).map((u) => Object.fromEntries(u.searchParams)),
  };
}

export const job = (n: number, extra: Record<string, unknown> = {}): Rec => ({
  id: `job_${String(n).padStart(4, '0')}`,
  title: `求人 ${n}`,
  company: '株式会社テスト運輸',
  publishedAt: new Date(Date.parse('2026-11-01T00:00:00.000Z') + n * 60_000).toISOString(),
  ...extra,
});

/** The host a store needs, its storage and what it did to the page, all in the test's hands. */
export function surroundings(initialStorage: Record<string, string> = {}) {
  const host = fakeHost();
  const storage = memoryStorage(initialStorage);
  const env = {
    get visible() {
      return host.isVisible();
    },
    set visible(visible: boolean) {
      host.setVisible(visible);
    },
    scrolled: 0,
    published: [] as string[][],
  };
  return {
    env,
    storage,
    host,
    /** Moves the clock alone: polls run when the test fires them. */
    advance(ms: number) {
      host.setTime(host.now() + ms);
    },
    firePoll: () => host.runIntervals(),
    setVisible: (visible: boolean) => host.setVisible(visible),
    setOnline: (online: boolean) => host.setOnline(online),
    listenerCount: () => host.openHandles(),
    deps: {
      ...host,
      feedCache: createListingStorage({ local: safeStorage(() => storage), blocked: () => false, now: host.now }),
      removePublished: (ids: readonly string[]) => void env.published.push([...ids]),
      scrollToTop: () => void (env.scrolled += 1),
    },
  };
}

/** Lets every queued promise callback run. */
export const settle = async (rounds = 20) => {
  for (let i = 0; i < rounds; i += 1) await new Promise((resolve) => setImmediate(resolve));
};
