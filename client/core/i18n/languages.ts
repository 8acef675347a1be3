/** The seven interface languages; Japanese is the default. */
export const INTERFACE_LANGUAGES = ['ja', 'uz', 'en', 'ru', 'zh', 'vi', 'ne'] as const;
export type InterfaceLanguage = (typeof INTERFACE_LANGUAGES)[number];
export const DEFAULT_LANGUAGE: InterfaceLanguage = 'ja';

/** A text in every interface language. */
export type LocalizedText = Readonly<Record<InterfaceLanguage, string>>;

export interface LanguageChoice {
  readonly code: InterfaceLanguage;
  /** The language's own name, in its own script. */
  readonly label: string;
  /** The language's name in English, the same kind of line on every card. */
  readonly secondLine: string;
  /** Locale tag for dates and numbers. */
  readonly localeTag: string;
}

/** The languages in the order of the language chooser. */
export const LANGUAGE_CHOICES: readonly LanguageChoice[] = [
  { code: 'ja', label: '日本語', secondLine: 'Japanese', localeTag: 'ja-JP' },
  { code: 'en', label: 'English', secondLine: 'English', localeTag: 'en-US' },
  { code: 'ru', label: 'Русский', secondLine: 'Russian', localeTag: 'ru-RU' },
  { code: 'vi', label: 'Tiếng Việt', secondLine: 'Vietnamese', localeTag: 'vi-VN' },
  { code: 'zh', label: '简体中文', secondLine: 'Chinese (Simplified)', localeTag: 'zh-CN' },
  { code: 'ne', label: 'नेपाली', secondLine: 'Nepali', localeTag: 'ne-NP' },
  { code: 'uz', label: 'Oʻzbekcha', secondLine: 'Uzbek', localeTag: 'uz-UZ' },
];

export function isInterfaceLanguage(value: unknown): value is InterfaceLanguage {
  return typeof value === 'string' && (INTERFACE_LANGUAGES as readonly string[]).includes(value);
}

/**
 * The interface language a code stands for: lower-cased, cut before the first "-" or "_";
 * anything that is not one of the seven (including non-text) is Japanese.
 */
export function normalizeLanguage(code: unknown): InterfaceLanguage {
  if (typeof code !== 'string') return DEFAULT_LANGUAGE;
  const base = code.trim().toLowerCase().split(/[-_]/, 1)[0];
  return isInterfaceLanguage(base) ? base : DEFAULT_LANGUAGE;
}

/** The date and number locale of a language, by its first two letters; unknown ones are en-US. */
export function localeTag(code: unknown): string {
  const prefix = typeof code === 'string' ? code.trim().toLowerCase().slice(0, 2) : '';
  return LANGUAGE_CHOICES.find((choice) => choice.code === prefix)?.localeTag ?? 'en-US';
}

/** The text for a language, falling back to English, then Japanese. */
export function pickText(text: Partial<Record<InterfaceLanguage, string>>, lang: InterfaceLanguage): string {
  return text[lang] || text.en || text.ja || '';
}

/** The field of an inline record for a language (normalised), else English, else Japanese, else "". */
export function pickLocalized(lang: unknown, text: Partial<Record<InterfaceLanguage, string>> | null | undefined): string {
  if (!text) return '';
  return pickText(text, normalizeLanguage(lang));
}

const FIELD_SUFFIX: Readonly<Record<Exclude<InterfaceLanguage, 'ja'>, string>> = {
  en: 'En',
  uz: 'Uz',
  ru: 'Ru',
  zh: 'Zh',
  vi: 'Vi',
  ne: 'Ne',
};

/**
 * A translated field of a server record: the base field holds Japanese, siblings with a
 * language suffix (`titleEn`, `titleUz`) the others.
 */
export function localizedField(record: unknown, field: string, lang: unknown): string {
  if (!record || typeof record !== 'object') return '';
  const r = record as Record<string, unknown>;
  const text = (name: string): string => {
    const value = r[name];
    return typeof value === 'string' && value !== '' ? value : '';
  };
  const code = normalizeLanguage(lang);
  if (code === 'ja') return text(field) || text(`${field}En`);
  return text(`${field}${FIELD_SUFFIX[code]}`) || text(`${field}En`) || text(field);
}
