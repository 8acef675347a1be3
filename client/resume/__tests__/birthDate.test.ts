import { describe, expect, it } from 'vitest';
import { ageOn, isValidBirthDate, readBirthInputs, splitBirthDate } from '../record/birthDate';
import { japanToday } from '../record/japanDate';
import { createUidSource } from '../record/resumeRecord';
import { resumeFromProfile } from '../record/loadResume';
import { validateResume } from '../record/validateResume';

// 2026-03-01 05:00 in Japan is still 28 February in UTC and west of it.
const JAPAN_MORNING = Date.parse('2026-02-28T20:00:00Z');

describe('birth dates', () => {
  it.each<[string, unknown, number | null]>([
    ['a plain date', '1990-04-05', 35],
    ['slashes', '1990/4/5', 35],
    ['dots', '1990.04.05', 35],
    ['Japanese writing', '1990年4月5日', 35],
    ['Japanese writing without the day mark', '1990年4月5', 35],
    ['full-width digits', '１９９０-０４-０５', 35],
    ['29 February of a leap year', '2004-02-29', 22],
    ['29 February of a common year', '2005-02-29', null],
    ['30 February', '2030-02-30', null],
    ['the 1800s', '1800-01-01', null],
    ['age 101', '1924-01-01', null],
    ['age 15', '2010-06-01', null],
    ['the future', '2027-01-01', null],
    ['not text', 19900405, null],
    ['markup', '<b>1990-01-01</b>', null],
  ])('%s', (_name, value, age) => {
    expect(ageOn(value, JAPAN_MORNING)).toBe(age);
    expect(isValidBirthDate(value, JAPAN_MORNING)).toBe(age !== null);
  });

  it('counts the birthday by the date in Japan, not the machine’s', () => {
    // Born 1 March 2010: 16 on the Japanese morning of 1 March, whatever the time zone says.
    expect(ageOn('2010-03-01', JAPAN_MORNING)).toBe(16);
    expect(ageOn('2010-03-01', JAPAN_MORNING - 6 * 3600_000)).toBeNull();
    expect(japanToday(JAPAN_MORNING)).toBe('2026-03-01');
  });

  it.each<[string, [string, string, string], ReturnType<typeof readBirthInputs>]>([
    ['all empty clears', ['', '', ''], { kind: 'clear' }],
    ['while the year is short nothing happens', ['5', '4', '199'], { kind: 'incomplete' }],
    ['month "0" is ignored without a message', ['5', '0', '1990'], { kind: 'incomplete' }],
    ['a valid date is stored zero-padded', ['5', '4', '1990'], { kind: 'store', birthDate: '1990-04-05' }],
    ['month 13 is refused', ['5', '13', '1990'], { kind: 'invalid' }],
    ['29 February of a common year is refused', ['29', '2', '2005'], { kind: 'invalid' }],
    ['age 15 is refused', ['1', '1', '2011'], { kind: 'invalid' }],
  ])('inputs: %s', (_name, [day, month, year], expected) => {
    expect(readBirthInputs({ day, month, year }, JAPAN_MORNING)).toEqual(expected);
  });

  it('splits a stored date into inputs without leading zeros', () => {
    expect(splitBirthDate('1990-04-05')).toEqual({ day: '5', month: '4', year: '1990' });
    expect(splitBirthDate('2030-02-30')).toEqual({ day: '', month: '', year: '' });
  });
});

describe('validation', () => {
  const issues = (profile: Record<string, unknown>) =>
    validateResume(resumeFromProfile(profile, { uid: createUidSource() }), JAPAN_MORNING).map((issue) => `${issue.field}:${issue.problem}${issue.max ? `:${issue.max}` : ''}`);

  it('finds nothing in a good record', () => {
    expect(issues({ fullName: 'Ali Valiyev', birthDate: '1990-04-05', email: 'ali@example.com', phone: '090-1234-5678', postalCode: '160-0023' })).toEqual([]);
  });

  it('lists every problem and leaves the values as typed', () => {
    const profile = {
      birthDate: '1800-01-01',
      email: 'ali@',
      phone: '<script>',
      postalCode: '12345',
      motivation: 'x'.repeat(10_000),
      educationHistory: [{ school: 'A', startDate: '2020-04', endDate: '2019-03' }],
      workHistory: [{ company: 'B', startDate: '2030-01' }],
    };
    expect(issues(profile)).toEqual([
      'birthDate:birthDateInvalid',
      'email:emailInvalid',
      'phone:phoneInvalid',
      'postalCode:postalCodeInvalid',
      'educationHistory.0:periodReversed',
      'workHistory.0:startInFuture',
      'motivation:textTooLong:1000',
    ]);
  });

  it('does not check a foreign postal code', () => {
    expect(issues({ residenceCountry: 'UZ', postalCode: '100100' })).toEqual([]);
  });
});
