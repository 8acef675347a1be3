import { describe, expect, it } from 'vitest';
import { memoryStorage, safeStorage } from '../../storage/safeStorage';
import { STORAGE_KEYS } from '../../storage/storageKeys';
import { PENDING_SIGNUP_TTL_MS, loadPendingSignup, savePendingSignup } from '../pendingSignup';

const T0 = Date.UTC(2026, 11, 13, 10, 0);

describe('pending sign-up', () => {
  it('keeps only the listed fields, cut to length, and never a password', () => {
    const backing = memoryStorage();
    const local = safeStorage(() => backing);
    savePendingSignup(local, { email: ' New@Example.JP ', password: 'secret-123', fullName: 'x'.repeat(200), companyPhone: '03-1234-5678' }, T0);
    const record = loadPendingSignup(local, T0 + 1000);
    expect(record).toMatchObject({ email: 'new@example.jp', selectedRole: 'driver', companyType: 'logistics', companyPhone: '03-1234-5678', savedAt: T0 });
    expect(record?.fullName).toHaveLength(120);
    expect(backing.data.get(STORAGE_KEYS.PENDING_SIGNUP)).not.toContain('secret-123');
  });

  it.each([
    ['30 minutes old', { email: 'a@example.jp', savedAt: T0 }, PENDING_SIGNUP_TTL_MS, true],
    ['31 minutes old', { email: 'a@example.jp', savedAt: T0 }, 31 * 60_000, false],
    ['without an address', { email: '', savedAt: T0 }, 0, false],
    ['without a time', { email: 'a@example.jp' }, 0, false],
    ['unreadable', '{not json', 0, false],
  ])('a record %s is kept: %s', (_label, stored, age, kept) => {
    const backing = memoryStorage({ [STORAGE_KEYS.PENDING_SIGNUP]: typeof stored === 'string' ? stored : JSON.stringify(stored) });
    const local = safeStorage(() => backing);
    expect(loadPendingSignup(local, T0 + age) !== null).toBe(kept);
    // A discarded record is purged, not left behind with its personal data.
    expect(backing.data.has(STORAGE_KEYS.PENDING_SIGNUP)).toBe(kept);
  });
});
