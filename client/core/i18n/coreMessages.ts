import type { InterfaceLanguage } from './languages';
import { coreMessages, type CoreMessageKey } from './messages';

export { coreMessages, type CoreMessageKey } from './messages';

/** A text of the client core in a language. Always rendered as text, never as markup. */
export function coreMessage(lang: InterfaceLanguage, key: CoreMessageKey): string {
  return coreMessages.text(lang, key);
}

/** The text of a core key in the active language, English when the language lacks it. */
export const translate = coreMessages.translate;
