import { defineMessages } from '../../i18n/catalogue';
import type en from './en';

/** The account texts: the e-mail code field, the password reset and the account deletion notice. */
export const accountMessages = defineMessages<typeof en>('account', {
  ja: () => import('./ja'),
  uz: () => import('./uz'),
  en: () => import('./en'),
  ru: () => import('./ru'),
  zh: () => import('./zh'),
  vi: () => import('./vi'),
  ne: () => import('./ne'),
});

export type AccountMessageKey = Parameters<typeof accountMessages.translate>[0];
