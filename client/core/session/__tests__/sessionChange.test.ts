import { describe, expect, it } from 'vitest';
import type { SavedAccount } from '../contracts';
import { isSignedInAccount, isUserSwitch, provisionalUser, signInTokenFields } from '../sessionChange';

describe('a change of session', () => {
  it.each([
    ['nobody signed in before', null, 'u1', false],
    ['the same user again', 'u1', 'u1', false],
    ['another user', 'u1', 'u2', true],
    ['an answer without a user id', 'u1', null, true],
  ])('%s: a switch is %s', (_name, previous, next, switched) => {
    expect(isUserSwitch(previous, next)).toBe(switched);
  });

  it.each([
    ['the same user without refresh data keeps the stored refresh data', { accessToken: 'a2' }, false, { accessToken: 'a2', userId: 'u1' }],
    [
      'a new session replaces all refresh data, an absent expiry included',
      { accessToken: 'a2', refreshToken: 'r2' },
      false,
      { accessToken: 'a2', userId: 'u1', refreshToken: 'r2', sessionId: null, refreshExpiresAt: null },
    ],
    [
      'another user without refresh data never inherits the previous one’s',
      { accessToken: 'a2' },
      true,
      { accessToken: 'a2', userId: 'u1', refreshToken: null, sessionId: null, refreshExpiresAt: null },
    ],
  ])('sign-in: %s', (_name, answer, switched, fields) => {
    expect(signInTokenFields(answer, 'u1', switched)).toEqual(fields);
  });

  it.each([
    ['by id in another case', { userId: 'U1', user: null }, 'u1', true],
    ['by e-mail in another case', { userId: 'x9', user: { email: 'Sato@Example.JP' } }, 'sato@example.jp', true],
    ['nobody signed in', { userId: null, user: { email: 'sato@example.jp' } }, 'sato@example.jp', false],
    ['someone else', { userId: 'u2', user: { email: 'b@example.jp' } }, 'u1', false],
  ])('the saved account is the one signed in, %s: %s', (_name, previous, key, same) => {
    expect(isSignedInAccount(previous, key)).toBe(same);
  });

  it('shows a saved company account with its kept draft while the server is asked', () => {
    const entry: SavedAccount = { userId: 'c1', email: 'c1@example.jp', fullName: 'Sato Unyu', role: 'company', lastUsedAt: 1, companyName: 'Sato Unyu', companyType: 'driving_school' };
    expect(provisionalUser(entry, { phone: '090' })).toEqual({
      id: 'c1',
      email: 'c1@example.jp',
      fullName: 'Sato Unyu',
      role: 'company',
      companyName: 'Sato Unyu',
      profileData: { phone: '090', companyType: 'driving_school' },
    });
  });
});
