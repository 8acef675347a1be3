// The window's progress store, wired to local storage, the platform API and the window's events.
import { API_BASE, authorizedRequest, sessionHooks, tokenStore } from '../../core/runtime';
import { localStore } from '../../core/storage/safeStorage';
import { createStore } from '../../core/store/createStore';
import { currentHost } from '../../core/store/host';
import { createProgressStore, PROGRESS_EVENT, type ProgressStore } from './progressStore';

/** The signed-in user, or null for a visitor or a preview session. */
export function signedInUser(): string | null {
  const hooks = sessionHooks();
  const token = hooks.getStoredToken();
  if (!token || hooks.isPlaceholderToken(token)) return null;
  return tokenStore.currentUserId();
}

/** Whether local storage is refusing the progress document right now. */
export const progressStorageTrouble = createStore(false, { name: 'study-progress-storage' });

let instance: ProgressStore | null = null;

export function progressStore(): ProgressStore {
  if (instance) return instance;
  const host = currentHost();
  const win = typeof window === 'undefined' ? null : window;
  instance = createProgressStore({
    storage: localStore,
    now: host.now,
    setTimeout: host.setTimeout,
    clearTimeout: host.clearTimeout,
    signedIn: () => signedInUser() !== null,
    request: ({ method, body, keepalive, userAction }) =>
      authorizedRequest(`${API_BASE}/api/kanji-sync`, {
        method,
        headers: { Accept: 'application/json', ...(body !== undefined ? { 'Content-Type': 'application/json' } : {}) },
        ...(body !== undefined ? { body } : {}),
        ...(keepalive ? { keepalive: true } : {}),
        isUserAction: Boolean(userAction),
      }),
    announce: (doc) => win?.dispatchEvent(new CustomEvent(PROGRESS_EVENT, { detail: doc })),
    storageTrouble: (failing) => progressStorageTrouble.set(failing),
    onPageHide: (handler) => {
      if (!win) return;
      win.addEventListener('pagehide', handler);
      win.document.addEventListener('visibilitychange', () => {
        if (win.document.visibilityState === 'hidden') handler();
      });
    },
  });
  // A hidden or closing page writes its pending local change at once.
  win?.addEventListener('pagehide', () => instance?.flush());
  return instance;
}
