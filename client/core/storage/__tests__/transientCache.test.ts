import { describe, expect, it, vi } from 'vitest';
import { freeTransientStorageQuota, repairLocalState } from '../transientCache';
import { fakeStorage } from './fakeStorage';

describe('releasing transient cache space', () => {
  it.each<[string, string[], string[]]>([
    ['every cache prefix goes', ['tenvo_geocode_cache', 'tenvo_route_cache:tokyo', 'tenvo_ai_cache_v1_u1:q', 'tenvo_weather_cache_v2'], []],
    [
      'look-alike and user keys stay',
      ['tenvo_routes_cache', 'tenvo_saved_route_memos_v1', 'tenvo_ai_custom_phrases', 'tenvo_weather', 'x_tenvo_geocode_cache', 'tenvo_draft:profile:u1'],
      ['tenvo_routes_cache', 'tenvo_saved_route_memos_v1', 'tenvo_ai_custom_phrases', 'tenvo_weather', 'x_tenvo_geocode_cache', 'tenvo_draft:profile:u1'],
    ],
  ])('%s', (_case, keys, left) => {
    const device = fakeStorage(Object.fromEntries(keys.map((key) => [key, 'v'])));
    expect(freeTransientStorageQuota({ stores: [device.store], blocked: () => false })).toBe(keys.length - left.length);
    expect([...device.data.keys()]).toEqual(left);
  });

  it('counts what it removed from both stores, and nothing from a store that throws', () => {
    const local = fakeStorage({ tenvo_route_cache: 'a', tenvo_lang: 'ja' });
    const session = fakeStorage({ tenvo_geocode_cache_q: 'b' });
    const broken = fakeStorage({ tenvo_ai_cache: 'c' });
    broken.break();
    expect(freeTransientStorageQuota({ stores: [local.store, session.store, broken.store], blocked: () => false })).toBe(2);
    expect(local.snapshot()).toEqual({ tenvo_lang: 'ja' });
  });

  it('the crash repair scans, releases and forgets the screen to reopen', () => {
    const local = fakeStorage({ tenvo_shared_local_apps_v1: '{}', tenvo_weather_cache: '{}', tenvo_lang: 'ja' });
    const session = fakeStorage({ tenvo_active_tab: 'jobs', tenvo_profile_subpage: 'my_ads', tenvo_remote_content: '{}' });
    const report = vi.fn();
    const result = repairLocalState({ local: local.store, session: session.store, blocked: () => false, report, markHealthy: () => undefined });
    expect(result).toEqual({ checked: 1, healed: 1, released: 1 });
    expect(local.snapshot()).toEqual({ tenvo_shared_local_apps_v1: '[]', tenvo_lang: 'ja' });
    expect(session.snapshot()).toEqual({ tenvo_remote_content: '{}' });
    expect(report).toHaveBeenCalledOnce();
  });
});
