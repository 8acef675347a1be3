// The study progress's local storage keys. Per-user keys are the base, "_" and the user id (the
// merge marker, pending deletion and owed upload end in "_" already); a visitor uses the bare base.
export const PROGRESS_KEY = 'tenvo_kanji_vocab_progress_v1';
export const BOOKMARK_KEY = 'tenvo_renshu_bookmark_v1';
export const INK_KEY = 'tenvo_renshu_ink_v1';
export const GUEST_MERGED_PREFIX = 'tenvo_kanji_guest_merged_v1_';
export const PENDING_DELETE_PREFIX = 'tenvo_kanji_pending_delete_';
/** Set while a change has not reached the server: the next sign-in or start uploads. */
export const UPLOAD_OWED_PREFIX = 'tenvo_kanji_upload_owed_';

/** The prefixes that carry a user id after them. */
export const USER_PREFIXES: readonly string[] = [
  `${PROGRESS_KEY}_`,
  `${BOOKMARK_KEY}_`,
  `${INK_KEY}_`,
  GUEST_MERGED_PREFIX,
  PENDING_DELETE_PREFIX,
  UPLOAD_OWED_PREFIX,
];
