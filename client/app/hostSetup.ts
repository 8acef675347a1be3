// What the client takes over inside the desktop shell and the mobile wrapper: no page context
// menu outside text fields, no developer-tool shortcuts, no service workers, and, in the mobile
// wrapper, links to other sites open outside the app. The desktop shell hands links to the
// desktop itself (its link takeover script, its navigation policy and its new-window handler),
// so the client leaves them to it: two handlers would each open the same link, and the shell's
// rules (modifier keys, clicks the page cancelled) would be overridden.
import { installLinkHandling, type LinkWindow } from './linkHandling';

const EDITABLE = 'input, textarea, [contenteditable=""], [contenteditable="true"]';

export function isDevToolsShortcut(event: Pick<KeyboardEvent, 'key' | 'ctrlKey' | 'metaKey' | 'shiftKey' | 'altKey'>): boolean {
  const key = event.key.toLowerCase();
  if (key === 'f12') return true;
  const mod = event.ctrlKey || event.metaKey;
  if (mod && event.shiftKey && ['i', 'j', 'c'].includes(key)) return true;
  if (mod && event.altKey && ['i', 'j', 'c'].includes(key)) return true;
  return mod && !event.shiftKey && key === 'u';
}

export function setUpAppHost(win: Window, options: { readonly takeLinks: boolean; readonly openOutside: (url: string) => void }): void {
  win.addEventListener(
    'contextmenu',
    (event) => {
      const target = event.target as Element | null;
      if (!target?.closest?.(EDITABLE)) event.preventDefault();
    },
    true,
  );
  win.addEventListener(
    'keydown',
    (event) => {
      if (isDevToolsShortcut(event)) {
        event.preventDefault();
        event.stopPropagation();
      }
    },
    true,
  );
  if (options.takeLinks) installLinkHandling(win as unknown as LinkWindow, options.openOutside);
  void win.navigator.serviceWorker
    ?.getRegistrations?.()
    .then((registrations) => Promise.all(registrations.map((registration) => registration.unregister())))
    .catch(() => undefined);
}
