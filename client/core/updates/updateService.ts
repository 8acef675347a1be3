/**
 * The one update service of the client: asks the desktop shell, the app configuration or the
 * web build for something newer, downloads and installs it, and restarts or reloads only when
 * nothing would be cut off. Everything it touches outside itself comes in through `UpdateEnvironment`.
 */
import type { HostKind } from '../env/hostDetection';
import type { AppConfig, AppConfigPlatform, PlatformRelease } from '../remote/appConfig';
import { CLIENT_VERSION, isNewerThanClient } from '../env/compareVersions';
import type { PrefsStorage, UpdatePrefs } from './updatePrefs';
import { createUpdateStore, type UpdateSource, type UpdateState, type UpdateStore } from './updateState';

export const APPLIED_BUILD_ID_KEY = 'tenvo_applied_build_id';
export const SOFT_RESTART_DELAY_MS = 2_500;
export const INSTALL_FAILED = 'UPDATE_INSTALL_FAILED';

export type { AppConfig };

export interface ServiceWorkerLike {
  postMessage(message: unknown): void;
}
export interface RegistrationLike {
  readonly waiting: ServiceWorkerLike | null;
  update(): Promise<unknown>;
}

export interface UpdateEnvironment {
  readonly host: HostKind;
  /** The platform name of the running host ("linux", "ios", "web", …). */
  readonly platformName: string;
  readonly compiledBuildId: string | null;
  /** The public download page, used when the configuration names none. */
  readonly downloadPage: string;
  /** The app's page in each mobile store. */
  readonly storePages: Readonly<Record<string, string>>;
  invokeShell(command: string, args?: Record<string, unknown>): Promise<unknown>;
  /** A channel for a streaming shell command; the value is passed as the command's argument. */
  createShellChannel(onMessage: (message: unknown) => void): unknown;
  fetchAppConfig(): Promise<AppConfig | null>;
  fetchVersionJson(): Promise<unknown>;
  fetchRootBypassingCache(): Promise<unknown>;
  serviceWorkerRegistrations(): Promise<readonly RegistrationLike[]>;
  reload(): void;
  openExternal(url: string): Promise<boolean>;
  openWindow(url: string): boolean;
  isIdle(options?: { ignoreRecentActivity?: boolean }): boolean;
  callOnScreen(): boolean;
  prefs(): UpdatePrefs;
  readonly sessionStorage: PrefsStorage | null;
  now(): number;
  setTimeout(callback: () => void, ms: number): unknown;
  clearTimeout(handle: unknown): void;
}

export interface CheckOptions {
  readonly manual?: boolean;
  readonly isForceUpdate?: boolean;
  readonly appConfig?: AppConfig | null;
  readonly currentBuildId?: string | null;
  readonly reloadFn?: () => void;
}

export interface CheckResult {
  readonly hasUpdate: boolean;
  readonly version?: string;
  readonly source?: UpdateSource;
  readonly storeUrl?: string;
  readonly buildId?: string;
  readonly skipped?: boolean;
}

export interface InstallOptions {
  readonly rid?: number | string | null;
  readonly version?: string | null;
  readonly notes?: string;
  readonly manual?: boolean;
  readonly forced?: boolean;
}

export interface UpdateService {
  readonly store: UpdateStore;
  checkForUpdates(options?: CheckOptions): Promise<CheckResult>;
  downloadAndInstall(options?: InstallOptions): Promise<boolean>;
  restartToApply(immediate: boolean): Promise<boolean>;
  cancelSoftRestart(): void;
  applyWebBuild(buildId?: string | null, reloadFn?: () => void): Promise<boolean>;
  applyUpdate(options?: { storeUrl?: string | null; reloadFn?: () => void }): Promise<boolean>;
}

const isRecord = (value: unknown): value is Record<string, unknown> =>
  typeof value === 'object' && value !== null && !Array.isArray(value);
const text = (value: unknown): string | undefined => (typeof value === 'string' && value !== '' ? value : undefined);

