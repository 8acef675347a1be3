import { defineMessages } from '../../core/i18n/catalogue';
import type en from './en';

/** The frame's texts: tabs, header, start screens, placeholders and side panels. */
export const appMessages = defineMessages<typeof en>('app', {
  ja: () => import('./ja'),
  uz: () => import('./uz'),
  en: () => import('./en'),
  ru: () => import('./ru'),
  zh: () => import('./zh'),
  vi: () => import('./vi'),
  ne: () => import('./ne'),
});

export type ShellMessageKey = Parameters<typeof appMessages.translate>[0];
