// Page addresses as the frame and the features' address rules read them.
import type { FeatureSwitch } from '../remote/featureSwitches';
import type { Role, Tab } from './tabs';

export interface Address {
  readonly pathname: string;
  readonly search: string;
  readonly hash: string;
}

export interface RouteContext {
  readonly role: Role | null;
  readonly languageChosen: boolean;
  /** Referral capture is off during an administrator view and in a locked tab. */
  readonly captureAllowed: boolean;
  readonly isOn: (key: FeatureSwitch) => boolean;
}

/** What one address rule asks the frame to do. */
export interface RouteMatch {
  /** The address as this rule saw it: the same key is acted on once (no key: every time). */
  readonly key?: string;
  /** Let a visitor in past the start screens: on every match, or only when acted on. */
  readonly enterAsVisitor?: 'always' | 'once';
  readonly tab?: Tab;
  readonly overlay?: { readonly id: string; readonly params?: unknown };
  /** A search text handed to a tab. */
  readonly search?: { readonly tab: Tab; readonly text: string };
  /** A profile page, already resolved for the role. */
  readonly subPage?: string;
  /** The visitor must sign in first. */
  readonly signIn?: boolean;
}

/** One address rule of a feature; the frame tries its own and the features' rules by rank. */
export interface RouteRule {
  readonly name: string;
  /** Lower ranks are tried first (the frame's search is 50, a tab by name 80). */
  readonly rank: number;
  /** The rule applies only while this remote switch is on. */
  readonly switch?: FeatureSwitch;
  match(address: Address, context: RouteContext): RouteMatch | null;
  /** The address goes straight in without the splash. */
  skipsSplash?(address: Address): boolean;
  /** Routing the address lets a visitor in directly, past the language and role screens. */
  entersDirectly?(address: Address): boolean;
}

export const MAX_QUERY_VALUE = 512;
export const MAX_SEARCH_TEXT = 200;
const SHARE_ID = /^[A-Za-z0-9][A-Za-z0-9_-]{0,127}$/;
export const LISTING_SHARE_PATH = /^\/s\/(job|school)\/([^/]+)\/?$/;

export type AdType = 'job' | 'school';

/** A query value, or null when absent, empty after trimming, or oversized. */
export function queryParam(query: URLSearchParams, key: string): string | null {
  const value = query.get(key);
  if (value === null) return null;
  const trimmed = value.trim();
  return trimmed && trimmed.length <= MAX_QUERY_VALUE ? trimmed : null;
}

export function decodePart(part: string): string | null {
  try {
    return decodeURIComponent(part);
  } catch {
    return null;
  }
}

export const isShareId = (id: string | null | undefined): id is string => typeof id === 'string' && SHARE_ID.test(id);
const adTypeOf = (value: string | null): AdType => (value === 'school' ? 'school' : 'job');

/** The listing a share address names: `/s/job/<id>`, `/s/school/<id>`, or `adId` with `adType`. */
export function listingShareOf(address: Address): { adType: AdType; adId: string } | null {
  const match = LISTING_SHARE_PATH.exec(address.pathname);
  if (match) {
    const id = decodePart(match[2]!);
    return isShareId(id) ? { adType: match[1] as AdType, adId: id } : null;
  }
  const query = new URLSearchParams(address.search);
  const adId = queryParam(query, 'adId');
  return isShareId(adId) ? { adType: adTypeOf(queryParam(query, 'adType')), adId } : null;
}

/** A path that stays on this origin when written to the history ("//host/x" would not). */
export const samePagePath = (pathname: string): string => pathname.replace(/^\/{2,}/, '/');
