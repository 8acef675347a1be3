import { DEFAULT_LANGUAGE, isInterfaceLanguage, type InterfaceLanguage } from './languages';

// The language the interface shows now. The language chooser sets it; until then the page's
// `lang` query or Japanese.
let current: InterfaceLanguage = DEFAULT_LANGUAGE;
const listeners = new Set<(lang: InterfaceLanguage) => void>();

export function getInterfaceLanguage(): InterfaceLanguage {
  return current;
}

export function setInterfaceLanguage(lang: InterfaceLanguage): void {
  if (lang === current) return;
  current = lang;
  for (const listener of listeners) listener(lang);
}

export function subscribeInterfaceLanguage(listener: (lang: InterfaceLanguage) => void): () => void {
  listeners.add(listener);
  return () => listeners.delete(listener);
}

export function languageFromQuery(search: string): InterfaceLanguage | null {
  const lang = new URLSearchParams(search).get('lang');
  return isInterfaceLanguage(lang) ? lang : null;
}
