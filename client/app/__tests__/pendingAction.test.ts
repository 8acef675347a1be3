import { describe, expect, it } from 'vitest';
import { memoryStorage, safeStorage } from '../../core/storage/safeStorage';
import { createPendingActionStore, PENDING_ACTION_BACKUP_KEY, PENDING_ACTION_KEY, reduceSnapshot } from '../pendingAction';

const NOW = 1_780_000_000_000;
const MIN = 60_000;

function setup(session: Record<string, string> = {}, local: Record<string, string> = {}) {
  const sessionBacking = memoryStorage(session);
  const localBacking = memoryStorage(local);
  let clock = NOW;
  const store = createPendingActionStore({ session: safeStorage(() => sessionBacking), local: safeStorage(() => localBacking) }, () => clock);
  return { store, session: sessionBacking.data, local: localBacking.data, advance: (ms: number) => (clock += ms) };
}

const record = (savedAt: unknown, extra: Record<string, unknown> = {}) => JSON.stringify({ type: 'job', id: 'j1', savedAt, ...extra });

describe('the pending action', () => {
  it.each([
    ['session, 1 h 59 min old', { [PENDING_ACTION_KEY]: record(NOW - 119 * MIN) }, {}, true],
    ['session, 3 h old', { [PENDING_ACTION_KEY]: record(NOW - 180 * MIN) }, {}, false],
    ['backup, 29 min old', {}, { [PENDING_ACTION_BACKUP_KEY]: record(NOW - 29 * MIN) }, true],
    ['backup, 31 min old', {}, { [PENDING_ACTION_BACKUP_KEY]: record(NOW - 31 * MIN) }, false],
    ['session, 59 s in the future', { [PENDING_ACTION_KEY]: record(NOW + 59_000) }, {}, true],
    ['session, 2 min in the future', { [PENDING_ACTION_KEY]: record(NOW + 2 * MIN) }, {}, false],
    ['savedAt as text', { [PENDING_ACTION_KEY]: record(String(NOW)) }, {}, false],
    ['an unknown type', { [PENDING_ACTION_KEY]: JSON.stringify({ type: 'delete_account', id: 'x', savedAt: NOW }) }, {}, false],
    ['a stored service request', { [PENDING_ACTION_KEY]: JSON.stringify({ type: 'service', id: 'x', savedAt: NOW }) }, {}, false],
    ['an array', { [PENDING_ACTION_KEY]: '[1,2]' }, {}, false],
    ['not JSON', { [PENDING_ACTION_KEY]: '{"type":' }, {}, false],
    ['opts that are not a record', { [PENDING_ACTION_KEY]: record(NOW, { opts: 'x' }) }, {}, false],
  ])('%s: kept %s', (_what, session, local, kept) => {
    const { store, session: s, local: l } = setup(session, local);
    expect(store.read() !== null).toBe(kept);
    // An invalid record is deleted when read.
    if (!kept) expect([...s.keys(), ...l.keys()]).toEqual([]);
  });

  it('stores both copies without the internal flag, keeps a service request in memory only, and clears', () => {
    const { store, session, local, advance } = setup();
    store.save({ type: 'school', id: 's1', branchId: 'b2', opts: { mode: 'enroll', promptedCompleteProfile: true }, item: { id: 's1', schoolName: 'Kanto', secret: 'x' } });
    const saved = JSON.parse(session.get(PENDING_ACTION_KEY)!);
    expect(saved).toEqual({ type: 'school', id: 's1', branchId: 'b2', opts: { mode: 'enroll' }, savedAt: NOW, itemSnapshot: { id: 's1', schoolName: 'Kanto' } });
    expect(local.get(PENDING_ACTION_BACKUP_KEY)).toBe(session.get(PENDING_ACTION_KEY));
    // The backup outlives a lost session copy for 30 minutes only.
    session.clear();
    advance(20 * MIN);
    expect(store.read()?.id).toBe('s1');
    advance(11 * MIN);
    expect(store.read()).toBeNull();

    store.save({ type: 'service', id: 'tow' });
    expect(session.size + local.size).toBe(0);
    expect(store.read()?.type).toBe('service');
    store.clear();
    expect(store.read()).toBeNull();
  });

  it('reduces the listing to identifiers, titles, names and images, dropping large inline images', () => {
    const big = `data:image/png;base64,${'A'.repeat(9000)}`;
    const small = 'data:image/png;base64,AAAA';
    expect(
      reduceSnapshot({
        id: 7,
        title: 'Driver',
        titleEn: 'Driver',
        companyName: 'Kanto Logistics',
        ownerId: 'u1',
        image: big,
        images: [big, small, 'https://img.example/a.jpg', 5],
        logo: small,
        salary: 300000,
        description: 'long text',
        contact: { phone: '000' },
      }),
    ).toEqual({ id: 7, title: 'Driver', titleEn: 'Driver', companyName: 'Kanto Logistics', ownerId: 'u1', images: [small, 'https://img.example/a.jpg'], logo: small });
    expect(reduceSnapshot(null)).toBeUndefined();
  });
});
