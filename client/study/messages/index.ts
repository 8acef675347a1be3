import { defineMessages } from '../../core/i18n/catalogue';
import type en from './en';

/** The study screens' texts: the kanji and vocabulary studio. */
export const studyMessages = defineMessages<typeof en>('study', {
  ja: () => import('./ja'),
  uz: () => import('./uz'),
  en: () => import('./en'),
  ru: () => import('./ru'),
  zh: () => import('./zh'),
  vi: () => import('./vi'),
  ne: () => import('./ne'),
});
