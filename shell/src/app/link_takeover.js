// Hands external links to the desktop: a primary-button click on an anchor that opens a new
// window (target _blank, or Ctrl or Shift held) with an http:, https:, mailto: or tel: address
// goes to the opener instead. Clicks already cancelled, clicks with Meta or Alt, other schemes
// and the window's own pages are left to the page.
(() => {
  'use strict';
  const bridge = window.__SHELL_BRIDGE__;
  if (!bridge) return;
  const schemes = new Set(['http:', 'https:', 'mailto:', 'tel:']);
  const hrefOf = (node) => {
    if (node instanceof HTMLAnchorElement) return node.href;
    if (typeof SVGAElement !== 'undefined' && node instanceof SVGAElement) {
      try {
        return new URL(node.href.baseVal, node.baseURI).href;
      } catch {
        return '';
      }
    }
    return null;
  };
  window.addEventListener('click', (event) => {
    if (event.defaultPrevented || event.button !== 0 || event.metaKey || event.altKey) return;
    let anchor = null;
    let href = null;
    for (const node of event.composedPath()) {
      href = hrefOf(node);
      if (href !== null) {
        anchor = node;
        break;
      }
    }
    if (!anchor || !href) return;
    const target = anchor instanceof HTMLAnchorElement ? anchor.target : anchor.target?.baseVal;
    if (target !== '_blank' && !event.ctrlKey && !event.shiftKey) return;
    let url;
    try {
      url = new URL(href);
    } catch {
      return;
    }
    if (!schemes.has(url.protocol)) return;
    // The window's own pages open in the window itself (the shell's navigation policy).
    if (url.origin === window.location.origin && url.origin !== 'null') return;
    event.preventDefault();
    bridge.invoke('plugin:opener|open_url', { url: url.href }).catch((failure) => {
      console.error('[opener] open_url failed', failure);
    });
  });
})();
