import { describe, expect, it, vi } from 'vitest';
import { STORAGE_KEYS } from '../../storage/storageKeys';
import { mergePendingPosts } from '../accountState';
import { accessToken, fakeServer, openWindow, settle, signInAnswer } from './world';

const LOGIN = '/api/auth/login';
const LOGOUT = '/api/auth/logout';

// A device used by u1, a visitor before, and u2 (saved): one key of each kind the purge knows.
const FIXTURE: Record<string, string> = {
  'tenvo_draft:profile:anon': '{}',
  'tenvo_draft:applications:guest': '[]',
  'tenvo_draft:applications:u1': '[]',
  'tenvo_draft:applications:u2': '[]',
  tenvo_ai_custom_phrases: '{}',
  tenvo_guardian_incidents_v1: '[]',
  tenvo_chat_history: JSON.stringify({ u1: [1], u2: [2], guest: [3] }),
  'tenvo_ai_cache_v1_u1:q': 'a',
  'tenvo_ai_cache_v1_u2:q': 'b',
  tenvo_shared_local_apps_v1: '[]',
  tenvo_bookmarks: '[]',
  'tenvo_purged_ad_ids_v1:u1': '[]',
  'tenvo_purged_ad_ids_v1:u2': '[]',
  tenvo_local_ssw_prep_v1: '{}',
  'tenvo_local_ssw_prep_v1:guest': '{}',
  'tenvo_local_ssw_prep_v1:u1': '{}',
  'tenvo_local_ssw_prep_v1:u2': '{}',
  'tenvo_company_hr_meta_v1:u1': '{}',
  'tenvo_company_hr_meta_v1:u2': '{}',
  tenvo_lang: 'ja',
  [STORAGE_KEYS.DEVICE_ID]: 'mdev_device-1',
};

// Always removed, whatever the options.
const ALWAYS = [
  'tenvo_draft:profile:anon',
  'tenvo_draft:applications:guest',
  'tenvo_ai_custom_phrases',
  'tenvo_guardian_incidents_v1',
  'tenvo_shared_local_apps_v1',
  'tenvo_bookmarks',
  'tenvo_purged_ad_ids_v1:u1',
];
const SCOPED_U1 = ['tenvo_local_ssw_prep_v1', 'tenvo_local_ssw_prep_v1:guest', 'tenvo_local_ssw_prep_v1:u1'];

async function device(options: { savedOther: boolean }) {
  const server = fakeServer();
  server.on(LOGIN, [...(options.savedOther ? [() => ({ body: signInAnswer('u2') })] : []), () => ({ body: signInAnswer('u1') })]);
  server.on(LOGOUT, () => ({ body: {} }));
  server.on('/api/devices/push%2Ftoken', () => ({ body: {} }));
  const w = openWindow({ server });
  if (options.savedOther) await w.auth.loginUser('u2@example.jp', 'pw');
  await w.auth.loginUser('u1@example.jp', 'pw');
  for (const [key, value] of Object.entries(FIXTURE)) w.localData.set(key, value);
  w.sessionData.set('tenvo_referrer_id', 'r');
  w.sessionData.set('tenvo_driver_feed_filters_v1', '{}');
  w.sessionData.set('tenvo_remote_content', '{}');
  return { server, w };
}

const removed = (before: string[], after: Map<string, string>) => before.filter((key) => !after.has(key)).sort();

