import { normalizeLanguage } from '../i18n/languages';
import { accountMessages, type AccountMessageKey } from './messages';

// Look-ups in the account texts (messages/). `{{name}}` placeholders are filled from the
// values; `count` also picks the singular form. Always rendered as text, never as markup.
export { accountMessages, type AccountMessageKey } from './messages';

/** The text of a key in a language (unknown codes read as Japanese), placeholders filled. */
export function accountText(lang: unknown, key: AccountMessageKey, values?: Readonly<Record<string, string | number>>): string {
  return accountMessages.text(normalizeLanguage(lang), key, values);
}

/**
 * Whether a key names a text of the account texts (server answers may carry other keys); read
 * from the tables that are here, as the text itself is.
 */
export function isAccountMessageKey(key: unknown): key is AccountMessageKey {
  return typeof key === 'string' && accountMessages.has(key);
}

/**
 * The text of a code, check or reset result: its key's text; in Uzbek a key the table lacks
 * shows the server's own text as it is; otherwise the given fallback key.
 */
export function resultText(lang: unknown, result: { messageKey?: unknown; error?: unknown; remainingAttempts?: unknown }, fallback: AccountMessageKey): string {
  const language = normalizeLanguage(lang);
  if (isAccountMessageKey(result.messageKey)) {
    return accountText(language, result.messageKey, typeof result.remainingAttempts === 'number' ? { count: result.remainingAttempts } : undefined);
  }
  if (language === 'uz' && typeof result.error === 'string' && result.error.trim()) return result.error;
  return accountText(language, fallback);
}
