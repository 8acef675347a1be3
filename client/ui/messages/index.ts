import { defineMessages } from '../../core/i18n/catalogue';
import type en from './en';

/** Texts of the shared overlay and placeholder pieces. */
export const uiMessages = defineMessages<typeof en>('ui', {
  ja: () => import('./ja'),
  uz: () => import('./uz'),
  en: () => import('./en'),
  ru: () => import('./ru'),
  zh: () => import('./zh'),
  vi: () => import('./vi'),
  ne: () => import('./ne'),
});
