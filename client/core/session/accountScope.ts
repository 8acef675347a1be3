import type { AdminViewApi, SessionUser } from './contracts';
import { isGuest, userIdOf } from './userRecord';

/** The scope of a visitor without an account. */
export const GUEST_SCOPE = 'guest';
/** Followed by the viewed user's id while an administrator views that user. */
export const VIEW_SCOPE_PREFIX = 'viewas_';

export interface AccountScopeSources {
  readonly view: Pick<AdminViewApi, 'isAdminViewActive' | 'isSessionTabLocked' | 'getAdminViewUser'>;
  /** The signed-in user as the session keeps it. */
  readonly storedUser: () => SessionUser | null;
}

/**
 * The scope that per-account local data is kept under: the signed-in user's id; during an
 * administrator view `viewas_` and the viewed user's id (never the local user's); otherwise
 * `guest`. A locked tab knows no user.
 */
export function accountScope(sources: AccountScopeSources): string {
  const { view } = sources;
  if (view.isAdminViewActive()) return `${VIEW_SCOPE_PREFIX}${userIdOf(view.getAdminViewUser()) ?? ''}`;
  if (view.isSessionTabLocked()) return GUEST_SCOPE;
  const user = sources.storedUser();
  if (!user || isGuest(user)) return GUEST_SCOPE;
  return userIdOf(user) ?? GUEST_SCOPE;
}
