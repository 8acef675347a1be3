// Every `tenvo_` key written anywhere in the client must be in the key inventory with its owner,
// and accounted for: purged at sign-out, registered by its feature, or deliberately surviving. A
// new key in none of these fails here, before it can leak one account's data into the next.
import { readdirSync, readFileSync } from 'node:fs';
import { dirname, join, relative } from 'node:path';
import { fileURLToPath } from 'node:url';
import { describe, expect, it } from 'vitest';
import { inventoryEntryOf, STORAGE_KEY_INVENTORY } from '../../storage/keyInventory';
import {
  accountStateRegistry,
  FEED_FILTER_SESSION_KEYS,
  PURGED_LOCAL_KEYS,
  PURGED_SESSION_KEYS,
  PURGED_USER_KEY_PREFIXES,
  SCOPED_LOCAL_KEYS,
  SESSION_TOKEN_KEYS,
  SURVIVING_KEYS,
  USER_DRAFT_PREFIXES,
  VISITOR_LOCAL_KEYS,
} from '../accountState';

const clientRoot = join(dirname(fileURLToPath(import.meta.url)), '../../..');
const SKIPPED_DIRS = new Set(['node_modules', 'dist', '__tests__', 'tests']);

function sourceFiles(dir: string): string[] {
  return readdirSync(dir, { withFileTypes: true }).flatMap((entry) => {
    if (entry.isDirectory()) return SKIPPED_DIRS.has(entry.name) ? [] : sourceFiles(join(dir, entry.name));
    return /\.(ts|tsx|mjs|js)$/.test(entry.name) && !entry.name.endsWith('.d.ts') ? [join(dir, entry.name)] : [];
  });
}

