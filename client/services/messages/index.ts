import { defineMessages } from '../../core/i18n/catalogue';
import type en from './en';

/** Texts of the service tab. */
export const serviceMessages = defineMessages<typeof en>('services', import.meta.glob(['./*.ts', '!./index.ts']));
