import { describe, expect, it } from 'vitest';
import { normalizeJobListing, type JobListing } from '../../listings/jobListing';
import { normalizeSchoolListing, type SchoolListing } from '../../listings/schoolListing';
import { createListingOpener } from '../listingOpener';
import { createOwnListingsLoader, ownJobsFrom, ownSchoolsFrom } from '../ownListings';

const jobOf = (record: Record<string, unknown>) => normalizeJobListing(record)!;
const schoolOf = (record: Record<string, unknown>) => normalizeSchoolListing(record)!;

describe('own listings', () => {
  it('drops deleted, switched-off, seed and hidden jobs, keeps private phones and local drafts', () => {
    const records = [
      { id: 'j1', branches: [{ name: '本社', phone: '06-1111-2222', phonePublic: false }] },
      { id: 'j2', status: 'deleted' },
      { id: 'j3', isActive: false },
      { id: 'dev-job-4' },
      { id: 'j5' },
      { id: 'j6', status: 'paused' },
    ];
    const previous = [jobOf({ id: 'local_1' }), jobOf({ id: 'j9' }), jobOf({ id: 'j1' })];
    const own = ownJobsFrom(records, new Set(['ad_job:j5']), previous);
    expect(own.map((job) => job.id)).toEqual(['j1', 'j6', 'local_1']);
    expect(own[0]!.isMine).toBe(true);
    expect(own[0]!.branches[0]!.phone).toBe('06-1111-2222');
  });

  it('keeps previous schools that are neither marked nor owned by the user', () => {
    const user = { id: 'usr_1', role: 'company' };
    const previous = [
      schoolOf({ id: 's_other', authorId: 'usr_2' }),
      schoolOf({ id: 's_old', authorId: 'usr_1' }),
      schoolOf({ id: 's_marked', isMine: true }),
      schoolOf({ id: 'local_s', authorId: 'usr_1' }),
    ];
    const own = ownSchoolsFrom([{ id: 's1', authorId: 'usr_1' }, { id: 's2' }], new Set(['ad_school:s2']), previous, user);
    expect(own.map((school) => school.id)).toEqual(['s1', 's_other', 'local_s']);
  });

  it('loads once per user and role, schools only for companies, and keeps the lists on failure', async () => {
    const calls: string[] = [];
    const set: string[] = [];
    const logged: string[] = [];
    let failJobs = false;
    const load = createOwnListingsLoader({
      jobsApi: { fetchOwnJobs: async ({ accountId }) => (calls.push(`jobs:${accountId}`), failJobs ? Promise.reject(new Error('down')) : [{ id: 'j1' }]) },
      schoolsApi: { fetchOwnSchools: async (id) => (calls.push(`schools:${id}`), [{ id: 's1' }]) },
      hidden: () => new Set(),
      ownJobs: () => [] as JobListing[],
      setOwnJobs: (list, options) => void set.push(`jobs ${list.length} ${options.serverLoaded}`),
      ownSchools: () => [] as SchoolListing[],
      setOwnSchools: (list) => void set.push(`schools ${list.length}`),
      log: (message) => void logged.push(message),
    });
    await load({ id: 'c1', role: 'company' });
    await load({ id: 'c1', role: 'company' });
    await load({ id: 'a1', role: 'agency' });
    await load({ id: 'd1', role: 'driver' });
    await load({ role: 'company' });
    failJobs = true;
    await load({ id: 'a2', role: 'agency' });
    expect(calls).toEqual(['jobs:c1', 'schools:c1', 'jobs:a1', 'jobs:a2']);
    expect(set).toEqual(['jobs 1 true', 'schools 1', 'jobs 1 true']);
    expect(logged).toEqual(['[listings] own jobs could not be loaded']);
  });
});

describe('opening a listing by id', () => {
  it('opens the visible listing, else fetches the detail once per kind and id; failures are silent', async () => {
    const opened: string[] = [];
    const fetched: string[] = [];
    const open = createListingOpener({
      visibleJobs: () => [jobOf({ id: 'shown' })],
      visibleSchools: () => [],
      fetchJobDetail: async (id) => (fetched.push(`job:${id}`), id === 'gone' ? Promise.reject(new Error('404')) : { id, title: 'x' }),
      fetchSchoolDetail: async (id) => (fetched.push(`school:${id}`), {}),
      openJob: (job) => void opened.push(`job:${job.id}`),
      openSchool: (school) => void opened.push(`school:${school.id}`),
    });
    await open('job', 'shown');
    await open('job', 'far');
    await open('job', 'far');
    await open('job', 'gone');
    await open('school', 'nameless');
    expect(opened).toEqual(['job:shown', 'job:far']);
    expect(fetched).toEqual(['job:far', 'job:gone', 'school:nameless']);
  });
});
