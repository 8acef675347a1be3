import { describe, expect, it } from 'vitest';
import type { AuthSyncMessage } from '../contracts';
import { afterSyncMessage } from '../crossWindowSync';

const marks = { epoch: 5, lastUserId: 'u1' };
const updated = (fields: Partial<Extract<AuthSyncMessage, { type: 'TOKENS_UPDATED' }>>): AuthSyncMessage => ({ type: 'TOKENS_UPDATED', ts: 1, ...fields }) as AuthSyncMessage;

describe('a message from another window', () => {
  it.each([
    ['a sign-out', { type: 'SIGNED_OUT', ts: 1 } as AuthSyncMessage, marks, { epoch: 6, lastUserId: null }, null],
    ['an old-style logout', { type: 'LOGOUT', ts: 1 } as AuthSyncMessage, marks, { epoch: 6, lastUserId: null }, null],
    ['a rotation of the same user', updated({ userId: 'u1', refreshToken: 'r2' }), marks, { epoch: 5, lastUserId: 'u1' }, 'r2'],
    ['tokens of another user', updated({ userId: 'u2', refreshToken: 'r9' }), marks, { epoch: 6, lastUserId: 'u2' }, 'r9'],
    ['a switch back to the same user', updated({ userId: 'u1', isUserSwitch: true }), marks, { epoch: 6, lastUserId: 'u1' }, undefined],
    ['tokens when this window knew no user', updated({ userId: 'u2' }), { epoch: 5, lastUserId: null }, { epoch: 5, lastUserId: 'u2' }, undefined],
    ['tokens without a user or refresh token', updated({ userId: '', refreshToken: '' }), marks, { epoch: 5, lastUserId: 'u1' }, undefined],
  ] as const)('%s', (_name, message, before, after, refreshToken) => {
    expect(afterSyncMessage(before, message)).toEqual({ marks: after, refreshToken });
  });

  it('that is about something else changes nothing', () => {
    expect(afterSyncMessage(marks, { type: 'PROFILE_UPDATED', ts: 1 } as unknown as AuthSyncMessage)).toBeNull();
  });
});
