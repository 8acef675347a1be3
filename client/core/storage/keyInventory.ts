// Every `tenvo_` key (and key prefix) of the client in one place, with its owner, its store and
// what a sign-out or account switch does with it. The session's purge lists are drawn from here,
// and a test fails for any key in the client source that is missing or has no decided fate.
import { STORAGE_KEYS, AUTH_REFRESH_LOCK, AUTH_SYNC_CHANNEL } from './storageKeys';

/** Where the key lives; `name` is a channel or lock name, not a storage key. */
export type KeyStore = 'local' | 'session' | 'local+session' | 'name';

/**
 * What a purge does with the key:
 * - `purged`: removed by every purge (from each store it lives in);
 * - `purged-user`: followed by the user id, removed for the purged user by every purge;
 * - `scoped`: removed unless the account stays saved, bare, with ":guest" and with ":" + the user id;
 * - `user-draft`: followed by the user id, removed when the user's drafts go too;
 * - `visitor`: the visitor's data, removed by every purge;
 * - `session-token`: cleared by the sign-out itself;
 * - `feed-filter`: the feed filters, reset whenever the session changes;
 * - `purge-rule`: the purge treats it by a rule of its own (per-account records inside one key);
 * - `registered`: its owner registers the clean-up with the account state (same owner name);
 * - `transient`: a cache that may be dropped at any time to free space;
 * - `survives`: outlives every purge on purpose (`why` says why);
 * - `undecided`: listed for its owner, whose feature is not built yet; using it fails the key test
 *   until the feature registers its clean-up or the key gets a fate here.
 */
export type KeyFate =
  | 'purged'
  | 'purged-user'
  | 'scoped'
  | 'user-draft'
  | 'visitor'
  | 'session-token'
  | 'feed-filter'
  | 'purge-rule'
  | 'registered'
  | 'transient'
  | 'survives'
  | 'undecided';

export interface StorageKeyEntry {
  /** The key; one ending in ":" or "_" is a prefix for an account scope or another id. */
  readonly key: string;
  readonly owner: string;
  readonly store: KeyStore;
  readonly fates: readonly KeyFate[];
  /** For surviving keys: why the key outlives a purge. */
  readonly why?: string;
}

const entry = (key: string, owner: string, store: KeyStore, fates: readonly KeyFate[], why?: string): StorageKeyEntry =>
  why === undefined ? { key, owner, store, fates } : { key, owner, store, fates, why };
const kept = (key: string, owner: string, store: KeyStore, why: string) => entry(key, owner, store, ['survives'], why);
const later = (owner: string, store: KeyStore, keys: readonly string[]) => keys.map((key) => entry(key, owner, store, ['undecided']));
const purged = (owner: string, store: KeyStore, keys: readonly string[]) => keys.map((key) => entry(key, owner, store, ['purged']));

