import { isDesktopShell, isMobileNative } from '../env/hostDetection';
import { currentWindow, type HostWindow, type MobileBiometric } from '../env/hostGlobals';
import type { BiometricApi, BiometricReason, SavedAccount } from './contracts';

// The identity check behind the saved-account lock. Inside the mobile wrapper it is the
// wrapper's biometric module; in a browser a platform authenticator through WebAuthn. The
// desktop shell's engine has no platform authenticator, so there the lock is not offered.
// Nothing here reaches the server: the lock is a local convenience gate.

export const ENABLE_LOCK_REASON = 'Tenvo アカウントロックを有効化';
export const UNLOCK_REASON = 'Tenvo アカウントにログイン';
export const RELYING_PARTY_NAME = 'Tenvo App';
export const CREDENTIAL_TIMEOUT_MS = 45_000;
/**
 * What the lock keeps as credential id inside the mobile wrapper, where the wrapper checks the
 * person itself and no credential exists; any non-empty id marks the entry as lockable.
 */
export const WRAPPER_CREDENTIAL_ID = 'wrapper';
const CHALLENGE_BYTES = 32;
const MAX_USER_HANDLE_BYTES = 64;
/** Authenticator data: 32 bytes of relying-party hash, then the flags; bit 2 says "user verified". */
const FLAGS_OFFSET = 32;
const USER_VERIFIED_FLAG = 0x04;

type CreateResult = Awaited<ReturnType<BiometricApi['createCredential']>>;
type VerifyResult = Awaited<ReturnType<BiometricApi['verifyCredential']>>;
type CredentialEntry = Pick<SavedAccount, 'userId' | 'email' | 'fullName'>;

export interface CredentialsContainerLike {
  create(options: CredentialCreationOptions): Promise<Credential | null>;
  get(options: CredentialRequestOptions): Promise<Credential | null>;
}

export interface BiometricDeps {
  readonly window: HostWindow | null;
  readonly credentials: CredentialsContainerLike | null;
  /** `PublicKeyCredential.isUserVerifyingPlatformAuthenticatorAvailable`, where it exists. */
  readonly platformAuthenticatorAvailable: (() => Promise<boolean>) | null;
  readonly randomBytes: (length: number) => Uint8Array<ArrayBuffer>;
}

const failed = (reason: BiometricReason) => ({ ok: false as const, reason });

export function bytesToBase64Url(bytes: Uint8Array): string {
  let binary = '';
  for (const byte of bytes) binary += String.fromCharCode(byte);
  return btoa(binary).replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '');
}

export function base64UrlToBytes(text: string): Uint8Array<ArrayBuffer> | null {
  if (!/^[A-Za-z0-9_-]+$/.test(text) || text.length % 4 === 1) return null;
  try {
    const binary = atob(text.replace(/-/g, '+').replace(/_/g, '/').padEnd(Math.ceil(text.length / 4) * 4, '='));
    return Uint8Array.from(binary, (c) => c.charCodeAt(0));
  } catch {
    return null;
  }
}

/** The first 64 characters of the user id or e-mail, cut to the 64 bytes an authenticator keeps. */
export function userHandle(entry: CredentialEntry): Uint8Array<ArrayBuffer> {
  const source = (entry.userId || entry.email || '').slice(0, MAX_USER_HANDLE_BYTES);
  return new TextEncoder().encode(source).slice(0, MAX_USER_HANDLE_BYTES);
}

const errorName = (error: unknown) => (error instanceof Error || (typeof DOMException !== 'undefined' && error instanceof DOMException) ? error.name : '');

function mobileBiometric(module: MobileBiometric): BiometricApi {
  const available = async () => {
    try {
      return (await module.isAvailable()) === true;
    } catch {
      return false;
    }
  };
  const check = async (reason: string) => {
    try {
      return (await module.verify({ reason })) === true;
    } catch {
      return false;
    }
  };
  return {
    isBiometricSupported: available,
    async createCredential(): Promise<CreateResult> {
      if (!(await available())) return failed('unsupported');
      return (await check(ENABLE_LOCK_REASON)) ? { ok: true, credentialId: WRAPPER_CREDENTIAL_ID } : failed('cancelled');
    },
    async verifyCredential(): Promise<VerifyResult> {
      if (!(await available())) return failed('biometric_unavailable');
      return (await check(UNLOCK_REASON)) ? { ok: true } : failed('biometric_failed');
    },
  };
}

