import { describe, expect, it, vi } from 'vitest';
import type { HostWindow, MobileBiometric } from '../../env/hostGlobals';
import { base64UrlToBytes, createBiometric, ENABLE_LOCK_REASON, UNLOCK_REASON, type BiometricDeps, type CredentialsContainerLike, WRAPPER_CREDENTIAL_ID } from '../biometric';

const entry = { userId: 'user-1', email: 'aziz@example.com', fullName: 'Aziz' };
const domError = (name: string) => Object.assign(new Error(name), { name });

/** Authenticator data whose flags byte says whether the person was verified. */
function assertion(userVerified: boolean) {
  const data = new Uint8Array(37);
  data[32] = 0x01 | (userVerified ? 0x04 : 0);
  return { rawId: new Uint8Array([1]).buffer, response: { authenticatorData: data.buffer } } as unknown as Credential;
}

function web(credentials: Partial<CredentialsContainerLike> | null, available: boolean | Error = true, win: HostWindow | null = {}) {
  const deps: BiometricDeps = {
    window: win,
    credentials: credentials ? { create: vi.fn(), get: vi.fn(), ...credentials } : null,
    platformAuthenticatorAvailable: async () => {
      if (available instanceof Error) throw available;
      return available;
    },
    randomBytes: (n) => new Uint8Array(n).fill(7),
  };
  return { api: createBiometric(deps), deps };
}

describe('biometric gate in a browser (platform authenticator)', () => {
  it('creates a platform credential with the fixed options and answers its raw id as unpadded Base64url', async () => {
    const create = vi.fn(async (_options: CredentialCreationOptions) => ({ rawId: new Uint8Array([251, 255, 190, 1]).buffer }) as unknown as Credential);
    const { api } = web({ create });
    expect(await api.createCredential(entry)).toEqual({ ok: true, credentialId: '-_--AQ' });
    const { publicKey } = create.mock.calls[0]![0];
    expect(publicKey).toMatchObject({
      rp: { name: 'Tenvo App' },
      user: { displayName: 'Aziz' },
      pubKeyCredParams: [
        { type: 'public-key', alg: -7 },
        { type: 'public-key', alg: -257 },
      ],
      authenticatorSelection: { authenticatorAttachment: 'platform', userVerification: 'required' },
      timeout: 45_000,
    });
    expect((publicKey!.challenge as Uint8Array).length).toBe(32);
    expect(new TextDecoder().decode(publicKey!.user.id as Uint8Array)).toBe('user-1');
  });

  it.each([
    ['the user id, cut to 64 characters', { userId: 'u'.repeat(80), email: 'a@b.c', fullName: '' }, 'u'.repeat(64), 'Tenvo User'],
    ['the e-mail without a user id', { userId: '', email: 'aziz@example.com', fullName: '' }, 'aziz@example.com', 'Tenvo User'],
  ])('takes the user handle from %s', async (_name, account, handle, displayName) => {
    const create = vi.fn(async (_options: CredentialCreationOptions) => ({ rawId: new Uint8Array([1]).buffer }) as unknown as Credential);
    await web({ create }).api.createCredential(account);
    const { publicKey } = create.mock.calls[0]![0];
    expect(new TextDecoder().decode(publicKey!.user.id as Uint8Array)).toBe(handle);
    expect(publicKey!.user.displayName).toBe(displayName);
  });

  it('keeps a user handle of multi-byte characters within the 64 bytes an authenticator accepts', async () => {
    const create = vi.fn(async (_options: CredentialCreationOptions) => ({ rawId: new Uint8Array([1]).buffer }) as unknown as Credential);
    await web({ create }).api.createCredential({ userId: 'ユーザー'.repeat(20), email: '', fullName: '' });
    const { publicKey } = create.mock.calls[0]![0];
    expect((publicKey!.user.id as Uint8Array).byteLength).toBe(64);
  });

  it.each([
    ['the person declines or time runs out', domError('NotAllowedError'), 'cancelled'],
    ['the request is aborted', domError('AbortError'), 'cancelled'],
    ['the device has no such authenticator', domError('NotSupportedError'), 'unsupported'],
    ['the page may not ask', domError('SecurityError'), 'unsupported'],
  ])('answers creation failure when %s', async (_name, error, reason) => {
    const { api } = web({ create: vi.fn(async () => Promise.reject(error)) });
    expect(await api.createCredential(entry)).toEqual({ ok: false, reason });
  });

  it('asks for an assertion of the stored credential, and passes only a verified person', async () => {
    const get = vi.fn(async (_options: CredentialRequestOptions): Promise<Credential | null> => assertion(true));
    const { api } = web({ get });
    expect(await api.verifyCredential('-_--AQ')).toEqual({ ok: true });
    const { publicKey } = get.mock.calls[0]![0];
    expect(publicKey).toMatchObject({ userVerification: 'required', timeout: 45_000 });
    expect((publicKey!.challenge as Uint8Array).length).toBe(32);
    expect([...(publicKey!.allowCredentials![0]!.id as Uint8Array)]).toEqual([251, 255, 190, 1]);

    get.mockResolvedValueOnce(assertion(false));
    expect(await api.verifyCredential('-_--AQ')).toEqual({ ok: false, reason: 'biometric_failed' });
  });

  it.each([
    ['the check fails or is cancelled', { get: async () => Promise.reject(domError('NotAllowedError')) }, 'AQ', 'biometric_failed'],
    ['no assertion comes back', { get: async () => null }, 'AQ', 'biometric_failed'],
    ['no credential is stored', {}, '', 'biometric_unavailable'],
    ['the stored id is not Base64url', {}, 'a+b/', 'biometric_unavailable'],
    ['the device has no such authenticator', { get: async () => Promise.reject(domError('NotSupportedError')) }, 'AQ', 'biometric_unavailable'],
  ])('answers verification failure when %s', async (_name, credentials, id, reason) => {
    expect(await web(credentials).api.verifyCredential(id)).toEqual({ ok: false, reason });
  });

  it.each([
    ['an available authenticator', {}, true, true],
    ['none', {}, false, false],
    ['a failing probe', {}, new Error('boom'), false],
    ['no credentials API', null, true, false],
  ])('reports support with %s', async (_name, credentials, available, supported) => {
    expect(await web(credentials, available).api.isBiometricSupported()).toBe(supported);
  });

  it('reads Base64url ids back exactly', () => {
    expect([...base64UrlToBytes('-_--AQ')!]).toEqual([251, 255, 190, 1]);
    expect(base64UrlToBytes('A')).toBeNull();
  });
});

