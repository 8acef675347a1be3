import { describe, expect, it, vi } from 'vitest';
import { applyAuthResponse, type AuthResponseSink } from '../applyAuthResponse';
import { decodeJwtExpMs, isTokenExpired } from '../jwt';

function sink() {
  return { setStoredToken: vi.fn(), setStoredRefreshMeta: vi.fn(), setStoredUser: vi.fn(), broadcastTokensUpdated: vi.fn() } satisfies AuthResponseSink;
}

describe('applyAuthResponse', () => {
  it('stores the access token, refresh data and user (without password), then broadcasts once', () => {
    const s = sink();
    const changed = applyAuthResponse({ accessToken: 'a2', refreshToken: 'r2', sessionId: 's2', refreshExpiresAt: '2027-01-01T00:00:00Z', user: { id: 'u1', password: 'x' } }, s);
    expect(changed).toBe(true);
    expect(s.setStoredToken).toHaveBeenCalledWith('a2');
    expect(s.setStoredRefreshMeta).toHaveBeenCalledWith({ refreshToken: 'r2', sessionId: 's2', refreshExpiresAt: '2027-01-01T00:00:00Z' });
    expect(s.setStoredUser).toHaveBeenCalledWith({ id: 'u1' });
    expect(s.broadcastTokensUpdated).toHaveBeenCalledTimes(1);
  });

  it.each([null, 'token', [], { ok: true }, { token: '' }])('changes nothing for %j', (answer) => {
    const s = sink();
    expect(applyAuthResponse(answer, s)).toBe(false);
    expect(s.broadcastTokensUpdated).not.toHaveBeenCalled();
  });
});

describe('jwt expiry', () => {
  const jwt = (payload: unknown) => `h.${Buffer.from(JSON.stringify(payload)).toString('base64url')}.s`;
  it.each([
    ['a readable exp', jwt({ exp: 2_000 }), 2_000_000, true],
    ['no exp', jwt({ sub: 'u' }), null, false],
    ['not a token', 'opaque', null, false],
    ['broken base64', 'h.@@@.s', null, false],
  ] as const)('%s', (_name, token, expMs, expiredAt2001s) => {
    expect(decodeJwtExpMs(token)).toBe(expMs);
    expect(isTokenExpired(token, 0, 2_001_000)).toBe(expiredAt2001s);
  });
});
