import { createStore, type Readable } from '../store/createStore';
import { DEFAULT_LANGUAGE, isInterfaceLanguage, normalizeLanguage, type InterfaceLanguage } from './languages';

// The language the interface shows now, for the whole page. All screens observe it.
const store = createStore<InterfaceLanguage>(DEFAULT_LANGUAGE, { name: 'i18n' });

/** The interface language as a store: `useStore(interfaceLanguage)` draws again when it changes. */
export const interfaceLanguage: Readable<InterfaceLanguage> = { get: store.get, subscribe: store.subscribe };

export function getInterfaceLanguage(): InterfaceLanguage {
  return store.get();
}

/** Switches the language; listeners hear only of a real change, and a failing one is logged. */
export function setInterfaceLanguage(lang: InterfaceLanguage): void {
  store.set(lang);
}

/** Switches the active language at once for all screens; unknown codes become Japanese. */
export function setLanguage(code: unknown): InterfaceLanguage {
  const lang = normalizeLanguage(code);
  setInterfaceLanguage(lang);
  return lang;
}

export function subscribeInterfaceLanguage(listener: (lang: InterfaceLanguage) => void): () => void {
  return store.subscribe(listener);
}

/** The page's `lang` query parameter when it is one of the seven codes exactly. */
export function languageFromQuery(search: string): InterfaceLanguage | null {
  const lang = new URLSearchParams(search).get('lang');
  return isInterfaceLanguage(lang) ? lang : null;
}
