export const SPLASH_MIN_MS = 1200;
export const SPLASH_MAX_MS = 1800;

export interface SplashHost {
  /** Milliseconds since the page started loading. */
  now(): number;
  fontsReady: Promise<unknown>;
  setTimeout(callback: () => void, ms: number): unknown;
  /** Calls back once when the user clicks the splash. */
  onClick(callback: () => void): void;
}

/**
 * Resolves when the splash may end: the fonts are ready and the minimum time has passed, or
 * the maximum time has passed, or the user clicked it, whichever comes first.
 */
export function splashDone(host: SplashHost): Promise<void> {
  return new Promise((resolve) => {
    let finished = false;
    const finish = () => {
      if (finished) return;
      finished = true;
      resolve();
    };
    const elapsed = host.now();
    const minimum = new Promise<void>((r) => host.setTimeout(r, Math.max(0, SPLASH_MIN_MS - elapsed)));
    Promise.all([host.fontsReady.catch(() => undefined), minimum]).then(finish, finish);
    host.setTimeout(finish, Math.max(0, SPLASH_MAX_MS - elapsed));
    host.onClick(finish);
  });
}

export function browserSplashHost(doc: Document, root: HTMLElement): SplashHost {
  return {
    now: () => performance.now(),
    fontsReady: doc.fonts?.ready ?? Promise.resolve(),
    setTimeout: (callback, ms) => window.setTimeout(callback, ms),
    onClick: (callback) => root.addEventListener('click', callback, { once: true }),
  };
}
