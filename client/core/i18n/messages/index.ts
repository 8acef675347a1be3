import { defineMessages } from '../catalogue';
import type en from './en';

/** The client core's texts: maintenance, announcements, screen loading, the session notices, the language chooser. */
export const coreMessages = defineMessages<typeof en>('core', import.meta.glob(['./*.ts', '!./index.ts']));

export type CoreMessageKey = Parameters<typeof coreMessages.translate>[0];
