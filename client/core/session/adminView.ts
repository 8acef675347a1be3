import { sessionStore, type SafeStorage } from '../storage/safeStorage';
import type { AdminViewApi, SessionUser } from './contracts';
import { decodeJwtPayload } from './jwt';

/** Session storage: the view token of this tab. */
export const VIEW_AS_TOKEN_KEY = 'tenvo_view_as';
/** Session storage, "1": this tab has carried a view token; once over, the tab stays locked. */
export const VIEW_AS_TAB_KEY = 'tenvo_was_view_as_tab';
const FRAGMENT_PARAMETER = /(?:^#|&)tenvo_view_as=([^&]*)/;

export interface AdminViewDeps {
  readonly location: { readonly pathname: string; readonly search: string; readonly hash: string; replace(url: string): void };
  readonly history: { replaceState(data: unknown, unused: string, url?: string): void };
  readonly sessionStorage: SafeStorage;
  readonly now: () => number;
  /** The window to close when the view ends; a tab the script did not open stays open. */
  readonly window: { close(): void } | null;
}

/** The expiry in epoch milliseconds of a view token, or null when it is not one. */
export function viewTokenExpiryMs(token: string | null | undefined): number | null {
  const payload = decodeJwtPayload(token);
  if (payload?.scope !== 'impersonate') return null;
  const exp = payload.exp;
  return typeof exp === 'number' && Number.isFinite(exp) ? exp * 1000 : null;
}

export function isValidViewToken(token: string | null | undefined, now: number): boolean {
  const expiry = viewTokenExpiryMs(token);
  return expiry !== null && expiry > now;
}

/** The token a fragment carries: undefined without the parameter, null when it does not decode. */
export function viewTokenFromFragment(hash: string): string | null | undefined {
  const match = FRAGMENT_PARAMETER.exec(hash);
  if (!match) return undefined;
  try {
    return decodeURIComponent(match[1] ?? '');
  } catch {
    return null;
  }
}

export function createAdminView(deps: AdminViewDeps): AdminViewApi {
  const { sessionStorage: store } = deps;
  let viewUser: SessionUser | null = null;

  const keptToken = () => store.read(VIEW_AS_TOKEN_KEY);
  const activeToken = (): string | null => {
    const token = keptToken();
    return token && isValidViewToken(token, deps.now()) ? token : null;
  };

  const keepIfValid = (token: string | null) => {
    store.write(VIEW_AS_TAB_KEY, '1');
    if (token && isValidViewToken(token, deps.now())) store.write(VIEW_AS_TOKEN_KEY, token);
    else store.remove(VIEW_AS_TOKEN_KEY);
  };

  // The fragment is read before anything else can look at the session, whichever asks first.
  let initialised = false;
  const init = () => {
    initialised = true;
    const fromFragment = viewTokenFromFragment(deps.location.hash);
    if (fromFragment !== undefined) {
      // The token must not stay in the address bar, the history or a copied link.
      try {
        deps.history.replaceState(null, '', `${deps.location.pathname}${deps.location.search}`);
      } catch {
        // an address that cannot be rewritten still gets the view
      }
      keepIfValid(fromFragment);
      return;
    }
    const kept = keptToken();
    if (kept !== null) keepIfValid(kept);
  };
  const current = () => {
    if (!initialised) init();
    return activeToken();
  };

  return {
    initAdminView: init,
    isAdminViewActive: () => current() !== null,
    isSessionTabLocked: () => current() === null && store.read(VIEW_AS_TAB_KEY) === '1',
    getAdminViewToken: current,
    adminViewRemainingMs() {
      const expiry = viewTokenExpiryMs(current());
      return expiry === null ? 0 : Math.max(0, expiry - deps.now());
    },
    getAdminViewUser: () => (current() ? viewUser : null),
    setAdminViewUser(user) {
      viewUser = user;
    },
    endAdminView() {
      viewUser = null;
      store.remove(VIEW_AS_TOKEN_KEY);
      try {
        deps.window?.close();
      } catch {
        // closing is only attempted
      }
      deps.location.replace(deps.location.pathname);
    },
  };
}

const browserWindow = typeof window === 'undefined' ? null : window;

/** The view of this tab. */
export const adminView: AdminViewApi = createAdminView({
  location: browserWindow?.location ?? { pathname: '/', search: '', hash: '', replace: () => undefined },
  history: browserWindow?.history ?? { replaceState: () => undefined },
  sessionStorage: sessionStore,
  now: () => Date.now(),
  window: browserWindow,
});
