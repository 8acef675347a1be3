// The client's one update service, wired to the real window, storage, clock and shell, and the
// schedule that drives it. Logic lives in updateService and updateSchedule; tests build their own.
import { buildConfig, buildId } from '../buildConfig';
import { currentWindow } from '../env/hostGlobals';
import { appConfig, HOST_KIND, PLATFORM_NAME, PUSH_PLATFORM_NAME } from '../runtime';
import { openExternal } from '../shell/openExternal';
import { createShellChannel, invokeShell } from '../shell/shellBridge';
import { localStore, sessionStore, type SafeStorage } from '../storage/safeStorage';
import { callOnScreen, isBusyForReload, isIdleForUpdate, trackActivity, type ActivityTracker } from '../env/idle';
import { loadUpdatePrefs, type PrefsStorage } from './updatePrefs';
import { startUpdateSchedule } from './updateSchedule';
import { registerWebServiceWorker, type WorkerContainerLike } from './webServiceWorker';
import { createUpdateService, type RegistrationLike, type UpdateEnvironment, type UpdateService } from './updateService';

/** The public download page: always the maker's https site, whatever origins a build talks to. */
export const DOWNLOAD_PAGE = `https://${buildConfig.makerDomain}/download`;
// The maker's own page for each store, which links to the store listing.
const STORE_PAGES: Readonly<Record<string, string>> = {
  ios: `${DOWNLOAD_PAGE}/ios`,
  android: `${DOWNLOAD_PAGE}/android`,
};

/** A guarded store in the shape the update preferences read and write. */
export function prefsStorageOf(store: SafeStorage): PrefsStorage {
  return { getItem: (key) => store.read(key), setItem: (key, value) => void store.write(key, value) };
}
export const updatePrefsStorage = prefsStorageOf(localStore);

export { HOST_KIND as UPDATE_HOST, PLATFORM_NAME as UPDATE_PLATFORM, PUSH_PLATFORM_NAME as UPDATE_PUSH_PLATFORM };

let tracker: ActivityTracker | null = null;
const now = () => Date.now();
const idleContext = () =>
  typeof document === 'undefined' || !tracker ? null : { doc: document, tracker, now };

function environment(): UpdateEnvironment {
  const win = currentWindow();
  return {
    host: HOST_KIND,
    platformName: PLATFORM_NAME,
    compiledBuildId: buildId || null,
    downloadPage: DOWNLOAD_PAGE,
    storePages: STORE_PAGES,
    invokeShell: (command, args) => invokeShell(command, args ?? {}, win),
    createShellChannel: (onMessage) => createShellChannel(onMessage, win),
    fetchAppConfig: () => appConfig.load(),
    async fetchVersionJson() {
      const response = await fetch(`/version.json?_t=${Date.now()}`, {
        headers: { Accept: 'application/json', 'Cache-Control': 'no-cache' },
        cache: 'no-store',
      });
      return response.ok ? response.json() : null;
    },
    fetchRootBypassingCache: () => fetch('/', { cache: 'reload' }),
    async serviceWorkerRegistrations(): Promise<readonly RegistrationLike[]> {
      if (typeof navigator === 'undefined' || !navigator.serviceWorker) return [];
      return navigator.serviceWorker.getRegistrations();
    },
    reload: () => location.reload(),
    openExternal: (url) => openExternal(url, win),
    openWindow: (url) => typeof window !== 'undefined' && window.open(url, '_blank', 'noopener,noreferrer') !== null,
    isIdle(options) {
      const context = idleContext();
      return context ? isIdleForUpdate(context, options) : true;
    },
    callOnScreen: () => (typeof document === 'undefined' ? false : callOnScreen(document)),
    prefs: () => loadUpdatePrefs(updatePrefsStorage),
    sessionStorage: prefsStorageOf(sessionStore),
    now,
    setTimeout: (callback, ms) => setTimeout(callback, ms),
    clearTimeout: (handle) => clearTimeout(handle as ReturnType<typeof setTimeout>),
  };
}

export const updateService: UpdateService = createUpdateService(environment());

let stopSchedule: (() => void) | null = null;

/** Calls back when the page is shown again, restored from the back-forward cache, or back online. */
function onWake(doc: Document, callback: () => void): () => void {
  const view = doc.defaultView;
  const visible = () => {
    if (doc.visibilityState === 'visible') callback();
  };
  const shown = (event: Event) => {
    if ((event as PageTransitionEvent).persisted) callback();
  };
  doc.addEventListener('visibilitychange', visible);
  view?.addEventListener('pageshow', shown);
  view?.addEventListener('online', callback);
  return () => {
    doc.removeEventListener('visibilitychange', visible);
    view?.removeEventListener('pageshow', shown);
    view?.removeEventListener('online', callback);
  };
}

/** Watches activity and starts the update schedule, once; on the web site, the service worker too. */
export function startUpdates(doc: Document = document): void {
  if (stopSchedule) return;
  const activity = trackActivity(doc, now);
  tracker = activity;
  const container = doc.defaultView?.navigator.serviceWorker;
  if (HOST_KIND === 'web' && container) {
    registerWebServiceWorker({
      container: container as unknown as WorkerContainerLike,
      isBusy: () => isBusyForReload({ doc, tracker: activity, now }),
      reload: () => doc.defaultView?.location.reload(),
      onWake: (callback) => void onWake(doc, callback),
      setTimeout: (callback, ms) => setTimeout(callback, ms),
    });
  }
  stopSchedule = startUpdateSchedule(updateService, {
    isDesktop: HOST_KIND === 'desktop',
    isWeb: HOST_KIND === 'web',
    isVisible: () => doc.visibilityState !== 'hidden',
    isIdle: () => environment().isIdle(),
    autoApplyWhenIdle: () => loadUpdatePrefs(updatePrefsStorage).autoApplyWhenIdle,
    now,
    setTimeout: (callback, ms) => setTimeout(callback, ms),
    clearTimeout: (handle) => clearTimeout(handle as ReturnType<typeof setTimeout>),
    setInterval: (callback, ms) => setInterval(callback, ms),
    clearInterval: (handle) => clearInterval(handle as ReturnType<typeof setInterval>),
    onWake: (callback) => onWake(doc, callback),
  });
}
