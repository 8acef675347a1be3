import { defineMessages } from '../../core/i18n/catalogue';
import type en from './en';

/** The texts of the shared UI pieces: the location option picker. */
export const uiMessages = defineMessages<typeof en>('ui', {
  ja: () => import('./ja'),
  uz: () => import('./uz'),
  en: () => import('./en'),
  ru: () => import('./ru'),
  zh: () => import('./zh'),
  vi: () => import('./vi'),
  ne: () => import('./ne'),
});

export type UiMessageKey = Parameters<typeof uiMessages.translate>[0];
