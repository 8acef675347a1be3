import { describe, expect, it } from 'vitest';
import { createDraftStore } from '../draftStore';
import { createRemovedAds } from '../removedAds';
import { fakeStorage } from './fakeStorage';

function open(initial: Record<string, string> = {}, capacity?: number) {
  const device = fakeStorage(initial, capacity);
  const blocked = () => false;
  const drafts = createDraftStore({ local: device.store, blocked });
  return { ...device, ads: createRemovedAds({ local: device.store, blocked, drafts }) };
}

describe('removed advertisement ids', () => {
  it('unites the purged list and the three advertisement drafts of the scope only', () => {
    const { ads } = open({
      'tenvo_purged_ad_ids_v1:u1': '["ad_job:j1"," j2 "]',
      'tenvo_draft:hidden_my_ads:u1': '["h1", 7]',
      'tenvo_draft:purged_my_ads:u1': '["j2","", null, {"id":"x"}]',
      'tenvo_draft:hidden_purged_my_ads:u1': '["ad_school:s1"]',
      'tenvo_purged_ad_ids_v1:u2': '["other"]',
      'tenvo_draft:hidden_my_ads:u2': '["other2"]',
    });
    expect([...ads.removedAdIds('u1')].sort()).toEqual(['7', 'ad_job:j1', 'ad_school:s1', 'h1', 'j2']);
    expect([...ads.removedAdIdsExpanded('u1')].sort()).toEqual(['7', 'ad_job:j1', 'ad_school:s1', 'h1', 'j1', 'j2', 's1']);
  });

  it.each([
    ['typed ids give their bare form too', ['ad_job:123', 'ad_school:9'], ['123', '9', 'ad_job:123', 'ad_school:9']],
    ['other prefixes stay as they are', ['ad_service:5', 'job:4'], ['ad_service:5', 'job:4']],
    ['a prefix alone gives nothing more', ['ad_job:'], ['ad_job:']],
  ])('expanded: %s', (_case, stored, expected) => {
    const { ads } = open({ 'tenvo_purged_ad_ids_v1:u1': JSON.stringify(stored) });
    expect([...ads.removedAdIdsExpanded('u1')].sort()).toEqual(expected.sort());
  });

  it.each([
    ['not JSON', '["a",'],
    ['a record', '{"a":1}'],
    ['text', '"a"'],
  ])('reads a damaged list (%s) as empty and replaces it on the next addition', (_case, damaged) => {
    const { ads, data } = open({ 'tenvo_purged_ad_ids_v1:u1': damaged, 'tenvo_draft:purged_my_ads:u1': damaged });
    expect(ads.removedAdIds('u1').size).toBe(0);
    expect(ads.addRemovedAdIds(['a'], 'u1')).toBe(true);
    expect(JSON.parse(data.get('tenvo_purged_ad_ids_v1:u1')!)).toEqual(['a']);
    expect(JSON.parse(data.get('tenvo_draft:purged_my_ads:u1')!)).toEqual(['a']);
  });

  it('adds trimmed ids to both lists once, ignoring empty ones', () => {
    const { ads, data } = open({ 'tenvo_purged_ad_ids_v1:u1': '["a"]', 'tenvo_draft:purged_my_ads:u1': '["b"]' });
    expect(ads.addRemovedAdIds([' a ', 'c', '', '  ', 'c', 12, null], 'u1')).toBe(true);
    expect(JSON.parse(data.get('tenvo_purged_ad_ids_v1:u1')!)).toEqual(['a', 'c', '12']);
    expect(JSON.parse(data.get('tenvo_draft:purged_my_ads:u1')!)).toEqual(['b', 'a', 'c', '12']);
    expect(data.has('tenvo_purged_ad_ids_v1:u2')).toBe(false);
  });

  it('answers false when the store is full', () => {
    const { ads } = open({}, 60);
    expect(ads.addRemovedAdIds(['ad_job:0123456789abcdef'], 'u1')).toBe(false);
  });
});
