// The job and school lists users see: the company's own listings, the device's published copies
// and the server feed, one entry per id, without hidden, expired, inactive or demonstration ones.
import type { RemovedAds } from '../../core/storage/removedAds';
import { gatedStorage, type SafeStorage } from '../../core/storage/safeStorage';
import { firstText, idText, isRecord, recordOf, trimmed, type LooseRecord } from './fieldText';
import type { JobListing } from './jobListing';
import { withoutPrivatePhones } from './listingBranch';
import type { ListingUser } from './listingOwnership';
import { ownsListing, readPublishedListings, userVerification, type ListingKind } from './publishedListings';
import type { SchoolListing } from './schoolListing';
import { isSeedListing } from './seedListing';

const GUEST_OWNER = 'guest';

/** Whose hidden sets apply: the account id, else the profile's account or user id, else the e-mail, else "guest". */
export function listingOwnerKey(user: ListingUser | null | undefined): string {
  if (!isRecord(user)) return GUEST_OWNER;
  const profile = recordOf(user.profileData);
  return idText(user.id) ?? idText(user.accountId) ?? idText(user.userId) ?? idText(profile.accountId) ?? idText(profile.userId) ?? (firstText(user.email, profile.email) || GUEST_OWNER);
}

/** The owner's hidden advertisement keys ("ad_job:…", "ad_school:…" or bare ids); empty in an administrator's view. */
export const hiddenListingIds = (removedAds: RemovedAds, owner: string): Set<string> => removedAds.removedAdIds(owner);

export interface VisibleListDeps {
  readonly local: SafeStorage;
  /** True in an administrator's view: the published lists then read as empty. */
  readonly blocked: () => boolean;
  readonly now: () => number;
}

export interface VisibleListInput<T> {
  /** The server feed (job feed store or school store). */
  readonly feed: readonly T[];
  /** The company's own listings (empty for other users). */
  readonly own?: readonly unknown[];
  readonly hidden: ReadonlySet<string>;
  readonly user?: ListingUser | null;
}

const LOCAL_ID = /^(?:local_|dev-)/;

const ms = (value: unknown): number => (typeof value === 'string' ? Date.parse(value) : typeof value === 'number' ? value : NaN);

/** Not yet past its end date; an end date that cannot be read does not hide a listing. */
function notExpired(entry: LooseRecord, now: number): boolean {
  if (entry.expiresAt === undefined || entry.expiresAt === null || entry.expiresAt === '') return true;
  const end = ms(entry.expiresAt);
  return !Number.isFinite(end) || end > now;
}

function isShown(entry: LooseRecord, hiddenKey: string, hidden: ReadonlySet<string>, now: number): boolean {
  const status = trimmed(entry.status).toLowerCase();
  return (
    !isSeedListing(entry) &&
    !hidden.has(hiddenKey) &&
    entry.isActive !== false &&
    entry.deleted !== true &&
    (status === '' || status === 'active') &&
    notExpired(entry, now)
  );
}

/** A local copy gives way to the server's when the server's was updated later. */
function fresher(local: LooseRecord, feed: LooseRecord | undefined): LooseRecord {
  if (!feed) return local;
  const localAt = ms(local.updatedAt);
  const feedAt = ms(feed.updatedAt);
  return Number.isFinite(feedAt) && (!Number.isFinite(localAt) || feedAt > localAt) ? { ...local, ...feed } : local;
}

function compose(kind: ListingKind, deps: VisibleListDeps, input: VisibleListInput<unknown>): LooseRecord[] {
  const store = gatedStorage(deps.local, deps.blocked);
  const now = deps.now();
  const feed = input.feed.filter(isRecord);
  const feedById = new Map<string, LooseRecord>();
  for (const entry of feed) {
    const id = idText(entry.id);
    if (id !== null && !feedById.has(id)) feedById.set(id, entry);
  }
  const restrict = (entries: readonly LooseRecord[]) =>
    feed.length ? entries.filter((entry) => LOCAL_ID.test(idText(entry.id) ?? '') || feedById.has(idText(entry.id) ?? '')) : entries;
  const own = (input.own ?? []).filter(isRecord);
  // Device-wide copies never carry another owner's private branch phones.
  const published = restrict(readPublishedListings(store, kind)).map(withoutPrivatePhones);
  const prefix = kind === 'job' ? 'ad_job:' : 'ad_school:';
  const user = input.user ?? null;
  const isCompany = isRecord(user) && trimmed(user.role) === 'company';
  const badge = isCompany ? userVerification(user) : null;

  const seen = new Set<string>();
  const visible: LooseRecord[] = [];
  const walk = (entries: readonly LooseRecord[], local: boolean) => {
    for (const raw of entries) {
      const id = idText(raw.id);
      if (id === null || seen.has(id)) continue;
      const entry = local ? fresher(raw, feedById.get(id)) : raw;
      const hiddenKey = `${prefix}${id}`;
      if (!isShown(entry, hiddenKey, input.hidden, now) || (kind === 'school' && input.hidden.has(id))) continue;
      seen.add(id);
      if (badge && ownsListing(kind, entry, user)) {
        const verified = badge.verified || entry.authorVerified === true;
        visible.push({ ...entry, verified, verifiedAt: verified ? (badge.verifiedAt ?? (entry.verifiedAt as string | null | undefined) ?? null) : null });
      } else visible.push(entry);
    }
  };
  walk(kind === 'school' ? restrict(own) : own, true);
  walk(published, true);
  walk(feed, false);
  return visible;
}

export function publicJobList(deps: VisibleListDeps, input: VisibleListInput<JobListing>): JobListing[] {
  return compose('job', deps, input) as unknown as JobListing[];
}

export function publicSchoolList(deps: VisibleListDeps, input: VisibleListInput<SchoolListing>): SchoolListing[] {
  return compose('school', deps, input) as unknown as SchoolListing[];
}

/** An open job detail closes when its listing became inactive or deleted, or left the visible list. */
export function shouldCloseDetail(id: string, before: readonly { id: string }[], after: readonly JobListing[]): boolean {
  const now = after.find((job) => job.id === id);
  if (now) return now.isActive === false || now.deleted === true;
  return before.some((job) => job.id === id);
}
