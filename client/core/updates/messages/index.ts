import { defineMessages } from '../../i18n/catalogue';
import type en from './en';

/** The update texts: the update banner, the forced-update dialog, the what's-new note and the settings row. */
export const updateMessages = defineMessages<typeof en>('updates', {
  ja: () => import('./ja'),
  uz: () => import('./uz'),
  en: () => import('./en'),
  ru: () => import('./ru'),
  zh: () => import('./zh'),
  vi: () => import('./vi'),
  ne: () => import('./ne'),
});

export type UpdateMessageKey = Parameters<typeof updateMessages.translate>[0];
