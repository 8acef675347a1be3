// In the desktop shell and the mobile wrapper, links to other sites and mail or telephone links
// open outside the app, in the system's browser or mail program; the window stays on the client.
// Clicks are taken in the capture phase, before the page's own handlers.

export interface LinkWindow {
  readonly location: { readonly origin: string; readonly href: string };
  open: (url?: string | URL, target?: string, features?: string) => Window | null;
  addEventListener(type: 'click', listener: (event: MouseEvent) => void, capture: boolean): void;
  removeEventListener(type: 'click', listener: (event: MouseEvent) => void, capture: boolean): void;
}

export type LinkDecision = 'outside' | 'same-window' | 'default';

/** What a click on a link does in an app host. */
export function decideLink(href: string, target: string, pageOrigin: string, pageHref: string): LinkDecision {
  if (!href || href.startsWith('#')) return 'default';
  let url: URL;
  try {
    url = new URL(href, pageHref);
  } catch {
    return 'default';
  }
  if (url.protocol === 'mailto:' || url.protocol === 'tel:') return 'outside';
  if (url.protocol !== 'http:' && url.protocol !== 'https:') return 'default';
  const blank = target.toLowerCase() === '_blank';
  if (url.origin !== pageOrigin) return 'outside';
  return blank ? 'same-window' : 'default';
}

function anchorOf(event: MouseEvent): HTMLAnchorElement | null {
  const path = typeof event.composedPath === 'function' ? event.composedPath() : [];
  for (const node of path) {
    if (node && (node as Element).tagName === 'A' && (node as HTMLAnchorElement).hasAttribute('href')) return node as HTMLAnchorElement;
  }
  return null;
}

/**
 * Takes over link handling: `openOutside` receives every address that leaves the app. The
 * page's `window.open` is wrapped the same way: another site's web address opens outside and
 * the call answers null. Answers what undoes it.
 */
export function installLinkHandling(win: LinkWindow, openOutside: (url: string) => void): () => void {
  const onClick = (event: MouseEvent) => {
    if (event.button !== 0 || event.defaultPrevented) return;
    const anchor = anchorOf(event);
    if (!anchor) return;
    const href = anchor.getAttribute('href') ?? '';
    const decision = decideLink(href, anchor.getAttribute('target') ?? '', win.location.origin, win.location.href);
    if (decision === 'default') return;
    event.preventDefault();
    if (decision === 'outside') openOutside(new URL(href, win.location.href).href);
    else (win.location as Location).assign?.(new URL(href, win.location.href).href);
  };
  win.addEventListener('click', onClick, true);

  const original = win.open;
  const wrapped = (url?: string | URL, target?: string, features?: string): Window | null => {
    if (url !== undefined && url !== '') {
      try {
        const address = new URL(String(url), win.location.href);
        if ((address.protocol === 'http:' || address.protocol === 'https:') && address.origin !== win.location.origin) {
          openOutside(address.href);
          return null;
        }
      } catch {
        // not an address: the original call decides
      }
    }
    return original.call(win, url, target, features);
  };
  win.open = wrapped;
  return () => {
    win.removeEventListener('click', onClick, true);
    if (win.open === wrapped) win.open = original;
  };
}
