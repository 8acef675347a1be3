import { describe, expect, it } from 'vitest';
import { loginFailureLines } from '../loginMessages';
import { onboardingMessages } from '../messages';
import { loginFailure } from '../registration';

const lines = (lang: 'en' | 'ja', error: Parameters<typeof loginFailure>[0]) => loginFailureLines(loginFailure(error), (key, values) => onboardingMessages.text(lang, key, values));

describe('sign-in refusals as the person reads them', () => {
  it.each([
    ['company', 'driving_school', 'This account is registered as a "Driving School". Please go back and select "Driving School" to log in.'],
    ['company', 'auto_service', 'This account is registered as a "Auto Service / Repair Workshop". Please go back and select "Auto Service" to log in.'],
    ['company', 'logistics', 'This account is registered as a "Company". Please go back and select "Company" to log in.'],
    ['agency', undefined, 'This account is registered as a "Licensed Agency / RSO Partner". Please go back and select "Licensed Agency / RSO Partner" to log in.'],
    ['driver', undefined, 'This account is registered as a "Driver". Please go back and select "Driver" to log in.'],
  ])('ROLE_MISMATCH for a %s (%s)', (actualRole, actualCompanyType, text) => {
    expect(lines('en', { status: 403, code: 'ROLE_MISMATCH', actualRole, actualCompanyType })).toEqual([text]);
  });

  it('SUSPENDED shows the end date, the reason and where to write, never an error', () => {
    expect(lines('en', { status: 403, code: 'SUSPENDED', until: '2027-01-15T09:00:00Z', reason: 'Spam' })).toEqual([
      'This account is suspended until 2027-01-15.',
      'Reason: Spam',
      'If you think this is a mistake, write to support@tenvo.example.',
    ]);
    expect(lines('ja', { status: 403, code: 'SUSPENDED' })).toEqual(['このアカウントは利用停止されています。', '誤りと思われる場合は support@tenvo.example までご連絡ください。']);
  });
});
