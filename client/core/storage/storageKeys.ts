/** Storage keys used by the client core. The session module adds its own beside these. */
export const STORAGE_KEYS = Object.freeze({
  ACCESS_TOKEN: 'tenvo_jwt_token',
  SESSION_ID: 'tenvo_session_id_v1',
  DEVICE_ID: 'tenvo_device_id_v1',
  /** Session storage: the last good remote content record. */
  REMOTE_CONTENT: 'tenvo_remote_content',
  /** Session storage: ids of announcements the user closed in this tab. */
  DISMISSED_ANNOUNCEMENTS: 'tenvo_dismissed_announcements_v1',
  /** Local storage, "1": a development build in a browser talks to the configured API directly. */
  DIRECT_API: 'tenvo_direct_api_v1',
});
