import { describe, expect, it } from 'vitest';
import { memoryStorage, safeStorage } from '../../core/storage/safeStorage';
import { fakeHost } from '../../core/store/fakeHost';
import { categoryOf, createNotificationService, NOTIFICATIONS_POLL_MS } from '../notificationService';
import type { NotificationItem } from '../notificationItem';

const personal = (id: string, kind = 'application.accepted') => ({ id, type: 'personal', kind, title: `T ${id}`, createdAt: '2026-11-30T10:00:00Z' });

function fixture() {
  const host = fakeHost();
  const memory = memoryStorage();
  const local = safeStorage(() => memory);
  let user: string | null = 'u1';
  let items: unknown[] = [];
  const requests: { path: string; method: string }[] = [];
  const pending: ((items: unknown[]) => void)[] = [];
  let holdAnswers = false;
  const raised: [string, string][] = [];
  const service = createNotificationService({
    ...host,
    local,
    lang: () => 'ja',
    userId: () => user,
    request: (path, init = {}) => {
      requests.push({ path, method: init.method ?? 'GET' });
      if (init.method === 'POST') return Promise.resolve(new Response('{}'));
      if (holdAnswers) return new Promise((resolve) => pending.push((list) => resolve(Response.json({ success: true, items: list }))));
      return Promise.resolve(Response.json({ success: true, items }));
    },
    raise: (item: NotificationItem, category) => raised.push([item.id, category]),
  });
  return {
    host,
    local,
    service,
    requests,
    raised,
    pending,
    setItems: (next: unknown[]) => (items = next),
    setUser: (next: string | null) => (user = next),
    hold: (on: boolean) => (holdAnswers = on),
  };
}

const settle = () => new Promise((resolve) => setTimeout(resolve, 0));

describe('the notification service', () => {
  it('raises only what arrives after the first answer, polling every 60 s while visible', async () => {
    const f = fixture();
    f.setItems([personal('ntf_old')]);
    f.service.start();
    await settle();
    expect(f.service.get()).toMatchObject({ userId: 'u1', loaded: true });
    expect(f.raised).toEqual([]);
    f.setItems([personal('ntf_call', 'missed_call'), personal('ntf_old')]);
    f.host.advance(NOTIFICATIONS_POLL_MS);
    await settle();
    expect(f.raised).toEqual([['ntf_call', 'calls']]);
    f.host.setVisible(false);
    f.host.advance(NOTIFICATIONS_POLL_MS);
    await settle();
    expect(f.requests.filter((r) => r.method === 'GET')).toHaveLength(2);
    f.service.stop();
    expect(f.host.openHandles()).toBe(0);
  });

  it('applies only the newest fetch', async () => {
    const f = fixture();
    f.hold(true);
    const older = f.service.refresh();
    const newer = f.service.refresh();
    await settle();
    f.pending[1]!([personal('ntf_new')]);
    await newer;
    f.pending[0]!([personal('ntf_stale')]);
    await older;
    expect(f.service.get().items.map((item) => item.id)).toEqual(['ntf_new']);
  });

  it("removes the previous user's personal items before fetching for the next, and fetches nothing signed out", async () => {
    const f = fixture();
    f.setItems([personal('ntf_1'), { id: 'unt_b', type: 'broadcast', title: 'News' }]);
    await f.service.refresh();
    f.setUser(null);
    await f.service.refresh();
    expect(f.service.get()).toMatchObject({ userId: null, loaded: false });
    expect(f.service.get().items.map((item) => item.id)).toEqual(['unt_b']);
    expect(f.requests).toHaveLength(1);
  });

  it('reads and dismisses: local state, recorded ids and server calls', async () => {
    const f = fixture();
    f.setItems([personal('ntf_1'), personal('ntf_2')]);
    await f.service.refresh();
    f.service.markRead('ntf_1');
    f.service.dismiss('ntf_2');
    f.service.markAllRead();
    expect(f.requests.filter((r) => r.method === 'POST').map((r) => r.path)).toEqual(['/api/notifications/ntf_1/read']);
    expect(f.local.read('tenvo_broadcast_dismissed')).toBe('["ntf_2"]');
    // The dismissed item stays away even though the server still lists it.
    await f.service.refresh();
    expect(f.service.get().items.map((item) => [item.id, item.read])).toEqual([['ntf_1', true]]);
  });

  it('escapes the id in the read call', async () => {
    const f = fixture();
    f.setItems([personal('ntf_a/../b?c')]);
    await f.service.refresh();
    f.service.markRead('ntf_a/../b?c');
    expect(f.requests.at(-1)!.path).toBe('/api/notifications/ntf_a%2F..%2Fb%3Fc/read');
  });
});

describe('the category of an item', () => {
  it.each([
    [{ type: 'broadcast' }, 'news'],
    [{ type: 'personal', kind: 'missed_call' }, 'calls'],
    [{ type: 'personal', kind: 'application.accepted' }, 'applications'],
    [{ type: 'personal', kind: 'interview:scheduled' }, 'applications'],
    [{ type: 'personal', kind: 'agency_pitch' }, 'messages'],
    [{ type: 'interview' }, 'applications'],
  ] as const)('%o → %s', (item, category) => {
    expect(categoryOf({ id: 'x', ts: 0, read: false, ...item })).toBe(category);
  });
});
