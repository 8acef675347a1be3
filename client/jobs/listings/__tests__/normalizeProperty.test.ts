// Any JSON a server might send: the normalisers never throw, and whatever they return is a
// well-formed record (texts where texts belong, finite numbers or null, lists of texts).
import { describe, expect, it } from 'vitest';
import { fakeStorage } from '../../../core/storage/__tests__/fakeStorage';
import { canonicalizeJobRecord, canonicalizeSchoolRecord } from '../canonicalRecord';
import { idText } from '../fieldText';
import { normalizeJobListing, type JobListing } from '../jobListing';
import { PUBLISHED_JOBS_KEY } from '../listingKeys';
import { mergeListings } from '../listingOrder';
import { ownsJobListing, ownsSchoolListing } from '../listingOwnership';
import { parseYenAmount } from '../parseYenAmount';
import { normalizeSchoolListing } from '../schoolListing';
import { isSeedListing } from '../seedListing';
import { publicJobList } from '../visibleListings';
import { randomJson, randomRecord, seededRandom } from './randomJson';

type Kind = 'text' | 'text?' | 'number?' | 'number' | 'flag' | 'texts' | 'list' | 'record?' | 'record' | 'branches' | 'stamp?';

const JOB_SHAPE: Record<string, Kind> = {
  id: 'text', publishedAt: 'text?', updatedAt: 'text?', companyId: 'text?', authorId: 'text?', ownerId: 'text?', status: 'text',
  moderation: 'record?', company: 'text', title: 'text', salary: 'text', salaryRaw: 'text', salaryMin: 'number?', salaryMax: 'number?',
  type: 'text', category: 'text', subcategory: 'text', payType: 'text', duration: 'text', startTime: 'text?', transportPaid: 'flag',
  noExperienceOk: 'flag', shoukai: 'text', shoukaiAmount: 'text', shoukaiFee: 'number', hasShoukai: 'flag', shoukaiConditions: 'text',
  image: 'text', verified: 'flag', isContractVerified: 'flag', corporateNumberVerified: 'flag', verifiedAt: 'text?', expiresAt: 'text?',
  location: 'text', prefecture: 'text', city: 'text', ward: 'text', postalCode: 'text', detailAddress: 'text', townAddress: 'text',
  buildingAddress: 'text', trainLine: 'text', lat: 'number?', lng: 'number?', fullAddress: 'text', nearestStation: 'text', carCommuteOk: 'flag',
  walkTime: 'number?', hours: 'text', workHours: 'text', dayOff: 'text', bonus: 'text', insurance: 'text', foreigners: 'text',
  foreignerSupport: 'texts', housing: 'text', license: 'text', licenses: 'texts', tags: 'list', description: 'text', logo: 'text',
  phone: 'text', email: 'text', phoneMode: 'text', isInternational: 'flag', isActive: 'flag', hiringScope: 'text', branches: 'branches',
  acceptedSswLanes: 'texts', allowedTracks: 'texts', acceptsAgencyPitches: 'flag', maxAgencyFeeYen: 'number?', maxAgencyFeePercent: 'number?',
  overseasStrictGate: 'flag', listingSource: 'text', agencyDisclosure: 'record?', postedByRole: 'text', agencyUserId: 'text?',
  candidateFeeYen: 'number', fixedOvertimeDisclosure: 'text', passiveSmokingMeasure: 'text', workplaceScopeOfChange: 'text',
  dutiesScopeOfChange: 'text', renewalLimitText: 'text',
};

const SCHOOL_SHAPE: Record<string, Kind> = {
  id: 'text', isSchool: 'flag', name: 'text', priceValue: 'number?', prefecture: 'text', city: 'text', location: 'text', fullAddress: 'text',
  postalCode: 'text', detailAddress: 'text', townAddress: 'text', buildingAddress: 'text', trainLine: 'text', nearestStation: 'text',
  walkTime: 'number?', walkMinutes: 'number', image: 'text', images: 'texts', logo: 'text', lat: 'number?', lng: 'number?', courses: 'texts',
  coursePrices: 'record', courseSubsidy: 'record', licenses: 'texts', licenseKeys: 'texts', facilities: 'texts', trainingStyle: 'texts',
  features: 'texts', tags: 'list', langs: 'texts', description: 'text', type: 'text', discount: 'text', phone: 'text', email: 'text',
  shoukaiConditions: 'text', phoneMode: 'text', callReceptionStyle: 'text', hasShoukai: 'flag', shoukaiFee: 'number', shoukai: 'text',
  shoukaiAmount: 'text', hiringScope: 'text', branches: 'branches', authorId: 'text', companyId: 'text', ownerId: 'text', verified: 'flag',
  isContractVerified: 'flag', corporateNumberVerified: 'flag', verifiedAt: 'text?', expiresAt: 'text?', status: 'text', moderation: 'record?',
  hasAccommodation: 'flag', isActive: 'flag',
};

