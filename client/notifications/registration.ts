// Registers this device with the platform for notifications. The desktop shell and hosts
// without a push service register as kind "local" with a token made here once: the server then
// keeps the device for in-app delivery. One registration runs per user at a time, and one that
// the session outlived is dropped.
import type { SafeStorage } from '../core/storage/safeStorage';

export const PUSH_TOKEN_KEY = 'tenvo_device_push_token_v1';
export const REGISTRATION_MARK_KEY = 'tenvo_push_reg_v1';
export const DEVICES_REGISTER_PATH = '/api/devices/register';

export type PushPlatform = 'desktop' | 'web' | 'ios' | 'android';

export interface RegistrationDeps {
  readonly platform: PushPlatform;
  readonly local: SafeStorage;
  readonly session: SafeStorage;
  /** The signed-in user's id, or null. */
  readonly userId: () => string | null;
  readonly accessToken: () => string | null;
  /** An authorised POST of a JSON body to an API path. */
  readonly post: (path: string, body: unknown) => Promise<Response>;
  /** The client's version as the build recorded it. */
  readonly appVersion: string;
  readonly now: () => number;
  readonly random: () => number;
  readonly randomUUID?: (() => string) | undefined;
  /** SHA-256 of a text, hexadecimal. */
  readonly sha256: (text: string) => Promise<string>;
}

export interface RegisterOptions {
  readonly locale?: string;
  readonly force?: boolean;
}

export type RegistrationResult =
  | { readonly ok: true; readonly platform: PushPlatform; readonly kind: string; readonly cached: boolean }
  | { readonly ok: false; readonly reason: 'not_logged_in' | 'server_error' | 'network_error' }
  | { readonly ok: false; readonly reason: 'session_changed'; readonly aborted: true };

function newToken(deps: RegistrationDeps): string {
  if (deps.randomUUID) return `tenvo_${deps.platform}_${deps.randomUUID()}`;
  let tail = '';
  for (let i = 0; i < 10; i += 1) tail += Math.floor(deps.random() * 36).toString(36);
  return `tenvo_${deps.platform}_${deps.now().toString(36)}-${tail}`;
}

/** The stored device token, or a new one that is stored; a per-start one when storage fails. */
export function devicePushToken(deps: RegistrationDeps): string {
  const stored = deps.local.read(PUSH_TOKEN_KEY);
  if (stored && stored.startsWith('tenvo_')) return stored;
  const token = newToken(deps);
  return deps.local.write(PUSH_TOKEN_KEY, token) && deps.local.read(PUSH_TOKEN_KEY) === token ? token : `tenvo_ephemeral_${deps.now()}`;
}

export function createRegistration(deps: RegistrationDeps) {
  const running = new Map<string, Promise<RegistrationResult>>();

  async function register(userId: string, options: RegisterOptions): Promise<RegistrationResult> {
    const stale = () => deps.userId() !== userId;
    const kind = 'local';
    const token = devicePushToken(deps);
    const locale = (options.locale ?? 'ja').slice(0, 8);
    // Only compared, so only its hash is kept: the token never sits in session storage.
    const mark = await deps.sha256([(deps.accessToken() ?? '').slice(-24), kind, token, locale].join('|'));
    if (stale()) return { ok: false, reason: 'session_changed', aborted: true };
    if (!options.force && deps.session.read(REGISTRATION_MARK_KEY) === mark) return { ok: true, platform: deps.platform, kind, cached: true };
    let response: Response;
    try {
      response = await deps.post(DEVICES_REGISTER_PATH, { platform: deps.platform, kind, token, subscription: null, appVersion: deps.appVersion, locale });
    } catch {
      return stale() ? { ok: false, reason: 'session_changed', aborted: true } : { ok: false, reason: 'network_error' };
    }
    void response.body?.cancel().catch(() => undefined);
    if (stale()) return { ok: false, reason: 'session_changed', aborted: true };
    if (!response.ok) return { ok: false, reason: 'server_error' };
    deps.session.write(REGISTRATION_MARK_KEY, mark);
    return { ok: true, platform: deps.platform, kind, cached: false };
  }

  return {
    /** Registers the device for the signed-in user; a call while one runs for the same user joins it. */
    registerDevicePush(options: RegisterOptions = {}): Promise<RegistrationResult> {
      const userId = deps.userId();
      if (userId === null) return Promise.resolve({ ok: false, reason: 'not_logged_in' });
      const current = running.get(userId);
      if (current) return current;
      const run = register(userId, options).finally(() => running.delete(userId));
      running.set(userId, run);
      return run;
    },
  };
}

export const sha256Hex = async (text: string): Promise<string> => {
  const digest = new Uint8Array(await globalThis.crypto.subtle.digest('SHA-256', new TextEncoder().encode(text)));
  return Array.from(digest, (byte) => byte.toString(16).padStart(2, '0')).join('');
};
