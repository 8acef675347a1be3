// One refresh at a time across the browser's windows: the Web Lock around every refresh and
// switch, and the marks a rotating window leaves so that others never send a rotated-away token.
import { AUTH_REFRESH_LOCK } from '../storage/storageKeys';
import type { Host } from '../store/host';

/** The part of the Web Locks API the refresh uses. */
export interface LockManagerLike {
  /** Runs `callback` holding the exclusive lock `name`. */
  request<T>(name: string, callback: () => Promise<T>): Promise<T>;
  /** Holds the shared lock `name` until the answered release is called; resolves once granted. */
  hold?(name: string): Promise<() => void>;
  /** Names of the locks held now, by any window. */
  heldNames?(): Promise<string[]>;
}

/**
 * Marks a refresh token as rotated for every window. Local storage reaches other windows
 * asynchronously (in Chromium each window process keeps its own copy), so a window that takes
 * the refresh lock right after another one rotated may still read the old token; sending it
 * would count as reuse and end the session. The lock manager answers consistently: the
 * rotating window holds a lock named after the old token's fingerprint before it lets go of
 * the refresh lock.
 */
export const ROTATED_MARKER_PREFIX = `${AUTH_REFRESH_LOCK}:rotated:`;
const ROTATION_MARKERS_KEPT = 4;
const ROTATION_VISIBLE_POLL_MS = 20;
const ROTATION_VISIBLE_LIMIT_MS = 3_000;

/** A short SHA-256 prefix of a token (FNV-1a where there is no Web Crypto); never the token. */
export async function fingerprint(token: string): Promise<string> {
  const subtle = globalThis.crypto?.subtle;
  if (subtle) {
    const digest = new Uint8Array(await subtle.digest('SHA-256', new TextEncoder().encode(token)));
    return [...digest.slice(0, 12)].map((b) => b.toString(16).padStart(2, '0')).join('');
  }
  let hash = 0x811c9dc5;
  for (let i = 0; i < token.length; i += 1) hash = Math.imul(hash ^ token.charCodeAt(i), 0x01000193) >>> 0;
  return hash.toString(16);
}

export interface RefreshCoordination {
  /** Runs `work` under the cross-window refresh lock where there is one. */
  withRefreshLock<T>(work: () => Promise<T>): Promise<T>;
  /** Tells every window that `oldToken` was rotated (the last four marks are kept). */
  markRotated(oldToken: string): Promise<void>;
  /** Whether some window marked `token` as rotated. */
  rotatedElsewhere(token: string): Promise<boolean>;
  /** Waits until this window's storage shows what `read` expects; false when it never does (3 s). */
  untilVisible(read: () => boolean): Promise<boolean>;
}

export function createRefreshCoordination(locks: LockManagerLike | null, timers: Pick<Host, 'setTimeout'>): RefreshCoordination {
  const markers: (() => void)[] = [];
  return {
    async withRefreshLock<T>(work: () => Promise<T>): Promise<T> {
      if (!locks) return work();
      let started = false;
      try {
        return await locks.request(AUTH_REFRESH_LOCK, () => {
          started = true;
          return work();
        });
      } catch (error) {
        // A lock manager that failed before running the work: run it without the lock.
        if (started) throw error;
        return work();
      }
    },
    async markRotated(oldToken) {
      if (!locks?.hold) return;
      try {
        markers.push(await locks.hold(`${ROTATED_MARKER_PREFIX}${await fingerprint(oldToken)}`));
        while (markers.length > ROTATION_MARKERS_KEPT) markers.shift()?.();
      } catch {
        // without the marker, the other windows still see the rotation once storage catches up
      }
    },
    async rotatedElsewhere(token) {
      if (!locks?.heldNames) return false;
      try {
        const names = await locks.heldNames();
        return names.includes(`${ROTATED_MARKER_PREFIX}${await fingerprint(token)}`);
      } catch {
        return false;
      }
    },
    async untilVisible(read) {
      for (let waited = 0; waited <= ROTATION_VISIBLE_LIMIT_MS; waited += ROTATION_VISIBLE_POLL_MS) {
        if (read()) return true;
        await new Promise<void>((resolve) => timers.setTimeout(resolve, ROTATION_VISIBLE_POLL_MS));
      }
      return read();
    },
  };
}