export const STORAGE_KEY_INVENTORY: readonly StorageKeyEntry[] = [
  // Session and account.
  ...[STORAGE_KEYS.ACCESS_TOKEN, STORAGE_KEYS.REFRESH_TOKEN, STORAGE_KEYS.SESSION_ID, STORAGE_KEYS.REFRESH_EXPIRES_AT, STORAGE_KEYS.USER_SESSION, STORAGE_KEYS.AUTH_USER].map(
    (key) => entry(key, 'session', 'local', ['session-token']),
  ),
  kept(STORAGE_KEYS.DEVICE_ID, 'device identity', 'local', 'one id per installation, not per account'),
  kept(STORAGE_KEYS.SAVED_ACCOUNTS, 'session', 'local', 'the quick-switch list outlives sign-out by design'),
  kept(STORAGE_KEYS.SAVED_ACCOUNT_TOKENS, 'session', 'local', 'keyring record of the saved accounts'),
  kept('tenvo_saved_accounts', 'session', 'local', 'the quick-switch list of older builds, read for compatibility only'),
  kept(STORAGE_KEYS.PENDING_SIGNUP, 'onboarding', 'local', 'a registration in progress, expires after 30 minutes'),
  kept('tenvo_signup_draft_v1', 'onboarding', 'session', 'the registration form for this tab, never the password; removed on completion or start over'),
  kept(STORAGE_KEYS.BIOMETRIC_PROMPT_DISMISSED, 'session', 'local', 'the user declined the lock offer on this device'),
  kept(STORAGE_KEYS.VIEW_AS, 'administrator view', 'session', 'per tab, ended by the view itself'),
  kept(STORAGE_KEYS.WAS_VIEW_AS_TAB, 'administrator view', 'session', 'marks the tab for its whole life'),
  kept(STORAGE_KEYS.SESSION_EXPIRED_NOTICE, 'authentication state', 'session', 'the notice must outlive the sign-out it explains'),
  kept(AUTH_SYNC_CHANNEL, 'session', 'name', 'cross-window channel name, not a storage key'),
  kept(AUTH_REFRESH_LOCK, 'session', 'name', 'cross-window lock name, not a storage key'),
  kept('tenvo_pending_job_posts:', 'session', 'local', 'unsent job posts stashed per account until it signs in again'),
  kept('tenvo_pending_school_posts:', 'session', 'local', 'unsent school posts stashed per account until it signs in again'),
  ...purged('session', 'local', ['tenvo_permanent_user_id', STORAGE_KEYS.LEGACY_USER_ROLE, STORAGE_KEYS.LEGACY_GUEST_SESSION]),
  ...later('session', 'local', ['tenvo_user', 'tenvo_auth_token']),
  ...['tenvo_v2_attempts_', 'tenvo_v2_lockout_', 'tenvo_v2_level_', 'tenvo_v2_otp_'].map((prefix) =>
    kept(prefix, 'e-mail codes', 'local', 'written by older builds per address only; removed once that address signs in, registers or resets its password'),
  ),

  // Runtime, localisation and navigation.
  kept(STORAGE_KEYS.REMOTE_CONTENT, 'runtime', 'session', 'server-wide switches and announcement, not personal'),
  kept(STORAGE_KEYS.DISMISSED_ANNOUNCEMENTS, 'runtime', 'session', 'per tab, not personal'),
  kept(STORAGE_KEYS.DIRECT_API, 'runtime', 'local', 'developer switch of the device'),
  kept('tenvo_clean_slate_v1', 'runtime', 'local', 'marker of the one-time clean-up, device-wide'),
  kept('tenvo_dev_skip_splash', 'runtime', 'session', 'one-shot developer flag, removed when read'),
  kept('tenvo_chunk_reload_build', 'runtime', 'session', 'per tab guard: one automatic reload per build'),
  kept('tenvo_chunk_reload_at', 'runtime', 'session', 'per tab guard against reload loops'),
  kept('tenvo_lang', 'localisation', 'local', 'the interface language of the device'),
  kept('tenvo_lang_selected', 'localisation', 'local', 'the language was chosen on this device'),
  kept('tenvo_speech_lang', 'localisation', 'local', 'speech language of the device'),
  kept('tenvo_active_tab', 'navigation', 'session', 'the open tab of this window; the crash repair removes it'),
  kept('tenvo_profile_subpage', 'navigation', 'session', 'the open profile page of this window; the crash repair removes it'),
  entry('tenvo_referrer_id', 'referrals', 'session', ['purged']),
  entry('tenvo_active_referral_context_v1', 'referrals', 'local+session', ['purged']),
  entry('tenvo_pending_apply_v1', 'navigation', 'session', ['purged']),
  entry('tenvo_pending_apply_backup_v1', 'navigation', 'local', ['purged']),
  kept('tenvo_feature_ssw_toolkit', 'compliance', 'local+session', 'a device switch set by links, not personal'),
  kept('tenvo_darkmode', 'navigation', 'local', 'display preference of the device'),
  kept('tenvo_sound', 'navigation', 'local', 'sound preference of the device (older form)'),
  kept('tenvo_sound_settings', 'navigation', 'local', 'sound preference of the device'),
  entry('tenvo_desktop_quick_notes_guest_v1', 'side panels', 'local', ['visitor']),
  ...later('runtime', 'local', ['tenvo_open_ssw_passport', 'tenvo_notif_sound', 'tenvo_show_badges', 'tenvo_favicon_rev', 'tenvo_install_banner_dismissed_v1', 'tenvo_companion_sync', 'tenvo_voice_standby', 'tenvo_voice_standby_v2']),
  entry('tenvo_companion_state', 'runtime', 'local', ['purged']),

  // Updates.
  kept('tenvo_applied_build_id', 'updates', 'session', 'the installed build, device-wide'),
  kept('tenvo_auto_update_prefs_v1', 'updates', 'local', 'device preference'),
  kept('tenvo_seen_release_notes_v1', 'updates', 'local', 'device-wide'),
  kept('tenvo_dismissed_soft_update_v1', 'updates', 'local+session', 'device-wide'),

  // Diagnostics.
  entry('tenvo_guardian_incidents_v1', 'diagnostics', 'local', ['visitor']),
  kept('tenvo_guardian_chunk_reload_at', 'diagnostics', 'session', 'per tab guard against reload loops'),
  kept('tenvo_map', 'diagnostics', 'name', 'the map screen’s page id, not a storage key'),

  // Drafts, listings, applications and advertisements.
  entry('tenvo_draft:', 'drafts', 'local', ['registered']),
  entry('tenvo_purged_ad_ids_v1', 'advertisements', 'local', ['purged']),
  entry('tenvo_purged_ad_ids_v1:', 'advertisements', 'local', ['purged-user']),
  ...purged('advertisements', 'local', ['tenvo_hidden_my_ads', 'tenvo_purged_my_ads', STORAGE_KEYS.PENDING_JOB_POSTS, STORAGE_KEYS.PENDING_SCHOOL_POSTS]),
  kept('tenvo_published_company_jobs_v1', 'advertisements', 'local', 'copies of published advertisements, cleared by the start-up clean-up'),
  kept('tenvo_published_company_schools_v1', 'advertisements', 'local', 'copies of published courses, cleared by the start-up clean-up'),
  ...later('advertisements', 'local', ['tenvo_company_ad_draft_v1:', 'tenvo_job_postal_code']),
  ...['tenvo_cached_jobs', 'tenvo_cached_schools', 'tenvo_feed_cache_v2'].map((key) => entry(key, 'listings', 'local', ['registered'])),
  ...purged('applications', 'local', ['tenvo_shared_local_apps_v1', 'tenvo_shared_local_school_apps_v1', 'tenvo_app_interview_meta_v1', 'tenvo_interview_meta_v1', 'tenvo_school_student_stages_v1', 'tenvo_school_student_stage_v1', 'tenvo_purged_apps', 'tenvo_purged_employees', 'tenvo_purged_shoukai']),
  ...['tenvo_shared_local_apps_v1:', 'tenvo_shared_local_school_apps_v1:', 'tenvo_school_student_stages_v1:', 'tenvo_company_hr_meta_v1:', 'tenvo_driver_app_memo_v1:'].map((key) =>
    entry(key, 'applications', 'local', ['user-draft']),
  ),
  ...later('applications', 'local', ['tenvo_purged_apps_', 'tenvo_post_offer_step_']),
  ...purged('schools', 'local', ['tenvo_trashed_schools', 'tenvo_purged_schools']),
  ...later('agency workspace', 'local', ['tenvo_company_trashed_pitches_', 'tenvo_company_purged_pitches_', 'tenvo_agency_trashed_cands_', 'tenvo_agency_purged_cands_', 'tenvo_agency_trashed_pitches_', 'tenvo_agency_purged_pitches_']),
  ...['tenvo_local_ssw_prep_v1', 'tenvo_ssw_prep_draft_v1', 'tenvo_local_workspace_notes_v1'].map((key) => entry(key, 'compliance', 'local', ['scoped'])),
  ...later('compliance', 'local', ['tenvo_ssw_self_service_draft_']),
  ...['tenvo_driver_feed_filters_v1', 'tenvo_academy_filters_v1'].map((key) => entry(key, 'listings', 'session', ['feed-filter'])),
  ...purged('listings', 'local', ['tenvo_blocked_targets', 'tenvo_blocked_targets_v1', 'tenvo_pending_report_v1', 'tenvo_bookmarks']),
  kept('tenvo_service_inquiry_return_v1', 'services', 'session', 'must outlive the sign-in it waits for; holds only a public workshop id, taken back once'),
  ...later('listings', 'local', ['tenvo_tr_v1:']),

  // Profile and vehicles.
  ...purged('profile', 'local', ['tenvo_avatar', 'tenvo_driver_profile', 'tenvo_user_vehicle', 'tenvo_resume_draft']),
  entry('tenvo_user_vehicles', 'profile', 'local', ['purged', 'scoped']),
  ...later('profile', 'local', ['tenvo_vpic_cache', 'tenvo_vpic_cache_v1_', 'tenvo_vpic_cache_v2_', 'tenvo_vpic_cache_v3_']),

  // Notifications and push.
  ...purged('notifications', 'local', ['tenvo_notification_prefs_v1', 'tenvo_push_prefs_v1', 'tenvo_device_token_v1', STORAGE_KEYS.DEVICE_PUSH_TOKEN, 'tenvo_broadcast_read', 'tenvo_broadcast_dismissed', 'tenvo_broadcast_read_v1', 'tenvo_broadcast_dismissed_v1', 'tenvo_dev_support_tickets']),
  entry('tenvo_push_reg_v1', 'notifications', 'session', ['purged']),
  ...later('notifications', 'session', ['tenvo_native_push_perm']),

  // Map.
  ...purged('map', 'local', ['tenvo_map_recent', 'tenvo_saved_route_memos_v1', 'tenvo_route_memos_v1', 'tenvo_selected_hubs_v1']),
  entry('tenvo_desktop_calendar_notes_v1', 'map', 'local', ['purged', 'scoped']),
  ...['tenvo_route_cache', 'tenvo_geocode_cache', 'tenvo_weather_cache', 'tenvo_road_intel_cache_v4'].map((key) => entry(key, 'map', 'local', ['transient'])),
  entry('tenvo_map_v1', 'map', 'name', ['registered']),
  entry('tenvo_map_v1_fallback:', 'map', 'local', ['registered']),
  entry('tenvo_map_last_pos', 'map', 'local', ['purged']),
  kept('tenvo_map_layer', 'map', 'local', 'device preference'),
  kept('tenvo_map_layer_3d_default_v1', 'map', 'local', 'device preference'),
  entry('tenvo_saved_route_memos_v1:', 'map', 'local', ['user-draft']),
  kept('tenvo_nav_vehicle_profile', 'map', 'local', 'device preference'),
  entry('tenvo_map_recent:', 'map', 'local', ['purged-user']),
  kept('tenvo_selected_world_countries_v3', 'map', 'local', 'the world clocks shown are a preference of the device, shared by the map and the side panels'),
  entry('tenvo_world_countries_weather_v3', 'map', 'local', ['transient']),
  // Folded into tenvo_selected_world_countries_v3 on first read, then removed.
  ...purged('map', 'local', ['tenvo_wing3_world_clock_hubs_v1']),
  ...later('map', 'local', ['tenvo_wing_cal_hero_style_v1', 'tenvo_wing_local_geo_v1']),

  // Calls.
  ...later('calls', 'session', ['tenvo_active_meet_session_v1', 'tenvo_meet_peer_session_v1', 'tenvo_ice_cache_v1']),
  ...later('calls', 'local', ['tenvo_meet_doc_resume_v1', 'tenvo_meet_stage_theme_v1']),

  // Assistant.
  entry('tenvo_ai_cache', 'assistant', 'local', ['transient']),
  entry('tenvo_ai_cache_v1_', 'assistant', 'local', ['purge-rule', 'transient']),
  entry('tenvo_chat_history', 'assistant', 'local', ['purge-rule']),
  entry('tenvo_ai_custom_phrases', 'assistant', 'local', ['visitor']),
  ...purged('assistant', 'local', ['tenvo_ai_memory_cache', 'tenvo_ai_system_learnings']),
  ...later('assistant', 'local', ['tenvo_ai_conversations_', 'tenvo_ai_feedback_log', 'tenvo_ai_intent_freq', 'tenvo_ai_thirdparty_consent_v1', 'tenvo_resume_voice_greeted:', 'tenvo_resume_voice_persona_v1', 'tenvo_resume_voice_skipped:']),
  ...later('assistant', 'local+session', ['tenvo_voice_dev_id']),

  // Study.
  kept('tenvo_studio_tr_lang_v1', 'study', 'local', 'the study translation language is a preference of the device, like the interface language'),
  kept('tenvo_kanji_vocab_progress_v1', 'study', 'local', "the visitor's study progress waits to be merged into the first account that signs in, which consumes it"),
  kept('tenvo_renshu_bookmark_v1', 'study', 'local', "the visitor's place in the study screen, like the visitor's progress"),
  kept('tenvo_renshu_ink_v1', 'study', 'local', "the visitor's last drawings, like the visitor's progress"),
  kept('tenvo_kanji_pending_delete_default', 'study', 'local', 'a server deletion still owed; only ever written with a signed-in user'),
  ...['tenvo_kanji_vocab_progress_v1_', 'tenvo_renshu_bookmark_v1_', 'tenvo_renshu_ink_v1_', 'tenvo_kanji_guest_merged_v1_', 'tenvo_kanji_pending_delete_', 'tenvo_kanji_upload_owed_'].map((key) =>
    entry(key, 'study', 'local', ['registered']),
  ),
  ...later('study', 'local', ['tenvo_kanji_strict_shosha_v1', 'tenvo_kotoba_audio_prefs_v1', 'tenvo_kotoba_ex_reading_v1', 'tenvo_kotoba_pinned_v1', 'tenvo_kotoba_player_config_v1', 'tenvo_renshu_onboarded_v1', 'tenvo_audio_studio_progress_v1', 'tenvo_audio_studio_speed_v1']),

  // Radio.
  ...later('radio', 'local', ['tenvo_music_volume']),
];

const inStore = (entry: StorageKeyEntry, store: 'local' | 'session') => entry.store === store || entry.store === 'local+session';

/** The inventoried keys with this fate, in inventory order; optionally only those of one store. */
export function keysWithFate(fate: KeyFate, store?: 'local' | 'session'): string[] {
  return STORAGE_KEY_INVENTORY.filter((entry) => entry.fates.includes(fate) && (store === undefined || inStore(entry, store))).map((entry) => entry.key);
}

/** The inventory entry of a key: the key itself, or the prefix it begins with. */
export function inventoryEntryOf(key: string): StorageKeyEntry | undefined {
  const exact = STORAGE_KEY_INVENTORY.find((entry) => entry.key === key);
  if (exact) return exact;
  return STORAGE_KEY_INVENTORY.filter((entry) => /[:_]$/.test(entry.key) && key.startsWith(entry.key)).sort((a, b) => b.key.length - a.key.length)[0];
}
