import { currentWindow, type HostWindow } from './hostGlobals';

export type HostKind = 'desktop' | 'mobile' | 'web';
export type PlatformName = 'ios' | 'android' | 'macos' | 'windows' | 'linux' | 'web';
export type PushPlatformName = 'desktop' | 'ios' | 'android' | 'web';

export function isDesktopShell(win: HostWindow | null = currentWindow()): boolean {
  return !!win && (win.__SHELL_BRIDGE__ != null || win.__SHELL_API__ != null);
}

export function isMobileNative(win: HostWindow | null = currentWindow()): boolean {
  const wrapper = win?.__TENVO_MOBILE__;
  if (!wrapper || typeof wrapper.isNativePlatform !== 'function') return false;
  try {
    return wrapper.isNativePlatform() === true;
  } catch {
    return false;
  }
}

export function hostKind(win: HostWindow | null = currentWindow()): HostKind {
  if (isDesktopShell(win)) return 'desktop';
  if (isMobileNative(win)) return 'mobile';
  return 'web';
}

function mobilePlatform(win: HostWindow | null): 'ios' | 'android' | null {
  try {
    const name = win?.__TENVO_MOBILE__?.getPlatform();
    return name === 'ios' || name === 'android' ? name : null;
  } catch {
    return null;
  }
}

/** The platform name sent to the server. */
export function platformName(win: HostWindow | null = currentWindow()): PlatformName {
  if (isMobileNative(win)) return mobilePlatform(win) ?? 'web';
  if (isDesktopShell(win)) {
    const ua = win?.navigator?.userAgent ?? '';
    if (ua.includes('Mac')) return 'macos';
    if (ua.includes('Win')) return 'windows';
    return 'linux';
  }
  return 'web';
}

/** The platform name used for push registration: the desktop shell is one platform. */
export function pushPlatformName(win: HostWindow | null = currentWindow()): PushPlatformName {
  if (isDesktopShell(win)) return 'desktop';
  if (isMobileNative(win)) return mobilePlatform(win) ?? 'web';
  return 'web';
}
