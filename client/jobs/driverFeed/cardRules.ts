// Which actions and tags a job card shows, by the user's role, residence and applications.
import type { JobListing } from '../listings/jobListing';
import { ownsJobListing, type ListingUser } from '../listings/listingOwnership';
import type { UserRoleName } from './feedFilter';
import { welcomesForeigners } from './listingTraits';

export interface FeedUser extends ListingUser {
  readonly residenceCountry?: unknown;
  readonly profileData?: Readonly<Record<string, unknown>> | unknown;
}

export interface FeedApplication {
  readonly jobId?: unknown;
  readonly status?: unknown;
  readonly type?: unknown;
  readonly isReferral?: unknown;
}

/** The user's country of residence (upper case), or "" when not said. */
export function residenceOf(user: FeedUser | null): string {
  if (!user) return '';
  const profile = typeof user.profileData === 'object' && user.profileData !== null ? (user.profileData as Record<string, unknown>) : {};
  const value = typeof user.residenceCountry === 'string' ? user.residenceCountry : typeof profile.residenceCountry === 'string' ? profile.residenceCountry : '';
  return value.trim().toUpperCase();
}

export const livesOutsideJapan = (user: FeedUser | null): boolean => {
  const country = residenceOf(user);
  return country !== '' && country !== 'JP';
};

/** Whether the user applied to the job (a withdrawn application or a referral record does not count). */
export function hasApplied(job: JobListing, applications: readonly FeedApplication[]): boolean {
  return applications.some(
    (a) => String(a.jobId ?? '') === job.id && a.status !== 'withdrawn' && a.type !== 'referral' && a.isReferral !== true,
  );
}

export type CardAction =
  | { readonly kind: 'edit'; readonly mandate: boolean }
  | { readonly kind: 'pitch' }
  | { readonly kind: 'call'; readonly phone: string | null }
  | { readonly kind: 'applied' }
  | { readonly kind: 'japanOnly' }
  | { readonly kind: 'apply'; readonly viaDetail: boolean };

const USABLE_PHONE = /^\+?[0-9][0-9\-() ]{5,}$/;

/** The number for a tel: link, or null when the listing has none usable or takes calls only by interview. */
export function callablePhone(job: JobListing): string | null {
  if (job.phoneMode === 'interview_only') return null;
  const phone = job.phone.normalize('NFKC').trim();
  return USABLE_PHONE.test(phone) ? phone.replace(/[^+0-9]/g, '') : null;
}

const userIds = (user: FeedUser | null) => (user ? ['id', 'userId', 'accountId'].map((k) => user[k]).filter((v): v is string => typeof v === 'string' && v !== '') : []);

/** The main action of a card; the referral button comes with every one of them. */
export function primaryAction(job: JobListing, role: UserRoleName, user: FeedUser | null, applications: readonly FeedApplication[]): CardAction {
  if (role === 'company' || role === 'agency') {
    const mandate = role === 'agency' && job.agencyUserId !== null && userIds(user).includes(job.agencyUserId);
    if (ownsJobListing(job, user) || mandate) return { kind: 'edit', mandate: role === 'agency' };
    if (role === 'agency' && job.acceptsAgencyPitches) return { kind: 'pitch' };
    return { kind: 'call', phone: callablePhone(job) };
  }
  if (hasApplied(job, applications)) return { kind: 'applied' };
  if (role === 'driver' && !job.isInternational && livesOutsideJapan(user)) return { kind: 'japanOnly' };
  return { kind: 'apply', viaDetail: job.branches.length > 1 };
}

/** The Japan-only tag shows for domestic jobs to guests and to people living abroad. */
export const showsJapanOnlyTag = (job: JobListing, role: UserRoleName, user: FeedUser | null): boolean =>
  !job.isInternational && (role === 'guest' || livesOutsideJapan(user));

export type CardTag =
  | { readonly kind: 'mandate'; readonly permit: string }
  | { readonly kind: 'welcome'; readonly feeYen: number | null; readonly feePercent: number | null; readonly forBusiness: boolean }
  | { readonly kind: 'overseas' }
  | { readonly kind: 'visaRenew' }
  | { readonly kind: 'foreignResidents' }
  | null;

export function cardTag(job: JobListing, role: UserRoleName): CardTag {
  const disclosure = job.agencyDisclosure ?? {};
  if (job.listingSource === 'agency' || job.agencyDisclosure) {
    const permit = typeof disclosure.licenseNumber === 'string' ? disclosure.licenseNumber.trim() : '';
    return { kind: 'mandate', permit };
  }
  if (job.acceptsAgencyPitches) {
    return { kind: 'welcome', feeYen: job.maxAgencyFeeYen, feePercent: job.maxAgencyFeePercent, forBusiness: role === 'company' || role === 'agency' };
  }
  if (job.isInternational) return { kind: 'overseas' };
  const values = [job.foreigners, ...job.foreignerSupport];
  if (values.includes('foreigners_visa_renew')) return { kind: 'visaRenew' };
  if (welcomesForeigners(job)) return { kind: 'foreignResidents' };
  return null;
}

/** The working-hours chip's locale key or text. */
/** Shift words companies type, as the shift keys the texts know (so the chip is translated). */
const SHIFT_WORDS: readonly [RegExp, string][] = [
  [/日勤.*夜勤|交代|シフト/u, 'wh_shift'],
  [/夜勤|深夜/u, 'wh_night'],
  [/日勤|早朝/u, 'wh_day'],
];

export function hoursLabelKey(hours: string): { key: string } | { text: string } {
  const value = hours.trim();
  if (!value) return { key: 'notProvided' };
  if (value === 'shift') return { key: 'shiftSystem' };
  const mapped = ({ time_day: 'wh_day', time_night: 'wh_night', time_shift: 'wh_shift', time_flex: 'wh_flex' } as Record<string, string>)[value] ?? value;
  if (mapped.startsWith('wh_')) return { key: mapped };
  const word = SHIFT_WORDS.find(([pattern]) => pattern.test(value));
  return word ? { key: word[1] } : { text: value };
}