function errorText(error: unknown): string | undefined {
  if (error instanceof Error) return text(error.message);
  return text(error);
}

/** Reads `Started`, `Progress` and `Finished` events, flat or with their fields under `data`. */
function readDownloadEvent(message: unknown): { event: string; contentLength?: number; chunkLength?: number } | null {
  if (!isRecord(message)) return null;
  const event = text(message.event) ?? text(message.type);
  if (!event) return null;
  const data = isRecord(message.data) ? message.data : message;
  const number = (value: unknown) => (typeof value === 'number' && Number.isFinite(value) && value >= 0 ? value : undefined);
  return { event, contentLength: number(data.contentLength), chunkLength: number(data.chunkLength) };
}

function isSecurePage(url: string): boolean {
  try {
    return new URL(url).protocol === 'https:';
  } catch {
    return false;
  }
}

export function createUpdateService(env: UpdateEnvironment, store: UpdateStore = createUpdateStore()): UpdateService {
  let running: Promise<CheckResult> | null = null;
  let softRestart: unknown = null;
  // Build ids already reloaded for, kept here too so a failing session store cannot loop.
  const appliedInMemory = new Set<string>();

  const finishCheck = (change: Partial<UpdateState>) => store.set({ ...change, lastCheckedAt: env.now() });
  // A downloaded update stays ready through later checks that find nothing.
  let readyBeforeCheck = false;
  const nothingFound = (): Partial<UpdateState> => ({ status: readyBeforeCheck ? 'ready' : 'up-to-date' });

  async function configuration(options: CheckOptions): Promise<AppConfig | null> {
    if (options.appConfig) return options.appConfig;
    if (!options.manual) return null;
    try {
      return await env.fetchAppConfig();
    } catch {
      return null;
    }
  }

  function entryOf(config: AppConfig | null, ...names: string[]): PlatformRelease | undefined {
    for (const name of names) {
      const entry = config?.platforms[name as AppConfigPlatform];
      if (entry) return entry;
    }
    return undefined;
  }

  async function checkDesktop(options: CheckOptions, manual: boolean, forced: boolean): Promise<CheckResult> {
    let offer: unknown = null;
    try {
      offer = await env.invokeShell('plugin:updater|check');
    } catch {
      offer = null;
    }
    if (isRecord(offer) && text(offer.version) && isNewerThanClient(offer.version)) {
      const version = offer.version as string;
      const notes = text(offer.body) ?? '';
      const rid = typeof offer.rid === 'number' || typeof offer.rid === 'string' ? offer.rid : null;
      finishCheck({ status: 'available', version, notes, pubDate: text(offer.date) ?? null, source: 'shell', rid });
      if (env.prefs().autoDownload || manual || forced) {
        void service.downloadAndInstall({ rid, version, notes, manual, forced });
      }
      return { hasUpdate: true, version, source: 'shell' };
    }
    const config = await configuration(options);
    const entry = entryOf(config, env.platformName, 'desktop');
    const latest = entry?.latest ?? config?.version ?? CLIENT_VERSION;
    const page = entry?.storeUrl ?? env.downloadPage;
    if (isNewerThanClient(latest)) {
      finishCheck({ status: 'available', version: latest, source: 'store', storeUrl: page });
      return { hasUpdate: true, version: latest, source: 'store', storeUrl: page };
    }
    finishCheck(nothingFound());
    return { hasUpdate: false, source: 'shell' };
  }

  async function checkMobile(options: CheckOptions): Promise<CheckResult> {
    const config = await configuration(options);
    const entry = entryOf(config, env.platformName);
    const latest = entry?.latest ?? config?.version ?? CLIENT_VERSION;
    const page = entry?.storeUrl ?? env.storePages[env.platformName] ?? env.downloadPage;
    if (isNewerThanClient(latest)) {
      finishCheck({ status: 'available', version: latest, source: 'store', storeUrl: page });
      return { hasUpdate: true, version: latest, source: 'store', storeUrl: page };
    }
    finishCheck(nothingFound());
    return { hasUpdate: false, source: 'store' };
  }

  async function checkWeb(options: CheckOptions, manual: boolean, forced: boolean): Promise<CheckResult> {
    const config = await configuration(options);
    const webLatest = entryOf(config, 'web')?.latest ?? config?.version ?? CLIENT_VERSION;
    const applyNow = () => manual || forced || (env.prefs().autoApplyWhenIdle && env.isIdle());

    let registrations: readonly RegistrationLike[] = [];
    try {
      registrations = await env.serviceWorkerRegistrations();
    } catch {
      registrations = [];
    }
    for (const registration of registrations) {
      try {
        await registration.update();
      } catch {
        // The next check asks again.
      }
    }
    const waiting = registrations.find((registration) => registration.waiting !== null)?.waiting ?? null;
    if (waiting) {
      finishCheck({ status: 'ready', version: webLatest, source: 'pwa' });
      if (applyNow()) waiting.postMessage({ type: 'SKIP_WAITING' });
      return { hasUpdate: true, version: webLatest, source: 'pwa' };
    }

    const current = options.currentBuildId ?? env.compiledBuildId;
    if (current) {
      let published: string | undefined;
      try {
        const answer = await env.fetchVersionJson();
        published = isRecord(answer) ? text(answer.buildId) : undefined;
      } catch {
        published = undefined;
      }
      if (published && published !== current && !alreadyApplied(published)) {
        finishCheck({ status: 'ready', buildId: published, source: 'pwa' });
        if (applyNow()) await service.applyWebBuild(published, options.reloadFn);
        return { hasUpdate: true, buildId: published, source: 'pwa' };
      }
    }
    if (isNewerThanClient(webLatest)) {
      finishCheck({ status: 'ready', version: webLatest, source: 'pwa' });
      if (manual || forced) await service.applyWebBuild(null, options.reloadFn);
      return { hasUpdate: true, version: webLatest, source: 'pwa' };
    }
    finishCheck(nothingFound());
    return { hasUpdate: false, source: 'pwa' };
  }

  function readApplied(): string | null {
    try {
      return env.sessionStorage?.getItem(APPLIED_BUILD_ID_KEY) ?? null;
    } catch {
      return null;
    }
  }
  const alreadyApplied = (buildId: string) => appliedInMemory.has(buildId) || readApplied() === buildId;

  async function restartNow(): Promise<boolean> {
    try {
      await env.invokeShell('plugin:process|restart');
      return true;
    } catch (error) {
      store.set({ status: 'ready', errorMessage: errorText(error) ?? 'RESTART_FAILED' });
      return false;
    }
  }

  const service: UpdateService = {
    store,

    checkForUpdates(options = {}) {
      if (running) return running;
      const state = store.get();
      if (state.status === 'downloading' || state.status === 'restarting') {
        return Promise.resolve({
          hasUpdate: true,
          ...(state.version ? { version: state.version } : {}),
          ...(state.source ? { source: state.source } : {}),
        });
      }
      const manual = options.manual === true;
      const forced = options.isForceUpdate === true;
      if (!manual && !forced && !env.prefs().autoCheck) return Promise.resolve({ hasUpdate: false, skipped: true });
      readyBeforeCheck = state.status === 'ready';
      if (manual || state.status === 'idle' || state.status === 'error') {
        store.set({ status: 'checking', errorMessage: null });
      }
      const check =
        env.host === 'desktop'
          ? checkDesktop(options, manual, forced)
          : env.host === 'mobile'
            ? checkMobile(options)
            : checkWeb(options, manual, forced);
      running = check
        .catch((): CheckResult => {
          finishCheck(store.get().status === 'checking' ? { status: 'idle' } : {});
          return { hasUpdate: false };
        })
        .finally(() => {
          running = null;
        });
      return running;
    },

    async downloadAndInstall(options = {}) {
      const rid = options.rid ?? store.get().rid;
      if (rid === null || rid === undefined) return false;
      const version = options.version ?? store.get().version;
      const notes = options.notes ?? store.get().notes;
      store.set({
        status: 'downloading',
        version,
        notes,
        source: 'shell',
        rid,
        progress: 0,
        downloadedBytes: 0,
        totalBytes: 0,
        errorMessage: null,
      });
      let total = 0;
      let downloaded = 0;
      const channel = env.createShellChannel((message) => {
        const event = readDownloadEvent(message);
        if (!event) return;
        if (event.event === 'Started') {
          total = event.contentLength ?? 0;
          downloaded = 0;
          store.set({ totalBytes: total, downloadedBytes: 0, progress: 2 });
        } else if (event.event === 'Progress') {
          downloaded += event.chunkLength ?? 0;
          const progress = total > 0 ? Math.min(99, Math.max(2, Math.round((downloaded / total) * 100))) : 50;
          store.set({ downloadedBytes: downloaded, progress });
        } else if (event.event === 'Finished') {
          store.set({ progress: 100, downloadedBytes: total || downloaded });
        }
      });
      try {
        await env.invokeShell('plugin:updater|download_and_install', { rid, onEvent: channel });
      } catch (error) {
        store.set({ status: 'error', errorMessage: errorText(error) ?? INSTALL_FAILED });
        return false;
      }
      store.set({ status: 'ready', version, notes, source: 'shell', rid: null, progress: 100 });
      if (options.manual || options.forced) await service.restartToApply(true);
      else if (env.prefs().autoApplyWhenIdle && env.isIdle()) await service.restartToApply(false);
      return true;
    },

    async restartToApply(immediate) {
      if (softRestart !== null) {
        env.clearTimeout(softRestart);
        softRestart = null;
      }
      if (immediate) {
        if (env.callOnScreen()) return false;
        store.set({ status: 'restarting' });
        return restartNow();
      }
      store.set({ status: 'restarting' });
      softRestart = env.setTimeout(() => {
        softRestart = null;
        if (env.isIdle({ ignoreRecentActivity: true })) void restartNow();
        else store.set({ status: 'ready' });
      }, SOFT_RESTART_DELAY_MS);
      return true;
    },

    cancelSoftRestart() {
      if (softRestart !== null) {
        env.clearTimeout(softRestart);
        softRestart = null;
      }
      if (store.get().status === 'restarting') store.set({ status: 'ready' });
    },

    async applyWebBuild(buildId, reloadFn) {
      if (buildId) {
        if (alreadyApplied(buildId)) return false;
        appliedInMemory.add(buildId);
        try {
          env.sessionStorage?.setItem(APPLIED_BUILD_ID_KEY, buildId);
        } catch {
          // The id is remembered in memory for this page.
        }
      }
      try {
        for (const registration of await env.serviceWorkerRegistrations()) {
          registration.waiting?.postMessage({ type: 'SKIP_WAITING' });
          registration.update().catch(() => undefined);
        }
      } catch {
        // No service worker: the reload alone brings the new build.
      }
      try {
        await env.fetchRootBypassingCache();
      } catch {
        // Offline: reload anyway.
      }
      if (reloadFn) reloadFn();
      else env.reload();
      return true;
    },

    async applyUpdate(options = {}) {
      const state = store.get();
      if (env.host === 'desktop') {
        if (state.status === 'ready') return service.restartToApply(true);
        if (state.status === 'available' && state.rid !== null) {
          return service.downloadAndInstall({ rid: state.rid, manual: true });
        }
        const result = await service.checkForUpdates({ manual: true });
        if (result.hasUpdate && result.source === 'shell') return true;
      } else if (env.host === 'web') {
        return service.applyWebBuild(state.buildId, options.reloadFn);
      }
      const page = options.storeUrl ?? store.get().storeUrl ?? env.downloadPage;
      if (!isSecurePage(page)) return false;
      if (await env.openExternal(page)) return true;
      return env.openWindow(page);
    },
  };
  return service;
}
