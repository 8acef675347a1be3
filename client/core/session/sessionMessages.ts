import type { InterfaceLanguage } from '../i18n/languages';
import { MESSAGES } from '../i18n/locales';

// Texts of the session screens (the administrator view banner, the session-expired notice),
// from the message tables; always rendered as text, never as markup.
export type SessionMessageKey = 'adminPreview' | 'readOnly' | 'timeLeft' | 'exit' | 'exitAdminPreview' | 'sessionExpired' | 'dismissNotice';

export function sessionMessage(lang: InterfaceLanguage, key: SessionMessageKey): string {
  return MESSAGES[lang][key];
}
