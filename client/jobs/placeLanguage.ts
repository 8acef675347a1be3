import { INTERFACE_LANGUAGES, type InterfaceLanguage } from '../core/i18n/languages';

/** Place names are shown in the seven interface languages. */
export const PLACE_LANGUAGES = INTERFACE_LANGUAGES;
export type PlaceLanguage = InterfaceLanguage;

/**
 * Reduces any language tag to one of the seven: lower case, the part before the first "-" or
 * "_"; anything else is Japanese, the language every place name exists in.
 */
export function reducePlaceLanguage(code: unknown): PlaceLanguage {
  if (typeof code !== 'string') return 'ja';
  const base = code.toLowerCase().split(/[-_]/, 1)[0] ?? '';
  return (PLACE_LANGUAGES as readonly string[]).includes(base) ? (base as PlaceLanguage) : 'ja';
}

/** Compatibility form, trimmed: how every place look-up sees its key. */
export function placeKey(text: string): string {
  return text.normalize('NFKC').trim();
}

/** City and station keys also write the small ヶ and ヵ as ケ. */
export function cityKey(text: string): string {
  return placeKey(text).replace(/[ヶヵ]/g, 'ケ');
}
