import { describe, expect, it } from 'vitest';
import { PREVIEW_TOKEN } from '../../core/session/placeholderTokens';
import { memoryStorage, safeStorage } from '../../core/storage/safeStorage';
import { CLEAN_SLATE_KEY, CLEAN_SLATE_VERSION, runCleanSlate } from '../cleanSlate';

const userData = {
  tenvo_desktop_calendar_notes_v1: '[{"id":"n1","text":"車検 3/14"}]',
  tenvo_pending_job_posts: '[{"title":"unsent"}]',
  tenvo_pending_school_posts: '[{"title":"unsent"}]',
  'tenvo_draft:company_jobs:u1': '{"title":"draft"}',
  'tenvo_draft:profile:u1': '{"name":"A"}',
  tenvo_lang: 'uz',
};
const caches = {
  tenvo_cached_jobs: '[]',
  tenvo_feed_cache_v2: '{}',
  tenvo_published_company_jobs_v1: '[]',
  tenvo_active_referral_context_v1: '{}',
  tenvo_user_vehicles: '[]',
};

function run(initial: Record<string, string>) {
  const backing = memoryStorage(initial);
  const ran = runCleanSlate(safeStorage(() => backing));
  return { ran, keys: [...backing.data.keys()].sort(), data: backing.data };
}

describe('the one-time clean-up', () => {
  it('removes caches and old records once, keeping what the user wrote', () => {
    const first = run({ ...userData, ...caches, tenvo_jwt_token: 'real.jwt.token', tenvo_auth_user: '{"id":"u1"}', 'tenvo_draft:applications:dev-7': '{}' });
    expect(first.ran).toBe(true);
    expect(first.keys).toEqual([...Object.keys(userData), CLEAN_SLATE_KEY, 'tenvo_auth_user', 'tenvo_jwt_token'].sort());
    expect(first.data.get('tenvo_desktop_calendar_notes_v1')).toBe(userData.tenvo_desktop_calendar_notes_v1);

    const again = run({ ...caches, [CLEAN_SLATE_KEY]: CLEAN_SLATE_VERSION });
    expect(again.ran).toBe(false);
    expect(again.keys).toContain('tenvo_cached_jobs');
  });

  it.each([
    ['the preview token', { tenvo_jwt_token: PREVIEW_TOKEN, tenvo_auth_user: '{"id":"u1"}' }],
    ['a dev- user', { tenvo_jwt_token: 'x', tenvo_user_session: '{"id":"DEV-42"}' }],
  ])('ends a preview session found by %s with all its drafts, keeping the user data', (_what, session) => {
    const { keys } = run({ ...userData, ...session, tenvo_refresh_token: 'r', tenvo_user_role: 'driver', tenvo_device_id_v1: 'd' });
    expect(keys).toEqual([CLEAN_SLATE_KEY, 'tenvo_desktop_calendar_notes_v1', 'tenvo_device_id_v1', 'tenvo_lang', 'tenvo_pending_job_posts', 'tenvo_pending_school_posts']);
  });

  it('a marker of an older clean-up runs it again; a damaged user record is no preview session', () => {
    const { ran, keys } = run({ [CLEAN_SLATE_KEY]: '2025-01-01-clean', tenvo_auth_user: '{not json', tenvo_cached_schools: '[]' });
    expect(ran).toBe(true);
    expect(keys).toEqual(['tenvo_auth_user', CLEAN_SLATE_KEY]);
  });
});
