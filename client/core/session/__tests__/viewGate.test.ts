// While the tab shows another user (an administrator's view) or is locked after one, local data
// is neither read nor changed: reads answer the default, writes answer false, clean-ups do nothing.
import { describe, expect, it } from 'vitest';
import { createDraftStore } from '../../storage/draftStore';
import { createRemovedAds } from '../../storage/removedAds';
import { scanAndHealStorage } from '../../storage/storageRepair';
import { freeTransientStorageQuota, repairLocalState } from '../../storage/transientCache';
import { isForeignView } from '../viewGate';
import { fakeStorage, tabView, type TabState } from '../../storage/__tests__/fakeStorage';

const DEVICE = {
  'tenvo_draft:profile:u1': '{"fullName":"Local user"}',
  'tenvo_draft:applications:anon': '[1]',
  'tenvo_draft:purged_my_ads:u1': '["a1"]',
  'tenvo_purged_ad_ids_v1:u1': '["a2"]',
  tenvo_shared_local_apps_v1: '{"broken":true}',
  tenvo_route_cache: '{}',
};

function device(state: TabState) {
  const local = fakeStorage(DEVICE);
  const session = fakeStorage({ tenvo_active_tab: 'jobs' });
  const view = tabView(state);
  const blocked = () => isForeignView(view);
  const drafts = createDraftStore({ local: local.store, blocked });
  const ads = createRemovedAds({ local: local.store, blocked, drafts });
  const repair = { local: local.store, session: session.store, blocked, report: () => undefined, markHealthy: () => undefined };
  return { local, session, drafts, ads, repair };
}

describe.each<[TabState, boolean]>([
  ['administrator view', true],
  ['locked tab', true],
  ['own session', false],
])('%s', (state, untouched) => {
  it(untouched ? 'reads defaults and changes nothing' : 'reads and changes local data', () => {
    const d = device(state);
    const answers = {
      profile: d.drafts.readDraft('profile', 'u1', {}),
      removed: [...d.ads.removedAdIds('u1')],
      written: d.drafts.writeDraft('applications', 'u1', [2]),
      added: d.ads.addRemovedAdIds(['a3'], 'u1'),
    };
    d.drafts.removeDraft('profile', 'u1');
    d.drafts.clearAnonymousDrafts();
    d.drafts.clearAllDrafts();
    const scan = scanAndHealStorage(d.repair);
    const released = freeTransientStorageQuota({ stores: [d.local.store], blocked: d.repair.blocked });
    const repaired = repairLocalState(d.repair);

    if (untouched) {
      expect(answers).toEqual({ profile: {}, removed: [], written: false, added: false });
      expect({ scan, released, repaired }).toEqual({ scan: { checked: 0, healed: 0 }, released: 0, repaired: { checked: 0, healed: 0, released: 0 } });
      expect(d.local.snapshot()).toEqual(DEVICE);
      expect(d.session.snapshot()).toEqual({ tenvo_active_tab: 'jobs' });
    } else {
      expect(answers).toEqual({ profile: { fullName: 'Local user' }, removed: ['a2', 'a1'], written: true, added: true });
      expect(scan).toEqual({ checked: 1, healed: 1 });
      expect(released).toBe(1);
      expect(d.local.snapshot()).toEqual({ 'tenvo_purged_ad_ids_v1:u1': '["a2","a3"]', tenvo_shared_local_apps_v1: '[]' });
      expect(d.session.snapshot()).toEqual({});
    }
  });
});

it('a view check that fails counts as a foreign view', () => {
  const local = fakeStorage(DEVICE);
  const drafts = createDraftStore({
    local: local.store,
    blocked: () => {
      throw new Error('session storage unavailable');
    },
  });
  expect(drafts.readDraft('profile', 'u1', null)).toBeNull();
  expect(drafts.writeDraft('profile', 'u1', {})).toBe(false);
});
