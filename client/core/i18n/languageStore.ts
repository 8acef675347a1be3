import type { SafeStorage } from '../storage/safeStorage';
import { STORAGE_KEYS } from '../storage/storageKeys';
import { subscribeInterfaceLanguage } from './interfaceLanguage';
import { DEFAULT_LANGUAGE, isInterfaceLanguage, type InterfaceLanguage } from './languages';

/** The chosen interface language kept in storage, or null when none (or an unknown code) is kept. */
export function storedLanguage(storage: SafeStorage): InterfaceLanguage | null {
  const value = storage.read(STORAGE_KEYS.LANG);
  return isInterfaceLanguage(value) ? value : null;
}

/**
 * The language a page starts in: the address's `lang` parameter (for this page only), else the
 * stored choice, else Japanese.
 */
export function startLanguage(search: string, storage: SafeStorage): InterfaceLanguage {
  const query = new URLSearchParams(search).get('lang');
  if (isInterfaceLanguage(query)) return query;
  return storedLanguage(storage) ?? DEFAULT_LANGUAGE;
}

/** Study addresses open straight into their screen: /kanji, /kanji/<one character>, /vocab. */
export function isStudyAddress(pathname: string): boolean {
  let path = pathname;
  try {
    path = decodeURIComponent(pathname);
  } catch {
    // a malformed escape is not a study address
    return false;
  }
  path = path.replace(/\/+$/, '');
  if (path === '/kanji' || path === '/vocab') return true;
  const match = /^\/kanji\/(.+)$/u.exec(path);
  return !!match && [...(match[1] ?? '')].length === 1;
}

/** Whether the first-start language chooser is due: no language chosen and not a study address. */
export function isLanguageChooserDue(pathname: string, storage: SafeStorage): boolean {
  return storedLanguage(storage) === null && !isStudyAddress(pathname);
}

/** Keeps the user's choice. Storage failures are ignored: the language still applies to the page. */
export function storeLanguageChoice(storage: SafeStorage, lang: InterfaceLanguage): void {
  storage.write(STORAGE_KEYS.LANG, lang);
  storage.write(STORAGE_KEYS.LANG_SELECTED, 'true');
}

/**
 * Entering without a stored language (as a guest, say) keeps the language the user is looking at,
 * so the next start does not ask again. A language already stored stays.
 */
export function keepLanguageIfUnset(storage: SafeStorage, lang: InterfaceLanguage): void {
  if (storedLanguage(storage) === null) storage.write(STORAGE_KEYS.LANG, lang);
}

/** The speech language at start: the stored one, else the interface language. */
export function startSpeechLanguage(storage: SafeStorage, interfaceLanguage: InterfaceLanguage): string {
  const stored = storage.read(STORAGE_KEYS.SPEECH_LANG);
  return stored && /^[a-z]{2}$/.test(stored) ? stored : interfaceLanguage;
}

/**
 * The speech language follows the interface language: each change to a language other than the
 * last one seen is stored as the speech language. Returns the unsubscribe function.
 */
export function followSpeechLanguage(storage: SafeStorage, initial: InterfaceLanguage): () => void {
  let last = initial;
  return subscribeInterfaceLanguage((lang) => {
    if (lang === last) return;
    last = lang;
    storage.write(STORAGE_KEYS.SPEECH_LANG, lang);
  });
}

/** The document's language follows the interface language, from now on. */
export function mirrorDocumentLanguage(root: HTMLElement, initial: InterfaceLanguage): () => void {
  root.lang = initial;
  return subscribeInterfaceLanguage((lang) => {
    root.lang = lang;
  });
}
