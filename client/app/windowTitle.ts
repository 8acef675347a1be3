import type { InterfaceLanguage } from '../core/i18n/languages';
import type { Tab } from '../core/navigation/tabs';
import { shellText } from './shellMessages';

export const PRODUCT_NAME = 'Tenvo';

const TITLE_KEYS = {
  home: 'titleHome',
  jobs: 'titleJobs',
  service: 'titleService',
  academy: 'titleAcademy',
  profile: 'titleProfile',
} as const;

/** The window title: the product name and what the tab shows, in the interface language. */
export function windowTitle(tab: Tab, lang: InterfaceLanguage): string {
  return `${PRODUCT_NAME} — ${shellText(lang, TITLE_KEYS[tab])}`;
}
