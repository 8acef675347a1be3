import type { InterfaceLanguage } from '../../core/i18n/languages';
import { feedMessages, type FeedMessageKey } from './messages';

// Look-ups in the jobs tab's texts (messages/); always rendered as text, never as markup.
export { feedMessages, type FeedMessageKey } from './messages';

/** A text with its `{{name}}` placeholders filled; numbers are written with digit grouping. */
export function feedText(lang: InterfaceLanguage, key: FeedMessageKey, values: Readonly<Record<string, string | number>> = {}): string {
  const shown: Record<string, string> = {};
  for (const [name, value] of Object.entries(values)) shown[name] = typeof value === 'number' ? value.toLocaleString('en-US') : value;
  return feedMessages.text(lang, key, shown);
}

/** A text by a key built at run time (`f_` + feature id…), or the fallback when there is none. */
export function feedTextOr(lang: InterfaceLanguage, key: string, fallback: string): string {
  return feedMessages.has(key) ? feedText(lang, key) : fallback;
}
