import { defineMessages } from '../../i18n/catalogue';
import type en from './en';

/** The diagnostics texts: the guardian's banner and drawer, and the crash screen. */
export const diagnosticsCatalogue = defineMessages<typeof en>('diagnostics', {
  ja: () => import('./ja'),
  uz: () => import('./uz'),
  en: () => import('./en'),
  ru: () => import('./ru'),
  zh: () => import('./zh'),
  vi: () => import('./vi'),
  ne: () => import('./ne'),
});

export type DiagnosticsMessageKey = Parameters<typeof diagnosticsCatalogue.translate>[0];
