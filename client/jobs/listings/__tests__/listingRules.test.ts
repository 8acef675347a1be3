import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { compareListingsNewestFirst, mergeListings } from '../listingOrder';
import { ownsJobListing, ownsSchoolListing } from '../listingOwnership';
import { listingVerification } from '../listingVerification';
import { parseYenAmount } from '../parseYenAmount';
import { configureSeedFilter, isSeedListing } from '../seedListing';

describe('listing verification', () => {
  // contract = isContractVerified, registry = corporate number checked, author = authorVerified
  it.each<[string, Record<string, unknown>, [boolean, boolean, boolean]]>([
    ['nothing', {}, [false, false, false]],
    ['contract', { isContractVerified: true }, [true, true, false]],
    ['status verified', { verificationStatus: 'verified' }, [true, true, false]],
    ['company verified', { companyVerified: true }, [true, true, false]],
    ['author only', { authorVerified: true }, [true, false, false]],
    ['registry only', { registryChecked: true }, [false, false, true]],
    ['registry and author, no contract', { corporateNumberVerified: true, authorVerified: true }, [false, false, true]],
    ['registry and contract', { registryChecked: true, isContractVerified: true }, [true, true, true]],
    ['explicitly unverified beats author', { isContractVerified: false, authorVerified: true }, [false, false, false]],
    ['pending status beats contract', { verificationStatus: 'pending', isContractVerified: true, authorVerified: true }, [false, false, false]],
    ['truthy text is not true', { isContractVerified: 'true', authorVerified: 1 }, [false, false, false]],
  ])('%s', (_name, source, [verified, isContractVerified, corporateNumberVerified]) => {
    expect(listingVerification(source)).toMatchObject({ verified, isContractVerified, corporateNumberVerified });
  });

  it('dates only a verified listing, the author date first', () => {
    expect(listingVerification({ authorVerified: true, authorVerifiedAt: 'a', verifiedAt: 'v' }).verifiedAt).toBe('a');
    expect(listingVerification({ isContractVerified: true, verifiedAt: 'v' }).verifiedAt).toBe('v');
    expect(listingVerification({ registryChecked: true, verifiedAt: 'v' }).verifiedAt).toBeNull();
    expect(listingVerification(null)).toEqual({ verified: false, isContractVerified: false, corporateNumberVerified: false, verifiedAt: null });
  });
});

describe('parseYenAmount', () => {
  it.each<[unknown, number | null]>([
    ['入校金 3万円（2024年度）', 30000],
    ['2025年度募集', null],
    ['¥120,000〜', 120000],
    ['￥９８，０００', 98000],
    ['298,000円（税込）', 298000],
    ['30万〜35万', 300000],
    ['定員20名 ¥150,000', 150000],
    ['合宿14日間 25万円', 250000],
    ['¥200,000 または 25万', 200000],
    ['25万 または ¥200,000', 250000],
    ['3.5万円', 35000],
    ['150000', 150000],
    ['2030', 2030],
    ['2030卒', null],
    ['応相談', null],
    ['', null],
    [0, null],
    [-5, null],
    [12000, 12000],
    [Number.NaN, null],
    [null, null],
    [{ amount: 1 }, null],
  ])('%j → %j', (input, expected) => {
    expect(parseYenAmount(input)).toBe(expected);
  });
});

describe('ownership', () => {
  const company = { id: 'u1', companyName: ' Sakura Logistics ', fullName: 'Taro' };
  it.each<[string, Record<string, unknown>, Record<string, unknown> | null, boolean]>([
    ['owner mark', { isMine: true }, null, true],
    ['matching author id', { authorId: 'u1' }, company, true],
    ['company id as number', { companyId: 7 }, { companyId: '7' }, true],
    ['other owner', { authorId: 'u2', company: 'Sakura Logistics' }, company, false],
    ['owner ids but user has none', { ownerId: 'u1' }, { companyName: 'Sakura Logistics' }, false],
    ['nameless record, same company name', { company: 'Sakura Logistics' }, company, true],
    ['nameless record, full name', { company: 'Taro' }, company, true],
    ['guest placeholder never matches', { company: 'Mehmon' }, { fullName: 'Mehmon' }, false],
    ['empty names own nothing', { company: '  ' }, { id: 'u1' }, false],
    ['listing without company and user without names', {}, { id: 'u1', companyName: '' }, false],
    ['no user', { company: 'Sakura Logistics' }, null, false],
  ])('%s', (_name, listing, user, expected) => {
    expect(ownsJobListing(listing, user)).toBe(expected);
  });

  it('reads a school’s names and its author first', () => {
    expect(ownsSchoolListing({ schoolName: 'Sakura Logistics' }, company)).toBe(true);
    expect(ownsSchoolListing({ name: '', company: '' }, { id: 'u1', companyName: '' })).toBe(false);
    expect(ownsSchoolListing({ authorId: 'u9', companyId: 'u1' }, company)).toBe(true);
  });
});

describe('order and merge', () => {
  it('puts the newest first, then the larger id by numeric collation', () => {
    const list = [
      { id: '9', publishedAt: '2026-01-01' },
      { id: '10', publishedAt: '2026-01-01' },
      { id: 'x', createdAt: '2026-03-01' },
      { id: 'bad', publishedAt: 'soon' },
    ];
    expect([...list].sort(compareListingsNewestFirst).map((l) => l.id)).toEqual(['x', '10', '9', 'bad']);
  });

  it('lays updates over existing entries, adds new ones and drops inactive ones', () => {
    const base = [
      { id: '1', title: 'old', publishedAt: '2026-01-01', isActive: true },
      { id: '2', title: 'gone', publishedAt: '2026-01-02' },
      { title: 'no id', publishedAt: '2026-09-09' },
    ];
    const updates = [
      { id: '1', title: 'new' },
      { id: '2', isActive: false },
      { id: '3', title: 'added', publishedAt: '2026-02-01' },
      { title: 'no id either' },
    ];
    expect(mergeListings<Record<string, unknown>>(base, updates)).toEqual([
      { id: '3', title: 'added', publishedAt: '2026-02-01' },
      { id: '1', title: 'new', publishedAt: '2026-01-01', isActive: true },
    ]);
  });
});

describe('seed filter', () => {
  beforeAll(() => configureSeedFilter({ ids: ['demo-1'], owners: ['demo-owner'], emails: ['review@tenvo.jp'] }));
  afterAll(() => configureSeedFilter({ ids: [], owners: [], emails: [] }));
  it.each<[Record<string, unknown>, boolean]>([
    [{ id: 'dev-job-12' }, true],
    [{ jobId: 'DEV-SAVED-SCHOOL-3' }, true],
    [{ id: 'dev-jobs-1' }, false],
    [{ id: 'x', authorId: 'dev-logistics-2' }, true],
    [{ id: 'x', isDevSeed: true }, true],
    [{ id: 'demo-1' }, true],
    [{ id: 'x', ownerId: 'demo-owner' }, true],
    [{ id: 'x', contact: { email: ' Review@Tenvo.jp ' } }, true],
    [{ id: 'x', email: 'hr@example.jp' }, false],
  ])('%j → %s', (record, seed) => {
    expect(isSeedListing(record)).toBe(seed);
  });
});
