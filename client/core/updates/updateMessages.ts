import type { InterfaceLanguage } from '../i18n/languages';
import { updateMessages, type UpdateMessageKey } from './messages';

// Look-ups in the update texts (messages/); always rendered as text, never as markup.
export { updateMessages, type UpdateMessageKey } from './messages';

/** The text in `lang` with `{{version}}`, `{{n}}` and `{{time}}` filled in (empty, 0 %, empty when not given). */
export function updateText(lang: InterfaceLanguage, key: UpdateMessageKey, values: { version?: string; n?: number; time?: string } = {}): string {
  return updateMessages.text(lang, key, { version: values.version ?? '', n: values.n ?? 0, time: values.time ?? '' });
}

/** The user's text for a failed update: the shell's error code picks it; the detail stays technical. */
export function updateErrorText(lang: InterfaceLanguage, errorMessage: string | null): string {
  return errorMessage?.startsWith('UPDATE_SIGNATURE_INVALID') ? updateText(lang, 'errorSignature') : updateText(lang, 'errorGeneric');
}
