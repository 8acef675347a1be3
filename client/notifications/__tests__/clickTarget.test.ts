import { describe, expect, it } from 'vitest';
import { safeClickTarget } from '../clickTarget';

const ORIGIN = 'tenvo://localhost';

describe('a notification click target', () => {
  it.each([
    ['/?tab=profile&subPage=applications', '/?tab=profile&subPage=applications'],
    ['/jobs/123#apply', '/jobs/123#apply'],
    ['/a/../b', '/b'],
    ['//evil.example/x', null],
    ['/\\evil.example', null],
    ['/\tevil', null],
    ['javascript:alert(1)', null],
    ['JavaScript:alert(1)', null],
    ['https://evil.example/', null],
    ['tenvo://localhost/x', null],
    ['relative/path', null],
    ['', null],
    [42, null],
    [null, null],
    [`/${'a'.repeat(3000)}`, null],
  ] as const)('%s → %s', (raw, expected) => {
    expect(safeClickTarget(raw, ORIGIN)).toBe(expected);
  });

  it('works the same on the web host', () => {
    expect(safeClickTarget('/x?y=1', 'https://tenvo.jp')).toBe('/x?y=1');
    expect(safeClickTarget('//tenvo.jp.evil.example', 'https://tenvo.jp')).toBeNull();
  });
});