function webAuthnBiometric(deps: BiometricDeps): BiometricApi {
  const { credentials } = deps;
  return {
    async isBiometricSupported() {
      if (!credentials || !deps.platformAuthenticatorAvailable) return false;
      try {
        return (await deps.platformAuthenticatorAvailable()) === true;
      } catch {
        return false;
      }
    },
    async createCredential(entry): Promise<CreateResult> {
      if (!credentials) return failed('unsupported');
      const publicKey: PublicKeyCredentialCreationOptions = {
        challenge: deps.randomBytes(CHALLENGE_BYTES),
        rp: { name: RELYING_PARTY_NAME },
        user: {
          id: userHandle(entry),
          name: entry.email || entry.userId,
          displayName: entry.fullName || 'Tenvo User',
        },
        pubKeyCredParams: [
          { type: 'public-key', alg: -7 },
          { type: 'public-key', alg: -257 },
        ],
        authenticatorSelection: { authenticatorAttachment: 'platform', userVerification: 'required' },
        timeout: CREDENTIAL_TIMEOUT_MS,
      };
      try {
        const credential = (await credentials.create({ publicKey })) as PublicKeyCredential | null;
        if (!credential?.rawId) return failed('cancelled');
        return { ok: true, credentialId: bytesToBase64Url(new Uint8Array(credential.rawId)) };
      } catch (error) {
        // The person declined or the time ran out; anything else means this device cannot.
        const name = errorName(error);
        return failed(name === 'NotAllowedError' || name === 'AbortError' ? 'cancelled' : 'unsupported');
      }
    },
    async verifyCredential(credentialId): Promise<VerifyResult> {
      const id = base64UrlToBytes(credentialId);
      if (!credentials || !id) return failed('biometric_unavailable');
      const publicKey: PublicKeyCredentialRequestOptions = {
        challenge: deps.randomBytes(CHALLENGE_BYTES),
        allowCredentials: [{ type: 'public-key', id }],
        userVerification: 'required',
        timeout: CREDENTIAL_TIMEOUT_MS,
      };
      try {
        const assertion = (await credentials.get({ publicKey })) as PublicKeyCredential | null;
        const data = (assertion?.response as AuthenticatorAssertionResponse | undefined)?.authenticatorData;
        if (!data) return failed('biometric_failed');
        const flags = new Uint8Array(data)[FLAGS_OFFSET] ?? 0;
        return flags & USER_VERIFIED_FLAG ? { ok: true } : failed('biometric_failed');
      } catch (error) {
        const name = errorName(error);
        return failed(name === 'NotSupportedError' || name === 'SecurityError' ? 'biometric_unavailable' : 'biometric_failed');
      }
    },
  };
}

const unavailable: BiometricApi = {
  isBiometricSupported: async () => false,
  createCredential: async () => failed('unsupported'),
  verifyCredential: async () => failed('biometric_unavailable'),
};

/** The check of the host the page runs in; the host is looked up on every call. */
export function createBiometric(deps: BiometricDeps): BiometricApi {
  const variant = (): BiometricApi => {
    if (isMobileNative(deps.window)) {
      const module = deps.window?.__TENVO_MOBILE__?.biometric;
      return module ? mobileBiometric(module) : unavailable;
    }
    if (isDesktopShell(deps.window)) return unavailable;
    return webAuthnBiometric(deps);
  };
  return {
    isBiometricSupported: () => variant().isBiometricSupported(),
    createCredential: (entry) => variant().createCredential(entry),
    verifyCredential: (credentialId) => variant().verifyCredential(credentialId),
  };
}

const nav = typeof navigator === 'undefined' ? null : navigator;
const publicKeyCredential = typeof PublicKeyCredential === 'undefined' ? null : PublicKeyCredential;

export const biometric: BiometricApi = createBiometric({
  window: currentWindow(),
  credentials: nav?.credentials ?? null,
  platformAuthenticatorAvailable: publicKeyCredential?.isUserVerifyingPlatformAuthenticatorAvailable ? () => publicKeyCredential.isUserVerifyingPlatformAuthenticatorAvailable() : null,
  randomBytes: (length) => crypto.getRandomValues(new Uint8Array(length)),
});
