import { defineMessages } from '../../core/i18n/catalogue';
import type en from './en';

/** Texts of the document passport, the prep exchange and the calendar notes. */
export const complianceMessages = defineMessages<typeof en>('compliance', import.meta.glob(['./*.ts', '!./index.ts']));
