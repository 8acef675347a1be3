import { describe, expect, it } from 'vitest';
import { memoryStorage, safeStorage, type StorageLike } from '../../storage/safeStorage';
import { STORAGE_KEYS } from '../../storage/storageKeys';
import { getDeviceHeaders, getOrCreateDeviceId } from '../deviceIdentity';

const sources = { randomUUID: () => '1b4e28ba-2fa1-11d2-883f-0016d3cca427', now: () => 1_700_000_000_000, random: () => 0.5 };

describe('getOrCreateDeviceId', () => {
  it('keeps a stored id of at least 8 characters', () => {
    const store = safeStorage(() => memoryStorage({ [STORAGE_KEYS.DEVICE_ID]: 'mdev_abc' }));
    expect(getOrCreateDeviceId(store, sources)).toBe('mdev_abc');
  });

  it('replaces a short id with a new one and stores it', () => {
    const raw = memoryStorage({ [STORAGE_KEYS.DEVICE_ID]: 'short' });
    expect(getOrCreateDeviceId(safeStorage(() => raw), sources)).toBe('mdev_1b4e28ba-2fa1-11d2-883f-0016d3cca427');
    expect(raw.data.get(STORAGE_KEYS.DEVICE_ID)).toBe('mdev_1b4e28ba-2fa1-11d2-883f-0016d3cca427');
  });

  it('makes a time-and-random id where no UUID source exists', () => {
    const raw = memoryStorage();
    const id = getOrCreateDeviceId(safeStorage(() => raw), { ...sources, randomUUID: undefined });
    expect(id).toBe(`mdev_${(1_700_000_000_000).toString(36)}-${'i'.repeat(10)}`);
  });

  it.each<[string, () => StorageLike]>([
    ['storage that cannot be opened', () => { throw new Error('SecurityError'); }],
    ['storage that refuses writes', () => ({ getItem: () => null, setItem: () => { throw new Error('QuotaExceededError'); }, removeItem: () => undefined })],
    ['storage that cannot be read', () => ({ getItem: () => { throw new Error('unreadable'); }, setItem: () => undefined, removeItem: () => undefined })],
  ])('is "mdev_ephemeral" with %s', (_name, open) => {
    expect(getOrCreateDeviceId(safeStorage(open), sources)).toBe('mdev_ephemeral');
  });
});

describe('getDeviceHeaders', () => {
  it('sends the session id only when there is one', () => {
    const headers = (sessionId: string | null) => getDeviceHeaders({ deviceId: () => 'mdev_12345678', platform: 'linux', sessionId: () => sessionId });
    expect(headers('sess_1')).toEqual({
      'X-Tenvo-Device-Id': 'mdev_12345678',
      'X-Tenvo-Platform': 'linux',
      'X-Tenvo-App-Version': '1.1.1',
      'X-Tenvo-Session-Id': 'sess_1',
    });
    expect(headers(null)).not.toHaveProperty('X-Tenvo-Session-Id');
  });
});
