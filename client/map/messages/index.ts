import { defineMessages } from '../../core/i18n/catalogue';
import type en from './en';

/** Texts of the map. */
export const mapMessages = defineMessages<typeof en>('map', import.meta.glob(['./*.ts', '!./index.ts']));
