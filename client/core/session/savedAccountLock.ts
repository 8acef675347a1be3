// The saved-account lock: an account in the quick-switch list can ask for the device's identity
// check (fingerprint, face, platform authenticator) before it is switched to.
import type { BiometricApi, BiometricReason, SavedAccount, SessionUser } from './contracts';
import type { SavedAccountOptions } from './savedAccounts';

export type BiometricLockResult = { ok: true; enabled: boolean } | { ok: false; reason: BiometricReason };
export type BiometricUnlockResult = { ok: true } | { ok: false; reason: BiometricReason };

export interface SavedAccountLockDeps {
  readonly biometric: BiometricApi;
  readonly find: (idOrEmail: string) => SavedAccount | undefined;
  readonly upsert: (user: SessionUser, options: SavedAccountOptions) => unknown;
}

export function createSavedAccountLock(deps: SavedAccountLockDeps) {
  return {
    isSupported: (): Promise<boolean> => deps.biometric.isBiometricSupported().catch(() => false),

    /** Switches the lock of an account; switching it on makes a credential first. */
    async setLock(idOrEmail: string, enabled: boolean): Promise<BiometricLockResult> {
      const entry = deps.find(idOrEmail);
      if (!entry) return { ok: false, reason: 'account_not_found' };
      if (!enabled) {
        deps.upsert({ ...entry } as SessionUser, { biometricEnabled: null, biometricCredentialId: null, preserveLastUsedAt: true });
        return { ok: true, enabled: false };
      }
      const created = await deps.biometric.createCredential(entry).catch(() => ({ ok: false as const, reason: 'cancelled' as const }));
      if (!created.ok) return { ok: false, reason: created.reason === 'unsupported' ? 'unsupported' : 'cancelled' };
      // The account may have been removed while the person was asked.
      if (!deps.find(idOrEmail)) return { ok: false, reason: 'account_not_found' };
      deps.upsert({ ...entry } as SessionUser, { biometricEnabled: true, biometricCredentialId: created.credentialId, preserveLastUsedAt: true });
      return { ok: true, enabled: true };
    },

    /** Passes an unlocked account; a locked one only when the person passes the check. */
    async verifyUnlock(entry: SavedAccount): Promise<BiometricUnlockResult> {
      if (!entry.biometricEnabled) return { ok: true };
      if (!entry.biometricCredentialId) return { ok: false, reason: 'biometric_unavailable' };
      const result = await deps.biometric.verifyCredential(entry.biometricCredentialId).catch(() => ({ ok: false as const, reason: 'biometric_failed' as const }));
      if (result.ok) return { ok: true };
      return { ok: false, reason: result.reason === 'unsupported' || result.reason === 'biometric_unavailable' ? 'biometric_unavailable' : 'biometric_failed' };
    },
  };
}
