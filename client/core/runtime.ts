// The client's one instance of each runtime service, wired to the real window, storage,
// clock and network. Logic lives in the modules it assembles; tests build their own.
import { createAccountRequests } from './account/accountRequests';
import { createEmailCodeService } from './account/emailCodes';
import { clearLegacyLockout } from './account/legacyLockout';
import { notifyByEmail, type NotificationMail } from './account/notifyByEmail';
import { reportApiIncident } from './api/apiIncident';
import { createApiClient, type RequestOptions } from './api/pipeline';
import { buildConfig, defaultApiOrigin, isReleaseBuild, SHELL_HOST_NAME } from './buildConfig';
import { resolveApiBase, publicLinkOrigin } from './env/apiBase';
import { detectHumanDeviceName, getDeviceHeaders as deviceHeadersFrom, getOrCreateDeviceId, APP_RELEASE_VERSION, type DeviceMetadata } from './env/deviceIdentity';
import { hostKind, platformName, pushPlatformName } from './env/hostDetection';
import { currentWindow } from './env/hostGlobals';
import { createAppConfigStore } from './remote/appConfig';
import { createRemoteContentService } from './remote/remoteContentService';
import { accountStateRegistry } from './session/accountState';
import { applyAuthResponse } from './session/applyAuthResponse';
import { createAuthService, type LockManagerLike } from './session/authService';
import type { AdminViewApi, BiometricApi, NativeSecretStore } from './session/contracts';
import { createDesktopKeyring, KEYRING_UNAVAILABLE_LOG } from './session/desktopKeyring';
import { adminView } from './session/adminView';
import { biometric } from './session/biometric';
import { SESSION_EXPIRED_EVENT, storedSessionHooks, type SessionHooks } from './session/sessionHooks';
import { createTokenStore } from './session/tokenStore';
import { accountScope as accountScopeOf } from './session/accountScope';
// Registers the drafts' clean-up with the account state.
import './session/draftAccountState';
import { createDraftStore } from './storage/draftStore';
import { createRemovedAds } from './storage/removedAds';
import { localStore, sessionStore } from './storage/safeStorage';
import { scanAndHealStorage as scanStorage, type StorageIncident, type StorageScan } from './storage/storageRepair';
import { STORAGE_KEYS } from './storage/storageKeys';
import { freeTransientStorageQuota as freeTransientCaches, repairLocalState as repairStorage } from './storage/transientCache';
import { isForeignView } from './session/viewGate';
import { currentHost } from './store/host';

const win = currentWindow();
/** The window's clock, timers and visibility (global timers, always shown, without a window). */
const host = currentHost();
const pageUrl = typeof location === 'undefined' ? null : location.href;

export const HOST_KIND = hostKind(win);
export const PLATFORM_NAME = platformName(win);
export const PUSH_PLATFORM_NAME = pushPlatformName(win);
const isAppHost = HOST_KIND !== 'web';

export const API_BASE = resolveApiBase({
  configured: buildConfig.apiOrigin,
  defaultOrigin: defaultApiOrigin,
  isRelease: isReleaseBuild,
  isAppHost,
  pageUrl,
  directOverride: localStore.read(STORAGE_KEYS.DIRECT_API) === '1',
});

/** Public web origin for links that must work outside the app. */
export const PUBLIC_WEB_ORIGIN = buildConfig.webOrigin;
export const PUBLIC_LINK_ORIGIN = publicLinkOrigin({ publicWebOrigin: PUBLIC_WEB_ORIGIN, isAppHost, pageUrl, shellHostName: SHELL_HOST_NAME });

let session: SessionHooks = storedSessionHooks(localStore);

/** The session service installs its operations here. */
export function installSessionHooks(hooks: SessionHooks): void {
  session = hooks;
}
export const sessionHooks = (): SessionHooks => session;

