// Profile pages: the names the manifests declare, their other spellings, and who may open them.
import type { SubPageEntry } from '../../core/features/manifest';
import type { Role } from '../../core/navigation/tabs';
import { FEATURES } from '../features';

export type SubPageResolution = { readonly kind: 'page'; readonly page: string } | { readonly kind: 'sign-in' };

export interface SubPageTable {
  /** The page a name stands for (aliases mapped); unknown names answer null. */
  canonical(name: string): string | null;
  /**
   * Where a request for a profile page leads for a role: a visitor asking for a page that needs
   * an account goes to sign-in; a page the role may not open, or an unknown one, gives `main`;
   * a page shown as another gives that one.
   */
  resolve(name: string | null | undefined, role: Role | null): SubPageResolution;
  /** Whether a sub-page request needs an account that a visitor does not have. */
  needsAccount(name: string): boolean;
  /** The page's entry, when a manifest declares it. */
  entry(name: string): SubPageEntry | undefined;
}

export function createSubPageTable(entries: readonly SubPageEntry[]): SubPageTable {
  const pages = new Map<string, SubPageEntry>([['main', { name: 'main' }]]);
  const aliases = new Map<string, string>();
  for (const entry of entries) {
    pages.set(entry.name, entry);
    for (const alias of entry.aliases ?? []) aliases.set(alias, entry.name);
  }
  const canonical = (name: string): string | null => aliases.get(name) ?? (pages.has(name) ? name : null);
  const needsAccount = (name: string): boolean => {
    const page = canonical(name.trim());
    return page !== null && pages.get(page)?.needsAccount === true;
  };
  return {
    canonical,
    needsAccount,
    entry: (name) => pages.get(name),
    resolve(name, role) {
      const given = typeof name === 'string' ? name.trim() : '';
      if (!given) return { kind: 'page', page: 'main' };
      if (role === 'guest' && needsAccount(given)) return { kind: 'sign-in' };
      const page = canonical(given);
      const entry = page === null ? undefined : pages.get(page);
      if (!entry || (role && role !== 'guest' && entry.forbiddenFor?.includes(role))) return { kind: 'page', page: 'main' };
      return { kind: 'page', page: entry.showAs ?? entry.name };
    },
  };
}

/** The profile pages of every feature in the table. */
export const SUB_PAGES: SubPageTable = createSubPageTable(FEATURES.flatMap((feature) => feature.subPages ?? []));
export const resolveSubPage = SUB_PAGES.resolve;
export const needsAccount = SUB_PAGES.needsAccount;
