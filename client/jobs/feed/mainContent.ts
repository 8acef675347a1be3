// The main content area of the frame, which the feed scrolls in.

export const MAIN_CONTENT_SELECTOR = 'main.tenvo-frame__content';

/** Scrolls the main content area (else the window) to the top, smoothly unless motion is reduced. */
export function scrollMainContentToTop(win: Window): void {
  const main = win.document.querySelector(MAIN_CONTENT_SELECTOR);
  const reduced = win.matchMedia?.('(prefers-reduced-motion: reduce)').matches === true;
  const behavior: ScrollBehavior = reduced ? 'auto' : 'smooth';
  if (main) main.scrollTo({ top: 0, behavior });
  else win.scrollTo({ top: 0, behavior });
}
