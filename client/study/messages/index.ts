import { defineMessages } from '../../core/i18n/catalogue';
import type en from './en';

/** The study screens' texts: the kanji and vocabulary studio. */
export const studyMessages = defineMessages<typeof en>('study', import.meta.glob(['./*.ts', '!./index.ts']));
