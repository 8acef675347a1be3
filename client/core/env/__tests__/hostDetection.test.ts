import { describe, expect, it } from 'vitest';
import { detectHumanDeviceName } from '../deviceIdentity';
import { hostKind, isDesktopShell, isMobileNative, platformName, pushPlatformName } from '../hostDetection';
import type { HostWindow } from '../hostGlobals';

const bridge = { invoke: async () => undefined, transformCallback: () => 1, unregisterCallback: () => undefined };
const ua = (userAgent: string) => ({ navigator: { userAgent } });
const mobile = (native: boolean, platform: string) => ({ __TENVO_MOBILE__: { isNativePlatform: () => native, getPlatform: () => platform } });
const LINUX_WEBKIT = 'Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/605.1.15 (KHTML, like Gecko)';

describe('host detection', () => {
  it.each<[string, HostWindow | null, string, string, string]>([
    ['no window', null, 'web', 'web', 'web'],
    ['a plain browser', ua(LINUX_WEBKIT), 'web', 'web', 'web'],
    ['the shell bridge on Linux', { ...ua(LINUX_WEBKIT), __SHELL_BRIDGE__: bridge }, 'desktop', 'linux', 'desktop'],
    ['the shell API object alone', { ...ua(LINUX_WEBKIT), __SHELL_API__: { core: { invoke: bridge.invoke } } }, 'desktop', 'linux', 'desktop'],
    ['the shell on a Mac', { ...ua('Mozilla/5.0 (Macintosh; Intel Mac OS X 14_0)'), __SHELL_BRIDGE__: bridge }, 'desktop', 'macos', 'desktop'],
    ['the shell on Windows', { ...ua('Mozilla/5.0 (Windows NT 10.0; Win64; x64)'), __SHELL_BRIDGE__: bridge }, 'desktop', 'windows', 'desktop'],
    ['the wrapper on Android', mobile(true, 'android'), 'mobile', 'android', 'android'],
    ['the wrapper on iOS', mobile(true, 'ios'), 'mobile', 'ios', 'ios'],
    ['the wrapper script inside a browser', mobile(false, 'web'), 'web', 'web', 'web'],
  ])('%s', (_name, win, kind, platform, push) => {
    expect(hostKind(win)).toBe(kind);
    expect(isDesktopShell(win)).toBe(kind === 'desktop');
    expect(isMobileNative(win)).toBe(kind === 'mobile');
    expect(platformName(win)).toBe(platform);
    expect(pushPlatformName(win)).toBe(push);
  });

  it('survives a wrapper whose calls throw', () => {
    const broken = { __TENVO_MOBILE__: { isNativePlatform: () => { throw new Error('gone'); }, getPlatform: () => 'ios' } };
    expect(platformName(broken)).toBe('web');
  });
});

describe('detectHumanDeviceName', () => {
  it.each([
    ['linux', LINUX_WEBKIT, 'Linux PC (Tenvo Desktop)'],
    ['ios', null, 'iPhone / iPad (Tenvo iOS)'],
    ['web', 'Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/537.36 Chrome/130.0 Safari/537.36', 'Chrome (macOS)'],
    ['web', 'Mozilla/5.0 (Windows NT 10.0) AppleWebKit/537.36 Chrome/130.0 Safari/537.36 Edg/130.0', 'Edge (Windows)'],
    ['web', 'Mozilla/5.0 (X11; Linux x86_64; rv:128.0) Gecko/20100101 Firefox/128.0', 'Firefox (Linux)'],
    ['web', 'Mozilla/5.0 (iPhone; CPU iPhone OS 17_0 like Mac OS X) Version/17.0 Mobile/15E148 Safari/604.1', 'Safari (iOS)'],
    ['web', 'curl/8.0', 'Browser (Web)'],
    ['web', null, 'Web Browser'],
  ] as const)('%s %s', (platform, agent, expected) => {
    expect(detectHumanDeviceName(platform, agent)).toBe(expected);
  });
});
