import { describe, expect, it } from 'vitest';
import { CARRIER_MAIL_DOMAINS, DOMAIN_MISSPELLINGS, isCarrierMailAddress, isValidEmail, suggestEmailCorrection } from '../emailAddress';
import { otpInputValue } from '../otpCode';

describe('e-mail addresses', () => {
  it.each([
    ['driver.one+jobs@example.co.jp', true],
    ['  padded@example.com  ', true],
    ['under_score%x@sub-domain.example.org', true],
    ['a@b.c', false],
    ['a@@b.jp', false],
    ['имя@пример.рф', false],
    ['a@b.jp.', false],
  ])('%j is valid: %s', (email, valid) => {
    expect(isValidEmail(email)).toBe(valid);
  });

  it('keeps thirteen misspellings, each of a domain the table does not hold itself, and six carrier domains', () => {
    expect(Object.keys(DOMAIN_MISSPELLINGS)).toHaveLength(13);
    for (const corrected of Object.values(DOMAIN_MISSPELLINGS)) expect(DOMAIN_MISSPELLINGS[corrected]).toBeUndefined();
    expect(CARRIER_MAIL_DOMAINS.size).toBe(6);
  });

  it.each([
    ['Aziz@GMIAL.com', 'Aziz@gmail.com'],
    [' kenta@yahoo.cojp ', 'kenta@yahoo.co.jp'],
    ['x@gmail.com', null],
    ['x@mail.gmial.com', null],
    ['gmial.com', null],
    [`${'x'.repeat(300)}@gmial.com`, null],
  ])('suggests a fix for %j: %j', (email, expected) => {
    expect(suggestEmailCorrection(email)).toBe(expected);
  });

  it.each([
    ['taro@docomo.ne.jp', true],
    ['taro@EZWEB.ne.jp', true],
    ['taro@i.softbank.jp', true],
    ['taro@docomo.ne.jp.example.com', false],
    ['taro@gmail.com', false],
  ])('%j is carrier mail: %s', (email, expected) => {
    expect(isCarrierMailAddress(email)).toBe(expected);
  });
});

describe('the code field', () => {
  it.each([
    ['full-width digits with a space', '１２３ ４５６', '123456'],
    ['letters mixed in', 'a1b2c3d4', '1234'],
    ['more than six digits', '12345678', '123456'],
    ['only letters and emoji', 'code😀', ''],
    ['10,000 characters of digits', '7'.repeat(10_000), '777777'],
  ])('keeps the first six digits of %s', (_name, typed, kept) => {
    expect(otpInputValue(typed)).toBe(kept);
  });
});
