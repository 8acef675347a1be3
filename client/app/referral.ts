// Referral links: who referred the visitor, to which listing, captured for the application that
// follows. Stored in session and local storage; a storage failure leaves no context.
import type { SafeStorage } from '../core/storage/safeStorage';

export const REFERRAL_CONTEXT_KEY = 'tenvo_active_referral_context_v1';
export const REFERRER_ID_KEY = 'tenvo_referrer_id';
const REFERRER_ID = /^[A-Za-z0-9][A-Za-z0-9_.-]{0,63}$/;

export interface ReferralContext {
  readonly referrerId: string;
  readonly referrerName?: string;
  readonly adType?: 'job' | 'school';
  readonly adId?: string;
  readonly companyId?: string;
  readonly companyName?: string;
  readonly capturedByUserId?: string;
  /** ISO time. */
  readonly capturedAt: string;
}

/**
 * A referrer id as links carry it (" #tenvo-ab12 ") to the id itself ("ab12"); null when
 * nothing usable is left.
 */
export function normalizeReferrerId(raw: unknown): string | null {
  if (typeof raw !== 'string') return null;
  const id = raw.trim().replace(/^#/, '').replace(/^tenvo-/i, '').trim();
  return REFERRER_ID.test(id) ? id : null;
}

export interface ReferralStores {
  readonly session: SafeStorage;
  readonly local: SafeStorage;
}

export interface ReferralCapture {
  readonly rawReferrer: string;
  readonly referrerId: string;
  readonly adType?: 'job' | 'school';
  readonly adId?: string;
  readonly companyId?: string;
  readonly capturedByUserId?: string | null;
}

export function captureReferral(stores: ReferralStores, capture: ReferralCapture, now: number): ReferralContext {
  const context: ReferralContext = {
    referrerId: capture.referrerId,
    ...(capture.adType ? { adType: capture.adType } : {}),
    ...(capture.adId ? { adId: capture.adId } : {}),
    ...(capture.companyId ? { companyId: capture.companyId } : {}),
    ...(capture.capturedByUserId ? { capturedByUserId: capture.capturedByUserId } : {}),
    capturedAt: new Date(now).toISOString(),
  };
  stores.session.write(REFERRER_ID_KEY, capture.rawReferrer);
  const record = JSON.stringify(context);
  stores.session.write(REFERRAL_CONTEXT_KEY, record);
  stores.local.write(REFERRAL_CONTEXT_KEY, record);
  return context;
}

/** The captured context (session first), or null when none is stored or it is damaged. */
export function readReferralContext(stores: ReferralStores): ReferralContext | null {
  for (const store of [stores.session, stores.local]) {
    const raw = store.read(REFERRAL_CONTEXT_KEY);
    if (raw === null) continue;
    try {
      const value: unknown = JSON.parse(raw);
      if (value && typeof value === 'object' && normalizeReferrerId((value as { referrerId?: unknown }).referrerId) !== null) return value as ReferralContext;
    } catch {
      // a damaged record counts as none
    }
  }
  return null;
}
