import { defineMessages } from '../../../core/i18n/catalogue';
import type en from './en';

/** Texts of the world clocks and weather in the side panels. */
export const worldTimeMessages = defineMessages<typeof en>('world-time', import.meta.glob(['./*.ts', '!./index.ts']));
