import type { Role } from './tabs';

export const SUB_PAGES = [
  'main',
  'notifications',
  'settings',
  'support',
  'assist_showcase',
  'about',
  'my_ads',
  'personalInfo',
  'applications',
  'saved_items',
  'my_shoukai',
  'employees',
  'tips_guide',
  'schedule_notes',
  'resume',
  'resume_builder',
  'company_ssw',
  'verified_agencies',
  'agency_workspace',
  'agency_pool',
  'agency_jobs',
  'agency_pitches',
  'agency_rso',
] as const;
export type SubPage = (typeof SUB_PAGES)[number];

/** Other spellings of sub-page names, as older links and notifications carry them. */
export const SUB_PAGE_ALIASES: Readonly<Record<string, SubPage>> = {
  'my-ads': 'my_ads',
  'company-ssw': 'company_ssw',
  saved: 'saved_items',
  'saved-items': 'saved_items',
  'resume-builder': 'resume_builder',
  shoukai: 'my_shoukai',
  'my-shoukai': 'my_shoukai',
  personal: 'personalInfo',
  'personal-info': 'personalInfo',
  personal_info: 'personalInfo',
  'tips-guide': 'tips_guide',
  'schedule-notes': 'schedule_notes',
  'assist-showcase': 'assist_showcase',
  'verified-agencies': 'verified_agencies',
  'agency-workspace': 'agency_workspace',
  'agency-pool': 'agency_pool',
  'agency-jobs': 'agency_jobs',
  'agency-pitches': 'agency_pitches',
  'agency-rso': 'agency_rso',
};

const AGENCY_PAGES = ['agency_workspace', 'agency_pool', 'agency_jobs', 'agency_pitches', 'agency_rso'] as const;

/** Pages that need an account: a visitor asking for one is sent to sign-in. */
export const VISITOR_SIGN_IN_PAGES: ReadonlySet<string> = new Set([
  'applications',
  'personalInfo',
  'employees',
  'my_ads',
  'support',
  'my_shoukai',
  'resume_builder',
  'resume',
  'saved_items',
  ...AGENCY_PAGES,
]);

/** Pages each signed-in role may not open; asking for one gives the profile's main page. */
export const FORBIDDEN_PAGES: Readonly<Record<Exclude<Role, 'guest'>, ReadonlySet<string>>> = {
  driver: new Set(['employees', 'company_ssw', 'my_ads', ...AGENCY_PAGES]),
  company: new Set(['resume', 'resume_builder', 'saved_items', 'verified_agencies', ...AGENCY_PAGES]),
  agency: new Set(['employees', 'company_ssw', 'resume', 'resume_builder', 'saved_items', 'verified_agencies']),
};

const isSubPage = (name: string): name is SubPage => (SUB_PAGES as readonly string[]).includes(name);

/** The page a name stands for (aliases mapped); unknown names answer null. */
export function canonicalSubPage(name: string): SubPage | null {
  if (Object.prototype.hasOwnProperty.call(SUB_PAGE_ALIASES, name)) return SUB_PAGE_ALIASES[name]!;
  return isSubPage(name) ? name : null;
}

export type SubPageResolution = { readonly kind: 'page'; readonly page: SubPage } | { readonly kind: 'sign-in' };

/**
 * Where a request for a profile page leads for a role: a visitor asking for a page that needs
 * an account goes to sign-in; a page the role may not open, or an unknown one, gives `main`;
 * `company_ssw` is shown as `tips_guide`.
 */
export function resolveSubPage(name: string | null | undefined, role: Role | null): SubPageResolution {
  const given = typeof name === 'string' ? name.trim() : '';
  if (!given) return { kind: 'page', page: 'main' };
  const page = canonicalSubPage(given);
  if (role === 'guest' && (VISITOR_SIGN_IN_PAGES.has(given) || (page !== null && VISITOR_SIGN_IN_PAGES.has(page)))) return { kind: 'sign-in' };
  const forbidden = role && role !== 'guest' ? FORBIDDEN_PAGES[role] : null;
  if (page === null || (forbidden && (forbidden.has(given) || forbidden.has(page)))) return { kind: 'page', page: 'main' };
  return { kind: 'page', page: page === 'company_ssw' ? 'tips_guide' : page };
}

/** Whether a sub-page request needs an account that a visitor does not have. */
export function needsAccount(name: string): boolean {
  const page = canonicalSubPage(name.trim());
  return VISITOR_SIGN_IN_PAGES.has(name.trim()) || (page !== null && VISITOR_SIGN_IN_PAGES.has(page));
}
