import { localStore, type SafeStorage } from '../storage/safeStorage';
import { createStore, type Readable } from '../store/createStore';
import { currentHost, type Host } from '../store/host';
import type { AdminViewApi, AuthResult, AuthServiceApi, AuthSyncMessage, SavedAccount, SessionUser } from './contracts';
import { sessionExpiredNotice, type SessionExpiredNotice } from './sessionExpiredNotice';
import { SESSION_EXPIRED_EVENT } from './sessionHooks';

// The authentication state the screens observe: who is signed in, whether that is still being
// checked, and the quick-switch list. It follows the session service, checks the session again
// while the page is in use, and empties itself when the session ends in this or another window.

/** Local storage key of the old visitor mode; only ever removed. */
export const LEGACY_GUEST_SESSION_KEY = 'tenvo_guest_session';
export const APP_STATE_EVENT = 'tenvo:app-state';
export const REVALIDATE_INTERVAL_MS = 60_000;
/** The state empties this long after an administrator view runs out. */
export const VIEW_EXPIRY_GRACE_MS = 25;
const MAX_TIMER_MS = 2_147_483_647;

export interface AuthStateSnapshot {
  readonly user: SessionUser | null;
  readonly userRole: string | null;
  readonly isAuthenticated: boolean;
  readonly isLoading: boolean;
  readonly savedAccounts: readonly SavedAccount[];
}

export interface AuthOperations {
  setUserRole(role: string | null): void;
  login(email: string, password: string, role?: string, companyType?: string): Promise<AuthResult>;
  register(record: Record<string, unknown>): Promise<AuthResult>;
  switchAccount(idOrEmail: string): Promise<AuthResult>;
  logout(options?: { keepSavedAccount?: boolean }): Promise<void>;
  logoutKeepSaved(): Promise<void>;
  forgetSavedAccount(idOrEmail: string): Promise<void>;
  /** Checks the session with the server and adopts the answer; answers the user, if any. */
  refreshUser(): Promise<SessionUser | null>;
  updateProfile(changes: Record<string, unknown>): Promise<SessionUser | null>;
}

export type AuthContextValue = AuthStateSnapshot & AuthOperations;

export interface EventSource {
  addEventListener(type: string, listener: (event: Event) => void): void;
  removeEventListener(type: string, listener: (event: Event) => void): void;
}

export interface AuthEnvironment
  extends Pick<Host, 'isVisible' | 'onVisibilityChange' | 'setInterval' | 'clearInterval' | 'setTimeout' | 'clearTimeout'> {
  readonly localStorage: SafeStorage;
  readonly notice: SessionExpiredNotice;
  /** The window: `online`, `tenvo:app-state` and `tenvo:session-expired` arrive here. */
  readonly events: EventSource | null;
}

export interface AuthStateDeps extends AuthEnvironment {
  readonly service: AuthServiceApi;
  readonly adminView: AdminViewApi;
}

export interface AuthStateController extends AuthOperations, Readable<AuthStateSnapshot> {
  /** The same as `get()`. */
  getState(): AuthStateSnapshot;
  /** Starts the first check, revalidation and the listeners; answers what stops them. */
  start(): () => void;
}

const text = (value: unknown): string | null => (typeof value === 'string' && value !== '' ? value : typeof value === 'number' ? String(value) : null);

/** The user's id, read in the server's order of preference. */
export function userIdOf(user: SessionUser | null | undefined): string | null {
  if (!user) return null;
  return text(user.id) ?? text(user.userId) ?? text(user.accountId) ?? text(user.profileData?.userId);
}

