// Demonstration records the platform keeps for reviews and previews. They never reach a user's
// screen: every server answer, cache and local list drops them first.
import { firstId, isRecord, recordOf, trimmed } from './fieldText';

export interface SeedFilterConfig {
  /** Fixed demonstration listing ids. */
  readonly ids: readonly string[];
  /** Fixed demonstration account ids. */
  readonly owners: readonly string[];
  /** Review and demonstration addresses of the platform's own domain (lower case). */
  readonly emails: readonly string[];
}

// The operator supplies the fixed lists at start (`configureSeedFilter`); the patterns below
// hold for every build.
let config: SeedFilterConfig = { ids: [], owners: [], emails: [] };

export function configureSeedFilter(next: SeedFilterConfig): void {
  config = {
    ids: next.ids.map(String),
    owners: next.owners.map(String),
    emails: next.emails.map((email) => email.trim().toLowerCase()),
  };
}

const SEED_ID = /^dev-(?:job|log-job|school|saved-job|saved-school)-\d+$/i;
const SEED_OWNER = /^dev-(?:driver|logistics|school)-\d+$/i;

export function isSeedListing(source: unknown): boolean {
  if (!isRecord(source)) return false;
  if (source.isSeed === true || source.isDevSeed === true) return true;
  const id = firstId(source.id, source.jobId, source.schoolId);
  if (id !== null && (config.ids.includes(id) || SEED_ID.test(id))) return true;
  const owner = firstId(source.authorId, source.companyId, source.ownerId);
  if (owner !== null && (config.owners.includes(owner) || SEED_OWNER.test(owner))) return true;
  const email = (trimmed(source.email) || trimmed(recordOf(source.contact).email)).toLowerCase();
  return email !== '' && config.emails.includes(email);
}

export const withoutSeeds = <T>(list: readonly T[]): T[] => list.filter((entry) => !isSeedListing(entry));