describe('sign-out purge', () => {
  it.each([
    // scope "*": no other saved account, drafts cleared
    ['only account, drafts cleared', false, {}, '*', [...ALWAYS, ...SCOPED_U1, 'tenvo_chat_history', 'tenvo_ai_cache_v1_u1:q', 'tenvo_ai_cache_v1_u2:q']],
    ['only account, clearUserDrafts', false, { clearUserDrafts: true }, '*', [...ALWAYS, ...SCOPED_U1, 'tenvo_chat_history', 'tenvo_ai_cache_v1_u1:q', 'tenvo_ai_cache_v1_u2:q', 'tenvo_draft:applications:u1', 'tenvo_company_hr_meta_v1:u1']],
    // scope u1: another account is saved, its data stays
    ['another saved account', true, {}, 'u1', [...ALWAYS, ...SCOPED_U1, 'tenvo_ai_cache_v1_u1:q']],
    ['another saved account, clearUserDrafts', true, { clearUserDrafts: true }, 'u1', [...ALWAYS, ...SCOPED_U1, 'tenvo_ai_cache_v1_u1:q', 'tenvo_draft:applications:u1', 'tenvo_company_hr_meta_v1:u1']],
    // kept account: the scoped work stays, drafts stay even when asked to clear
    ['keepSavedAccount', false, { keepSavedAccount: true }, 'u1', [...ALWAYS, 'tenvo_ai_cache_v1_u1:q']],
    ['keepSavedAccount with clearUserDrafts', false, { keepSavedAccount: true, clearUserDrafts: true }, 'u1', [...ALWAYS, 'tenvo_ai_cache_v1_u1:q']],
  ])('%s', async (_case, savedOther, options, scope, expectedRemoved) => {
    const { w } = await device({ savedOther });
    const before = [...Object.keys(FIXTURE)];

    await w.auth.logoutUser(options);

    expect(removed(before, w.localData)).toEqual([...new Set(expectedRemoved)].sort());
    expect(w.localData.get('tenvo_lang')).toBe('ja');
    expect(w.localData.get(STORAGE_KEYS.DEVICE_ID)).toBe('mdev_device-1');
    if (scope === 'u1') expect(JSON.parse(w.localData.get('tenvo_chat_history')!)).toEqual({ u2: [2] });
    expect(w.deletedDatabases).toEqual(scope === '*' ? ['TenvoAiLocalDatabase'] : []);
    expect(w.events).toContain('tenvo-ai-history-cleared');
    expect([...w.sessionData.keys()]).toEqual(['tenvo_remote_content']);
    for (const key of [STORAGE_KEYS.ACCESS_TOKEN, STORAGE_KEYS.REFRESH_TOKEN, STORAGE_KEYS.SESSION_ID, STORAGE_KEYS.AUTH_USER, STORAGE_KEYS.USER_SESSION]) {
      expect(w.localData.has(key)).toBe(false);
    }
  });

  it('keeps the account for quick switching without ending its server session', async () => {
    const { server, w } = await device({ savedOther: false });
    await w.auth.signOutKeepSaved();
    await settle();
    expect(server.callsTo(LOGOUT)).toHaveLength(0);
    expect(w.store.getSavedAccounts()).toMatchObject([{ userId: 'u1', refreshToken: 'r-u1-1', sessionId: 's-u1' }]);
  });

  it('a full sign-out forgets the account and ends its server session with its tokens', async () => {
    const { server, w } = await device({ savedOther: true });
    await w.auth.logoutUser();
    await settle();
    expect(server.callsTo(LOGOUT).map((c) => [c.body, c.headers.authorization])).toEqual([[{ refreshToken: 'r-u1-1' }, `Bearer ${accessToken('u1')}`]]);
    expect(w.store.getSavedAccounts().map((e) => e.userId)).toEqual(['u2']);
  });

  it('revokes the push registration with the account token, once, without waiting', async () => {
    const { server, w } = await device({ savedOther: false });
    w.localData.set(STORAGE_KEYS.DEVICE_PUSH_TOKEN, 'push/token');
    await w.auth.logoutUser();
    await settle();
    const calls = server.callsTo('/api/devices/push%2Ftoken');
    expect(calls.map((c) => [c.method, c.headers.authorization])).toEqual([['DELETE', `Bearer ${accessToken('u1')}`]]);
    expect(w.localData.has(STORAGE_KEYS.DEVICE_PUSH_TOKEN)).toBe(false);
  });

  it('runs registered clean-ups, removes registered keys, and survives a failing one', async () => {
    const { w } = await device({ savedOther: false });
    const cleanup = vi.fn();
    w.registry.register({ owner: 'broken', purge: () => Promise.reject(new Error('db closed')) });
    w.registry.register({ owner: 'map', localKeys: ['tenvo_feature_x'], userPrefixes: ['tenvo_feature_y:'], purge: cleanup });
    w.localData.set('tenvo_feature_x', '1');
    w.localData.set('tenvo_feature_y:u1', '1');
    w.localData.set('tenvo_feature_y:u7', '1');
    await w.auth.logoutUser({ clearUserDrafts: true });
    expect(cleanup).toHaveBeenCalledWith(expect.objectContaining({ userId: 'u1', scope: '*', clearUserDrafts: true }));
    expect([...w.localData.keys()].filter((k) => k.startsWith('tenvo_feature'))).toEqual(['tenvo_feature_y:u7']);
    expect(w.logs.some((l) => l.includes('clean-up of broken failed'))).toBe(true);
  });
});

