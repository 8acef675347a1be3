import { defineMessages } from '../catalogue';
import type en from './en';

/** The client core's texts: maintenance, announcements, screen loading, the session notices, the language chooser. */
export const coreMessages = defineMessages<typeof en>('core', {
  ja: () => import('./ja'),
  uz: () => import('./uz'),
  en: () => import('./en'),
  ru: () => import('./ru'),
  zh: () => import('./zh'),
  vi: () => import('./vi'),
  ne: () => import('./ne'),
});

export type CoreMessageKey = Parameters<typeof coreMessages.translate>[0];