const isText = (v: unknown) => typeof v === 'string';
const isRecordValue = (v: unknown) => typeof v === 'object' && v !== null && !Array.isArray(v);
const finite = (v: unknown) => typeof v === 'number' && Number.isFinite(v);

function fits(kind: Kind, value: unknown): boolean {
  switch (kind) {
    case 'text': return isText(value);
    case 'text?': case 'stamp?': return value === null || isText(value);
    case 'number?': return value === null || finite(value);
    case 'number': return finite(value);
    case 'flag': return typeof value === 'boolean';
    case 'texts': return Array.isArray(value) && value.every((v) => isText(v) && v !== '');
    case 'list': return Array.isArray(value);
    case 'record?': return value === null || isRecordValue(value);
    case 'record': return isRecordValue(value);
    case 'branches':
      return Array.isArray(value) && value.every((b) => isRecordValue(b) && isText(b.id) && isText(b.phone) && typeof b.phonePublic === 'boolean' && (b.phonePublic || b.phone === ''));
  }
}

function misfits(shape: Record<string, Kind>, record: Record<string, unknown>): string[] {
  return Object.entries(shape).filter(([field, kind]) => !fits(kind, record[field])).map(([field]) => `${field}=${JSON.stringify(record[field])?.slice(0, 80)}`);
}

const RUNS = 4000;
// A generous guard for a loaded machine; the tests assert results, never time.
const GUARD_MS = 120_000;

describe('normalisers over random JSON', () => {
  it('return a well-formed job for every record with an id, and nothing otherwise', () => {
    const random = seededRandom(20261213);
    const problems: string[] = [];
    for (let run = 0; run < RUNS; run += 1) {
      const raw = run % 5 === 0 ? randomJson(random) : randomRecord(random);
      const job = normalizeJobListing(raw, { keepPrivatePhones: run % 2 === 0 });
      const hasId = typeof raw === 'object' && raw !== null && !Array.isArray(raw) && idText((raw as { id?: unknown }).id) !== null;
      if ((job !== null) !== hasId) problems.push(`run ${run}: kept ${job !== null} for ${JSON.stringify(raw)?.slice(0, 200)}`);
      if (!job) continue;
      const wrong = misfits(JOB_SHAPE, job as unknown as Record<string, unknown>);
      if (job.lat !== null && Math.abs(job.lat) > 90) wrong.push(`lat=${job.lat}`);
      if (job.salaryMin !== null && !(job.salaryMin > 0)) wrong.push(`salaryMin=${job.salaryMin}`);
      // What the feed cache stores reads back as the same job.
      if (normalizeJobListing(JSON.parse(JSON.stringify(job)))?.id !== job.id) wrong.push('does not read back');
      if (wrong.length) problems.push(`run ${run}: ${wrong.join(', ')}`);
    }
    expect(problems).toEqual([]);
  }, GUARD_MS);

  it('return a well-formed school for every record with an id', () => {
    const random = seededRandom(7);
    const problems: string[] = [];
    for (let run = 0; run < RUNS; run += 1) {
      const raw = randomRecord(random);
      const school = normalizeSchoolListing(raw);
      if ((school !== null) !== (idText(raw.id) !== null)) problems.push(`run ${run}: kept ${school !== null}`);
      const wrong = school ? misfits(SCHOOL_SHAPE, school as unknown as Record<string, unknown>) : [];
      if (wrong.length) problems.push(`run ${run}: ${wrong.join(', ')}`);
    }
    expect(problems).toEqual([]);
  }, GUARD_MS);

  it('keep the helpers total: yen parser, validator, seed filter, ownership, merge and the visible list', () => {
    const random = seededRandom(99);
    const jobs: JobListing[] = [];
    const published: unknown[] = [];
    const problems: string[] = [];
    for (let run = 0; run < RUNS / 2; run += 1) {
      const value = randomJson(random);
      const amount = parseYenAmount(value);
      if (!(amount === null || (finite(amount) && amount > 0))) problems.push(`run ${run}: amount ${amount}`);
      const record = randomRecord(random);
      canonicalizeJobRecord(record);
      canonicalizeSchoolRecord(record, { ownList: true });
      if (typeof isSeedListing(value) !== 'boolean') problems.push(`run ${run}: seed`);
      if (typeof ownsJobListing(record, randomRecord(random)) !== 'boolean' || typeof ownsSchoolListing(value, record) !== 'boolean') problems.push(`run ${run}: owner`);
      const job = normalizeJobListing(record);
      if (job) jobs.push(job);
      published.push(randomJson(random, 1));
    }
    expect(problems).toEqual([]);
    expect(() => mergeListings(jobs.slice(0, 300), jobs.slice(300))).not.toThrow();
    const storage = fakeStorage({ [PUBLISHED_JOBS_KEY]: JSON.stringify(published) });
    const visible = publicJobList({ local: storage.store, blocked: () => false, now: () => 0 }, { feed: jobs, hidden: new Set(), user: randomRecord(random) });
    expect(new Set(visible.map((job) => job.id)).size).toBe(visible.length);
  }, GUARD_MS);
});
