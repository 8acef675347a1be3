import { DEFAULT_LANGUAGE, isInterfaceLanguage, normalizeLanguage, type InterfaceLanguage } from './languages';

// The language the interface shows now, for the whole page. All screens observe it.
let current: InterfaceLanguage = DEFAULT_LANGUAGE;
const listeners = new Set<(lang: InterfaceLanguage) => void>();

export function getInterfaceLanguage(): InterfaceLanguage {
  return current;
}

export function setInterfaceLanguage(lang: InterfaceLanguage): void {
  if (lang === current) return;
  current = lang;
  for (const listener of [...listeners]) {
    try {
      listener(lang);
    } catch (error) {
      console.error('[i18n] a language listener failed', error);
    }
  }
}

/** Switches the active language at once for all screens; unknown codes become Japanese. */
export function setLanguage(code: unknown): InterfaceLanguage {
  const lang = normalizeLanguage(code);
  setInterfaceLanguage(lang);
  return lang;
}

export function subscribeInterfaceLanguage(listener: (lang: InterfaceLanguage) => void): () => void {
  listeners.add(listener);
  return () => listeners.delete(listener);
}

/** The page's `lang` query parameter when it is one of the seven codes exactly. */
export function languageFromQuery(search: string): InterfaceLanguage | null {
  const lang = new URLSearchParams(search).get('lang');
  return isInterfaceLanguage(lang) ? lang : null;
}
