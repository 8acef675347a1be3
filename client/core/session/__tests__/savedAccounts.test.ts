import { describe, expect, it } from 'vitest';
import type { SavedAccount } from '../contracts';
import { parseSavedAccounts, upsertSavedAccountList } from '../savedAccounts';

const entry = (userId: string, lastUsedAt: number, extra: Partial<SavedAccount> = {}): SavedAccount => ({
  userId,
  email: `${userId}@example.jp`,
  fullName: `Name ${userId}`,
  role: 'driver',
  lastUsedAt,
  ...extra,
});

describe('saved-account upsert', () => {
  it('puts a new account first and drops the sixth and later', () => {
    const list = [5, 4, 3, 2, 1].map((n) => entry(`u${n}`, n));
    const next = upsertSavedAccountList(list, { id: 'u6', email: 'u6@example.jp' }, {}, 100);
    expect(next.map((e) => e.userId)).toEqual(['u6', 'u5', 'u4', 'u3', 'u2']);
  });

  it('moves an existing account to the front, matched by e-mail in any case, keeping its refresh data', () => {
    const list = [entry('u1', 2), entry('u2', 1, { refreshToken: 'r2', sessionId: 's2' })];
    const [first] = upsertSavedAccountList(list, { email: 'U2@Example.JP', fullName: 'New Name' }, {}, 100);
    expect(first).toMatchObject({ userId: 'u2', email: 'u2@example.jp', fullName: 'New Name', refreshToken: 'r2', sessionId: 's2', lastUsedAt: 100 });
  });

  it('with preserveLastUsedAt keeps the time and re-sorts by it', () => {
    const list = [entry('u1', 30), entry('u2', 20), entry('u3', 10)];
    const next = upsertSavedAccountList(list, { id: 'u3' }, { refreshToken: 'r3', preserveLastUsedAt: true }, 100);
    expect(next.map((e) => [e.userId, e.lastUsedAt])).toEqual([['u1', 30], ['u2', 20], ['u3', 10]]);
    expect(next[2]!.refreshToken).toBe('r3');
  });

  it('clears refresh data given as null and keeps what is absent', () => {
    const list = [entry('u1', 1, { refreshToken: 'r1', sessionId: 's1', biometricEnabled: true, biometricCredentialId: 'c1' })];
    const [next] = upsertSavedAccountList(list, { id: 'u1' }, { refreshToken: null, sessionId: null }, 5);
    expect(next).not.toHaveProperty('refreshToken');
    expect(next).not.toHaveProperty('sessionId');
    expect(next).toMatchObject({ biometricEnabled: true, biometricCredentialId: 'c1' });
  });

  it.each([
    ['the record name', { id: 'a', email: 'x@y.jp', fullName: 'Aziz', profileData: { fullName: 'P' } }, 'Aziz'],
    ['the profile name', { id: 'a', email: 'x@y.jp', profileData: { fullName: 'Profile Name' } }, 'Profile Name'],
    ['the company name', { id: 'a', email: 'x@y.jp', companyName: 'Nippon Unyu' }, 'Nippon Unyu'],
    ['the profile company name', { id: 'a', email: 'x@y.jp', profileData: { companyName: 'Kanto Logi' } }, 'Kanto Logi'],
    ['the e-mail local part', { id: 'a', email: 'driver.one@y.jp' }, 'driver.one'],
    ['"Tenvo User"', { id: 'a' }, 'Tenvo User'],
  ])('names the entry after %s', (_case, user, name) => {
    expect(upsertSavedAccountList([], user, {}, 1)[0]!.fullName).toBe(name);
  });

  it('falls back to the old entry name before the e-mail', () => {
    const [next] = upsertSavedAccountList([entry('a', 1, { fullName: 'Kept' })], { id: 'a', email: 'zz@y.jp' }, {}, 2);
    expect(next!.fullName).toBe('Kept');
  });

  it.each([
    ['a guest', { id: 'g1', role: 'guest' }],
    ['a record without id and e-mail', { fullName: 'Nobody' }],
    ['a dev- id', { id: 'dev-123', email: 'dev@y.jp' }],
    ['a DEV- id in upper case', { id: 'DEV-9', email: 'dev9@y.jp' }],
    ['not a record', 'u1'],
  ])('ignores %s', (_case, user) => {
    const list = [entry('u1', 1)];
    expect(upsertSavedAccountList(list, user as never, {}, 2)).toEqual(list);
  });

  it.each([
    ['at the limit', 'x'.repeat(45_000), true],
    ['over the limit', 'x'.repeat(45_001), false],
    ['not text', 42, false],
  ])('an avatar %s is kept: %#', (_case, avatar, kept) => {
    const [next] = upsertSavedAccountList([], { id: 'a', avatar } as never, {}, 1);
    expect(next!.avatar !== undefined).toBe(kept);
  });

  it.each([
    ['the profile type first', { id: 'c', role: 'company', companyType: 'other', profileData: { companyType: 'driving_school' } }, 'driving_school'],
    ['logistics for a company without one', { id: 'c', role: 'company' }, 'logistics'],
    ['none for a driver', { id: 'd', role: 'driver' }, undefined],
  ])('company type: %s', (_case, user, type) => {
    expect(upsertSavedAccountList([], user, {}, 1)[0]!.companyType).toBe(type);
  });

  it('defaults the role to the old entry, then driver', () => {
    expect(upsertSavedAccountList([entry('a', 1, { role: 'agency' })], { id: 'a' }, {}, 2)[0]!.role).toBe('agency');
    expect(upsertSavedAccountList([], { id: 'b' }, {}, 2)[0]!.role).toBe('driver');
  });
});

describe('reading the saved-account list', () => {
  it.each([
    ['absent', null],
    ['not JSON', '{oops'],
    ['a record', '{"userId":"u1"}'],
    ['a number', '5'],
  ])('is empty when the stored value is %s', (_case, raw) => {
    expect(parseSavedAccounts(raw)).toEqual([]);
  });

  it('drops entries that are not accounts', () => {
    const raw = JSON.stringify([null, 'u1', { fullName: 'no id' }, { userId: 'u2', email: 'u2@y.jp', lastUsedAt: 'x' }]);
    expect(parseSavedAccounts(raw)).toEqual([{ userId: 'u2', email: 'u2@y.jp', lastUsedAt: 0 }]);
  });
});
