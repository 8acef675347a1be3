import { describe, expect, it } from 'vitest';
import { memoryStorage, safeStorage, type SafeStorage } from '../../core/storage/safeStorage';
import { createRegistration, PUSH_TOKEN_KEY, REGISTRATION_MARK_KEY, sha256Hex, type RegistrationDeps } from '../registration';

interface Fixture {
  deps: RegistrationDeps;
  calls: { path: string; body: Record<string, unknown> }[];
  local: SafeStorage;
  session: SafeStorage;
  setUser(id: string | null): void;
  answer(respond: () => Promise<Response>): void;
}

function fixture(over: Partial<RegistrationDeps> = {}): Fixture {
  const localMemory = memoryStorage();
  const sessionMemory = memoryStorage();
  const local = safeStorage(() => localMemory);
  const session = safeStorage(() => sessionMemory);
  const calls: Fixture['calls'] = [];
  let user: string | null = 'u1';
  let respond = () => Promise.resolve(new Response('{"success":true}', { status: 200 }));
  const deps: RegistrationDeps = {
    platform: 'desktop',
    local,
    session,
    userId: () => user,
    accessToken: () => 'header.payload.signature-of-the-access-token',
    post: (path, body) => {
      calls.push({ path, body: body as Record<string, unknown> });
      return respond();
    },
    appVersion: '9.8.7',
    now: () => 1_700_000_000_000,
    random: () => 0.5,
    randomUUID: () => '11111111-2222-4333-8444-555555555555',
    sha256: sha256Hex,
    ...over,
  };
  return { deps, calls, local, session, setUser: (id) => (user = id), answer: (r) => (respond = r) };
}

describe('registering the device', () => {
  it('in the desktop shell registers as a local desktop device with the stored token and the build version', async () => {
    const { deps, calls, local, session } = fixture();
    const result = await createRegistration(deps).registerDevicePush({ locale: 'ja-JP-x-extra-long' });
    expect(result).toEqual({ ok: true, platform: 'desktop', kind: 'local', cached: false });
    expect(calls).toEqual([
      {
        path: '/api/devices/register',
        body: { platform: 'desktop', kind: 'local', token: 'tenvo_desktop_11111111-2222-4333-8444-555555555555', subscription: null, appVersion: '9.8.7', locale: 'ja-JP-x-' },
      },
    ]);
    expect(local.read(PUSH_TOKEN_KEY)).toBe('tenvo_desktop_11111111-2222-4333-8444-555555555555');
    // Only a hash of the registration is kept: the token is nowhere in session storage.
    expect(session.read(REGISTRATION_MARK_KEY)).toMatch(/^[0-9a-f]{64}$/);
  });

  it('sends nothing the second time in the same session unless forced or something changed', async () => {
    const { deps, calls } = fixture();
    const registration = createRegistration(deps);
    await registration.registerDevicePush({ locale: 'ja' });
    expect(await registration.registerDevicePush({ locale: 'ja' })).toMatchObject({ ok: true, cached: true });
    expect(calls).toHaveLength(1);
    await registration.registerDevicePush({ locale: 'ja', force: true });
    await registration.registerDevicePush({ locale: 'vi' });
    expect(calls.map((call) => call.body.locale)).toEqual(['ja', 'ja', 'vi']);
  });

  it('makes a token without a UUID source, and a per-start one when storage fails', async () => {
    const { deps, calls } = fixture({ randomUUID: undefined });
    await createRegistration(deps).registerDevicePush();
    expect(calls[0]!.body.token).toBe(`tenvo_desktop_${(1_700_000_000_000).toString(36)}-${'i'.repeat(10)}`);
    const broken = fixture({ local: safeStorage(() => null) });
    await createRegistration(broken.deps).registerDevicePush();
    expect(broken.calls[0]!.body.token).toBe('tenvo_ephemeral_1700000000000');
  });

  it('answers not_logged_in, server_error and network_error without storing a registration', async () => {
    const f = fixture();
    const registration = createRegistration(f.deps);
    f.setUser(null);
    expect(await registration.registerDevicePush()).toEqual({ ok: false, reason: 'not_logged_in' });
    f.setUser('u1');
    f.answer(() => Promise.resolve(new Response('{}', { status: 500 })));
    expect(await registration.registerDevicePush()).toEqual({ ok: false, reason: 'server_error' });
    f.answer(() => Promise.reject(new TypeError('Failed to fetch')));
    expect(await registration.registerDevicePush()).toEqual({ ok: false, reason: 'network_error' });
    expect(f.session.read(REGISTRATION_MARK_KEY)).toBeNull();
    expect(f.calls).toHaveLength(2);
  });

  it('runs once per user at a time and drops an answer the session outlived', async () => {
    const f = fixture();
    let release!: () => void;
    f.answer(() => new Promise((resolve) => (release = () => resolve(new Response('{}', { status: 200 })))));
    const registration = createRegistration(f.deps);
    const first = registration.registerDevicePush();
    const second = registration.registerDevicePush();
    expect(second).toBe(first);
    await new Promise((resolve) => setTimeout(resolve, 0));
    f.setUser('u2');
    release();
    expect(await first).toEqual({ ok: false, reason: 'session_changed', aborted: true });
    expect(f.calls).toHaveLength(1);
    expect(f.session.read(REGISTRATION_MARK_KEY)).toBeNull();
  });
});
