import type { AdminViewApi, BiometricApi } from '../contracts';

/** An administrator view that is never active: the browser's own session is always in use. */
export const inactiveAdminView: AdminViewApi = {
  initAdminView: () => undefined,
  isAdminViewActive: () => false,
  isSessionTabLocked: () => false,
  getAdminViewToken: () => null,
  adminViewRemainingMs: () => 0,
  getAdminViewUser: () => null,
  setAdminViewUser: () => undefined,
  endAdminView: () => undefined,
};

/** A biometric gate without an authenticator: locks cannot be enabled. */
export const unsupportedBiometric: BiometricApi = {
  isBiometricSupported: async () => false,
  createCredential: async () => ({ ok: false, reason: 'unsupported' }),
  verifyCredential: async () => ({ ok: false, reason: 'biometric_unavailable' }),
};
