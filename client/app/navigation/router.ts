// Page addresses to navigation: share links, study links, referral links, searches and the
// `tab` / `subPage` parameters. Pure: the caller applies the plan and keeps the guards.
import { isStudyAddress } from '../../core/i18n/languageStore';
import { normalizeReferrerId } from '../referral';
import { searchTarget } from './searchTarget';
import { needsAccount, resolveSubPage, type SubPage } from './subPages';
import { isTab, type Role, type Tab } from './tabs';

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
  readonly mapEnabled: boolean;
}

/** The last address each rule acted on, so the same address is not acted on twice. */
export interface RouteGuards {
  readonly mapShare: string | null;
  readonly study: string | null;
  readonly search: string | null;
  readonly listingShare: string | null;
}

export const NO_GUARDS: RouteGuards = { mapShare: null, study: null, search: null, listingShare: null };

export type AdType = 'job' | 'school';

export interface RoutePlan {
  /** `tenvo_feature_ssw_toolkit`: true stores it, false removes it. */
  readonly sswToolkit?: boolean;
  readonly referral?: { readonly rawReferrer: string; readonly referrerId: string; readonly adType?: AdType; readonly adId?: string; readonly companyId?: string };
  /** End the splash, mark the language chosen, and become a visitor when there is no role. */
  readonly enterAsVisitor?: boolean;
  readonly tab?: Tab;
  readonly openMap?: boolean;
  readonly study?: { readonly tab: 'kanji' | 'vocab'; readonly char: string | null; readonly query: string | null };
  readonly search?: { readonly target: 'jobs' | 'academy'; readonly text: string };
  readonly sharedListing?: { readonly adType: AdType; readonly adId: string };
  readonly subPage?: SubPage;
  readonly signIn?: boolean;
  /** The address with the consumed parameters removed, when it changed (replace the entry). */
  readonly replaceWith?: string;
  readonly guards: RouteGuards;
}

export const MAX_QUERY_VALUE = 512;
export const MAX_SEARCH_TEXT = 200;
const SHARE_ID = /^[A-Za-z0-9][A-Za-z0-9_-]{0,127}$/;
const SUB_PAGE_NAME = /^[A-Za-z][A-Za-z_-]{0,39}$/;
const LISTING_SHARE_PATH = /^\/s\/(job|school)\/([^/]+)\/?$/;
const MAP_SHARE_KEYS = ['ll', 'poly', 'shareId', 'mapShare', 'trip', 'route'];
const REMOVED_ALWAYS = ['ref', 'adType', 'adId', 'companyId'];

/** A query value, or null when absent, empty after trimming, or oversized. */
function param(query: URLSearchParams, key: string): string | null {
  const value = query.get(key);
  if (value === null) return null;
  const trimmed = value.trim();
  return trimmed && trimmed.length <= MAX_QUERY_VALUE ? trimmed : null;
}

function decode(part: string): string | null {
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
    const id = decode(match[2]!);
    return isShareId(id) ? { adType: match[1] as AdType, adId: id } : null;
  }
  const query = new URLSearchParams(address.search);
  const adId = param(query, 'adId');
  return isShareId(adId) ? { adType: adTypeOf(param(query, 'adType')), adId } : null;
}

/** A map share: `/p`, another `/s/` path, or one of the map's query keys. */
export function isMapShare(address: Address): boolean {
  const path = address.pathname;
  if (path === '/p' || path === '/p/') return true;
  if (path.startsWith('/s/') && !LISTING_SHARE_PATH.test(path)) return true;
  const query = new URLSearchParams(address.search);
  return MAP_SHARE_KEYS.some((key) => query.has(key));
}

/** The study studio an address opens, or null. A character that does not decode is left out. */
export function studyOf(address: Address): { tab: 'kanji' | 'vocab'; char: string | null; query: string | null } | null {
  if (!isStudyAddress(address.pathname)) return null;
  const query = param(new URLSearchParams(address.search), 'q');
  const clipped = query === null ? null : query.slice(0, MAX_SEARCH_TEXT);
  if (address.pathname.startsWith('/vocab')) return { tab: 'vocab', char: null, query: clipped };
  const rest = address.pathname.replace(/\/+$/, '').slice('/kanji/'.length);
  const char = rest ? decode(rest) : null;
  // One written character (a few code points at most: variation selectors and the like).
  const usable = char !== null && char.trim() !== '' && [...char].length <= 4 ? char : null;
  return { tab: 'kanji', char: usable, query: clipped };
}

/** Whether the address goes straight in without the splash (a listing share or a study address). */
export function skipsSplash(address: Address): boolean {
  return listingShareOf(address) !== null || isStudyAddress(address.pathname);
}

