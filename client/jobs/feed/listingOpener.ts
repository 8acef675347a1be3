// Opening a listing named by id (a shared link, a notification): the visible list when it holds
// the listing, else one detail fetch per kind and id.
import { normalizeJobListing, type JobListing } from '../listings/jobListing';
import { normalizeSchoolListing, type SchoolListing } from '../listings/schoolListing';

export interface ListingOpenerDeps {
  readonly visibleJobs: () => readonly JobListing[];
  readonly visibleSchools: () => readonly SchoolListing[];
  readonly fetchJobDetail: (id: string) => Promise<unknown>;
  readonly fetchSchoolDetail: (id: string) => Promise<unknown>;
  readonly openJob: (job: JobListing) => void;
  readonly openSchool: (school: SchoolListing) => void;
}

export function createListingOpener(deps: ListingOpenerDeps) {
  const fetched = new Set<string>();
  return async function openListing(kind: 'job' | 'school', id: string): Promise<void> {
    const wanted = id.trim();
    if (!wanted) return;
    if (kind === 'job') {
      const shown = deps.visibleJobs().find((job) => job.id === wanted);
      if (shown) return deps.openJob(shown);
    } else {
      const shown = deps.visibleSchools().find((school) => school.id === wanted);
      if (shown) return deps.openSchool(shown);
    }
    const key = `${kind}:${wanted}`;
    if (fetched.has(key)) return;
    fetched.add(key);
    try {
      if (kind === 'job') {
        const job = normalizeJobListing(await deps.fetchJobDetail(wanted));
        if (job) deps.openJob(job);
      } else {
        const school = normalizeSchoolListing(await deps.fetchSchoolDetail(wanted));
        if (school) deps.openSchool(school);
      }
    } catch {
      // A link to a listing that is gone opens nothing.
    }
  };
}
