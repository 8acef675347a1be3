import { describe, expect, it } from 'vitest';
import { normalizeJobListing, type JobListing } from '../../listings/jobListing';
import { callablePhone, cardTag, primaryAction, showsJapanOnlyTag, type FeedApplication, type FeedUser } from '../cardRules';
import type { UserRoleName } from '../feedFilter';

const job = (fields: Record<string, unknown> = {}): JobListing => normalizeJobListing({ id: 'j1', companyId: 'co-9', phone: '03-1234-5678', ...fields }) as JobListing;
const abroad: FeedUser = { id: 'd1', residenceCountry: 'UZ' };
const inJapan: FeedUser = { id: 'd1', profileData: { residenceCountry: 'jp' } };

describe('card actions by role, residence and applications', () => {
  it.each<[string, UserRoleName, FeedUser | null, JobListing, FeedApplication[], string]>([
    ['driver in Japan applies', 'driver', inJapan, job(), [], 'apply'],
    ['driver abroad on a domestic job', 'driver', abroad, job(), [], 'japanOnly'],
    ['driver abroad on an international job', 'driver', abroad, job({ isInternational: true }), [], 'apply'],
    ['guest may press apply on a domestic job', 'guest', null, job(), [], 'apply'],
    ['applied', 'driver', abroad, job(), [{ jobId: 'j1', status: 'pending' }], 'applied'],
    ['a withdrawn application does not count', 'driver', inJapan, job(), [{ jobId: 'j1', status: 'withdrawn' }], 'apply'],
    ['a referral record does not count', 'driver', inJapan, job(), [{ jobId: 'j1', type: 'referral' }], 'apply'],
    ['company on its own listing edits', 'company', { id: 'co-9' }, job(), [], 'edit'],
    ['company on another listing calls', 'company', { id: 'co-1' }, job(), [], 'call'],
    ['agency on its mandate manages', 'agency', { id: 'ag-1' }, job({ agencyUserId: 'ag-1' }), [], 'edit'],
    ['agency pitches where pitches are welcome', 'agency', { id: 'ag-1' }, job({ acceptsAgencyPitches: true }), [], 'pitch'],
  ])('%s', (_name, role, user, listing, applications, kind) => {
    expect(primaryAction(listing, role, user, applications).kind).toBe(kind);
  });

  it('sends a job hiring at two branches to the detail', () => {
    const branches = [{ id: 'b1', name: 'A' }, { id: 'b2', name: 'B' }];
    expect(primaryAction(job({ branches }), 'driver', inJapan, [])).toEqual({ kind: 'apply', viaDetail: true });
    expect(primaryAction(job({ branches: branches.slice(0, 1) }), 'driver', inJapan, [])).toEqual({ kind: 'apply', viaDetail: false });
  });

  it('shows the Japan-only tag to guests and to people abroad on domestic jobs', () => {
    expect(showsJapanOnlyTag(job(), 'guest', null)).toBe(true);
    expect(showsJapanOnlyTag(job(), 'driver', abroad)).toBe(true);
    expect(showsJapanOnlyTag(job(), 'driver', inJapan)).toBe(false);
    expect(showsJapanOnlyTag(job({ isInternational: true }), 'guest', null)).toBe(false);
  });

  it.each([
    ['a usable number', {}, '0312345678'],
    ['interview-only reception', { phoneMode: 'interview_only' }, null],
    ['no number', { phone: '' }, null],
    ['words instead of a number', { phone: 'ask at the office' }, null],
  ])('call link: %s', (_name, fields, expected) => {
    expect(callablePhone(job(fields))).toBe(expected);
  });
});

describe('card tag', () => {
  it.each([
    ['agency mandate with a permit', { listingSource: 'agency', agencyDisclosure: { licenseNumber: '13-ユ-000000' } }, 'driver', { kind: 'mandate', permit: '13-ユ-000000' }],
    ['agency welcome for a company sees the fee cap', { acceptsAgencyPitches: true, maxAgencyFeeYen: 300000 }, 'company', { kind: 'welcome', feeYen: 300000, feePercent: null, forBusiness: true }],
    ['overseas', { isInternational: true }, 'driver', { kind: 'overseas' }],
    ['visa renewal', { foreigners: 'foreigners_visa_renew' }, 'driver', { kind: 'visaRenew' }],
    ['no tag', { foreigners: 'foreigners_none' }, 'driver', null],
  ] as const)('%s', (_name, fields, role, expected) => {
    expect(cardTag(job(fields), role)).toEqual(expected);
  });
});
