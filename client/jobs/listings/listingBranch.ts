// One hiring site of a job or one campus of a school. A branch phone marked private stays with
// the listing's owner: other readers get the branch without it.
import { firstId, firstNumber, firstText, isRecord, trimmed } from './fieldText';

export interface ListingBranch {
  readonly id: string;
  readonly name: string;
  readonly prefecture: string;
  readonly city: string;
  readonly town: string;
  readonly building: string;
  readonly postalCode: string;
  readonly phone: string;
  readonly phonePublic: boolean;
  readonly trainLine: string;
  readonly nearestStation: string;
  readonly walkMinutes: number | null;
  readonly headcount: number | null;
  readonly lat: number | null;
  readonly lng: number | null;
}

export interface BranchOptions {
  /** Keep phones the owner marked private (only for the owner's own listings). */
  readonly keepPrivatePhones?: boolean;
}

/** The branch, or null for a value that is not a record. */
export function normalizeBranch(source: unknown, position: number, options: BranchOptions = {}): ListingBranch | null {
  if (!isRecord(source)) return null;
  const phonePublic = !(source.phonePublic === false || source.phone_public === false);
  const phone = trimmed(source.phone);
  return {
    id: firstId(source.id) ?? `b${position}`,
    name: trimmed(source.name),
    prefecture: trimmed(source.prefecture),
    city: trimmed(source.city),
    town: trimmed(source.town),
    building: trimmed(source.building),
    postalCode: firstText(source.postalCode, source.postal_code),
    phone: phonePublic || options.keepPrivatePhones === true ? phone : '',
    phonePublic,
    trainLine: firstText(source.trainLine, source.train_line),
    nearestStation: firstText(source.nearestStation, source.nearest_station),
    walkMinutes: firstNumber(source.walkMinutes, source.walk_minutes),
    headcount: firstNumber(source.headcount),
    lat: firstNumber(source.lat),
    lng: firstNumber(source.lng),
  };
}

export function normalizeBranches(source: unknown, options: BranchOptions = {}): ListingBranch[] {
  if (!Array.isArray(source)) return [];
  const branches: ListingBranch[] = [];
  source.forEach((entry, position) => {
    const branch = normalizeBranch(entry, position, options);
    if (branch) branches.push(branch);
  });
  return branches;
}

/** The branches as anyone but the owner may see them. */
export function withoutPrivatePhones<T extends { readonly branches?: unknown }>(listing: T): T {
  if (!Array.isArray(listing.branches) || !listing.branches.some((b) => isRecord(b) && b.phonePublic === false && trimmed(b.phone) !== '')) return listing;
  const branches = listing.branches.map((b) => (isRecord(b) && b.phonePublic === false ? { ...b, phone: '' } : b));
  return { ...listing, branches };
}
