import { formatNumber } from '../../core/i18n/formatNumber';
import type { InterfaceLanguage } from '../../core/i18n/languages';
import { isSingular } from '../../core/i18n/translate';
import { feedMessages, type FeedMessageKey } from './messages';

// Look-ups in the jobs tab's texts (messages/); always rendered as text, never as markup.
export { feedMessages, type FeedMessageKey } from './messages';

/**
 * A text with its `{{name}}` placeholders filled. A numeric `count` picks the singular text when
 * the language's plural rules say "one" ("1 job", "21 вакансия"); numbers are written as the
 * language writes them.
 */
export function feedText(lang: InterfaceLanguage, key: FeedMessageKey, values: Readonly<Record<string, string | number>> = {}): string {
  const shown: Record<string, string> = {};
  for (const [name, value] of Object.entries(values)) shown[name] = typeof value === 'number' ? formatNumber(lang, value) : value;
  return feedMessages.text(lang, pluralKey(lang, key, values.count), shown);
}

/** The key's singular form when the count takes it and the language's table has one. */
function pluralKey(lang: InterfaceLanguage, key: FeedMessageKey, count: unknown): FeedMessageKey {
  if (typeof count !== 'number' || !Number.isFinite(count) || !isSingular(lang, count)) return key;
  const singular = `${key}_one`;
  const tables = feedMessages.tables();
  const table = tables[lang] ?? tables.en;
  return (table && Object.hasOwn(table, singular) ? singular : key) as FeedMessageKey;
}

/** A text by a key built at run time (`f_` + feature id…), or the fallback when there is none. */
export function feedTextOr(lang: InterfaceLanguage, key: string, fallback: string): string {
  return feedMessages.has(key) ? feedText(lang, key) : fallback;
}
