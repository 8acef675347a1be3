import { describe, expect, it, vi } from 'vitest';
import { fakeHost, FAKE_HOST_START } from '../../core/store/fakeHost';
import { createProfileSaver, PROFILE_SAVE_DELAY_MS, profileSaveBody, sanitizeProfileForSave } from '../profileSave';

const bigImage = `data:image/jpeg;base64,${'A'.repeat(60_000)}`;
const smallImage = `data:image/jpeg;base64,${'A'.repeat(100)}`;

describe('the profile sent to the server', () => {
  it('drops identity, privilege and verification members, invalid birth dates and oversized pictures', () => {
    const sent = sanitizeProfileForSave(
      {
        fullName: 'Ali', userId: 'u1', role: 'admin', accessToken: 't', verified: true, verification: { status: 'ok' }, isEmailVerified: true,
        birthDate: '1800-01-01', resumePhoto: bigImage, avatar: smallImage, photo: '/api/media/p.jpg',
        savedItems: Array.from({ length: 500 }, (_, i) => i), vehicles: Array.from({ length: 50 }, (_, i) => i),
      },
      FAKE_HOST_START,
    );
    expect(Object.keys(sent).sort()).toEqual(['avatar', 'fullName', 'photo', 'savedItems', 'vehicles']);
    expect((sent.savedItems as unknown[]).length).toBe(200);
    expect((sent.vehicles as unknown[]).length).toBe(20);
  });

  it.each<[string, Record<string, unknown>, Record<string, unknown>]>([
    ['name and phone beside the data', { fullName: ' Ali ', phone: '090-1' }, { fullName: 'Ali', phone: '090-1' }],
    ['no guest placeholder name', { fullName: 'Mehmon' }, {}],
    ['the company phone when there is no phone', { companyPhone: '03-1234' }, { phone: '03-1234' }],
    ['a phone cut to 40 characters', { phone: '1'.repeat(50) }, { phone: '1'.repeat(40) }],
  ])('sends %s', (_name, profile, expected) => {
    const { profileData: _data, ...rest } = profileSaveBody(profile, FAKE_HOST_START);
    expect(rest).toEqual(expected);
  });
});

function setUp(send: (body: Record<string, unknown>) => Promise<unknown>) {
  const host = fakeHost();
  const kept: unknown[] = [];
  const calls: Record<string, unknown>[] = [];
  const saver = createProfileSaver({
    host,
    send: (body) => {
      calls.push(body as Record<string, unknown>);
      return send(body as Record<string, unknown>);
    },
    canSave: () => true,
    keepUnsent: (profile) => kept.push(profile),
  });
  const settle = () => new Promise((resolve) => setTimeout(resolve, 0));
  return { host, saver, calls, kept, settle };
}

const failure = (status: number, code?: string) => Object.assign(new Error('failed'), { status, code });

describe('the profile save', () => {
  it('sends once, 1.5 s after the last change, and forgets the unsent copy after', async () => {
    const t = setUp(async () => ({}));
    t.saver.schedule({ fullName: 'A' });
    t.host.advance(1_000);
    t.saver.schedule({ fullName: 'AB' });
    t.host.advance(PROFILE_SAVE_DELAY_MS - 1);
    expect(t.calls).toHaveLength(0);
    t.host.advance(1);
    await t.settle();
    expect(t.calls.map((c) => c.fullName)).toEqual(['AB']);
    expect(t.kept).toEqual([{ fullName: 'A' }, { fullName: 'AB' }, null]);
    expect(t.saver.get().status).toBe('saved');
  });

  it('sends a change made during a save right after it', async () => {
    let release: () => void = () => {};
    const t = setUp(() => new Promise<void>((resolve) => (release = resolve)));
    t.saver.schedule({ fullName: 'first' });
    void t.saver.flush();
    t.saver.schedule({ fullName: 'second' });
    void t.saver.flush();
    release();
    await t.settle();
    release();
    await t.settle();
    expect(t.calls.map((c) => c.fullName)).toEqual(['first', 'second']);
  });

  it('answers 413 by sending once more without inline pictures', async () => {
    const send = vi.fn().mockRejectedValueOnce(failure(413)).mockResolvedValueOnce({});
    const t = setUp(send);
    t.saver.schedule({ fullName: 'A', resumePhoto: smallImage, photo: '/api/media/p.jpg' });
    await t.saver.flush();
    expect(t.calls).toHaveLength(2);
    expect(t.calls[1]?.profileData).toEqual({ fullName: 'A', photo: '/api/media/p.jpg' });
    expect(t.saver.get().status).toBe('saved');
  });

  it.each<[string, Error, string]>([
    ['an invalid birth date', failure(400, 'INVALID_BIRTH_DATE'), 'rejected:birthDate'],
    ['other bad input', failure(400, 'VALIDATION_ERROR'), 'rejected:input'],
    ['a refused account, silently', failure(403), 'idle:'],
  ])('stops on %s without retrying', async (_name, error, state) => {
    const t = setUp(() => Promise.reject(error));
    t.saver.schedule({ fullName: 'A' });
    await t.saver.flush();
    t.host.setOnline(true);
    await t.settle();
    const current = t.saver.get();
    expect(`${current.status}:${'problem' in current ? current.problem : ''}`).toBe(state);
    expect(t.calls).toHaveLength(1);
  });

  it('keeps a profile that failed on the network and sends it when the device is online again', async () => {
    const send = vi.fn().mockRejectedValueOnce(new TypeError('Failed to fetch')).mockResolvedValue({});
    const t = setUp(send);
    t.saver.schedule({ fullName: 'A' });
    await t.saver.flush();
    expect(t.saver.get().status).toBe('offline');
    expect(t.kept.at(-1)).toEqual({ fullName: 'A' });
    t.host.setOnline(true);
    await t.settle();
    await t.settle();
    expect(t.calls).toHaveLength(2);
    expect(t.kept.at(-1)).toBeNull();
    t.saver.stop();
    expect(t.host.openHandles()).toBe(0);
  });

  it('sends nothing for a visitor', async () => {
    const host = fakeHost();
    const send = vi.fn();
    const saver = createProfileSaver({ host, send, canSave: () => false, keepUnsent: () => {} });
    saver.schedule({ fullName: 'A' });
    host.advance(PROFILE_SAVE_DELAY_MS);
    await saver.flush();
    expect(send).not.toHaveBeenCalled();
  });
});
