import type { InterfaceLanguage, LocalizedText } from './languages';
import { MESSAGES } from './locales';

// The client core's texts, from the message tables. Always rendered as text, never as markup.
export type CoreMessageKey =
  | 'maintenanceTitle'
  | 'maintenanceBody'
  | 'maintenanceReload'
  | 'announcementClose'
  | 'announcementMore'
  | 'screenLoadFailed'
  | 'screenRetry';

export function coreMessage(lang: InterfaceLanguage, key: CoreMessageKey): string {
  return MESSAGES[lang][key];
}

/** One message in all seven languages, as incidents carry it. */
export function coreMessageRecord(key: CoreMessageKey): LocalizedText {
  return {
    ja: MESSAGES.ja[key],
    uz: MESSAGES.uz[key],
    en: MESSAGES.en[key],
    ru: MESSAGES.ru[key],
    zh: MESSAGES.zh[key],
    vi: MESSAGES.vi[key],
    ne: MESSAGES.ne[key],
  };
}
