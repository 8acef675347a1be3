// What the three hosts put on the global window. The desktop shell injects its bridge before
// the page's scripts run; the mobile wrapper injects `__TENVO_MOBILE__`.

export interface ShellBridge {
  invoke(cmd: string, args?: Record<string, unknown>): Promise<unknown>;
  transformCallback(callback: (payload: unknown) => void, once?: boolean): number;
  unregisterCallback(id: number): void;
}

export interface ShellApi {
  core: { invoke(cmd: string, args?: Record<string, unknown>): Promise<unknown> };
}

export type MobilePlatform = 'ios' | 'android';

export interface MobileWrapper {
  isNativePlatform(): boolean;
  getPlatform(): string;
  browser?: { open(options: { url: string; presentationStyle: 'popover' | 'fullscreen' }): Promise<unknown> };
  /** The device's own identity check (fingerprint, face), when the wrapper offers one. */
  biometric?: MobileBiometric;
}

export interface MobileBiometric {
  isAvailable(): Promise<boolean>;
  /** True when the person passed the check; false when it failed or was cancelled. */
  verify(options: { reason: string }): Promise<boolean>;
}

/** The window as host detection sees it; every field may be missing. */
export interface HostWindow {
  __SHELL_BRIDGE__?: ShellBridge;
  __SHELL_API__?: ShellApi;
  __TENVO_MOBILE__?: MobileWrapper;
  navigator?: { userAgent?: string; maxTouchPoints?: number };
}

/** The global window, or null outside a browser (Node tests, workers). */
export function currentWindow(): HostWindow | null {
  return typeof window === 'undefined' ? null : (window as unknown as HostWindow);
}
