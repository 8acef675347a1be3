// A company's or agency's own listings from the server: the lists the owner's screens show, and
// that the published lists are written from. Loaded once per user and role.
import { idText, isRecord, trimmed } from '../listings/fieldText';
import { normalizeJobListing, type JobListing } from '../listings/jobListing';
import { ownsSchoolListing, type ListingUser } from '../listings/listingOwnership';
import { normalizeSchoolListing, type SchoolListing } from '../listings/schoolListing';
import { isSeedListing } from '../listings/seedListing';
import type { JobsApiService } from './tenvoJobsApiService';
import type { SchoolsApiService } from './tenvoSchoolsApiService';

const LOCAL_ID = /^(?:local_|dev-)/;

/** Records the owner still offers: not deleted, not switched off, no seeds, not hidden by the owner. */
function ownRecords(records: readonly unknown[], hidden: ReadonlySet<string>, prefix: 'ad_job:' | 'ad_school:'): Record<string, unknown>[] {
  return records.filter((record): record is Record<string, unknown> => {
    if (!isRecord(record) || isSeedListing(record)) return false;
    if (trimmed(record.status) === 'deleted' || record.isActive === false) return false;
    const id = idText(record.id);
    return id !== null && !hidden.has(`${prefix}${id}`);
  });
}

/** The own job list: the server's, then the previous local drafts (`local_…`, `dev-…`). */
export function ownJobsFrom(records: readonly unknown[], hidden: ReadonlySet<string>, previous: readonly JobListing[]): JobListing[] {
  const own: JobListing[] = [];
  for (const record of ownRecords(records, hidden, 'ad_job:')) {
    const listing = normalizeJobListing(record, { keepPrivatePhones: true });
    if (listing) own.push({ ...listing, isMine: true });
  }
  const ids = new Set(own.map((job) => job.id));
  return [...own, ...previous.filter((job) => LOCAL_ID.test(job.id) && !ids.has(job.id))];
}

/**
 * The own school list: the server's, then previous entries not among them that are neither
 * marked as the user's nor owned by the user (or that are local drafts).
 */
export function ownSchoolsFrom(records: readonly unknown[], hidden: ReadonlySet<string>, previous: readonly SchoolListing[], user: ListingUser): SchoolListing[] {
  const own: SchoolListing[] = [];
  for (const record of ownRecords(records, hidden, 'ad_school:')) {
    const school = normalizeSchoolListing(record);
    if (school) own.push({ ...school, isMine: true });
  }
  const ids = new Set(own.map((school) => school.id));
  const kept = previous.filter((school) => {
    if (ids.has(school.id)) return false;
    return LOCAL_ID.test(school.id) || (school.isMine !== true && !ownsSchoolListing(school, user));
  });
  return [...own, ...kept];
}

export interface OwnListingsDeps {
  readonly jobsApi: Pick<JobsApiService, 'fetchOwnJobs'>;
  readonly schoolsApi: Pick<SchoolsApiService, 'fetchOwnSchools'>;
  /** The owner's hidden ids ("ad_job:…", "ad_school:…"). */
  readonly hidden: (user: ListingUser) => ReadonlySet<string>;
  readonly ownJobs: () => readonly JobListing[];
  /** Receives the new own job list; `serverLoaded` lets the published-list rewrite drop stale entries. */
  readonly setOwnJobs: (list: JobListing[], options: { serverLoaded: true }) => void;
  readonly ownSchools: () => readonly SchoolListing[];
  readonly setOwnSchools: (list: SchoolListing[], options: { serverLoaded: true }) => void;
  readonly log?: (message: string, detail: unknown) => void;
}

/** Loads the own lists once per user and role; failures are logged and leave the lists as they were. */
export function createOwnListingsLoader(deps: OwnListingsDeps) {
  const loaded = new Set<string>();
  const log = deps.log ?? ((message, detail) => console.warn(message, detail));
  return async function loadOwnListings(user: ListingUser | null | undefined): Promise<void> {
    if (!isRecord(user)) return;
    const role = trimmed(user.role);
    const accountId = idText(user.id) ?? idText(user.accountId) ?? idText(user.userId);
    if ((role !== 'company' && role !== 'agency') || accountId === null) return;
    const key = `${accountId}\u0000${role}`;
    if (loaded.has(key)) return;
    loaded.add(key);
    const hidden = deps.hidden(user);
    const jobs = deps.jobsApi
      .fetchOwnJobs({ accountId })
      .then((records) => deps.setOwnJobs(ownJobsFrom(records, hidden, deps.ownJobs()), { serverLoaded: true }))
      .catch((error: unknown) => log('[listings] own jobs could not be loaded', error));
    const schools =
      role === 'company'
        ? deps.schoolsApi
            .fetchOwnSchools(accountId)
            .then((records) => deps.setOwnSchools(ownSchoolsFrom(records, hidden, deps.ownSchools(), user), { serverLoaded: true }))
            .catch((error: unknown) => log('[listings] own schools could not be loaded', error))
        : Promise.resolve();
    await Promise.all([jobs, schools]);
  };
}
