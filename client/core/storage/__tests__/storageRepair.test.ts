import { describe, expect, it, vi } from 'vitest';
import { INTERFACE_LANGUAGES } from '../../i18n/languages';
import { scanAndHealStorage, type StorageIncident } from '../storageRepair';
import { fakeStorage } from './fakeStorage';

function scan(initial: Record<string, string>, capacity?: number) {
  const device = fakeStorage(initial, capacity);
  const incidents: StorageIncident[] = [];
  const markHealthy = vi.fn();
  const result = scanAndHealStorage({ local: device.store, blocked: () => false, report: (incident) => incidents.push(incident), markHealthy });
  return { ...device, result, incidents, markHealthy };
}

describe('repair scan', () => {
  // stored → after the scan (undefined: removed), and whether it counts as repaired
  it.each<[string, string, string | undefined, boolean]>([
    ['tenvo_auth_user', '{"id":"u1"}', '{"id":"u1"}', false],
    ['tenvo_auth_user', '[1]', undefined, true],
    ['tenvo_user_session', 'not json', undefined, true],
    ['tenvo_user_session', 'null', undefined, true],
    ['tenvo_saved_accounts_v1', '{"userId":"u1"}', '[]', true],
    ['tenvo_saved_accounts_v1', '[{"userId":"u1"}]', '[{"userId":"u1"}]', false],
    ['tenvo_saved_accounts', '"u1"', '[]', true],
    ['tenvo_shared_local_apps_v1', '{"id":"a1"}', '[]', true],
    ['tenvo_shared_local_apps_v1', '[{"id":"a1","status":"accepted"}]', '[{"id":"a1","status":"accepted"}]', false],
    ['tenvo_shared_local_apps_v1', '[{"id":"a1","status":" "},null,"x",{"id":"a2"},{"id":"a3","status":"viewed"}]', '[{"id":"a1","status":"submitted"},{"id":"a2","status":"submitted"},{"id":"a3","status":"viewed"}]', true],
    ['tenvo_shared_local_school_apps_v1', '[{"id":"s1","status":3}]', '[{"id":"s1","status":"submitted"}]', true],
    ['tenvo_published_company_jobs_v1', '{}', '[]', true],
    ['tenvo_published_company_schools_v1', '[', '[]', true],
    ['tenvo_blocked_targets', '5', '[]', true],
    ['tenvo_blocked_targets_v1', '["c1"]', '["c1"]', false],
    ['tenvo_app_interview_meta_v1', '[]', '{}', true],
    ['tenvo_interview_meta_v1', '{"a1":{"schedule":1}}', '{"a1":{"schedule":1}}', false],
  ])('%s holding %s', (key, stored, after, repaired) => {
    const { data, result } = scan({ [key]: stored, tenvo_lang: 'not json but not ours' });
    expect(data.get(key)).toBe(after);
    expect(result).toEqual({ checked: 1, healed: repaired ? 1 : 0 });
    expect(data.get('tenvo_lang')).toBe('not json but not ours');
  });

  it('leaves absent and empty values alone', () => {
    const { data, result } = scan({ tenvo_auth_user: '', tenvo_shared_local_apps_v1: '   ' });
    expect(result).toEqual({ checked: 0, healed: 0 });
    expect(data.get('tenvo_auth_user')).toBe('');
  });

  it('reports one healed incident with the count when anything was repaired', () => {
    const { incidents, markHealthy, result } = scan({ tenvo_auth_user: '[', tenvo_saved_accounts: '{}', tenvo_shared_local_apps_v1: '{"id":"a"}', tenvo_blocked_targets_v1: '[]' });
    expect(result).toEqual({ checked: 4, healed: 3 });
    expect(markHealthy).not.toHaveBeenCalled();
    expect(incidents).toHaveLength(1);
    const [incident] = incidents;
    expect(incident).toMatchObject({ code: 'STORAGE_CORRUPTION_HEALED', subsystem: 'storage', severity: 'healed', showBanner: true });
    expect(incident!.message.en).toBe('Detected and auto-repaired 3 corrupted local storage entry(s).');
    for (const lang of INTERFACE_LANGUAGES) expect(incident!.message[lang], lang).toContain('3');
    expect(incident!.detail).toContain('tenvo_shared_local_apps_v1');
  });

  it('marks the storage healthy when nothing was wrong, without an incident', () => {
    const { incidents, markHealthy } = scan({ tenvo_auth_user: '{"id":"u1"}' });
    expect(incidents).toEqual([]);
    expect(markHealthy).toHaveBeenCalledOnce();
  });

  it('removes a damaged record whose replacement does not fit in a full store', () => {
    // The store is already over its quota: not even "[]" can be written.
    const { data, result } = scan({ tenvo_shared_local_apps_v1: '{"x":1}', tenvo_filler: 'f'.repeat(50) }, 86);
    expect(data.has('tenvo_shared_local_apps_v1')).toBe(false);
    expect(result.healed).toBe(1);
  });

  it('finishes when the reporter fails or the store throws', () => {
    const device = fakeStorage({ tenvo_auth_user: '[' });
    const failing = () => {
      throw new Error('diagnostics down');
    };
    expect(scanAndHealStorage({ local: device.store, blocked: () => false, report: failing, markHealthy: failing })).toEqual({ checked: 1, healed: 1 });
    device.break();
    expect(scanAndHealStorage({ local: device.store, blocked: () => false, report: failing, markHealthy: failing })).toEqual({ checked: 0, healed: 0 });
  });
});
