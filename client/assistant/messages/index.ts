import { defineMessages } from '../../core/i18n/catalogue';
import type en from './en';

/** Texts of the assistant. */
export const assistantMessages = defineMessages<typeof en>('assistant', import.meta.glob(['./*.ts', '!./index.ts']));
