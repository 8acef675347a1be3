import { isPlainRecord } from './remoteContent';

export const APP_CONFIG_PLATFORMS = ['web', 'desktop', 'ios', 'android', 'macos', 'windows', 'linux'] as const;
export type AppConfigPlatform = (typeof APP_CONFIG_PLATFORMS)[number];

export interface PlatformRelease {
  readonly latest: string | null;
  readonly minSupported: string | null;
  readonly storeUrl: string | null;
}

/** The server's application configuration (`/api/app-config`). */
export interface AppConfig {
  readonly vapidPublicKey: string | null;
  readonly version: string | null;
  readonly minSupported: string | null;
  /** Release notes of the current version, by interface language. */
  readonly releaseNotes: Readonly<Record<string, string>> | null;
  readonly platforms: Readonly<Partial<Record<AppConfigPlatform, PlatformRelease>>>;
}

const text = (value: unknown): string | null => (typeof value === 'string' && value.trim() ? value : null);

/** The configuration from an answer, or null when the answer is not of that shape. */
export function readAppConfig(body: unknown): AppConfig | null {
  if (!isPlainRecord(body)) return null;
  if (body.platforms !== undefined && body.platforms !== null && !isPlainRecord(body.platforms)) return null;
  const platforms: Partial<Record<AppConfigPlatform, PlatformRelease>> = {};
  const given = isPlainRecord(body.platforms) ? body.platforms : {};
  for (const name of APP_CONFIG_PLATFORMS) {
    const entry = given[name];
    if (!isPlainRecord(entry)) continue;
    const storeUrl = text(entry.storeUrl);
    platforms[name] = Object.freeze({
      latest: text(entry.latest),
      minSupported: text(entry.minSupported),
      storeUrl: storeUrl && /^https?:\/\//i.test(storeUrl) ? storeUrl : null,
    });
  }
  let releaseNotes: Record<string, string> | null = null;
  if (isPlainRecord(body.releaseNotes)) {
    const notes = Object.entries(body.releaseNotes).filter(
      (entry): entry is [string, string] => typeof entry[1] === 'string' && entry[1].trim() !== '',
    );
    releaseNotes = notes.length > 0 ? Object.freeze(Object.fromEntries(notes)) : null;
  }
  return Object.freeze({
    vapidPublicKey: text(body.vapidPublicKey),
    version: text(body.version),
    minSupported: text(body.minSupported),
    releaseNotes,
    platforms: Object.freeze(platforms),
  });
}

/**
 * Keeps the last good configuration: an answer that fails, is not JSON, has the wrong shape
 * or belongs to a fetch older than the newest one changes nothing.
 */
export function createAppConfigStore(request: () => Promise<Response>) {
  let config: AppConfig | null = null;
  let latest = 0;
  return {
    current: () => config,
    async load(): Promise<AppConfig | null> {
      const ticket = ++latest;
      try {
        const response = await request();
        if (response.ok) {
          const next = readAppConfig(JSON.parse(await response.text()));
          if (next && ticket === latest) config = next;
        }
      } catch {
        // the last good copy stays in force
      }
      return config;
    },
  };
}
