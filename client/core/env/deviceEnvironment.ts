import { isDesktopShell, isMobileNative } from './hostDetection';
import type { HostWindow } from './hostGlobals';
import { changingRootClasses, deviceEnvironment, stickyRootClasses, type DeviceEnvironment, type ViewportFacts } from './formFactor';

export const DEVICE_CHANGE_EVENT = 'tenvo:device-change';

type EnvWindow = Window & HostWindow & { __TENVO_DEVICE__?: DeviceEnvironment };

export function readViewport(win: EnvWindow): ViewportFacts {
  const nav = win.navigator;
  const maxTouchPoints = nav?.maxTouchPoints ?? 0;
  const matches = (query: string) => {
    try {
      return win.matchMedia?.(query).matches === true;
    } catch {
      return false;
    }
  };
  return {
    width: win.innerWidth,
    height: win.innerHeight,
    userAgent: nav?.userAgent ?? '',
    maxTouchPoints,
    hasTouch: maxTouchPoints > 0 || 'ontouchstart' in win,
    dualSegments: matches('(horizontal-viewport-segments: 2)') || matches('(vertical-viewport-segments: 2)'),
    isDesktopShell: isDesktopShell(win),
    isMobileNative: isMobileNative(win),
  };
}

/** Mirrors the record onto the document root, touching only the classes that change. */
export function applyToRoot(root: HTMLElement, env: DeviceEnvironment): void {
  for (const [name, wanted] of Object.entries(changingRootClasses(env))) {
    if (root.classList.contains(name) !== wanted) root.classList.toggle(name, wanted);
  }
  for (const name of stickyRootClasses(env)) {
    if (!root.classList.contains(name)) root.classList.add(name);
  }
  const attrs = {
    formFactor: env.formFactor,
    orientation: env.orientation,
    sideWings: env.sideWingsVisible ? 'visible' : 'hidden',
  };
  for (const [name, value] of Object.entries(attrs)) {
    if (root.dataset[name] !== value) root.dataset[name] = value;
  }
}

/** Recomputes from the current viewport, updates the root and the published record. */
export function updateDeviceEnvironment(win: EnvWindow = window as EnvWindow): DeviceEnvironment {
  const env = deviceEnvironment(readViewport(win));
  applyToRoot(win.document.documentElement, env);
  win.__TENVO_DEVICE__ = env;
  return env;
}

/**
 * Keeps the record current: at most once per animation frame after a resize, an orientation
 * change or a visual-viewport resize, announcing each change with `tenvo:device-change`.
 */
export function watchDeviceEnvironment(win: EnvWindow = window as EnvWindow): () => void {
  let frame = 0;
  let last = updateDeviceEnvironment(win);
  const recompute = () => {
    frame = 0;
    const next = updateDeviceEnvironment(win);
    if (JSON.stringify(next) !== JSON.stringify(last)) {
      last = next;
      win.dispatchEvent(new CustomEvent(DEVICE_CHANGE_EVENT, { detail: next }));
    }
  };
  const schedule = () => {
    if (!frame) frame = win.requestAnimationFrame(recompute);
  };
  win.addEventListener('resize', schedule);
  win.addEventListener('orientationchange', schedule);
  win.visualViewport?.addEventListener('resize', schedule);
  return () => {
    win.removeEventListener('resize', schedule);
    win.removeEventListener('orientationchange', schedule);
    win.visualViewport?.removeEventListener('resize', schedule);
    if (frame) win.cancelAnimationFrame(frame);
  };
}
