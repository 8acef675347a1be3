import type { SafeStorage } from '../storage/safeStorage';
import { STORAGE_KEYS } from '../storage/storageKeys';
import { isRecord } from './userRecord';

/** A registration in progress survives a reload for half an hour. */
export const PENDING_SIGNUP_TTL_MS = 30 * 60_000;

const LIMITS: Readonly<Record<string, number>> = {
  fullName: 120,
  birthDate: 20,
  residenceCountry: 20,
  nationalityCode: 20,
  visaStatus: 60,
  driverZipCode: 20,
  address: 200,
  corporateNumber: 20,
  companyPostalCode: 20,
  companyPrefecture: 40,
  companyCity: 80,
  companyTown: 120,
  companyPhone: 40,
};

export interface PendingSignup {
  email: string;
  selectedRole: string;
  companyType: string;
  resendAvailableAt: number;
  savedAt: number;
  [field: string]: string | number;
}

const str = (value: unknown) => (typeof value === 'string' ? value : '');

/** Only the listed fields are kept (never a password), each cut to its length. */
export function normalizePendingSignup(record: Record<string, unknown>, now: number): PendingSignup {
  const signup: PendingSignup = {
    email: str(record.email).trim().toLowerCase(),
    selectedRole: str(record.selectedRole) || 'driver',
    companyType: str(record.companyType) || 'logistics',
    resendAvailableAt: typeof record.resendAvailableAt === 'number' && Number.isFinite(record.resendAvailableAt) ? record.resendAvailableAt : 0,
    savedAt: now,
  };
  for (const [field, limit] of Object.entries(LIMITS)) {
    const value = str(record[field]);
    if (value) signup[field] = value.slice(0, limit);
  }
  return signup;
}

export function savePendingSignup(local: SafeStorage, record: Record<string, unknown>, now: number): boolean {
  return local.write(STORAGE_KEYS.PENDING_SIGNUP, JSON.stringify(normalizePendingSignup(record, now)));
}

/** The saved registration, or null when absent, unreadable or older than 30 minutes. */
export function loadPendingSignup(local: SafeStorage, now: number): PendingSignup | null {
  const raw = local.read(STORAGE_KEYS.PENDING_SIGNUP);
  if (!raw) return null;
  try {
    const value = JSON.parse(raw) as unknown;
    const savedAt = isRecord(value) && typeof value.savedAt === 'number' ? value.savedAt : 0;
    // A record without an address or a time, or older than its life, holds personal data for nothing.
    if (!isRecord(value) || !str(value.email).trim() || !(now - savedAt <= PENDING_SIGNUP_TTL_MS)) {
      local.remove(STORAGE_KEYS.PENDING_SIGNUP);
      return null;
    }
    return { ...normalizePendingSignup(value, savedAt), savedAt };
  } catch {
    local.remove(STORAGE_KEYS.PENDING_SIGNUP);
    return null;
  }
}

export function clearPendingSignup(local: SafeStorage): void {
  local.remove(STORAGE_KEYS.PENDING_SIGNUP);
}
