import { describe, expect, it } from 'vitest';
import { isSessionTokenExpired, needsProactiveRefresh, PREVIEW_TOKEN } from '../placeholderTokens';
import { isTerminalAuthFailure } from '../terminalFailure';
import { jwt } from './world';

const now = 1_000_000_000_000;
const at = (offsetSec: number) => jwt({ exp: now / 1000 + offsetSec });

describe('reading token expiry', () => {
  it.each([
    ['expired a second ago', at(-1), 0, true],
    ['expiring exactly now', at(0), 0, true],
    ['valid for a minute', at(60), 0, false],
    ['valid for a minute, within a 5 min skew', at(60), 300_000, true],
    ['valid for ten minutes, outside a 5 min skew', at(600), 300_000, false],
    ['without exp', jwt({ sub: 'u1' }), 0, false],
    ['exp as text', jwt({ exp: String(now / 1000 - 10) }), 0, false],
    ['not three parts', 'abc.def', 0, false],
    ['payload not Base64url JSON', 'a.%%%.c', 0, false],
    ['empty', '', 0, false],
    ['the preview placeholder', PREVIEW_TOKEN, 300_000, false],
    ['a local placeholder shaped like an expired JWT', `local_${at(-100)}`, 0, false],
    ['an audit placeholder', 'audit_123', 0, false],
  ])('%s', (_name, token, skew, expired) => {
    expect(isSessionTokenExpired(token, skew, now)).toBe(expired);
  });

  it('asks for a proactive refresh five minutes ahead by default', () => {
    expect(needsProactiveRefresh(at(299), undefined, now)).toBe(true);
    expect(needsProactiveRefresh(at(301), undefined, now)).toBe(false);
  });
});

describe('terminal refresh failures', () => {
  it.each([
    [400, 'REFRESH_REUSED', true],
    [400, 'refresh_expired', true],
    [200, 'SUSPENDED', true],
    [401, undefined, true],
    [403, 'SOMETHING', true],
    [400, 'BAD_INPUT', false],
    [500, undefined, false],
    [429, 'RATE_LIMITED', false],
    [400, 42, false],
  ])('status %s, code %s → %s', (status, code, terminal) => {
    expect(isTerminalAuthFailure(status, code)).toBe(terminal);
  });
});
