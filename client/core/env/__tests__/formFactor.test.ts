import { describe, expect, it } from 'vitest';
import { deviceEnvironment, formFactor, type ViewportFacts } from '../formFactor';

const CHROME_LINUX = 'Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/130.0 Safari/537.36';
const IPAD = 'Mozilla/5.0 (iPad; CPU OS 17_0 like Mac OS X) AppleWebKit/605.1.15 Mobile/15E148';
const MAC_TOUCH = 'Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/605.1.15 Version/17.0 Safari/605.1.15';
const WEAR = 'Mozilla/5.0 (Linux; Android 13; WearOS Pixel Watch) Chrome/120.0 Mobile Safari/537.36';

function facts(over: Partial<ViewportFacts>): ViewportFacts {
  return { width: 1360, height: 860, userAgent: CHROME_LINUX, maxTouchPoints: 0, hasTouch: false, dualSegments: false, isDesktopShell: false, isMobileNative: false, ...over };
}

describe('formFactor', () => {
  it.each([
    ['250 wide is a watch', { width: 250, height: 300 }, 'watch'],
    ['a Wear OS agent is a watch at any width', { width: 400, height: 400, userAgent: WEAR }, 'watch'],
    ['"Watch" must be a whole word', { width: 1000, userAgent: `${CHROME_LINUX} Stopwatches/1` }, 'desktop'],
    ['0 wide (not laid out yet) is not a watch', { width: 0, height: 0 }, 'compact-phone'],
    ['360 wide is a compact phone', { width: 360, height: 740, hasTouch: true }, 'compact-phone'],
    ['700 x 700 with touch is foldable', { width: 700, height: 700, hasTouch: true, maxTouchPoints: 5 }, 'foldable'],
    ['700 x 700 without touch is a tablet by width', { width: 700, height: 700 }, 'tablet'],
    ['two viewport segments are foldable', { width: 1100, height: 800, dualSegments: true }, 'foldable'],
    ['an iPad of foldable size is not foldable', { width: 700, height: 700, hasTouch: true, userAgent: IPAD }, 'tablet'],
    ['a touch Macintosh is an iPad', { width: 1024, height: 1366, hasTouch: true, maxTouchPoints: 5, userAgent: MAC_TOUCH }, 'tablet'],
    ['too narrow an aspect is no foldable', { width: 600, height: 900, hasTouch: true }, 'tablet'],
    ['590 wide is a phone', { width: 590, height: 1000 }, 'phone'],
    ['1000 wide without touch is a desktop', { width: 1000, height: 700 }, 'desktop'],
    ['1000 wide with touch is a tablet', { width: 1000, height: 700, hasTouch: true }, 'tablet'],
    ['a touch screen in the desktop shell stays a desktop', { width: 1000, height: 700, hasTouch: true, isDesktopShell: true }, 'desktop'],
    ['the mobile wrapper up to 1180 is a tablet', { width: 1180, height: 800, isMobileNative: true }, 'tablet'],
    ['1920 wide is ultrawide', { width: 1920, height: 1080 }, 'ultrawide'],
    ['1920 wide with touch is still ultrawide', { width: 1920, height: 1080, hasTouch: true }, 'ultrawide'],
    ['820 wide without touch is a tablet', { width: 820, height: 1000 }, 'tablet'],
    ['821 wide without touch is a desktop', { width: 821, height: 1000 }, 'desktop'],
  ] as const)('%s', (_name, over, expected) => {
    expect(formFactor(facts(over))).toBe(expected);
  });
});

describe('deviceEnvironment', () => {
  it('derives orientation, in-cab landscape, side wings and the user-agent flags', () => {
    const env = deviceEnvironment(facts({ width: 1280, height: 560, userAgent: `${CHROME_LINUX} CrOS Android Auto` }));
    expect(env).toMatchObject({
      orientation: 'landscape',
      inCabLandscape: true,
      sideWingsVisible: true,
      isChromeOS: true,
      isCarDisplay: true,
      isWatch: false,
      isFoldable: false,
    });
    const portrait = deviceEnvironment(facts({ width: 1199, height: 1400 }));
    expect(portrait).toMatchObject({ orientation: 'portrait', inCabLandscape: false, sideWingsVisible: false });
    expect(Object.isFrozen(portrait)).toBe(true);
  });
});
