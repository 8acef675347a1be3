import { describe, expect, it } from 'vitest';
import { memoryStorage, safeStorage } from '../../core/storage/safeStorage';
import { captureReferral, normalizeReferrerId, readReferralContext, REFERRAL_CONTEXT_KEY, REFERRER_ID_KEY } from '../referral';

describe('referrals', () => {
  it.each([
    ['AB12', 'AB12'],
    ['  #tenvo-ab12 ', 'ab12'],
    ['TENVO-x_9', 'x_9'],
    ['#Tenvo-u.1-2', 'u.1-2'],
    ['tenvo-tenvo-a', 'tenvo-a'],
    ['#', null],
    ['tenvo-', null],
    ['a b', null],
    ['../../etc', null],
    ['<b>x</b>', null],
    ['x'.repeat(65), null],
    [42, null],
  ])('%j normalises to %j', (raw, id) => {
    expect(normalizeReferrerId(raw)).toBe(id);
  });

  it('captures into both stores with the raw referrer beside it, and reads it back', () => {
    const session = memoryStorage();
    const local = memoryStorage();
    const stores = { session: safeStorage(() => session), local: safeStorage(() => local) };
    captureReferral(stores, { rawReferrer: '#tenvo-r9', referrerId: 'r9', adType: 'job', adId: 'j1', capturedByUserId: 'u5' }, Date.UTC(2026, 0, 2, 3));
    expect(session.data.get(REFERRER_ID_KEY)).toBe('#tenvo-r9');
    expect(JSON.parse(local.data.get(REFERRAL_CONTEXT_KEY)!)).toEqual({ referrerId: 'r9', adType: 'job', adId: 'j1', capturedByUserId: 'u5', capturedAt: '2026-01-02T03:00:00.000Z' });
    session.data.clear();
    expect(readReferralContext(stores)?.referrerId).toBe('r9');
    local.data.set(REFERRAL_CONTEXT_KEY, '{"referrerId":"<x>"}');
    expect(readReferralContext(stores)).toBeNull();
  });
});
