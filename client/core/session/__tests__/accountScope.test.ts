import { describe, expect, it } from 'vitest';
import { accountScope } from '../accountScope';
import { tabView, type TabState } from '../../storage/__tests__/fakeStorage';
import type { SessionUser } from '../contracts';

describe('account scope', () => {
  it.each<[string, TabState, SessionUser | null, SessionUser | null, string]>([
    ['signed in', 'own session', { id: 'u1', role: 'driver' }, null, 'u1'],
    ['signed in, id under another name', 'own session', { userId: ' u2 ', role: 'company' }, null, 'u2'],
    ['numeric id', 'own session', { id: 42 as unknown as string }, null, '42'],
    ['visitor', 'own session', null, null, 'guest'],
    ['guest record', 'own session', { id: 'g1', role: 'guest' }, null, 'guest'],
    ['record without id', 'own session', { email: 'a@b.jp' }, null, 'guest'],
    ['administrator view', 'administrator view', { id: 'admin-local' }, { id: 'u7' }, 'viewas_u7'],
    ['locked tab', 'locked tab', { id: 'u1' }, null, 'guest'],
  ])('%s', (_case, state, stored, viewed, expected) => {
    const view = tabView(state);
    view.setAdminViewUser(viewed);
    expect(accountScope({ view, storedUser: () => stored })).toBe(expected);
  });
});
