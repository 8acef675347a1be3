import { defineMessages } from '../../core/i18n/catalogue';
import type en from './en';

/** Texts of the shared overlay and placeholder pieces. */
export const uiMessages = defineMessages<typeof en>('ui', import.meta.glob(['./*.ts', '!./index.ts']));
