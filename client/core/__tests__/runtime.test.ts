import { afterEach, describe, expect, it } from 'vitest';
import { memoryStorage, safeStorage } from '../storage/safeStorage';
import { storedSessionHooks } from '../session/sessionHooks';
import { STORAGE_KEYS } from '../storage/storageKeys';
import { accountStateRegistry } from '../session/accountState';
import { API_BASE, drafts, getDeviceHeaders, getDeviceMetadata, HOST_KIND, installSessionHooks, PLATFORM_NAME, PUBLIC_LINK_ORIGIN, PUSH_PLATFORM_NAME } from '../runtime';

// The wiring as it stands without a window or Web Storage (a worker, a test): a web host that
// still identifies itself and reaches the configured server.
describe('runtime wiring', () => {
  afterEach(() => installSessionHooks(storedSessionHooks(safeStorage(() => null))));

  it('fixes host, platform, API base and public link origin at start', () => {
    expect([HOST_KIND, PLATFORM_NAME, PUSH_PLATFORM_NAME]).toEqual(['web', 'web', 'web']);
    expect(API_BASE).toBe('https://api.tenvo.jp');
    expect(PUBLIC_LINK_ORIGIN).toBe('https://tenvo.jp');
  });

  it('describes the device, with an ephemeral id where storage is missing', () => {
    expect(getDeviceMetadata()).toEqual({ deviceId: 'mdev_ephemeral', platform: 'web', appVersion: '1.1.1', deviceName: expect.any(String) });
  });

  it('adds the session id of the installed session to the device headers', () => {
    expect(getDeviceHeaders()).not.toHaveProperty('X-Tenvo-Session-Id');
    installSessionHooks(storedSessionHooks(safeStorage(() => memoryStorage({ [STORAGE_KEYS.SESSION_ID]: 'sess_42' }))));
    expect(getDeviceHeaders()).toEqual({
      'X-Tenvo-Device-Id': 'mdev_ephemeral',
      'X-Tenvo-Platform': 'web',
      'X-Tenvo-App-Version': '1.1.1',
      'X-Tenvo-Session-Id': 'sess_42',
    });
  });

  it('registers the drafts with the account state, so a purge reaches them', () => {
    expect(accountStateRegistry.entries().map((entry) => entry.owner)).toContain('drafts');
    expect(drafts.readDraft('profile', 'u1', null)).toBeNull();
  });
});
