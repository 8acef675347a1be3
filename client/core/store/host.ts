// The outside world a store or a service needs from its window: the clock, timers, whether the
// page is shown and whether the device is online. Stores take it as a dependency, so the same
// code runs on the real window (`browserHost`) and in Node tests (`fakeHost`).

export interface Host {
  /** Epoch milliseconds. */
  readonly now: () => number;
  readonly setTimeout: (callback: () => void, ms: number) => unknown;
  readonly clearTimeout: (handle: unknown) => void;
  readonly setInterval: (callback: () => void, ms: number) => unknown;
  readonly clearInterval: (handle: unknown) => void;
  readonly isVisible: () => boolean;
  /** Calls back on every visibility change; answers the function that stops it. */
  readonly onVisibilityChange: (callback: () => void) => () => void;
  readonly isOnline: () => boolean;
  /** Calls back with true on "online" and false on "offline"; answers the function that stops it. */
  readonly onOnlineChange: (callback: (online: boolean) => void) => () => void;
}

function listen(target: EventTarget, type: string, callback: () => void): () => void {
  target.addEventListener(type, callback);
  return () => target.removeEventListener(type, callback);
}

/** The real window: its timers, its document's visibility and its navigator's online state. */
export function browserHost(win: Window): Host {
  const doc = win.document;
  return {
    now: () => Date.now(),
    setTimeout: (callback, ms) => win.setTimeout(callback, ms),
    clearTimeout: (handle) => win.clearTimeout(handle as number),
    setInterval: (callback, ms) => win.setInterval(callback, ms),
    clearInterval: (handle) => win.clearInterval(handle as number),
    isVisible: () => doc.visibilityState !== 'hidden',
    onVisibilityChange: (callback) => listen(doc, 'visibilitychange', callback),
    isOnline: () => win.navigator.onLine !== false,
    onOnlineChange(callback) {
      const stopOnline = listen(win, 'online', () => callback(true));
      const stopOffline = listen(win, 'offline', () => callback(false));
      return () => {
        stopOnline();
        stopOffline();
      };
    },
  };
}

/** Where there is no window (a worker, a Node test of the wiring): global timers, always shown and online. */
export function windowlessHost(): Host {
  return {
    now: () => Date.now(),
    setTimeout: (callback, ms) => globalThis.setTimeout(callback, ms),
    clearTimeout: (handle) => globalThis.clearTimeout(handle as ReturnType<typeof setTimeout>),
    setInterval: (callback, ms) => globalThis.setInterval(callback, ms),
    clearInterval: (handle) => globalThis.clearInterval(handle as ReturnType<typeof setInterval>),
    isVisible: () => true,
    onVisibilityChange: () => () => undefined,
    isOnline: () => true,
    onOnlineChange: () => () => undefined,
  };
}

/** The page's own host: the window when there is one. */
export function currentHost(): Host {
  return typeof window === 'undefined' ? windowlessHost() : browserHost(window);
}