export function createAuthStateController(deps: AuthStateDeps): AuthStateController {
  const { service, adminView, notice } = deps;

  // Bumped by everything that changes who is (or is not) signed in here; an asynchronous step
  // that started before the bump has its result dropped.
  let generation = 0;

  const locked = () => adminView.isSessionTabLocked();
  const hasAnyToken = () => !!service.getStoredToken() || !!service.getStoredRefreshToken?.();
  const savedAccounts = (): readonly SavedAccount[] => {
    if (locked() || adminView.isAdminViewActive()) return [];
    try {
      return service.getSavedAccounts();
    } catch {
      return [];
    }
  };
  const usable = (user: SessionUser | null | undefined): SessionUser | null => (user && user.role !== 'guest' ? user : null);
  const roleOf = (user: SessionUser | null, fallback: string | null) => (user ? text(user.role) ?? fallback ?? 'driver' : null);

  const initialUser = () => (locked() || !hasAnyToken() ? null : usable(service.getStoredUser()));
  if (!locked() && !adminView.isAdminViewActive()) deps.localStorage.remove(LEGACY_GUEST_SESSION_KEY);
  const first = initialUser();
  const store = createStore<AuthStateSnapshot>(
    {
      user: first,
      userRole: roleOf(first, null),
      isAuthenticated: first !== null,
      isLoading: true,
      savedAccounts: savedAccounts(),
    },
    { name: 'auth' },
  );

  // Signed in exactly when there is a user.
  const set = (patch: Partial<AuthStateSnapshot>) =>
    store.update((state) => {
      const next = { ...state, ...patch };
      return { ...next, isAuthenticated: next.user !== null };
    });
  const adopt = (user: SessionUser | null | undefined, roleHint: string | null = null) => {
    const kept = usable(user);
    set({ user: kept, userRole: roleOf(kept, roleHint), isLoading: false, savedAccounts: savedAccounts() });
  };
  const empty = () => set({ user: null, userRole: null, isLoading: false, savedAccounts: savedAccounts() });

  interface Ticket {
    readonly generation: number;
    readonly epoch: number;
    readonly userId: string | null;
  }
  const storedUserId = () => userIdOf(service.getStoredUser());
  const ticket = (): Ticket => ({ generation, epoch: service.getAuthSessionEpoch(), userId: storedUserId() });
  const stillCurrent = (t: Ticket) => {
    if (t.generation !== generation || t.epoch !== service.getAuthSessionEpoch()) return false;
    const now = storedUserId();
    return t.userId === null || now === null || now === t.userId;
  };

  const keepFresh = async (): Promise<boolean | undefined> => {
    try {
      return await service.ensureFreshAccessToken();
    } catch {
      // A failure to check is no verdict on the session.
      return undefined;
    }
  };
  const signOutKeepingDrafts = async () => {
    generation += 1;
    try {
      await service.logoutUser({ clearUserDrafts: false });
    } finally {
      empty();
    }
  };

  // A newer step owns the state now, unless the session itself ended meanwhile (the service
  // signs out on a refused current-user call without telling this window).
  const overtaken = (): SessionUser | null => {
    if (!hasAnyToken()) empty();
    return store.get().user;
  };

  async function refreshUser(): Promise<SessionUser | null> {
    if (locked()) {
      empty();
      return null;
    }
    const started = generation;
    try {
      await service.ensureNativeTokensHydrated();
    } catch {
      // without the native store the tokens in Web Storage still count
    }
    if (started !== generation) return store.get().user;
    if (!hasAnyToken()) {
      empty();
      return null;
    }
    const t = ticket();
    const fresh = await keepFresh();
    if (!stillCurrent(t)) return overtaken();
    if (fresh === false) {
      await signOutKeepingDrafts();
      return null;
    }
    let user: SessionUser | null = null;
    if (service.getStoredToken()) {
      try {
        user = await service.fetchCurrentUser();
      } catch {
        user = null;
      }
      if (!stillCurrent(t)) return overtaken();
    }
    if (!user && hasAnyToken()) user = service.getStoredUser();
    if (!hasAnyToken()) user = null;
    adopt(user);
    return store.get().user;
  }

  let revalidating = false;
  async function revalidate(): Promise<void> {
    if (revalidating || locked() || !hasAnyToken()) return;
    revalidating = true;
    try {
      const t = ticket();
      const fresh = await keepFresh();
      if (fresh === false && stillCurrent(t)) await signOutKeepingDrafts();
    } finally {
      revalidating = false;
    }
  }

  async function signIn(call: () => Promise<AuthResult>, roleHint: string | null): Promise<AuthResult> {
    generation += 1;
    const mine = generation;
    set({ isLoading: true });
    try {
      const result = await call();
      notice.clear();
      if (mine === generation) adopt(result.user, roleHint);
      return result;
    } catch (error) {
      if (mine === generation) set({ isLoading: false });
      throw error;
    }
  }

  function onSessionExpired() {
    if (locked()) return;
    generation += 1;
    if (!adminView.isAdminViewActive()) deps.localStorage.remove(LEGACY_GUEST_SESSION_KEY);
    notice.mark();
    empty();
  }

  function onSyncMessage(message: AuthSyncMessage) {
    if (locked()) return;
    if (message.type === 'SIGNED_OUT' || message.type === 'LOGOUT') {
      generation += 1;
      empty();
      return;
    }
    if (message.type !== 'TOKENS_UPDATED') return;
    const switched = message.isUserSwitch === true || (!!message.userId && message.userId !== userIdOf(store.get().user));
    if (!switched) {
      set({ savedAccounts: savedAccounts() });
      return;
    }
    generation += 1;
    // Show the other window's account at once, then confirm it with the server.
    adopt(hasAnyToken() ? service.getStoredUser() : null);
    void refreshUser();
  }

  return {
    get: store.get,
    getState: store.get,
    subscribe: store.subscribe,
    start() {
      const stops: (() => void)[] = [];
      const listen = (type: string, listener: (event: Event) => void) => {
        deps.events?.addEventListener(type, listener);
        stops.push(() => deps.events?.removeEventListener(type, listener));
      };
      const interval = deps.setInterval(() => {
        if (deps.isVisible()) void revalidate();
      }, REVALIDATE_INTERVAL_MS);
      stops.push(() => deps.clearInterval(interval));
      stops.push(
        deps.onVisibilityChange(() => {
          if (deps.isVisible()) void revalidate();
        }),
      );
      listen('online', () => void revalidate());
      listen(APP_STATE_EVENT, (event) => {
        const detail = (event as CustomEvent<{ isActive?: unknown } | null>).detail;
        if (detail?.isActive) void revalidate();
      });
      listen(SESSION_EXPIRED_EVENT, onSessionExpired);
      stops.push(service.subscribeAuthSync(onSyncMessage));
      if (adminView.isAdminViewActive()) {
        let timer: unknown;
        // Timers wrap around past about 24.8 days; a longer view waits in steps.
        const awaitViewEnd = () => {
          if (adminView.isAdminViewActive()) {
            timer = deps.setTimeout(awaitViewEnd, Math.min(adminView.adminViewRemainingMs() + VIEW_EXPIRY_GRACE_MS, MAX_TIMER_MS));
            return;
          }
          generation += 1;
          empty();
        };
        awaitViewEnd();
        stops.push(() => deps.clearTimeout(timer));
      }
      void refreshUser();
      return () => {
        for (const stop of stops.splice(0)) stop();
      };
    },
    setUserRole(role) {
      set({ userRole: role });
    },
    login: (email, password, role, companyType) => signIn(() => service.loginUser(email, password, role, companyType), role ?? null),
    register: (record) => signIn(() => service.registerUser(record), text(record.role)),
    switchAccount: (idOrEmail) => signIn(() => service.switchToSavedAccount(idOrEmail), null),
    async logout(options) {
      const keepSavedAccount = options?.keepSavedAccount === true;
      generation += 1;
      try {
        await service.logoutUser({ keepSavedAccount, clearUserDrafts: !keepSavedAccount });
      } finally {
        empty();
      }
    },
    async logoutKeepSaved() {
      generation += 1;
      try {
        await service.signOutKeepSaved();
      } finally {
        empty();
      }
    },
    async forgetSavedAccount(idOrEmail) {
      try {
        await service.revokeAndForgetSavedAccount(idOrEmail);
      } finally {
        set({ savedAccounts: savedAccounts() });
      }
    },
    refreshUser,
    async updateProfile(changes) {
      const t = ticket();
      const user = await service.updateCurrentUser(changes);
      if (user && hasAnyToken() && stillCurrent(t)) adopt(user, store.get().userRole);
      return user;
    },
  };
}

/** The page's own window, document, storage and timers. */
export function browserAuthEnvironment(): AuthEnvironment {
  return {
    ...currentHost(),
    localStorage: localStore,
    notice: sessionExpiredNotice,
    events: typeof window === 'undefined' ? null : window,
  };
}
