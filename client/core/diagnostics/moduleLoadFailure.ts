const MODULE_LOAD_FAILURE = [
  /failed to fetch dynamically imported module/i,
  /importing a module script failed/i,
  /chunkloaderror/i,
  /error loading dynamically imported module/i,
  /loading chunk \S+ failed/i,
];

/** A screen module could not be fetched (typically an older build's file is gone). */
export function isModuleLoadFailure(error: unknown): boolean {
  const message = error instanceof Error ? `${error.name} ${error.message}` : String(error ?? '');
  return MODULE_LOAD_FAILURE.some((pattern) => pattern.test(message));
}

/** Session-storage keys of the last reload made to pick up a fresh build (epoch ms). */
export const BUNDLE_RELOAD_KEYS = ['tenvo_guardian_chunk_reload_at', 'tenvo_chunk_reload_at'] as const;
export const BUNDLE_RELOAD_INTERVAL_MS = 15_000;
/** Session-storage key of the build the last automatic reload was made for. */
export const BUNDLE_RELOAD_BUILD_KEY = 'tenvo_chunk_reload_build';

export interface ReloadThrottleStore {
  read(key: string): string | null;
  /** False when the value could not be stored. */
  write(key: string, value: string): boolean;
}

export interface BundleReloader {
  /**
   * Reloads the page to fetch the current build; unless forced, not when the last such reload
   * is less than 15 s ago. Answers whether it reloaded.
   */
  reloadForFreshBundle(force?: boolean): boolean;
}

/**
 * The one throttle for every reload that fetches a fresh build (stale screen bundles, failed
 * module preloads, the diagnostics banner), so two of them cannot alternate into a loop.
 *
 * The time of the last reload is kept in session storage, which survives the reload. When that
 * store cannot be written the time is kept in memory, and an automatic (unforced) reload is
 * refused: memory does not survive the reload, so nothing would stop the next page from
 * reloading again. A reload the user asked for (forced) always happens.
 */
export interface BundleReloaderDeps {
  readonly store: ReloadThrottleStore;
  readonly now: () => number;
  readonly reload: () => void;
  /**
   * The running build: an automatic reload happens at most once per build in a page session,
   * so a module that is missing from the build itself cannot keep the page reloading.
   */
  readonly buildId?: string;
  /**
   * False where a reload cannot fetch anything new (the desktop shell embeds its modules): only
   * a reload the user asks for happens there.
   */
  readonly automaticReloads?: boolean;
}

export function createBundleReloader(deps: BundleReloaderDeps): BundleReloader {
  let lastInMemory: number | null = null;
  const readKey = (key: string): string | null => {
    try {
      return deps.store.read(key);
    } catch {
      return null;
    }
  };
  const lastStored = (): number | null => {
    let latest: number | null = null;
    for (const key of BUNDLE_RELOAD_KEYS) {
      let raw: string | null = null;
      try {
        raw = deps.store.read(key);
      } catch {
        raw = null;
      }
      const at = raw === null ? NaN : Number(raw);
      if (Number.isFinite(at) && (latest === null || at > latest)) latest = at;
    }
    return latest;
  };
  const remember = (at: number): boolean => {
    lastInMemory = at;
    let stored = true;
    for (const key of BUNDLE_RELOAD_KEYS) {
      try {
        if (!deps.store.write(key, String(at))) stored = false;
      } catch {
        stored = false;
      }
    }
    return stored;
  };
  return {
    reloadForFreshBundle(force = false) {
      const now = deps.now();
      if (!force) {
        if (deps.automaticReloads === false) return false;
        if (deps.buildId !== undefined && readKey(BUNDLE_RELOAD_BUILD_KEY) === deps.buildId) return false;
        const last = Math.max(lastStored() ?? -Infinity, lastInMemory ?? -Infinity);
        // A time in the future (a clock set back) counts as recent.
        if (Number.isFinite(last) && (now - last < BUNDLE_RELOAD_INTERVAL_MS || now < last)) return false;
      }
      let stored = remember(now);
      if (!force && deps.buildId !== undefined) {
        try {
          if (!deps.store.write(BUNDLE_RELOAD_BUILD_KEY, deps.buildId)) stored = false;
        } catch {
          stored = false;
        }
      }
      if (!force && !stored) return false;
      try {
        deps.reload();
      } catch {
        return false;
      }
      return true;
    },
  };
}

/**
 * A module that failed to preload (the build changed under the page) reloads the page through the
 * shared throttle, unless the reload would cut off something in progress. Answers whether it
 * reloaded; other failures are left to whoever loads the module for real.
 */
export function reloadAfterFailedPreload(error: unknown, reloader: BundleReloader, isBusy: () => boolean): boolean {
  return isModuleLoadFailure(error) && reloadUnlessBusy(reloader, isBusy);
}

function reloadUnlessBusy(reloader: BundleReloader, isBusy: () => boolean): boolean {
  let busy = true;
  try {
    busy = isBusy();
  } catch {
    busy = true;
  }
  return !busy && reloader.reloadForFreshBundle(false);
}

/** The bundler's own preload failures (a module's scripts and style sheets) follow the same rule. */
export function watchPreloadFailures(win: Window, reloader: BundleReloader, isBusy: () => boolean): void {
  win.addEventListener('vite:preloadError', (event) => {
    if (reloadUnlessBusy(reloader, isBusy)) event.preventDefault();
  });
}
