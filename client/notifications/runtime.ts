// The notifications of this window, wired to the real session, storage, network and window.
// Fetched after the first screen, so nothing here weighs on the start.
import { appVersion } from '../core/buildConfig';
import { getInterfaceLanguage, subscribeInterfaceLanguage } from '../core/i18n/interfaceLanguage';
import { API_BASE, authorizedRequest, PUSH_PLATFORM_NAME, sessionHooks, tokenStore } from '../core/runtime';
import { localStore, sessionStore } from '../core/storage/safeStorage';
import { currentHost } from '../core/store/host';
import { safeClickTarget } from './clickTarget';
import { notificationPermission, showLocalNotification, type LocalNotification, type PermissionState, type ShownNotification } from './localNotify';
import { createNotificationService } from './notificationService';
import { loadNotificationPrefs, PREFS_CHANGED_EVENT, storeNotificationPrefs, type NotificationPrefs } from './prefs';
import { createRegistration, sha256Hex, type PushPlatform, type RegistrationResult } from './registration';

const host = currentHost();
const OWN_SCREEN = '/?tab=profile&subPage=notifications';

/** The signed-in user, or null for a visitor or a preview session. */
function signedInUser(): string | null {
  const hooks = sessionHooks();
  const token = hooks.getStoredToken();
  if (!token || hooks.isPlaceholderToken(token)) return null;
  return tokenStore.currentUserId();
}

const apiRequest = (path: string, init: { method?: string; body?: string } = {}) =>
  authorizedRequest(`${API_BASE}${path}`, {
    method: init.method ?? 'GET',
    headers: { Accept: 'application/json', ...(init.body !== undefined ? { 'Content-Type': 'application/json' } : {}) },
    ...(init.body !== undefined ? { body: init.body } : {}),
  });

/**
 * Follows a click on a notification: a path of this origin opens there, anything else opens
 * the notifications screen. The frame routes the address (`tenvo:push-action`).
 */
export function followNotification(url: string | undefined): void {
  try {
    window.focus();
  } catch {
    // a window that cannot be focused still navigates
  }
  const target = safeClickTarget(url, location.origin) ?? OWN_SCREEN;
  const address = new URL(target, location.origin);
  if (address.searchParams.has('tab') || address.searchParams.has('subPage')) {
    window.dispatchEvent(new CustomEvent('tenvo:push-action', { detail: { url: address.href } }));
  } else {
    location.assign(address.href);
  }
}

const clickTargets = new Map<string, string | undefined>();

function raise(request: LocalNotification & { tag: string; url?: string }): boolean {
  clickTargets.set(request.tag, request.url);
  const shown = showLocalNotification(
    {
      prefs: () => loadNotificationPrefs(localStore),
      now: host.now,
      permission: () => notificationPermission(),
      create: (title, options) => new Notification(title, options as NotificationOptions) as ShownNotification,
      onClick: (tag) => followNotification(clickTargets.get(tag)),
    },
    request,
  );
  if (!shown) clickTargets.delete(request.tag);
  return shown;
}

export const notifications = createNotificationService({
  ...host,
  local: localStore,
  lang: getInterfaceLanguage,
  userId: signedInUser,
  request: apiRequest,
  raise: (item, category) => {
    raise({ category, title: item.title ?? '', body: item.body ?? '', tag: `tenvo-ntf-${item.id}`, ...(item.url ? { url: item.url } : {}) });
  },
});

const registration = createRegistration({
  platform: PUSH_PLATFORM_NAME as PushPlatform,
  local: localStore,
  session: sessionStore,
  userId: signedInUser,
  accessToken: () => sessionHooks().getStoredToken(),
  post: (path, body) => apiRequest(path, { method: 'POST', body: JSON.stringify(body) }),
  appVersion,
  now: host.now,
  random: Math.random,
  randomUUID: typeof globalThis.crypto?.randomUUID === 'function' ? () => globalThis.crypto.randomUUID() : undefined,
  sha256: sha256Hex,
});

export const registerDevicePush = registration.registerDevicePush;

export const loadPrefs = (): NotificationPrefs => loadNotificationPrefs(localStore);

/** Stores a change of the preferences, tells the window and, while signed in, the server. */
export function saveNotificationPrefs(patch: Partial<NotificationPrefs>): NotificationPrefs {
  const userId = signedInUser();
  const prefs = storeNotificationPrefs(localStore, patch);
  window.dispatchEvent(new CustomEvent(PREFS_CHANGED_EVENT, { detail: prefs }));
  if (userId !== null && signedInUser() === userId) {
    apiRequest('/api/devices/preferences', { method: 'PUT', body: JSON.stringify(prefs) }).then(
      (response) => void response.body?.cancel().catch(() => undefined),
      () => undefined,
    );
  }
  return prefs;
}

/** Posts a test notification to this device through the server, then fetches the list. */
export async function sendTestPush(): Promise<{ ok: boolean } & Record<string, unknown>> {
  try {
    const response = await apiRequest('/api/devices/test', { method: 'POST', body: '{}' });
    if (!response.ok) return { ok: false };
    const answer: unknown = await response.json().catch(() => ({}));
    void notifications.refresh();
    return { ...(answer !== null && typeof answer === 'object' ? answer : {}), ok: true };
  } catch {
    return { ok: false };
  }
}

/** Asks the host for the permission to notify (where it is still open), then registers again. */
export async function requestPushPermission(locale: string = getInterfaceLanguage()): Promise<{ permission: PermissionState } & RegistrationResult> {
  let permission = notificationPermission();
  if (permission === 'default') {
    try {
      await Notification.requestPermission();
    } catch {
      // an engine without the request keeps its answer
    }
    permission = notificationPermission();
  }
  return { permission, ...(await registerDevicePush({ locale, force: true })) };
}

export const currentPermission = (): PermissionState => notificationPermission();

let started = false;

/** Starts the list's polling and registers the device whenever the user or the language changes. */
export function start(): void {
  if (started) return;
  started = true;
  let registeredFor: string | null = null;
  notifications.subscribe((state) => {
    if (state.userId !== registeredFor) {
      registeredFor = state.userId;
      if (state.userId !== null) void registerDevicePush({ locale: getInterfaceLanguage() });
    }
  });
  subscribeInterfaceLanguage((lang) => {
    void notifications.refresh();
    if (signedInUser() !== null) void registerDevicePush({ locale: lang });
  });
  notifications.start();
}
