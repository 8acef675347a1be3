import type { SafeStorage } from '../storage/safeStorage';

// Older builds counted failed attempts and codes per address on the device. Nothing writes these
// any more (the server keeps the limits); what is left of them goes once the address has signed
// in, registered or set a new password.
export const LEGACY_LOCKOUT_PREFIXES = ['tenvo_v2_attempts_', 'tenvo_v2_lockout_', 'tenvo_v2_level_', 'tenvo_v2_otp_'] as const;

export function clearLegacyLockout(local: SafeStorage, email: unknown): void {
  const address = typeof email === 'string' ? email.trim().toLowerCase() : '';
  if (!address) return;
  for (const prefix of LEGACY_LOCKOUT_PREFIXES) local.remove(`${prefix}${address}`);
}
