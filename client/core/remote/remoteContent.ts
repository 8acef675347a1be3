import { isInterfaceLanguage, type InterfaceLanguage } from '../i18n/languages';
import type { FeatureFlags } from './featureSwitches';

/** A notice from the platform shown above every screen. Texts are plain text. */
export interface Announcement {
  readonly id: string;
  readonly level: 'info' | 'warning';
  readonly message: Readonly<Partial<Record<InterfaceLanguage, string>>>;
  readonly linkUrl: string | null;
}

export interface RemoteContent {
  readonly flags: FeatureFlags;
  readonly announcement: Announcement | null;
  readonly appConfig: Readonly<Record<string, unknown>> | null;
}

export const EMPTY_REMOTE_CONTENT: RemoteContent = Object.freeze({ flags: Object.freeze({}), announcement: null, appConfig: null });

export const isPlainRecord = (value: unknown): value is Record<string, unknown> =>
  value !== null && typeof value === 'object' && !Array.isArray(value);

function localizedText(value: unknown): Partial<Record<InterfaceLanguage, string>> | null {
  if (typeof value === 'string') return value.trim() ? { ja: value, en: value } : null;
  if (!isPlainRecord(value)) return null;
  const text: Partial<Record<InterfaceLanguage, string>> = {};
  for (const [lang, item] of Object.entries(value)) {
    if (isInterfaceLanguage(lang) && typeof item === 'string' && item.trim()) text[lang] = item;
  }
  return Object.keys(text).length ? text : null;
}

function readAnnouncement(value: unknown): Announcement | null {
  if (!isPlainRecord(value)) return null;
  const message = localizedText(value.message ?? value.text);
  if (!message) return null;
  const link = typeof value.linkUrl === 'string' ? value.linkUrl : typeof value.url === 'string' ? value.url : null;
  return {
    id: typeof value.id === 'string' || typeof value.id === 'number' ? String(value.id) : JSON.stringify(message),
    level: value.level === 'warning' ? 'warning' : 'info',
    message,
    linkUrl: link && /^https?:\/\//i.test(link) ? link : null,
  };
}

/**
 * The remote content record from an answer of `/api/content`, or null when the answer is not
 * of that shape (the caller then keeps its last good copy).
 */
export function readRemoteContent(body: unknown): RemoteContent | null {
  if (!isPlainRecord(body)) return null;
  if (body.flags !== undefined && !isPlainRecord(body.flags)) return null;
  if (body.content !== undefined && body.content !== null && !isPlainRecord(body.content)) return null;
  if (body.appConfig !== undefined && body.appConfig !== null && !isPlainRecord(body.appConfig)) return null;
  const content = isPlainRecord(body.content) ? body.content : {};
  return Object.freeze({
    flags: Object.freeze({ ...(isPlainRecord(body.flags) ? body.flags : {}) }),
    announcement: readAnnouncement(content.announcement),
    appConfig: isPlainRecord(body.appConfig) ? Object.freeze({ ...body.appConfig }) : null,
  });
}
