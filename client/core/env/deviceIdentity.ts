import type { SafeStorage } from '../storage/safeStorage';
import { STORAGE_KEYS } from '../storage/storageKeys';
import type { PlatformName } from './hostDetection';

/** The client release reported to the server in every request. */
export const APP_RELEASE_VERSION = '1.1.1';
export const EPHEMERAL_DEVICE_ID = 'mdev_ephemeral';

export interface DeviceMetadata {
  readonly deviceId: string;
  readonly platform: PlatformName;
  readonly appVersion: string;
  readonly deviceName: string;
}

export interface IdSources {
  readonly randomUUID?: (() => string) | undefined;
  readonly now: () => number;
  readonly random: () => number;
}

export const defaultIdSources = (): IdSources => ({
  randomUUID: typeof globalThis.crypto?.randomUUID === 'function' ? () => globalThis.crypto.randomUUID() : undefined,
  now: Date.now,
  random: Math.random,
});

function newDeviceId(sources: IdSources): string {
  if (sources.randomUUID) return `mdev_${sources.randomUUID()}`;
  let tail = '';
  for (let i = 0; i < 10; i += 1) tail += Math.floor(sources.random() * 36).toString(36);
  return `mdev_${sources.now().toString(36)}-${tail}`;
}

/** The stored device id, or a new one that is stored; "mdev_ephemeral" when storage fails. */
export function getOrCreateDeviceId(storage: SafeStorage, sources: IdSources = defaultIdSources()): string {
  const stored = storage.read(STORAGE_KEYS.DEVICE_ID);
  if (stored && stored.length >= 8) return stored;
  const id = newDeviceId(sources);
  return storage.write(STORAGE_KEYS.DEVICE_ID, id) && storage.read(STORAGE_KEYS.DEVICE_ID) === id ? id : EPHEMERAL_DEVICE_ID;
}

const APP_DEVICE_NAMES: Partial<Record<PlatformName, string>> = {
  ios: 'iPhone / iPad (Tenvo iOS)',
  android: 'Android (Tenvo App)',
  macos: 'Mac (Tenvo Desktop)',
  windows: 'Windows PC (Tenvo Desktop)',
  linux: 'Linux PC (Tenvo Desktop)',
};

function browserName(ua: string): string {
  if (ua.includes('Edg/')) return 'Edge';
  if (ua.includes('Chrome/')) return 'Chrome';
  if (ua.includes('Firefox/')) return 'Firefox';
  if (ua.includes('Safari/')) return 'Safari';
  return 'Browser';
}

function systemName(ua: string): string {
  if (ua.includes('iPhone') || ua.includes('iPad')) return 'iOS';
  if (ua.includes('Android')) return 'Android';
  if (ua.includes('Mac OS X')) return 'macOS';
  if (ua.includes('Windows')) return 'Windows';
  if (ua.includes('Linux')) return 'Linux';
  return 'Web';
}

/** A name people recognise in their list of signed-in devices. */
export function detectHumanDeviceName(platform: PlatformName, userAgent: string | null): string {
  const appName = APP_DEVICE_NAMES[platform];
  if (appName) return appName;
  if (userAgent == null) return 'Web Browser';
  return `${browserName(userAgent)} (${systemName(userAgent)})`;
}

export interface DeviceHeaderSource {
  readonly deviceId: () => string;
  readonly platform: PlatformName;
  readonly sessionId: () => string | null;
}

/** The four identity headers sent with every authorised request and authentication call. */
export function getDeviceHeaders(source: DeviceHeaderSource): Record<string, string> {
  const headers: Record<string, string> = {
    'X-Tenvo-Device-Id': source.deviceId(),
    'X-Tenvo-Platform': source.platform,
    'X-Tenvo-App-Version': APP_RELEASE_VERSION,
  };
  const sessionId = source.sessionId();
  if (sessionId) headers['X-Tenvo-Session-Id'] = sessionId;
  return headers;
}
