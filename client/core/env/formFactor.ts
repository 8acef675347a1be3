import { LAYOUT } from './layout';

export type FormFactor = 'watch' | 'compact-phone' | 'foldable' | 'phone' | 'tablet' | 'ultrawide' | 'desktop';

/** What the form factor is decided from; gathered from the window by `readViewport`. */
export interface ViewportFacts {
  readonly width: number;
  readonly height: number;
  readonly userAgent: string;
  readonly maxTouchPoints: number;
  readonly hasTouch: boolean;
  /** The viewport-segments media query reports two segments (a folded dual screen). */
  readonly dualSegments: boolean;
  readonly isDesktopShell: boolean;
  readonly isMobileNative: boolean;
}

/** The device environment record published as `__TENVO_DEVICE__`. */
export interface DeviceEnvironment {
  readonly width: number;
  readonly height: number;
  readonly formFactor: FormFactor;
  readonly orientation: 'landscape' | 'portrait';
  readonly inCabLandscape: boolean;
  readonly sideWingsVisible: boolean;
  readonly isFoldable: boolean;
  readonly isIPad: boolean;
  readonly isChromeOS: boolean;
  readonly isCarDisplay: boolean;
  readonly isWatch: boolean;
}

const WATCH_UA = /\b(?:watch|wear ?os)\b/i;
const CHROME_OS_UA = /\bCrOS\b/;
const CAR_UA = /\b(?:Android Auto|CarPlay|Automotive)\b/;

export function isIPad(facts: Pick<ViewportFacts, 'userAgent' | 'maxTouchPoints'>): boolean {
  return /\biPad\b/.test(facts.userAgent) || (facts.userAgent.includes('Macintosh') && facts.maxTouchPoints > 1);
}

/** The first row of the form-factor table that matches. */
export function formFactor(facts: ViewportFacts): FormFactor {
  const { width: w, height: h } = facts;
  const ipad = isIPad(facts);
  if (WATCH_UA.test(facts.userAgent) || (w > 0 && w <= 280)) return 'watch';
  if (w <= 360) return 'compact-phone';
  if (facts.dualSegments) return 'foldable';
  if (w >= 580 && w <= 880 && h >= 580 && h <= 920 && facts.hasTouch && !ipad) {
    const ratio = w / h;
    if (ratio >= 0.78 && ratio <= 1.32) return 'foldable';
  }
  if (w < 600) return 'phone';
  if (w <= 1180 && (ipad || facts.isMobileNative || (facts.hasTouch && !facts.isDesktopShell))) return 'tablet';
  if (w >= 1920) return 'ultrawide';
  if (w <= 820) return 'tablet';
  return 'desktop';
}

export function deviceEnvironment(facts: ViewportFacts): DeviceEnvironment {
  const { width, height } = facts;
  const kind = formFactor(facts);
  return Object.freeze({
    width,
    height,
    formFactor: kind,
    orientation: width > height ? 'landscape' : 'portrait',
    inCabLandscape: width > height && height > 0 && height <= 600,
    sideWingsVisible: width >= LAYOUT.sideWingsMinWidth,
    isFoldable: kind === 'foldable',
    isIPad: isIPad(facts),
    isChromeOS: CHROME_OS_UA.test(facts.userAgent),
    isCarDisplay: CAR_UA.test(facts.userAgent),
    isWatch: kind === 'watch',
  });
}

/** Root classes that follow the record; they come and go with the viewport. */
export function changingRootClasses(env: DeviceEnvironment): Readonly<Record<string, boolean>> {
  return {
    'is-watch-screen': env.formFactor === 'watch',
    'is-compact-phone': env.formFactor === 'compact-phone',
    'is-phone': env.formFactor === 'phone',
    'is-foldable': env.formFactor === 'foldable',
    'is-tablet': env.formFactor === 'tablet',
    'is-ultrawide': env.formFactor === 'ultrawide',
    'is-in-cab-landscape': env.inCabLandscape,
    'is-landscape': env.orientation === 'landscape',
    'is-portrait': env.orientation === 'portrait',
    'has-desktop-wings': env.sideWingsVisible,
  };
}

/** Root classes that, once set, stay for the life of the page. */
export function stickyRootClasses(env: DeviceEnvironment): readonly string[] {
  return [
    ...(env.isChromeOS ? ['is-chromeos'] : []),
    ...(env.isIPad ? ['is-ipad'] : []),
    ...(env.isCarDisplay ? ['is-car-display'] : []),
  ];
}
