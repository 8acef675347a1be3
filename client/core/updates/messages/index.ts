import { defineMessages } from '../../i18n/catalogue';
import type en from './en';

/** The update texts: the update banner, the forced-update dialog, the what's-new note and the settings row. */
export const updateMessages = defineMessages<typeof en>('updates', import.meta.glob(['./*.ts', '!./index.ts']));

export type UpdateMessageKey = Parameters<typeof updateMessages.translate>[0];
