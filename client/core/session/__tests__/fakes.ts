import { vi } from 'vitest';
import { memoryStorage, safeStorage } from '../../storage/safeStorage';
import { createAuthStateController, type AuthEnvironment } from '../authState';
import type { AdminViewApi, AuthResult, AuthServiceApi, AuthSyncMessage, SavedAccount, SessionUser } from '../contracts';
import { createSessionExpiredNotice } from '../sessionExpiredNotice';

export interface FakeSession {
  token: string | null;
  refresh: string | null;
  user: SessionUser | null;
  saved: SavedAccount[];
  epoch: number;
}

export const savedAccount = (userId: string): SavedAccount => ({ userId, email: `${userId}@example.com`, fullName: userId, role: 'driver', lastUsedAt: 1 });

/** A session service over plain fields; every operation is a spy the test can re-script. */
export function fakeService(initial: Partial<FakeSession> = {}) {
  const s: FakeSession = { token: 'access-1', refresh: 'refresh-1', user: { id: 'u1', role: 'company', fullName: 'Sato' }, saved: [savedAccount('u1')], epoch: 0, ...initial };
  const sync = new Set<(message: AuthSyncMessage) => void>();
  const signIn = (user: SessionUser): AuthResult => {
    s.epoch += 1;
    s.token = `access-${String(user.id)}`;
    s.refresh = `refresh-${String(user.id)}`;
    s.user = user;
    return { success: true, user, token: s.token };
  };
  const signOut = () => {
    s.epoch += 1;
    s.token = null;
    s.refresh = null;
    s.user = null;
  };
  const service = {
    getStoredToken: () => s.token,
    getStoredRefreshToken: () => s.refresh,
    getStoredUser: () => s.user,
    getSavedAccounts: () => s.saved,
    loginUser: vi.fn(async (email: string, _password: string, _role?: string, _companyType?: string) => signIn({ id: 'u2', email })),
    registerUser: vi.fn(async (record: Record<string, unknown>) => signIn({ id: 'u3', ...record })),
    fetchCurrentUser: vi.fn(async (): Promise<SessionUser | null> => s.user),
    updateCurrentUser: vi.fn(async (changes: Record<string, unknown>): Promise<SessionUser | null> => (s.user = { ...s.user, ...changes })),
    ensureFreshAccessToken: vi.fn(async (): Promise<boolean> => true),
    refreshAccessToken: vi.fn(async (): Promise<boolean | undefined> => true),
    logoutUser: vi.fn(async (_options?: { keepSavedAccount?: boolean; clearUserDrafts?: boolean }) => signOut()),
    signOutKeepSaved: vi.fn(async () => signOut()),
    switchToSavedAccount: vi.fn(async (id: string) => signIn({ id, role: 'agency' })),
    revokeAndForgetSavedAccount: vi.fn(async (id: string) => void (s.saved = s.saved.filter((a) => a.userId !== id))),
    listActiveSessions: vi.fn(async () => []),
    revokeActiveSession: vi.fn(async () => true),
    ensureNativeTokensHydrated: vi.fn(async () => undefined),
    subscribeAuthSync(listener: (message: AuthSyncMessage) => void) {
      sync.add(listener);
      return () => void sync.delete(listener);
    },
    getAuthSessionEpoch: () => s.epoch,
  } satisfies AuthServiceApi;
  /** What another window broadcasts. */
  const broadcast = (message: AuthSyncMessage) => sync.forEach((listener) => listener(message));
  return { s, service, broadcast };
}

/** A view that ends `remainingMs` after it is made, on the (possibly faked) clock. */
export function fakeAdminView(initial: { active?: boolean; locked?: boolean; remainingMs?: number } = {}) {
  const v = { active: false, locked: false, endsAt: Date.now() + (initial.remainingMs ?? 0), ...initial };
  const remaining = () => (v.active ? Math.max(0, v.endsAt - Date.now()) : 0);
  const view: AdminViewApi = {
    initAdminView: () => undefined,
    isAdminViewActive: () => remaining() > 0,
    isSessionTabLocked: () => v.locked,
    getAdminViewToken: () => (remaining() > 0 ? 'view-token' : null),
    adminViewRemainingMs: remaining,
    getAdminViewUser: () => null,
    setAdminViewUser: () => undefined,
    endAdminView: () => undefined,
  };
  return { v, view };
}

/** A window, local storage and session storage of its own; timers are the (faked) globals. */
export function fakeEnvironment(local: Record<string, string> = {}, session: Record<string, string> = {}) {
  const localData = memoryStorage(local);
  const sessionData = memoryStorage(session);
  const events = new EventTarget();
  const visibility = { visible: true, listeners: new Set<() => void>() };
  const environment: AuthEnvironment = {
    localStorage: safeStorage(() => localData),
    notice: createSessionExpiredNotice(safeStorage(() => sessionData)),
    events,
    isVisible: () => visibility.visible,
    onVisibilityChange(callback) {
      visibility.listeners.add(callback);
      return () => void visibility.listeners.delete(callback);
    },
    setInterval: (callback, ms) => setInterval(callback, ms),
    clearInterval: (handle) => clearInterval(handle as ReturnType<typeof setInterval>),
    setTimeout: (callback, ms) => setTimeout(callback, ms),
    clearTimeout: (handle) => clearTimeout(handle as ReturnType<typeof setTimeout>),
  };
  const setVisible = (visible: boolean) => {
    visibility.visible = visible;
    visibility.listeners.forEach((listener) => listener());
  };
  return { environment, events, local: localData.data, session: sessionData.data, setVisible };
}

export function authFixture(options: { session?: Partial<FakeSession>; view?: Parameters<typeof fakeAdminView>[0]; local?: Record<string, string>; sessionStorage?: Record<string, string> } = {}) {
  const service = fakeService(options.session);
  const admin = fakeAdminView(options.view);
  const env = fakeEnvironment(options.local, options.sessionStorage);
  const controller = createAuthStateController({ ...env.environment, service: service.service, adminView: admin.view });
  return { ...service, ...admin, ...env, controller };
}

/** Lets pending promise callbacks run (timers stay faked). */
export const flush = () => new Promise<void>((resolve) => setImmediate(resolve));

/** A promise the test settles by hand. */
export function deferred<T>() {
  let resolve!: (value: T) => void;
  const promise = new Promise<T>((r) => (resolve = r));
  return { promise, resolve };
}