let deviceIdMemo: string | null = null;
const deviceId = () => (deviceIdMemo ??= getOrCreateDeviceId(localStore));

export function getDeviceMetadata(): DeviceMetadata {
  return {
    deviceId: deviceId(),
    platform: PLATFORM_NAME,
    appVersion: APP_RELEASE_VERSION,
    deviceName: detectHumanDeviceName(PLATFORM_NAME, typeof navigator === 'undefined' ? null : navigator.userAgent),
  };
}

export function getDeviceHeaders(): Record<string, string> {
  return deviceHeadersFrom({ deviceId, platform: PLATFORM_NAME, sessionId: () => session.getStoredSessionId() });
}

const api = createApiClient({
  fetch: (input, init) => globalThis.fetch(input, init),
  apiBase: API_BASE,
  session: sessionHooks,
  deviceHeaders: getDeviceHeaders,
  reportIncident: (failure) => void reportApiIncident(failure),
  sessionExpired: () => {
    if (typeof window !== 'undefined') window.dispatchEvent(new CustomEvent(SESSION_EXPIRED_EVENT));
  },
  setTimeout: host.setTimeout,
  clearTimeout: host.clearTimeout,
});

export const authorizedRequest = api.authorizedRequest;
export const get = api.get;
export const post = api.post;
export const put = api.put;
const del = api.delete;
export { del as delete };
export const apiJson = api.apiJson;

const jsonRead = (signal?: AbortSignal): RequestOptions => ({ headers: { Accept: 'application/json' }, ...(signal ? { signal } : {}) });

export const remoteContent = createRemoteContentService({
  ...host,
  request: (signal) => api.get(`${API_BASE}/api/content`, jsonRead(signal)),
  sessionStorage: sessionStore,
});

// The administrator's read-only view of this tab, and the platform authenticator that locks
// saved accounts (none in the desktop shell's engine).
const sessionAdminView: AdminViewApi = adminView;
const sessionBiometric: BiometricApi = biometric;
// Refresh tokens: the desktop keyring in the shell; local storage on the web host (and in the
// mobile wrapper until its secure store is connected). The token store reports a fallback
// itself, so the adapter's own line about it is left out.
const sessionSecretStore: NativeSecretStore | null =
  HOST_KIND === 'desktop'
    ? createDesktopKeyring({
        warn: (message, detail) => {
          if (message !== KEYRING_UNAVAILABLE_LOG) console.warn(message, ...(detail === undefined ? [] : [detail]));
        },
      })
    : null;

const namedLocks = (): LockManagerLike | null => {
  const locks = typeof navigator === 'undefined' ? undefined : (navigator as Navigator & { locks?: LockManager }).locks;
  if (!locks) return null;
  return {
    request: <T>(name: string, callback: () => Promise<T>) => locks.request(name, callback) as Promise<T>,
    hold: (name) =>
      new Promise((granted, failed) => {
        locks.request(name, { mode: 'shared' }, () => new Promise<void>((release) => granted(release))).catch(failed);
      }),
    heldNames: async () => ((await locks.query()).held ?? []).map((lock) => lock.name ?? ''),
  };
};

export const tokenStore = createTokenStore({
  local: localStore,
  session: sessionStore,
  now: host.now,
  openChannel: (name) => (typeof BroadcastChannel === 'undefined' ? null : new BroadcastChannel(name)),
  secretStore: sessionSecretStore,
  adminView: sessionAdminView,
  biometric: sessionBiometric,
  log: (message) => console.info(message),
});

