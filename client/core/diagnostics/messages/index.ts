import { defineMessages } from '../../i18n/catalogue';
import type en from './en';

/** The diagnostics texts: the guardian's banner and drawer, and the crash screen. */
export const diagnosticsCatalogue = defineMessages<typeof en>('diagnostics', import.meta.glob(['./*.ts', '!./index.ts']));

export type DiagnosticsMessageKey = Parameters<typeof diagnosticsCatalogue.translate>[0];
