import { describe, expect, it } from 'vitest';
import type { SavedAccount } from '../contracts';
import { hydratedSecrets, joinSavedTokens, parseTokenRecord, splitSavedTokens, tokenRecordText } from '../savedAccountTokens';

const account = (userId: string, refreshToken?: string): SavedAccount => ({ userId, email: `${userId}@example.jp`, fullName: userId, role: 'driver', lastUsedAt: 1, ...(refreshToken ? { refreshToken } : {}) });

describe('saved-account tokens beside the list', () => {
  it('split: an entry’s own token wins, an entry without one keeps its kept token, an account no longer listed loses it', () => {
    const { list, tokens } = splitSavedTokens([account('u1', 'r1-new'), account('u2')], { u1: 'r1-old', u2: 'r2', gone: 'r3' });
    expect(list.every((entry) => !('refreshToken' in entry))).toBe(true);
    expect(tokens).toEqual({ u1: 'r1-new', u2: 'r2' });
  });

  it('join: every account gets its kept token; a token written into the list itself is not trusted', () => {
    const joined = joinSavedTokens([account('u1', 'planted'), account('u2')], { u2: 'r2' });
    expect(joined.map((entry) => entry.refreshToken)).toEqual([undefined, 'r2']);
  });

  it('after reading the keyring, what local storage holds wins', () => {
    expect(hydratedSecrets({ localRefresh: 'local', keyringRefresh: 'keyring', keyringTokens: { u1: 'k1', u2: 'k2' }, list: [account('u1', 'l1'), account('u2')] })).toEqual({
      refresh: 'local',
      tokens: { u1: 'l1', u2: 'k2' },
    });
    expect(hydratedSecrets({ localRefresh: '', keyringRefresh: 'keyring', keyringTokens: {}, list: [] }).refresh).toBe('keyring');
  });

  it.each([
    [null, {}],
    ['{broken', {}],
    ['["r1"]', {}],
    ['{"u1":"r1","u2":"","u3":7}', { u1: 'r1' }],
  ])('reads the keyring record %s as %o', (raw, record) => {
    expect(parseTokenRecord(raw)).toEqual(record);
  });

  it('an empty record is written as no entry at all', () => {
    expect(tokenRecordText({})).toBeNull();
    expect(tokenRecordText({ u1: 'r1' })).toBe('{"u1":"r1"}');
  });
});
