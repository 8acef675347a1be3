// The one-time clean-up at start: caches and records of older builds that the current build
// must not read are removed once per device, before anything is drawn. What the user wrote
// (calendar notes, posts not yet sent) is never removed here.
import { PREVIEW_TOKEN } from '../core/session/placeholderTokens';
import { DRAFT_PREFIX } from '../core/storage/draftKeys';
import type { SafeStorage } from '../core/storage/safeStorage';
import { STORAGE_KEYS } from '../core/storage/storageKeys';

export const CLEAN_SLATE_KEY = 'tenvo_clean_slate_v1';
export const CLEAN_SLATE_VERSION = '2026-10-24-clean-v1';

/** Caches and obsolete records, removed once. */
export const CLEAN_SLATE_KEYS = [
  'tenvo_published_company_jobs_v1',
  'tenvo_published_company_schools_v1',
  'tenvo_shared_local_apps_v1',
  'tenvo_shared_local_school_apps_v1',
  'tenvo_cached_jobs',
  'tenvo_cached_schools',
  'tenvo_feed_cache_v2',
  'tenvo_user_vehicles',
  'tenvo_user_vehicle',
  'tenvo_app_interview_meta_v1',
  'tenvo_school_student_stage_v1',
  'tenvo_active_referral_context_v1',
];

/** The user's own unsent or handwritten data: kept by the clean-up whatever the list above says. */
export const CLEAN_SLATE_KEEPS = ['tenvo_desktop_calendar_notes_v1', STORAGE_KEYS.PENDING_JOB_POSTS, STORAGE_KEYS.PENDING_SCHOOL_POSTS];

function storedUserId(local: SafeStorage): string | null {
  for (const key of [STORAGE_KEYS.AUTH_USER, STORAGE_KEYS.USER_SESSION]) {
    const raw = local.read(key);
    if (!raw) continue;
    try {
      const user = JSON.parse(raw) as Record<string, unknown> | null;
      const id = user?.id ?? user?.userId;
      if (typeof id === 'string' || typeof id === 'number') return String(id);
    } catch {
      // a damaged record says nothing
    }
  }
  return null;
}

/** A development preview session: the preview token, or a user id beginning with `dev-`. */
export function isPreviewSession(local: SafeStorage): boolean {
  if (local.read(STORAGE_KEYS.ACCESS_TOKEN) === PREVIEW_TOKEN) return true;
  return storedUserId(local)?.toLowerCase().startsWith('dev-') ?? false;
}

/** Runs the clean-up unless this device has had it; answers whether it ran. */
export function runCleanSlate(local: SafeStorage): boolean {
  if (local.read(CLEAN_SLATE_KEY) === CLEAN_SLATE_VERSION) return false;
  for (const key of CLEAN_SLATE_KEYS) local.remove(key);
  const drafts = local.keys().filter((key) => key.startsWith(DRAFT_PREFIX));
  if (isPreviewSession(local)) {
    for (const key of drafts) local.remove(key);
    for (const key of [STORAGE_KEYS.ACCESS_TOKEN, STORAGE_KEYS.REFRESH_TOKEN, STORAGE_KEYS.AUTH_USER, STORAGE_KEYS.USER_SESSION, STORAGE_KEYS.LEGACY_USER_ROLE]) {
      local.remove(key);
    }
  } else {
    for (const key of drafts) {
      // Drafts of development accounts only; a real account's drafts are its user's own writing.
      if (key.includes(':dev-')) local.remove(key);
    }
  }
  local.write(CLEAN_SLATE_KEY, CLEAN_SLATE_VERSION);
  return true;
}
