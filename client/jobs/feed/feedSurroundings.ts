// The listing stores' view of a browser window: its clock and timers, whether it is shown and
// online, the company-listing announcement, and the main content area's scroll.
import { COMPANY_ADS_UPDATED_EVENT } from '../listings/listingKeys';

export interface FeedSurroundings {
  readonly now: () => number;
  readonly setInterval: (callback: () => void, ms: number) => unknown;
  readonly clearInterval: (handle: unknown) => void;
  readonly isVisible: () => boolean;
  /** Calls back on every visibility change; answers the function that stops it. */
  readonly onVisibilityChange: (callback: () => void) => () => void;
  readonly isOnline: () => boolean;
  /** Calls back with true on "online" and false on "offline"; answers the function that stops it. */
  readonly onOnlineChange: (callback: (online: boolean) => void) => () => void;
  /** Calls back on "tenvo-company-ads-updated"; answers the function that stops it. */
  readonly onCompanyAdsUpdated: (callback: () => void) => () => void;
  /** Scrolls the main content area to the top, smoothly. */
  readonly scrollToTop: () => void;
}

/** The main content area the feed scrolls in. */
export const MAIN_CONTENT_SELECTOR = 'main.tenvo-frame__content';

export function browserSurroundings(win: Window): FeedSurroundings {
  const doc = win.document;
  const listen = (target: EventTarget, type: string, callback: () => void) => {
    target.addEventListener(type, callback);
    return () => target.removeEventListener(type, callback);
  };
  return {
    now: () => Date.now(),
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
    onCompanyAdsUpdated: (callback) => listen(win, COMPANY_ADS_UPDATED_EVENT, callback),
    scrollToTop() {
      const main = doc.querySelector(MAIN_CONTENT_SELECTOR);
      const reduced = win.matchMedia?.('(prefers-reduced-motion: reduce)').matches === true;
      const behavior: ScrollBehavior = reduced ? 'auto' : 'smooth';
      if (main) main.scrollTo({ top: 0, behavior });
      else win.scrollTo({ top: 0, behavior });
    },
  };
}
