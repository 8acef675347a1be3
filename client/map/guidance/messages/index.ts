import { defineMessages } from '../../../core/i18n/catalogue';
import type en from './en';

/** Instruction texts of guidance steps in the interface languages. */
export const guidanceMessages = defineMessages<typeof en>('map-guidance', import.meta.glob(['./*.ts', '!./index.ts']));
