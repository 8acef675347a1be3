import { defineMessages } from '../../core/i18n/catalogue';
import type en from './en';

/** The texts of the resume editor. */
export const resumeMessages = defineMessages<typeof en>('resume', import.meta.glob(['./*.ts', '!./index.ts']));

export type ResumeMessageKey = Parameters<typeof resumeMessages.translate>[0];
