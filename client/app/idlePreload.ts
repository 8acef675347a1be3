// Modules the user is likely to need soon (the map, the call screen) are fetched ahead of time
// while the page is idle, unless the network asks to save data.

export interface IdleWindow {
  requestIdleCallback?: (callback: () => void, options?: { timeout: number }) => unknown;
  setTimeout(callback: () => void, ms: number): unknown;
  readonly navigator?: { readonly connection?: { readonly saveData?: boolean } };
}

export const IDLE_FALLBACK_MS = 1500;

/** Schedules the preloads once; answers false when data saving is on. */
export function preloadWhenIdle(win: IdleWindow, loads: readonly (() => Promise<unknown>)[], onFailure: (error: unknown) => void): boolean {
  if (win.navigator?.connection?.saveData === true) return false;
  const run = () => {
    for (const load of loads) {
      try {
        load().catch(onFailure);
      } catch (error) {
        onFailure(error);
      }
    }
  };
  if (typeof win.requestIdleCallback === 'function') win.requestIdleCallback(run, { timeout: 10_000 });
  else win.setTimeout(run, IDLE_FALLBACK_MS);
  return true;
}
