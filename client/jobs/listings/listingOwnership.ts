// Whether a listing belongs to the signed-in company, school or agency. Ids decide when both
// sides have them; the name is the last resort, for records saved before listings carried ids.
import { idText, isRecord, trimmed, type LooseRecord } from './fieldText';

/** The fields of the current user that ownership reads. */
export interface ListingUser {
  readonly id?: unknown;
  readonly accountId?: unknown;
  readonly userId?: unknown;
  readonly companyId?: unknown;
  readonly companyName?: unknown;
  readonly fullName?: unknown;
  readonly email?: unknown;
  readonly role?: unknown;
  readonly [field: string]: unknown;
}

/** The guest's placeholder name; it names nobody. */
const GUEST_NAME = 'Mehmon';

const idsOf = (record: LooseRecord, fields: readonly string[]): Set<string> =>
  new Set(fields.map((field) => idText(record[field])).filter((id): id is string => id !== null));

function userNames(user: ListingUser): string[] {
  const fullName = trimmed(user.fullName);
  return [trimmed(user.companyName), fullName === GUEST_NAME ? '' : fullName].filter(Boolean);
}

function owns(listing: unknown, user: ListingUser | null | undefined, ownerFields: readonly string[], nameFields: readonly string[]): boolean {
  if (!isRecord(listing)) return false;
  if (listing.isMine === true) return true;
  if (!isRecord(user)) return false;
  const owners = idsOf(listing, ownerFields);
  if (owners.size) {
    const mine = idsOf(user, ['accountId', 'userId', 'companyId', 'id']);
    return [...mine].some((id) => owners.has(id));
  }
  // An empty name on either side matches nothing: nameless listings are nobody's.
  const names = userNames(user);
  return nameFields.some((field) => {
    const name = trimmed(listing[field]);
    return name !== '' && names.includes(name);
  });
}

export const ownsJobListing = (listing: unknown, user: ListingUser | null | undefined): boolean =>
  owns(listing, user, ['companyId', 'authorId', 'ownerId'], ['company']);

export const ownsSchoolListing = (listing: unknown, user: ListingUser | null | undefined): boolean =>
  owns(listing, user, ['authorId', 'companyId', 'ownerId'], ['name', 'company', 'schoolName']);
