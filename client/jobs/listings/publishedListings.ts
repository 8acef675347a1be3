// The company-published lists: device-wide copies of each company's own advertisements, so the
// visible lists show them at once, before (and besides) the server feed. The owner's own lists
// live in the user store; this module loads them and writes the published copies from them.
import type { DraftStore } from '../../core/storage/draftStore';
import { gatedStorage, readJson, writeJson, type SafeStorage } from '../../core/storage/safeStorage';
import { idText, isRecord, recordOf, timestampText, trimmed } from './fieldText';
import { withoutPrivatePhones } from './listingBranch';
import { OWN_JOBS_DRAFT, OWN_SCHOOLS_DRAFT, PUBLISHED_JOBS_KEY, PUBLISHED_SCHOOLS_KEY } from './listingKeys';
import { ownsJobListing, ownsSchoolListing, type ListingUser } from './listingOwnership';
import { recordsOf, type StoredRecord } from './listingStorage';
import { withoutSeeds } from './seedListing';

export type ListingKind = 'job' | 'school';

const KIND = {
  job: { key: PUBLISHED_JOBS_KEY, draft: OWN_JOBS_DRAFT, owns: ownsJobListing },
  school: { key: PUBLISHED_SCHOOLS_KEY, draft: OWN_SCHOOLS_DRAFT, owns: ownsSchoolListing },
} as const;

export const ownsListing = (kind: ListingKind, listing: unknown, user: ListingUser | null | undefined): boolean => KIND[kind].owns(listing, user);

/** The published list of the kind: records with an id, seeds removed. */
export function readPublishedListings(store: SafeStorage, kind: ListingKind): StoredRecord[] {
  return withoutSeeds(recordsOf(readJson(store, KIND[kind].key))).filter((entry) => idText(entry.id) !== null);
}

export interface UserVerification {
  readonly verified: boolean;
  readonly verifiedAt: string | null;
}

/**
 * Whether the company or agency is verified now: a company by its verification record (a status
 * other than "verified" or "none" means no), else by its profile; an agency by the administrators.
 */
export function userVerification(user: ListingUser | null | undefined): UserVerification {
  if (!isRecord(user)) return { verified: false, verifiedAt: null };
  const profile = recordOf(user.profileData);
  if (trimmed(user.role) === 'agency') {
    const agency = { ...recordOf(user.agencyProfile), ...recordOf(profile.agencyProfile) };
    return { verified: agency.verifiedByAdmin === true, verifiedAt: timestampText(agency.verifiedAt) };
  }
  const record = recordOf(user.verification);
  const status = trimmed(record.status);
  const verifiedAt = timestampText(record.verifiedAt) ?? timestampText(user.verifiedAt) ?? timestampText(profile.verifiedAt);
  if (status === 'verified') return { verified: true, verifiedAt };
  if (status && status !== 'none') return { verified: false, verifiedAt: null };
  const nested = trimmed(recordOf(profile.verification).status) === 'verified' || trimmed(profile.verificationStatus) === 'verified';
  const verified = user.authorVerified === true || profile.authorVerified === true || nested;
  return { verified, verifiedAt: verified ? verifiedAt : null };
}

export interface OwnListingDeps {
  readonly local: SafeStorage;
  readonly drafts: DraftStore;
  /** True in an administrator's view: the published lists are then neither read nor written. */
  readonly blocked: () => boolean;
  readonly announce?: () => void;
}

/** The owner's own listings: the user store, else the published entries the user owns, marked as the owner's. */
export function loadOwnListings(deps: OwnListingDeps, kind: ListingKind, scope: string, user: ListingUser | null | undefined): StoredRecord[] {
  const saved = withoutSeeds(recordsOf(deps.drafts.readDraft<unknown[]>(KIND[kind].draft, scope, [])));
  if (saved.length) return saved;
  const store = gatedStorage(deps.local, deps.blocked);
  return readPublishedListings(store, kind)
    .filter((entry) => ownsListing(kind, entry, user))
    .map((entry) => ({ ...entry, isMine: true }));
}

/** Companies publish jobs and schools; agencies publish jobs. */
export function publishes(kind: ListingKind, user: ListingUser | null | undefined): boolean {
  const role = isRecord(user) ? trimmed(user.role) : '';
  return role === 'company' || (kind === 'job' && role === 'agency');
}

export interface PublishOptions {
  /** The own list came from the server in this visit: stale published copies may go. */
  readonly serverLoaded: boolean;
}

/** The published copy of an own listing: no owner mark, no private phones, the owner's current badge. */
function publishedCopy(entry: StoredRecord, badge: UserVerification): StoredRecord {
  const { isMine: _mine, ...rest } = withoutPrivatePhones(entry);
  const ownVerifiedAt = entry.verified === true ? timestampText(entry.verifiedAt) : null;
  return {
    ...rest,
    verified: badge.verified,
    authorVerified: badge.verified,
    isContractVerified: badge.verified,
    verifiedAt: badge.verified ? (badge.verifiedAt ?? ownVerifiedAt) : null,
  };
}

/**
 * Saves the own list to the user store and rewrites the published list: the own listings first,
 * then other owners' entries. The user's older entries missing from the own list stay until the
 * own list is known (non-empty, or loaded from the server). Answers whether the published list changed.
 */
export function publishOwnListings(
  deps: OwnListingDeps,
  kind: ListingKind,
  scope: string,
  user: ListingUser | null | undefined,
  own: readonly unknown[],
  options: PublishOptions,
): boolean {
  if (!publishes(kind, user)) return false;
  const store = gatedStorage(deps.local, deps.blocked);
  const mine = withoutSeeds(recordsOf(own)).filter((entry) => idText(entry.id) !== null && (kind === 'job' || entry.isMine === true || ownsListing(kind, entry, user)));
  deps.drafts.writeDraft(KIND[kind].draft, scope, mine);
  const badge = userVerification(user);
  const ownIds = new Set(mine.map((entry) => idText(entry.id)));
  const dropStale = mine.length > 0 || options.serverLoaded;
  const before = readJson(store, KIND[kind].key);
  const others = readPublishedListings(store, kind).filter((entry) => !ownIds.has(idText(entry.id)) && !(dropStale && ownsListing(kind, entry, user)));
  const next = [...mine.map((entry) => publishedCopy(entry, badge)), ...others];
  if (JSON.stringify(before) === JSON.stringify(next)) return false;
  if (!writeJson(store, KIND[kind].key, next)) return false;
  deps.announce?.();
  return true;
}

/** Removes ids (with or without the "ad_job:"/"ad_school:" prefix) from a published list. */
export function removeFromPublished(deps: OwnListingDeps, kind: ListingKind, ids: Iterable<unknown>): boolean {
  const store = gatedStorage(deps.local, deps.blocked);
  const gone = new Set<string>();
  for (const id of ids) {
    const text = idText(id);
    if (text) gone.add(text.replace(/^ad_(?:job|school):/, ''));
  }
  const list = readPublishedListings(store, kind);
  const kept = list.filter((entry) => !gone.has(idText(entry.id) ?? ''));
  if (kept.length === list.length || !writeJson(store, KIND[kind].key, kept)) return false;
  deps.announce?.();
  return true;
}
