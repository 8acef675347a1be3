import { describe, expect, it } from 'vitest';
import { candidateIdOf, draftOwnerFor, formLocks, mergedPassport } from '../passportForm';

describe('passport form rules', () => {
  it.each([
    ['driver', false, { consents: false, declaration: false }],
    ['candidate', true, { consents: true, declaration: false }],
    ['company', false, { consents: true, declaration: true }],
    ['agency', false, { consents: true, declaration: true }],
    [null, false, { consents: true, declaration: false }],
  ])('a %s viewer (read-only consent %s) is locked out of %j', (role, readOnly, locks) => {
    expect(formLocks(role, readOnly)).toEqual(locks);
  });

  it('puts the candidate record consents and declaration back over a company edit', () => {
    const record = { userId: 'c1', thirdPartySharingConsentGranted: true, confirmedNoDepositOrPenalty: false };
    const stored = { jlptLevel: 'N4', sswConsents: { thirdPartySharingConsentGranted: true }, confirmedNoDepositOrPenalty: true };
    const edits = { thirdPartySharingConsentGranted: false, consentThirdPartyVisaExport: true, confirmedNoDepositOrPenalty: true, jlptLevel: 'N3' };
    expect(mergedPassport(record, stored, edits, formLocks('company', false))).toEqual({ userId: 'c1', jlptLevel: 'N3', thirdPartySharingConsentGranted: true, confirmedNoDepositOrPenalty: false });
    expect(mergedPassport(record, stored, edits, formLocks('driver', false))).toMatchObject({ thirdPartySharingConsentGranted: false, consentThirdPartyVisaExport: true, confirmedNoDepositOrPenalty: true });
  });

  it('keeps anonymous candidates of another viewer out of storage', () => {
    expect(candidateIdOf({ id: ' ', email: 'a@b.jp' })).toBe('a@b.jp');
    expect(candidateIdOf({ userId: 'anonymous' })).toBe('anon_candidate');
    expect(draftOwnerFor('anon_candidate', 'driver', 'me')).toEqual({ owner: 'me', stored: true });
    expect(draftOwnerFor('anon_candidate', 'company', 'co1')).toEqual({ owner: null, stored: false });
    expect(draftOwnerFor('c9', 'company', 'co1')).toEqual({ owner: 'c9', stored: true });
  });
});
