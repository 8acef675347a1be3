import { defineMessages } from '../../../core/i18n/catalogue';
import type en from './en';

/** Texts of the jobs and schools tabs and their detail overlays. */
export const jobScreenMessages = defineMessages<typeof en>('jobs-screens', import.meta.glob(['./*.ts', '!./index.ts']));