export const authService = createAuthService({
  store: tokenStore,
  request: api.authorizedRequest,
  apiBase: API_BASE,
  deviceMetadata: getDeviceMetadata,
  adminView: sessionAdminView,
  locks: namedLocks(),
  local: localStore,
  session: sessionStore,
  registry: accountStateRegistry,
  setTimeout: host.setTimeout,
  clearTimeout: host.clearTimeout,
  dispatchWindowEvent: (name) => {
    if (typeof window !== 'undefined') window.dispatchEvent(new CustomEvent(name));
  },
  deleteDatabase: (name) => {
    try {
      globalThis.indexedDB?.deleteDatabase(name);
    } catch {
      // no database to delete
    }
  },
  log: (message, detail) => (detail === undefined ? console.warn(message) : console.warn(message, detail)),
});
installSessionHooks(authService.sessionHooks);
void authService.ensureNativeTokensHydrated();

/** Takes over credentials that calls such as verification hand out. */
export const applyAuthAnswer = (answer: unknown): boolean => applyAuthResponse(answer, authService.responseSink);

/** The domain the platform mails from, named to people whose carrier mail may filter it. */
export const MAIL_SENDING_DOMAIN = buildConfig.makerDomain;

/** Sending and checking e-mail codes, the password reset call and the address check. */
export const emailCodes = createEmailCodeService({
  request: api.authorizedRequest,
  apiBase: API_BASE,
  deviceHeaders: getDeviceHeaders,
  now: host.now,
  setTimeout: host.setTimeout,
  clearTimeout: host.clearTimeout,
  log: (message, detail) => (detail === undefined ? console.warn(message) : console.warn(message, detail)),
});

/** Company verification, licence and deletion requests of the signed-in user. */
export const accountRequests = createAccountRequests({
  apiJson: (path, method, body) => api.apiJson(path, method, body),
  applyAuthAnswer,
  sessionMark: () => `${authService.getAuthSessionEpoch()}|${tokenStore.currentUserId() ?? ''}`,
});

/** Mails a company or an applicant about a listing or an application; never throws. */
export const sendNotificationMail = (mail: NotificationMail | null): Promise<Record<string, unknown>> =>
  notifyByEmail({ request: api.authorizedRequest, apiBase: API_BASE, log: (message, detail) => console.warn(message, ...(detail === undefined ? [] : [detail])) }, mail);

/** Forgets what older builds kept about an address's failed attempts (after a password reset). */
export const clearLegacyLockoutOf = (email: string): void => clearLegacyLockout(localStore, email);

export const appConfig = createAppConfigStore(() => api.get(`${API_BASE}/api/app-config`, jsonRead()));

// Local persistence: drafts, removed advertisements and the repair of damaged records. While
// this tab shows another user, or is locked after such a view, none of them touches storage.
const storageBlocked = (): boolean => isForeignView(sessionAdminView);
export const isStorageBlocked = storageBlocked;

export const drafts = createDraftStore({ local: localStore, blocked: storageBlocked });
export const removedAds = createRemovedAds({ local: localStore, blocked: storageBlocked, drafts });
export const { readDraft, writeDraft, removeDraft, clearAnonymousDrafts, clearAllDrafts } = drafts;
export const { removedAdIds, removedAdIdsExpanded, addRemovedAdIds } = removedAds;
export { sanitizeProfileDraft } from './storage/profileDraft';

/** The scope per-account local data is kept under now (the user id, `viewas_<id>` or `guest`). */
export const accountScope = (): string => accountScopeOf({ view: sessionAdminView, storedUser: () => authService.getStoredUser() });

/** How the repair reaches diagnostics: an incident when it repaired something, else "healthy". */
export interface StorageDiagnostics {
  readonly report: (incident: StorageIncident) => void;
  readonly markHealthy: () => void;
}

export const scanAndHealStorage = (diagnostics: StorageDiagnostics): StorageScan => scanStorage({ local: localStore, blocked: storageBlocked, ...diagnostics });
export const freeTransientStorageQuota = (): number => freeTransientCaches({ stores: [localStore, sessionStore], blocked: storageBlocked });
export const repairLocalState = (diagnostics: StorageDiagnostics): StorageScan & { released: number } =>
  repairStorage({ local: localStore, session: sessionStore, blocked: storageBlocked, ...diagnostics });
