import { describe, expect, it } from 'vitest';
import { MAX_COOLDOWN_SECONDS, resolveCooldownSeconds } from '../cooldown';
import { NOW } from './fakeApi';

const headers = (values: Record<string, string>) => new Headers(values);
const secondsFromNow = (s: number) => String(Math.floor(NOW / 1000) + s);
const httpDate = (s: number) => new Date(NOW + s * 1000).toUTCString();

describe('cooldown of a refused code request', () => {
  it.each([
    ['body retryAfterSec first', { retryAfterSec: 12, resendAfterSec: 40 }, { 'Retry-After': '90' }, true, 12],
    ['body resendAfterSec, rounded up', { resendAfterSec: 4.2 }, {}, false, 5],
    ['a numeric text in the body', { retryAfterSec: '30' }, {}, true, 30],
    ['zero in the body falls through to the header', { retryAfterSec: 0 }, { 'Retry-After': '90' }, true, 90],
    ['Retry-After in seconds', {}, { 'Retry-After': '90' }, true, 90],
    ['Retry-After as an HTTP date', {}, { 'Retry-After': httpDate(45) }, true, 45],
    ['a past Retry-After date falls through', {}, { 'Retry-After': httpDate(-30), 'RateLimit-Reset': '20' }, true, 20],
    ['RateLimit-Reset as seconds', {}, { 'RateLimit-Reset': '25' }, true, 25],
    ['X-RateLimit-Reset as an absolute time', {}, { 'X-RateLimit-Reset': secondsFromNow(30) }, true, 30],
    ['RateLimit-Reset before X-RateLimit-Reset', {}, { 'RateLimit-Reset': '7', 'X-RateLimit-Reset': '99' }, true, 7],
    ['nothing given while rate-limited', {}, {}, true, 60],
    ['nothing given otherwise', {}, {}, false, 0],
  ])('%s', (_name, body, given, rateLimited, expected) => {
    expect(resolveCooldownSeconds({ body, headers: headers(given), rateLimited, nowMs: NOW })).toBe(expected);
  });

  it.each([
    ['negative seconds', { 'Retry-After': '-5' }],
    ['a negative date-like number', { 'Retry-After': '-2026' }],
    ['garbage', { 'Retry-After': 'soon', 'RateLimit-Reset': 'abc' }],
    ['an exponent', { 'RateLimit-Reset': '1e3' }],
    ['an absolute time already past', { 'X-RateLimit-Reset': secondsFromNow(-100) }],
    ['infinity', { 'Retry-After': 'Infinity' }],
  ])('malformed or past values count as absent: %s', (_name, given) => {
    expect(resolveCooldownSeconds({ body: { retryAfterSec: -3, resendAfterSec: 'NaN' }, headers: headers(given), rateLimited: true, nowMs: NOW })).toBe(60);
    expect(resolveCooldownSeconds({ body: {}, headers: headers(given), rateLimited: false, nowMs: NOW })).toBe(0);
  });

  it.each([
    ['a huge body value', { retryAfterSec: 1e308 }, {}],
    ['huge header seconds', {}, { 'Retry-After': '9'.repeat(400) }],
    ['a reset time a century ahead', {}, { 'RateLimit-Reset': secondsFromNow(100 * 365 * 86_400) }],
  ])('never waits more than a day: %s', (_name, body, given) => {
    expect(resolveCooldownSeconds({ body, headers: headers(given), rateLimited: true, nowMs: NOW })).toBe(MAX_COOLDOWN_SECONDS);
  });

  it('reads no headers it cannot reach', () => {
    const throwing = { get: () => { throw new Error('blocked'); } };
    expect(resolveCooldownSeconds({ body: {}, headers: throwing, rateLimited: true, nowMs: NOW })).toBe(60);
    expect(resolveCooldownSeconds({ body: {}, headers: null, rateLimited: false, nowMs: NOW })).toBe(0);
  });
});