/** Key literals: quoted or template text beginning with `tenvo_`. */
export function keyLiterals(source: string): string[] {
  return [...source.matchAll(/['"`](tenvo_[A-Za-z0-9_:.-]*)/g)].map((match) => match[1]!);
}

const isPrefix = (key: string) => key.endsWith(':') || key.endsWith('_');

const registeredKeys = () =>
  accountStateRegistry.entries().flatMap((entry) => [...(entry.localKeys ?? []), ...(entry.sessionKeys ?? []), ...(entry.userPrefixes ?? [])]);

/** Keys whose fate a purge knows: every inventoried key with a decided fate, and registered keys. */
function known(): string[] {
  return [...STORAGE_KEY_INVENTORY.filter((entry) => !entry.fates.includes('undecided')).map((entry) => entry.key), ...registeredKeys()];
}

async function loadRegisteringModules(files: readonly string[]): Promise<void> {
  // Modules register their state at load, and the feature table registers every manifest's:
  // load every module that does, and let the table register.
  for (const file of files) {
    if (file.endsWith('accountState.ts')) continue;
    if (!/registerAccountState\(/.test(readFileSync(file, 'utf8'))) continue;
    const module = (await import(/* @vite-ignore */ file)) as { registerFeatures?: () => void };
    module.registerFeatures?.();
  }
}

/** A literal is covered by a key it equals, a prefix it extends, or a key it is the prefix of. */
export function isCovered(literal: string, keys: readonly string[]): boolean {
  return keys.some((key) => literal === key || (isPrefix(key) && literal.startsWith(key)) || (isPrefix(literal) && key.startsWith(literal)));
}

describe('storage key inventory', () => {
  it('finds keys the way the scan reads them', () => {
    const sample = "write('tenvo_a_v1'); read(`tenvo_b:${id}`); const c = \"tenvo_c_\" + id; emit('tenvo:session-expired');";
    expect(keyLiterals(sample)).toEqual(['tenvo_a_v1', 'tenvo_b:', 'tenvo_c_']);
    expect(isCovered('tenvo_b:', ['tenvo_b:'])).toBe(true);
    expect(isCovered('tenvo_c_7', ['tenvo_c_'])).toBe(true);
    expect(isCovered('tenvo_a_v1', ['tenvo_a'])).toBe(false);
  });

  it('accounts for every tenvo_ key in the client source', async () => {
    const files = sourceFiles(clientRoot).filter((file) => !file.endsWith('keyInventory.ts'));
    await loadRegisteringModules(files);
    const keys = known();
    const inventoried = STORAGE_KEY_INVENTORY.map((entry) => entry.key);
    const literals = files.flatMap((file) => keyLiterals(readFileSync(file, 'utf8')).map((literal) => ({ file: relative(clientRoot, file), literal })));
    // Listed in the inventory with an owner, and with a fate the purge knows.
    expect(literals.filter(({ literal }) => !isCovered(literal, inventoried)).map(({ file, literal }) => `${file}: ${literal}`)).toEqual([]);
    expect(literals.filter(({ literal }) => !isCovered(literal, keys)).map(({ file, literal }) => `${file}: ${literal}`)).toEqual([]);
    // Registered keys are inventoried too, and every key left to its owner is registered by it.
    expect(registeredKeys().filter((key) => !isCovered(key, inventoried))).toEqual([]);
    const owners = new Set(accountStateRegistry.entries().map((entry) => entry.owner));
    expect(STORAGE_KEY_INVENTORY.filter((entry) => entry.fates.includes('registered') && !owners.has(entry.owner)).map((entry) => entry.key)).toEqual([]);
  });

  it('lists each key once, with the product prefix, an owner and a store', () => {
    const keys = STORAGE_KEY_INVENTORY.map((entry) => entry.key);
    expect(keys.filter((key, at) => keys.indexOf(key) !== at)).toEqual([]);
    for (const entry of STORAGE_KEY_INVENTORY) {
      expect(entry.key, entry.key).toMatch(/^tenvo_[a-z0-9_:]*$/i);
      expect(entry.owner, entry.key).toMatch(/^[a-z -]+$/);
      expect(entry.fates.length, entry.key).toBeGreaterThan(0);
      expect(entry.fates.includes('survives') === (entry.why !== undefined), entry.key).toBe(true);
    }
    expect(inventoryEntryOf('tenvo_purged_ad_ids_v1:u1')?.fates).toEqual(['purged-user']);
    expect(inventoryEntryOf('tenvo_draft:profile:u1')?.owner).toBe('drafts');
  });

  // The lists the purge walks are drawn from the inventory; these are the lists it must walk.
  it.each([
    [
      'local keys of every purge',
      PURGED_LOCAL_KEYS,
      'tenvo_shared_local_apps_v1 tenvo_shared_local_school_apps_v1 tenvo_app_interview_meta_v1 tenvo_interview_meta_v1 tenvo_school_student_stages_v1 tenvo_school_student_stage_v1 tenvo_purged_ad_ids_v1 tenvo_trashed_schools tenvo_purged_schools tenvo_map_recent tenvo_map_last_pos tenvo_saved_route_memos_v1 tenvo_user_vehicles tenvo_user_vehicle tenvo_avatar tenvo_driver_profile tenvo_ai_system_learnings tenvo_companion_state tenvo_blocked_targets tenvo_resume_draft tenvo_desktop_calendar_notes_v1 tenvo_route_memos_v1 tenvo_bookmarks tenvo_broadcast_read tenvo_broadcast_dismissed tenvo_broadcast_read_v1 tenvo_broadcast_dismissed_v1 tenvo_dev_support_tickets tenvo_push_prefs_v1 tenvo_notification_prefs_v1 tenvo_device_token_v1 tenvo_device_push_token_v1 tenvo_ai_memory_cache tenvo_selected_hubs_v1 tenvo_blocked_targets_v1 tenvo_pending_report_v1 tenvo_pending_job_posts tenvo_pending_school_posts tenvo_permanent_user_id tenvo_user_role tenvo_guest_session tenvo_hidden_my_ads tenvo_purged_my_ads tenvo_purged_apps tenvo_purged_employees tenvo_purged_shoukai tenvo_active_referral_context_v1 tenvo_pending_apply_backup_v1 tenvo_wing3_world_clock_hubs_v1',
    ],
    ['user keys of every purge', PURGED_USER_KEY_PREFIXES, 'tenvo_purged_ad_ids_v1: tenvo_map_recent:'],
    ['keys kept only with the account', SCOPED_LOCAL_KEYS, 'tenvo_local_ssw_prep_v1 tenvo_ssw_prep_draft_v1 tenvo_local_workspace_notes_v1 tenvo_desktop_calendar_notes_v1 tenvo_user_vehicles'],
    ['user records that go with the drafts', USER_DRAFT_PREFIXES, 'tenvo_company_hr_meta_v1: tenvo_driver_app_memo_v1: tenvo_shared_local_apps_v1: tenvo_shared_local_school_apps_v1: tenvo_school_student_stages_v1: tenvo_saved_route_memos_v1:'],
    ['session keys of every purge', PURGED_SESSION_KEYS, 'tenvo_referrer_id tenvo_active_referral_context_v1 tenvo_push_reg_v1 tenvo_pending_apply_v1'],
    ['feed filters', FEED_FILTER_SESSION_KEYS, 'tenvo_driver_feed_filters_v1 tenvo_academy_filters_v1'],
    ['visitor keys', VISITOR_LOCAL_KEYS, 'tenvo_ai_custom_phrases tenvo_guardian_incidents_v1 tenvo_desktop_quick_notes_guest_v1'],
    ['session tokens', SESSION_TOKEN_KEYS, 'tenvo_jwt_token tenvo_refresh_token tenvo_session_id_v1 tenvo_refresh_expires_at_v1 tenvo_user_session tenvo_auth_user'],
  ])('%s', (_list, actual, expected) => {
    expect([...actual].sort()).toEqual(expected.split(' ').sort());
  });

  it('names an owner for every surviving key', () => {
    for (const [key, owner] of Object.entries(SURVIVING_KEYS)) expect(owner, key).toMatch(/^[a-z -]+: \S/);
  });
});
