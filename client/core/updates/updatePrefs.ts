export const UPDATE_PREFS_KEY = 'tenvo_auto_update_prefs_v1';

export interface UpdatePrefs {
  readonly autoCheck: boolean;
  readonly autoDownload: boolean;
  readonly autoApplyWhenIdle: boolean;
}

export interface PrefsStorage {
  getItem(key: string): string | null;
  setItem(key: string, value: string): void;
}

/** Each preference is on unless stored exactly as false; unreadable storage gives all on. */
export function loadUpdatePrefs(storage: PrefsStorage | null): UpdatePrefs {
  let stored: Record<string, unknown> = {};
  try {
    const raw = storage?.getItem(UPDATE_PREFS_KEY);
    const parsed: unknown = raw ? JSON.parse(raw) : {};
    if (parsed && typeof parsed === 'object' && !Array.isArray(parsed)) stored = parsed as Record<string, unknown>;
  } catch {
    stored = {};
  }
  return {
    autoCheck: stored.autoCheck !== false,
    autoDownload: stored.autoDownload !== false,
    autoApplyWhenIdle: stored.autoApplyWhenIdle !== false,
  };
}

export function saveUpdatePrefs(storage: PrefsStorage | null, fields: Partial<UpdatePrefs>): UpdatePrefs {
  const next = { ...loadUpdatePrefs(storage), ...fields };
  try {
    storage?.setItem(UPDATE_PREFS_KEY, JSON.stringify(next));
  } catch {
    // A full or refused store keeps the preferences for this page only.
  }
  return next;
}
