import { describe, expect, it } from 'vitest';
import { memoryStorage, safeStorage } from '../../core/storage/safeStorage';
import { ID_SET_LIMIT, readIdSet, recordIds } from '../idSets';
import { clearAll, dismiss, markAllRead, markRead, unreadCount } from '../listOps';
import type { NotificationItem } from '../notificationItem';

const item = (id: string, type: string, read = false): NotificationItem => ({ id, type, ts: 1, read });
const LIST = [item('ntf_1', 'personal'), item('unt_2', 'broadcast'), item('ntf_3', 'personal', true), item('local_4', 'accepted')];

describe('reading and dismissing', () => {
  it.each([
    ['an unread personal item: read here and on the server', 'ntf_1', ['ntf_1']],
    ['a broadcast: read here only', 'unt_2', []],
    ['an item read already: nothing more to tell the server', 'ntf_3', []],
  ])('%s', (_name, id, server) => {
    const change = markRead(LIST, id);
    expect(change.list.find((entry) => entry.id === id)!.read).toBe(true);
    expect(change.recordRead).toEqual([id]);
    expect(change.readOnServer).toEqual(server);
    expect(unreadCount(change.list)).toBe(unreadCount(LIST) - (LIST.find((entry) => entry.id === id)!.read ? 0 : 1));
  });

  it('marks all read, calling read-all only while a personal item is unread', () => {
    const all = markAllRead(LIST);
    expect(unreadCount(all.list)).toBe(0);
    expect(all.recordRead).toEqual(LIST.map((entry) => entry.id));
    expect(all.readAllOnServer).toBe(true);
    expect(markAllRead([item('unt_2', 'broadcast')]).readAllOnServer).toBe(false);
    expect(markAllRead(all.list).list).toBe(all.list);
  });

  it('dismisses one or all, recording their ids', () => {
    expect(dismiss(LIST, 'unt_2')).toMatchObject({ recordDismissed: ['unt_2'] });
    expect(dismiss(LIST, 'unt_2').list.map((entry) => entry.id)).toEqual(['ntf_1', 'ntf_3', 'local_4']);
    expect(dismiss(LIST, 'nope').list).toBe(LIST);
    expect(clearAll(LIST)).toMatchObject({ list: [], recordDismissed: LIST.map((entry) => entry.id) });
  });
});

describe('the read and dismissed sets', () => {
  it('record only server ids, once each, and keep the most recent 300', () => {
    const memory = memoryStorage();
    const storage = safeStorage(() => memory);
    recordIds(storage, 'tenvo_broadcast_read', ['local_1', 'ntf_a', 'un_b', 'unt_c', 'ntf_a', 'x_d']);
    expect([...readIdSet(storage, 'tenvo_broadcast_read')]).toEqual(['ntf_a', 'un_b', 'unt_c']);
    recordIds(storage, 'tenvo_broadcast_read', Array.from({ length: 400 }, (_, i) => `ntf_${i}`));
    const kept = [...readIdSet(storage, 'tenvo_broadcast_read')];
    expect(kept).toHaveLength(ID_SET_LIMIT);
    expect(kept[0]).toBe('ntf_100');
    expect(kept.at(-1)).toBe('ntf_399');
  });

  it('read as empty when the stored value is damaged', () => {
    const memory = memoryStorage({ tenvo_broadcast_dismissed: '{"a":1}' });
    expect(readIdSet(safeStorage(() => memory), 'tenvo_broadcast_dismissed').size).toBe(0);
  });
});
