import { localeTag, type InterfaceLanguage } from './languages';

/** Values for `{{name}}` placeholders; `count` also picks the singular form. */
export type TranslateOptions = Readonly<Record<string, string | number | null | undefined>> & {
  readonly count?: number;
};

type Tables = Readonly<Partial<Record<InterfaceLanguage, Readonly<Record<string, string>>>>>;

const pluralRules = new Map<InterfaceLanguage, Intl.PluralRules | null>();

/** Whether a count takes the singular ("one") form in a language. */
export function isSingular(lang: InterfaceLanguage, count: number): boolean {
  if (!pluralRules.has(lang)) {
    try {
      pluralRules.set(lang, new Intl.PluralRules(localeTag(lang)));
    } catch {
      pluralRules.set(lang, null);
    }
  }
  const rules = pluralRules.get(lang);
  return rules ? rules.select(count) === 'one' : count === 1;
}

const PLACEHOLDER = /\{\{\s*([A-Za-z_][A-Za-z0-9_]*)\s*\}\}/g;

/** A text with its `{{name}}` placeholders filled from the values; one not given stays as it is. */
export function fillPlaceholders(text: string, options: TranslateOptions | undefined): string {
  if (!options) return text;
  return text.replace(PLACEHOLDER, (whole, name: string) => {
    const value = options[name];
    return value === undefined || value === null ? whole : String(value);
  });
}

function lookup(table: Readonly<Record<string, string>> | undefined, key: string, lang: InterfaceLanguage, count: number | undefined): string | undefined {
  if (!table) return undefined;
  if (typeof count === 'number' && Number.isFinite(count) && isSingular(lang, count)) {
    const one = table[`${key}_one`];
    if (typeof one === 'string') return one;
  }
  const text = table[key];
  return typeof text === 'string' ? text : undefined;
}

export type Translate = (key: unknown, defaultText?: unknown, options?: unknown) => string;

/** A lookup over given tables and a source of the active language (the app uses `translate`). */
export function createTranslator(tables: Tables, language: () => InterfaceLanguage): Translate {
  return (key, defaultText, options) => {
    // Called as translate(key, options): the second argument carries the options.
    let fallback = defaultText;
    let opts = options;
    if (opts === undefined && fallback !== null && typeof fallback === 'object') {
      opts = fallback;
      fallback = undefined;
    }
    const values = opts !== null && typeof opts === 'object' ? (opts as TranslateOptions) : undefined;
    if (typeof key !== 'string') {
      const text = [defaultText, options].find((arg): arg is string => typeof arg === 'string');
      return text ?? String(key);
    }
    const lang = language();
    const count = typeof values?.count === 'number' ? values.count : undefined;
    const text =
      lookup(tables[lang], key, lang, count) ??
      lookup(tables.en, key, 'en', count) ??
      (typeof fallback === 'string' ? fallback : key);
    return fillPlaceholders(text, values);
  };
}

