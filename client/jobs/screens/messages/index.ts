import { defineMessages } from '../../../core/i18n/catalogue';
import type en from './en';

/** Texts of the jobs and schools tabs and their detail overlays. */
export const jobScreenMessages = defineMessages<typeof en>('jobs-screens', {
  ja: () => import('./ja'),
  uz: () => import('./uz'),
  en: () => import('./en'),
  ru: () => import('./ru'),
  zh: () => import('./zh'),
  vi: () => import('./vi'),
  ne: () => import('./ne'),
});
