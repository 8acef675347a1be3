import { describe, expect, it } from 'vitest';
import { publicLinkOrigin, resolveApiBase, type ApiBaseInput } from '../apiBase';

const DEFAULT = 'https://api.tenvo.jp';
const input = (over: Partial<ApiBaseInput>): ApiBaseInput => ({
  configured: DEFAULT,
  defaultOrigin: DEFAULT,
  isRelease: false,
  isAppHost: false,
  pageUrl: 'http://192.168.1.20:5173/jobs',
  directOverride: false,
  ...over,
});

describe('resolveApiBase', () => {
  it.each([
    ['a development build on a private address uses its own origin', {}, 'http://192.168.1.20:5173'],
    ['... also on 172.31', { pageUrl: 'http://172.31.0.2/' }, 'http://172.31.0.2'],
    ['... also on [::1]', { pageUrl: 'http://[::1]:8080/' }, 'http://[::1]:8080'],
    ['... also with an empty configured value', { configured: '  ' }, 'http://192.168.1.20:5173'],
    ['172.32 is not private', { pageUrl: 'http://172.32.0.2/' }, DEFAULT],
    ['https pages keep the configured server', { pageUrl: 'https://localhost:5173/' }, DEFAULT],
    ['the same build inside the desktop shell does not', { isAppHost: true }, DEFAULT],
    ['a release build does not', { isRelease: true }, DEFAULT],
    ['the override flag keeps the configured server', { directOverride: true }, DEFAULT],
    ['a configured non-default server stays', { configured: 'http://127.0.0.1:8792/' }, 'http://127.0.0.1:8792'],
    ['spaces and trailing slashes go', { configured: ' https://staging.tenvo.jp/// ', isRelease: true }, 'https://staging.tenvo.jp'],
    ['an empty value in a release build is the default', { configured: '', isRelease: true }, DEFAULT],
    ['only slashes fall back to the default', { configured: '///', isRelease: true }, DEFAULT],
    ['no page at all', { pageUrl: null }, DEFAULT],
  ] as const)('%s', (_name, over, expected) => {
    expect(resolveApiBase(input(over))).toBe(expected);
  });
});

describe('publicLinkOrigin', () => {
  const base = { publicWebOrigin: 'https://tenvo.jp', isAppHost: false, shellHostName: 'localhost' };
  it.each([
    ['a web page links to itself', { pageUrl: 'https://preview.tenvo.jp/jobs' }, 'https://preview.tenvo.jp'],
    ['an app host links to the public site', { isAppHost: true, pageUrl: 'https://x.example/' }, 'https://tenvo.jp'],
    ['the shell scheme links to the public site', { pageUrl: 'tenvo://localhost/' }, 'https://tenvo.jp'],
    ['the shell host name links to the public site', { pageUrl: 'http://localhost:5173/' }, 'https://tenvo.jp'],
  ] as const)('%s', (_name, over, expected) => {
    expect(publicLinkOrigin({ ...base, ...over })).toBe(expected);
  });
});
