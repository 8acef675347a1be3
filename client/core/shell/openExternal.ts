import { isDesktopShell, isMobileNative } from '../env/hostDetection';
import { currentWindow, type HostWindow } from '../env/hostGlobals';
import { invokeShell } from './shellBridge';

const OPENABLE_SCHEMES = new Set(['http:', 'https:', 'mailto:', 'tel:']);

/** Only web, mail and telephone addresses leave the app; anything else could run code. */
export function isOpenableExternally(url: string): boolean {
  try {
    return OPENABLE_SCHEMES.has(new URL(url).protocol);
  } catch {
    return false;
  }
}

/**
 * Opens an address outside the app: the mobile wrapper's in-app browser, or the desktop
 * shell's opener. Answers whether one of them took it; the caller then falls back to a new
 * browser window (`openOutside` does both).
 */
export async function openExternal(url: string, win: HostWindow | null = currentWindow()): Promise<boolean> {
  if (!isOpenableExternally(url)) return false;
  try {
    const browser = win?.__TENVO_MOBILE__?.browser;
    if (isMobileNative(win) && browser) {
      await browser.open({ url, presentationStyle: 'popover' });
      return true;
    }
    if (isDesktopShell(win)) {
      await invokeShell('plugin:opener|open_url', { url }, win);
      return true;
    }
  } catch (error) {
    console.warn('[native] openExternal failed', error instanceof Error ? error.message : error);
  }
  return false;
}

/** `openExternal`, else a new browser window without access back to this page. */
export async function openOutside(
  url: string,
  win: (HostWindow & { open?: (url: string, target: string, features: string) => unknown }) | null = currentWindow(),
): Promise<boolean> {
  if (!isOpenableExternally(url)) return false;
  if (await openExternal(url, win)) return true;
  if (typeof win?.open !== 'function') return false;
  try {
    // With noopener the call answers null even when the window opened.
    win.open(url, '_blank', 'noopener,noreferrer');
    return true;
  } catch {
    return false;
  }
}