describe('biometric gate in the mobile wrapper and the desktop shell', () => {
  const wrapper = (module?: MobileBiometric): HostWindow => ({
    __TENVO_MOBILE__: { isNativePlatform: () => true, getPlatform: () => 'ios', ...(module ? { biometric: module } : {}) },
  });

  it('uses the wrapper module with its two reasons and never touches WebAuthn', async () => {
    const verify = vi.fn(async () => true);
    const create = vi.fn();
    const { api } = web({ create, get: create }, true, wrapper({ isAvailable: async () => true, verify }));
    expect(await api.isBiometricSupported()).toBe(true);
    expect(await api.createCredential(entry)).toEqual({ ok: true, credentialId: WRAPPER_CREDENTIAL_ID });
    expect(await api.verifyCredential(WRAPPER_CREDENTIAL_ID)).toEqual({ ok: true });
    expect(verify.mock.calls).toEqual([[{ reason: ENABLE_LOCK_REASON }], [{ reason: UNLOCK_REASON }]]);
    expect(ENABLE_LOCK_REASON).toBe('Tenvo アカウントロックを有効化');
    expect(UNLOCK_REASON).toBe('Tenvo アカウントにログイン');
    expect(create).not.toHaveBeenCalled();
  });

  it.each([
    ['the check fails', { isAvailable: async () => true, verify: async () => false }, 'cancelled', 'biometric_failed', true],
    ['the check throws', { isAvailable: async () => true, verify: async () => Promise.reject(new Error('x')) }, 'cancelled', 'biometric_failed', true],
    ['the module is unavailable', { isAvailable: async () => false, verify: async () => true }, 'unsupported', 'biometric_unavailable', false],
  ])('inside the wrapper, when %s', async (_name, module, createReason, verifyReason, supported) => {
    const { api } = web({}, true, wrapper(module));
    expect(await api.isBiometricSupported()).toBe(supported);
    expect(await api.createCredential(entry)).toEqual({ ok: false, reason: createReason });
    expect(await api.verifyCredential(WRAPPER_CREDENTIAL_ID)).toEqual({ ok: false, reason: verifyReason });
  });

  it.each([
    ['the wrapper without a biometric module', wrapper()],
    ['the desktop shell', { __SHELL_BRIDGE__: {} } as HostWindow],
  ])('is hidden in %s, even where the engine has WebAuthn', async (_name, win) => {
    const create = vi.fn();
    const { api } = web({ create, get: create }, true, win);
    expect(await api.isBiometricSupported()).toBe(false);
    expect(await api.createCredential(entry)).toEqual({ ok: false, reason: 'unsupported' });
    expect(await api.verifyCredential('AQ')).toEqual({ ok: false, reason: 'biometric_unavailable' });
    expect(create).not.toHaveBeenCalled();
  });
});
