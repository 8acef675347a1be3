// The switch of the skilled-worker toolkit (lane badges, document passport). A link carrying
// ?ssw=0 or ?ssw=1 sets it for the browsing session; a device may also keep it in local storage.
import { localStore, sessionStore, type SafeStorage } from '../core/storage/safeStorage';

export const SSW_TOOLKIT_KEY = 'tenvo_feature_ssw_toolkit';

export interface ToolkitSwitchEnv {
  /** The page address's query part, e.g. "?ssw=0". */
  readonly search: string;
  readonly session: SafeStorage;
  readonly local: SafeStorage;
}

function storedSwitch(value: string | null): boolean | null {
  if (value === 'true' || value === '1') return true;
  if (value === 'false' || value === '0') return false;
  return null;
}

export function sswToolkitEnabled(env: ToolkitSwitchEnv): boolean {
  let query: string | null = null;
  try {
    query = new URLSearchParams(env.search).get('ssw');
  } catch {
    query = null;
  }
  if (query !== null) {
    const value = query.trim().toLowerCase();
    if (value === '1' || value === 'true') {
      env.session.write(SSW_TOOLKIT_KEY, 'true');
      return true;
    }
    if (value === '0' || value === 'false') {
      env.session.write(SSW_TOOLKIT_KEY, 'false');
      env.local.remove(SSW_TOOLKIT_KEY);
      return false;
    }
  }
  return storedSwitch(env.session.read(SSW_TOOLKIT_KEY)) ?? storedSwitch(env.local.read(SSW_TOOLKIT_KEY)) ?? true;
}

/** The switch as this window sees it. */
export function isSswToolkitEnabled(): boolean {
  let search = '';
  try {
    search = globalThis.location?.search ?? '';
  } catch {
    search = '';
  }
  return sswToolkitEnabled({ search, session: sessionStore, local: localStore });
}
