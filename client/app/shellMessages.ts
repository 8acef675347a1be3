import type { InterfaceLanguage } from '../core/i18n/languages';
import { appMessages, type ShellMessageKey } from './messages';

// Look-ups in the frame's texts (messages/); always rendered as text, never as markup.
export { appMessages, type ShellMessageKey } from './messages';

/** The text in `lang` with its `{{name}}` placeholders filled from `values`; unknown ones stay. */
export function shellText(lang: InterfaceLanguage, key: ShellMessageKey, values: Readonly<Record<string, string | number>> = {}): string {
  return appMessages.text(lang, key, values);
}