/** Whether routing the address lets a visitor in directly, past the language and role screens. */
export function entersDirectly(address: Address, mapEnabled: boolean): boolean {
  const query = new URLSearchParams(address.search);
  return (mapEnabled && isMapShare(address)) || isStudyAddress(address.pathname) || param(query, 'q') !== null || listingShareOf(address) !== null;
}

function withoutParams(address: Address, keys: readonly string[]): string | null {
  const query = new URLSearchParams(address.search);
  let changed = false;
  for (const key of keys) {
    if (query.has(key)) {
      query.delete(key);
      changed = true;
    }
  }
  if (!changed) return null;
  const search = query.toString();
  return `${samePagePath(address.pathname)}${search ? `?${search}` : ''}${address.hash}`;
}

/** A path that stays on this origin when written to the history ("//host/x" would not). */
export const samePagePath = (pathname: string): string => pathname.replace(/^\/{2,}/, '/');

export function routeAddress(address: Address, context: RouteContext, guards: RouteGuards): RoutePlan {
  const query = new URLSearchParams(address.search);
  const plan: { -readonly [K in keyof RoutePlan]: RoutePlan[K] } = { guards };
  const addressKey = `${address.pathname}${address.search}`;

  // 1. The skilled-worker toolkit switch.
  const ssw = param(query, 'ssw');
  if (ssw === '1' || ssw === 'true') plan.sswToolkit = true;
  else if (ssw === '0' || ssw === 'false') plan.sswToolkit = false;

  // 2. A referral link.
  const rawRef = param(query, 'ref');
  const referrerId = rawRef === null ? null : normalizeReferrerId(rawRef);
  const refType = param(query, 'adType');
  if (rawRef !== null && referrerId !== null && context.captureAllowed) {
    const adId = param(query, 'adId');
    const companyId = param(query, 'companyId');
    plan.referral = {
      rawReferrer: rawRef,
      referrerId,
      adType: refType === 'school' || refType === 'job' ? refType : undefined,
      adId: isShareId(adId) ? adId : undefined,
      companyId: isShareId(companyId) ? companyId : undefined,
    };
  }

  const listing = listingShareOf(address);
  const study = studyOf(address);
  const searchText = param(query, 'q');

  if (context.mapEnabled && isMapShare(address) && !(listing && LISTING_SHARE_PATH.test(address.pathname))) {
    // 3. A shared map place, route or trip.
    if (guards.mapShare !== addressKey) {
      plan.guards = { ...plan.guards, mapShare: addressKey };
      plan.enterAsVisitor = true;
      plan.tab = 'service';
      plan.openMap = true;
    }
  } else if (study) {
    // 4. A study address.
    plan.enterAsVisitor = true;
    if (guards.study !== addressKey) {
      plan.guards = { ...plan.guards, study: addressKey };
      plan.study = study;
    }
  } else if (searchText !== null) {
    // 5. A search.
    plan.enterAsVisitor = true;
    if (guards.search !== addressKey) {
      plan.guards = { ...plan.guards, search: addressKey };
      const text = searchText.slice(0, MAX_SEARCH_TEXT);
      const target = searchTarget(text);
      if (target === 'service') plan.tab = 'service';
      else {
        plan.search = { target, text };
        plan.tab = target;
      }
    }
  } else if (listing) {
    // 6. A shared listing.
    const key = `${listing.adType}:${listing.adId}:${address.pathname}`;
    if (guards.listingShare !== key) {
      plan.guards = { ...plan.guards, listingShare: key };
      if (!context.languageChosen || context.role === null) plan.enterAsVisitor = true;
      plan.tab = listing.adType === 'school' ? 'academy' : 'jobs';
      plan.sharedListing = listing;
    }
  } else if (rawRef !== null && referrerId !== null) {
    // 7. A referral link without a listing opens the list of its kind.
    plan.tab = refType === 'school' ? 'academy' : 'jobs';
  } else {
    // 7. A tab, or a profile page, asked for by name.
    const subPageName = param(query, 'subPage');
    const subPage = subPageName !== null && SUB_PAGE_NAME.test(subPageName) ? subPageName : null;
    const tabName = subPage !== null ? 'profile' : param(query, 'tab');
    if (isTab(tabName)) {
      if (context.role === 'guest' && subPage !== null && needsAccount(subPage)) {
        plan.signIn = true;
      } else if (context.role !== null) {
        plan.tab = tabName;
        if (tabName === 'profile' && subPage !== null) {
          const resolved = resolveSubPage(subPage, context.role);
          plan.subPage = resolved.kind === 'page' ? resolved.page : 'main';
        }
      }
    }
  }

  // 8. Tidy the address: referral parameters always; the tab parameters once they were used.
  const removed = context.role === null || plan.signIn ? REMOVED_ALWAYS : [...REMOVED_ALWAYS, 'tab', 'subPage'];
  const tidy = withoutParams(address, removed);
  if (tidy !== null) plan.replaceWith = tidy;
  return plan;
}
