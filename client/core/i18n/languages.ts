/** The seven interface languages; Japanese is the default. */
export const INTERFACE_LANGUAGES = ['ja', 'uz', 'en', 'ru', 'zh', 'vi', 'ne'] as const;
export type InterfaceLanguage = (typeof INTERFACE_LANGUAGES)[number];
export const DEFAULT_LANGUAGE: InterfaceLanguage = 'ja';

/** A text in every interface language. */
export type LocalizedText = Readonly<Record<InterfaceLanguage, string>>;

export function isInterfaceLanguage(value: unknown): value is InterfaceLanguage {
  return typeof value === 'string' && (INTERFACE_LANGUAGES as readonly string[]).includes(value);
}

/** The text for a language, falling back to English, then Japanese. */
export function pickText(text: Partial<Record<InterfaceLanguage, string>>, lang: InterfaceLanguage): string {
  return text[lang] || text.en || text.ja || '';
}
