/** Storage keys used by the client core (local storage unless noted). */
export const STORAGE_KEYS = Object.freeze({
  ACCESS_TOKEN: 'tenvo_jwt_token',
  /** Web host only; the desktop keyring or the mobile secure store keep it elsewhere. */
  REFRESH_TOKEN: 'tenvo_refresh_token',
  /** Keyring / secure store only: JSON record from saved-account key to refresh token. */
  SAVED_ACCOUNT_TOKENS: 'tenvo_saved_account_tokens_v1',
  SESSION_ID: 'tenvo_session_id_v1',
  REFRESH_EXPIRES_AT: 'tenvo_refresh_expires_at_v1',
  USER_SESSION: 'tenvo_user_session',
  /** The same record as USER_SESSION, written together with it and read first. */
  AUTH_USER: 'tenvo_auth_user',
  DEVICE_ID: 'tenvo_device_id_v1',
  SAVED_ACCOUNTS: 'tenvo_saved_accounts_v1',
  PENDING_SIGNUP: 'tenvo_pending_signup_v1',
  BIOMETRIC_PROMPT_DISMISSED: 'tenvo_biometric_prompt_dismissed_v1',
  /** Session storage: the administrator's view token. */
  VIEW_AS: 'tenvo_view_as',
  /** Session storage, "1": this tab once carried an administrator's view token. */
  WAS_VIEW_AS_TAB: 'tenvo_was_view_as_tab',
  /** Session storage, "1" while the "session expired" notice is due. */
  SESSION_EXPIRED_NOTICE: 'tenvo_session_expired_notice_v1',
  /** Older builds kept these; they are only ever removed. */
  LEGACY_USER_ROLE: 'tenvo_user_role',
  LEGACY_GUEST_SESSION: 'tenvo_guest_session',
  /** The push registration token of this device, revoked at sign-out. */
  DEVICE_PUSH_TOKEN: 'tenvo_device_push_token_v1',
  /** Job and school posts written while offline, not yet sent. */
  PENDING_JOB_POSTS: 'tenvo_pending_job_posts',
  PENDING_SCHOOL_POSTS: 'tenvo_pending_school_posts',
  /** Session storage: the last good remote content record. */
  REMOTE_CONTENT: 'tenvo_remote_content',
  /** Session storage: ids of announcements the user closed in this tab. */
  DISMISSED_ANNOUNCEMENTS: 'tenvo_dismissed_announcements_v1',
  /** Local storage, "1": a development build in a browser talks to the configured API directly. */
  DIRECT_API: 'tenvo_direct_api_v1',
  /** The chosen interface language code; kept across sign-outs. */
  LANG: 'tenvo_lang',
  /** "true" once the user picked the language in the chooser. */
  LANG_SELECTED: 'tenvo_lang_selected',
  /** The voice assistant's speech language (two letters). */
  SPEECH_LANG: 'tenvo_speech_lang',
});

/** The cross-window channel of session changes (not a storage key). */
export const AUTH_SYNC_CHANNEL = 'tenvo_auth_sync';
/** The cross-window lock held while refresh tokens rotate (not a storage key). */
export const AUTH_REFRESH_LOCK = 'tenvo_auth_refresh_lock';
