import { describe, expect, it } from 'vitest';
import { mergeNotifications, withoutPersonal, type MergeContext } from '../merge';
import type { NotificationItem } from '../notificationItem';

const NOW = Date.parse('2026-12-01T12:00:00Z');
const context = (over: Partial<MergeContext> = {}): MergeContext => ({ lang: 'ja', dismissed: new Set(), readIds: new Set(), now: NOW, ...over });
const personal = (id: string, over: Record<string, unknown> = {}) => ({ id, type: 'personal', kind: 'application.accepted', title: `T ${id}`, body: `B ${id}`, createdAt: '2026-11-30T10:00:00Z', ...over });
const broadcast = (id: string, lang = 'all', over: Record<string, unknown> = {}) => ({ id, type: 'broadcast', lang, title: `News ${id}`, body: 'Body', createdAt: '2026-11-29T10:00:00Z', ...over });
const ids = (list: readonly NotificationItem[]) => list.map((item) => item.id);

describe('merging the server list', () => {
  it('keeps the broadcasts for this language, "all" or none, and leaves out dismissed ones', () => {
    const answer = [broadcast('unt_vi', 'vi'), broadcast('unt_all', 'all'), broadcast('unt_none', ''), broadcast('unt_ja', 'ja'), broadcast('unt_jajp', 'ja-JP'), broadcast('unt_gone'), personal('ntf_1')];
    const merged = mergeNotifications([], answer, context({ dismissed: new Set(['unt_gone']) }));
    expect(ids(merged)).toEqual(['unt_all', 'unt_none', 'unt_ja', 'ntf_1']);
    expect(ids(mergeNotifications([], answer, context({ lang: 'vi' })))).toContain('unt_vi');
  });

  it('builds new items with their read state from the server flag, readAt or the local read set', () => {
    const merged = mergeNotifications(
      [],
      [personal('ntf_a', { read: true }), personal('ntf_b', { readAt: '2026-11-30T11:00:00Z' }), personal('ntf_c'), personal('ntf_d'), broadcast('unt_e')],
      context({ readIds: new Set(['ntf_d', 'unt_e']) }),
    );
    expect(merged.map((item) => [item.id, item.read])).toEqual([['ntf_a', true], ['ntf_b', true], ['ntf_c', false], ['ntf_d', true], ['unt_e', true]]);
    expect(merged[0]).toMatchObject({ type: 'personal', kind: 'application.accepted', params: {}, ts: Date.parse('2026-11-30T10:00:00Z') });
  });

  it('drops what the server no longer lists, takes over reads and new texts, keeps local items, and puts new items in front', () => {
    const local: NotificationItem = { id: 'local_1', type: 'accepted', company: 'ACME', ts: 1, read: false };
    const before = mergeNotifications([], [personal('ntf_1'), personal('ntf_2'), broadcast('unt_3')], context());
    const after = mergeNotifications(
      [...before, local],
      [personal('ntf_new'), personal('ntf_1', { read: true, title: 'Read there' }), broadcast('unt_3', 'all', { body: 'Changed' })],
      context(),
    );
    expect(ids(after)).toEqual(['ntf_new', 'ntf_1', 'unt_3', 'local_1']);
    expect(after[1]).toMatchObject({ read: true, title: 'Read there' });
    expect(after[2]).toMatchObject({ body: 'Changed' });
    expect(after[3]).toBe(local);
  });

  it('answers the same list object when nothing changed, so nothing draws again', () => {
    const answer = [personal('ntf_1'), broadcast('unt_2')];
    const first = mergeNotifications([], answer, context());
    expect(mergeNotifications(first, JSON.parse(JSON.stringify(answer)), context())).toBe(first);
  });

  it('does not make an item unread again that was read here', () => {
    const first = mergeNotifications([], [personal('ntf_1')], context());
    const read = first.map((item) => ({ ...item, read: true }));
    expect(mergeNotifications(read, [personal('ntf_1')], context())).toBe(read);
  });

  it('takes bad records in its stride: no id, duplicates, markup, unknown types, odd dates, no list at all', () => {
    const merged = mergeNotifications(
      [],
      [
        { type: 'personal', title: 'no id' },
        personal('ntf_dup', { title: 'first' }),
        personal('ntf_dup', { title: 'second' }),
        personal('ntf_html', { title: '<img src=x onerror=alert(1)>', body: { html: '<b>x</b>' } }),
        { id: 'ntf_x', type: 'mystery', title: 'unknown type' },
        personal('ntf_future', { createdAt: '2099-01-01T00:00:00Z' }),
        personal('ntf_nodate', { createdAt: 'yesterday-ish' }),
        personal(7 as unknown as string),
        'not an object',
        null,
      ],
      context(),
    );
    expect(ids(merged)).toEqual(['ntf_dup', 'ntf_html', 'ntf_future', 'ntf_nodate', '7']);
    expect(merged[0]!.title).toBe('first');
    expect(merged[1]).toMatchObject({ title: '<img src=x onerror=alert(1)>' });
    expect(merged[1]!.body).toBeUndefined();
    expect(merged[2]!.ts).toBe(NOW);
    expect(merged[3]!.ts).toBe(0);
    for (const answer of [null, { items: [] }, 'x', 42]) expect(mergeNotifications([], answer, context())).toEqual([]);
  });

  it('removes duplicated ids already in the list', () => {
    const item: NotificationItem = { id: 'local_1', type: 'hired', ts: 1, read: false };
    expect(mergeNotifications([item, { ...item }], [], context())).toEqual([item]);
  });

  it('merges 10,000 items and repeats the merge without change', () => {
    const answer = Array.from({ length: 10_000 }, (_, i) => personal(`ntf_${i}`, { createdAt: new Date(NOW - i * 60_000).toISOString() }));
    const first = mergeNotifications([], answer, context());
    expect(first).toHaveLength(10_000);
    expect(mergeNotifications(first, answer, context())).toBe(first);
  });

  it('at a change of user leaves only what is not personal', () => {
    const list = mergeNotifications([], [personal('ntf_1'), broadcast('unt_2')], context());
    expect(ids(withoutPersonal(list))).toEqual(['unt_2']);
    const broadcasts = withoutPersonal(list);
    expect(withoutPersonal(broadcasts)).toBe(broadcasts);
  });
});
