import { describe, expect, it } from 'vitest';
import { findCycles, importsOf, layerOffence, lintLayers } from '../../../tools/lint-layers.mjs';

describe('the layering check', () => {
  it.each([
    // from, to, allowed
    ['app/AppShell.tsx', 'jobs/index.ts', true],
    ['app/AppShell.tsx', 'jobs/screens/JobDetail.tsx', false],
    ['app/AppShell.tsx', 'core/runtime.ts', true],
    ['jobs/manifest.ts', 'jobs/screens/JobDetail.tsx', true],
    ['jobs/screens/JobDetail.tsx', 'ui/Overlay.tsx', true],
    ['services/ServiceTab.tsx', 'map/index.ts', true],
    ['services/ServiceTab.tsx', 'map/mapAddress.ts', false],
    ['jobs/screens/JobsTab.tsx', 'app/navigation.ts', false],
    ['ui/Overlay.tsx', 'core/i18n/catalogue.ts', true],
    ['ui/Overlay.tsx', 'jobs/index.ts', false],
    ['core/runtime.ts', 'jobs/index.ts', false],
    ['core/runtime.ts', 'app/features.ts', false],
    ['core/session/x.ts', 'ui/Overlay.tsx', false],
    ['jobs/__tests__/feed.test.ts', 'tests/standIn.ts', true],
    ['jobs/feed/apiRequest.ts', 'tests/standIn.ts', false],
    ['tests/browser/fixtures/page.tsx', 'jobs/driverFeed/DriverFeed.tsx', true],
  ])('%s → %s allowed: %s', (from, to, allowed) => {
    expect(layerOffence(from, to) === null).toBe(allowed);
  });

  it('reads static, dynamic, re-exported and type-only imports', () => {
    const text = "import type { A } from './a';\nimport { b } from './b';\nexport { c } from './c';\nconst d = () => import('./d');\nimport './e.css';";
    expect(importsOf('x.ts', text)).toEqual([
      { specifier: './a', dynamic: false, typeOnly: true },
      { specifier: './b', dynamic: false, typeOnly: false },
      { specifier: './c', dynamic: false, typeOnly: false },
      { specifier: './d', dynamic: true, typeOnly: false },
      { specifier: './e.css', dynamic: false, typeOnly: false },
    ]);
  });

  it('finds cycles, and only cycles', () => {
    expect(findCycles(new Map([['a', ['b']], ['b', ['c']], ['c', ['a']], ['d', ['a']]]))).toEqual([['a', 'b', 'c', 'a']]);
    expect(findCycles(new Map([['a', ['b', 'c']], ['b', ['c']], ['c', []]]))).toEqual([]);
  });

  it('finds nothing wrong in the client', () => {
    expect(lintLayers()).toEqual([]);
  }, 60_000); // reads every file of the client
});
