import { describe, expect, it } from 'vitest';
import { applyToRoot } from '../deviceEnvironment';
import { deviceEnvironment, type ViewportFacts } from '../formFactor';

// Just enough of an element to watch which classes are touched.
function fakeRoot() {
  const classes = new Set<string>();
  const touched: string[] = [];
  return {
    touched,
    classes,
    dataset: {} as Record<string, string>,
    classList: {
      contains: (name: string) => classes.has(name),
      add: (name: string) => (touched.push(`+${name}`), classes.add(name)),
      toggle: (name: string, on: boolean) => {
        touched.push(`${on ? '+' : '-'}${name}`);
        if (on) classes.add(name);
        else classes.delete(name);
        return on;
      },
    },
  };
}

const base: ViewportFacts = { width: 1360, height: 860, userAgent: 'CrOS', maxTouchPoints: 0, hasTouch: false, dualSegments: false, isDesktopShell: true, isMobileNative: false };

describe('applyToRoot', () => {
  it('mirrors the record, touches only classes that change, and keeps the sticky ones', () => {
    const root = fakeRoot();
    applyToRoot(root as unknown as HTMLElement, deviceEnvironment(base));
    expect([...root.classes].sort()).toEqual(['has-desktop-wings', 'is-chromeos', 'is-landscape']);
    expect(root.dataset).toEqual({ formFactor: 'desktop', orientation: 'landscape', sideWings: 'visible' });

    root.touched.length = 0;
    applyToRoot(root as unknown as HTMLElement, deviceEnvironment({ ...base, width: 1300 }));
    expect(root.touched).toEqual([]);

    applyToRoot(root as unknown as HTMLElement, deviceEnvironment({ ...base, width: 500, height: 900, userAgent: 'plain' }));
    expect(root.touched.sort()).toEqual(['+is-phone', '+is-portrait', '-has-desktop-wings', '-is-landscape']);
    expect(root.classes.has('is-chromeos')).toBe(true);
    expect(root.dataset).toEqual({ formFactor: 'phone', orientation: 'portrait', sideWings: 'hidden' });
  });
});
