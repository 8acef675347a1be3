import { describe, expect, it } from 'vitest';
import { isModuleLoadFailure } from '../moduleLoadFailure';

describe('isModuleLoadFailure', () => {
  it.each([
    [new TypeError('Failed to fetch dynamically imported module: https://tenvo.jp/assets/Profile-1a2b.js'), true],
    [new TypeError('Importing a module script failed.'), true],
    [Object.assign(new Error('Loading chunk 42 failed.'), { name: 'ChunkLoadError' }), true],
    [new Error('error loading dynamically imported module'), true],
    ['LOADING CHUNK Profile FAILED', true],
    [new Error('Cannot read properties of undefined'), false],
    [null, false],
  ])('%s → %s', (error, expected) => {
    expect(isModuleLoadFailure(error)).toBe(expected);
  });
});