describe('unsent posts across sign-out', () => {
  it('wait for their account and come back when it signs in again, merged with newer entries', async () => {
    const server = fakeServer();
    server.on(LOGIN, [() => ({ body: signInAnswer('u1') }), () => ({ body: signInAnswer('u2') }), () => ({ body: signInAnswer('u1') })]);
    server.on(LOGOUT, () => ({ body: {} }));
    const w = openWindow({ server });
    await w.auth.loginUser('u1@example.jp', 'pw');
    w.localData.set('tenvo_pending_job_posts', JSON.stringify([{ id: 'p1', updatedAt: 10, title: 'u1 old' }]));
    w.localData.set('tenvo_pending_school_posts', JSON.stringify([{ id: 's1', updatedAt: 1 }]));
    await w.auth.logoutUser({ clearUserDrafts: true });
    expect(w.localData.has('tenvo_pending_job_posts')).toBe(false);

    await w.auth.loginUser('u2@example.jp', 'pw');
    expect(w.localData.has('tenvo_pending_job_posts')).toBe(false);
    await w.auth.logoutUser();

    // Something newer of the same post was written meanwhile on this device.
    w.localData.set('tenvo_pending_job_posts', JSON.stringify([{ id: 'p1', updatedAt: 20, title: 'newer' }]));
    await w.auth.loginUser('u1@example.jp', 'pw');
    expect(JSON.parse(w.localData.get('tenvo_pending_job_posts')!)).toEqual([{ id: 'p1', updatedAt: 20, title: 'newer' }]);
    expect(JSON.parse(w.localData.get('tenvo_pending_school_posts')!)).toEqual([{ id: 's1', updatedAt: 1 }]);
    expect([...w.localData.keys()].filter((k) => k.includes('pending_') && k.includes(':'))).toEqual([]);
  });

  it.each([
    ['newer incoming replaces', [{ id: 1, updatedAt: 1 }], [{ id: 1, updatedAt: 2 }], [{ id: 1, updatedAt: 2 }]],
    ['older incoming is dropped', [{ id: 'a', savedAt: 5 }], [{ id: 'a', savedAt: 4 }], [{ id: 'a', savedAt: 5 }]],
    ['ISO times compare as times', [{ id: 'a', createdAt: '2026-01-02T00:00:00Z' }], [{ id: 'a', createdAt: '2026-01-01T00:00:00Z' }], [{ id: 'a', createdAt: '2026-01-02T00:00:00Z' }]],
    ['new ids are added', [{ id: 'a' }], [{ id: 'b' }], [{ id: 'a' }, { id: 'b' }]],
    ['entries without id are kept once', [{ t: 1 }], [{ t: 1 }, { t: 2 }], [{ t: 1 }, { t: 2 }]],
  ])('merge: %s', (_case, current, incoming, expected) => {
    expect(mergePendingPosts(current, incoming)).toEqual(expected);
  });
});
