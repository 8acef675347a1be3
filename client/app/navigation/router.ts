// Page addresses to navigation: the skilled-worker switch and referral links, then the first of
// the address rules (the features' and the frame's own, by rank) that recognises the address.
// Pure: the caller applies the plan and keeps the guards.
import {
  isShareId,
  MAX_SEARCH_TEXT,
  queryParam as param,
  samePagePath,
  type AdType,
  type Address,
  type RouteContext,
  type RouteMatch,
  type RouteRule,
} from '../../core/navigation/address';
import { isTab, type Tab } from '../../core/navigation/tabs';
import { normalizeReferrerId } from '../referral';
import { searchTarget } from './searchTarget';
import { needsAccount as defaultNeedsAccount, resolveSubPage as defaultResolveSubPage, type SubPageTable } from './subPages';

export { samePagePath, type Address, type RouteContext } from '../../core/navigation/address';

/** The key each rule last acted on, by rule name, so the same address is not acted on twice. */
export type RouteGuards = Readonly<Record<string, string>>;

export const NO_GUARDS: RouteGuards = {};

export interface RoutePlan {
  /** `tenvo_feature_ssw_toolkit`: true stores it, false removes it. */
  readonly sswToolkit?: boolean;
  readonly referral?: { readonly rawReferrer: string; readonly referrerId: string; readonly adType?: AdType; readonly adId?: string; readonly companyId?: string };
  /** End the splash, mark the language chosen, and become a visitor when there is no role. */
  readonly enterAsVisitor?: boolean;
  readonly tab?: Tab;
  readonly overlay?: { readonly id: string; readonly params?: unknown };
  readonly search?: { readonly tab: Tab; readonly text: string };
  readonly subPage?: string;
  readonly signIn?: boolean;
  /** The address with the consumed parameters removed, when it changed (replace the entry). */
  readonly replaceWith?: string;
  readonly guards: RouteGuards;
}

const SUB_PAGE_NAME = /^[A-Za-z][A-Za-z_-]{0,39}$/;
const REMOVED_ALWAYS = ['ref', 'adType', 'adId', 'companyId'];

type ProfilePages = Pick<SubPageTable, 'resolve' | 'needsAccount'>;
const FEATURE_PAGES: ProfilePages = { resolve: defaultResolveSubPage, needsAccount: defaultNeedsAccount };

/** A search from the address: driving schools, vehicle services, or (by default) jobs. */
const searchRoute: RouteRule = {
  name: 'search',
  rank: 50,
  match(address) {
    const searchText = param(new URLSearchParams(address.search), 'q');
    if (searchText === null) return null;
    const text = searchText.slice(0, MAX_SEARCH_TEXT);
    const target = searchTarget(text);
    const key = `${address.pathname}${address.search}`;
    if (target === 'service') return { key, enterAsVisitor: 'always', tab: 'service' };
    return { key, enterAsVisitor: 'always', tab: target, search: { tab: target, text } };
  },
  entersDirectly: (address) => param(new URLSearchParams(address.search), 'q') !== null,
};

/** A referral link without a listing opens the list of its kind. */
const referralListRoute: RouteRule = {
  name: 'referralList',
  rank: 70,
  match(address) {
    const query = new URLSearchParams(address.search);
    const rawRef = param(query, 'ref');
    if (rawRef === null || normalizeReferrerId(rawRef) === null) return null;
    return { tab: param(query, 'adType') === 'school' ? 'academy' : 'jobs' };
  },
};

/** A tab, or a profile page, asked for by name. */
function tabRoute(pages: ProfilePages): RouteRule {
  return {
    name: 'tab',
    rank: 80,
    match(address, context): RouteMatch {
      const query = new URLSearchParams(address.search);
      const subPageName = param(query, 'subPage');
      const subPage = subPageName !== null && SUB_PAGE_NAME.test(subPageName) ? subPageName : null;
      const tabName = subPage !== null ? 'profile' : param(query, 'tab');
      if (!isTab(tabName)) return {};
      if (context.role === 'guest' && subPage !== null && pages.needsAccount(subPage)) return { signIn: true };
      if (context.role === null) return {};
      if (tabName !== 'profile' || subPage === null) return { tab: tabName };
      const resolved = pages.resolve(subPage, context.role);
      return { tab: tabName, subPage: resolved.kind === 'page' ? resolved.page : 'main' };
    },
  };
}

/** The frame's own address rules; the features' come from their manifests. */
export const FRAME_ROUTES: readonly RouteRule[] = [searchRoute, referralListRoute, tabRoute(FEATURE_PAGES)];

const byRank = (rules: readonly RouteRule[]) => [...rules].sort((a, b) => a.rank - b.rank);
const applying = (rules: readonly RouteRule[], context: Pick<RouteContext, 'isOn'>) => rules.filter((rule) => rule.switch === undefined || context.isOn(rule.switch));

/** Whether the address goes straight in without the splash (a listing share or a study address). */
export function skipsSplash(address: Address, rules: readonly RouteRule[]): boolean {
  return rules.some((rule) => rule.skipsSplash?.(address) === true);
}

/** Whether routing the address lets a visitor in directly, past the language and role screens. */
export function entersDirectly(address: Address, rules: readonly RouteRule[], context: Pick<RouteContext, 'isOn'>): boolean {
  return applying([...rules, ...FRAME_ROUTES], context).some((rule) => rule.entersDirectly?.(address) === true);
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

export function routeAddress(address: Address, context: RouteContext, guards: RouteGuards, rules: readonly RouteRule[]): RoutePlan {
  const query = new URLSearchParams(address.search);
  const plan: { -readonly [K in keyof RoutePlan]: RoutePlan[K] } = { guards };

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

  // 3. The first rule that recognises the address; a keyed rule acts once per key.
  for (const rule of byRank(applying([...rules, ...FRAME_ROUTES], context))) {
    const match = rule.match(address, context);
    if (!match) continue;
    if (match.enterAsVisitor === 'always') plan.enterAsVisitor = true;
    if (match.key !== undefined && guards[rule.name] === match.key) break;
    if (match.key !== undefined) plan.guards = { ...plan.guards, [rule.name]: match.key };
    if (match.enterAsVisitor === 'once') plan.enterAsVisitor = true;
    if (match.tab) plan.tab = match.tab;
    if (match.search) plan.search = match.search;
    if (match.overlay) plan.overlay = match.overlay;
    if (match.subPage !== undefined) plan.subPage = match.subPage;
    if (match.signIn) plan.signIn = true;
    break;
  }

  // 4. Tidy the address: referral parameters always; the tab parameters once they were used.
  const removed = context.role === null || plan.signIn ? REMOVED_ALWAYS : [...REMOVED_ALWAYS, 'tab', 'subPage'];
  const tidy = withoutParams(address, removed);
  if (tidy !== null) plan.replaceWith = tidy;
  return plan;
}
