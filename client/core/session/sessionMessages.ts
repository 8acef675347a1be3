import type { InterfaceLanguage } from '../i18n/languages';
import { coreMessages } from '../i18n/messages';

// Texts of the session screens (the administrator view banner, the session-expired notice);
// always rendered as text, never as markup.
export type SessionMessageKey = 'adminPreview' | 'readOnly' | 'timeLeft' | 'exit' | 'exitAdminPreview' | 'sessionExpired' | 'dismissNotice';

export function sessionMessage(lang: InterfaceLanguage, key: SessionMessageKey): string {
  return coreMessages.text(lang, key);
}
