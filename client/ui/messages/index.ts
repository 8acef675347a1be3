import { defineMessages } from '../../core/i18n/catalogue';
import type en from './en';

/** The texts of the shared UI pieces: the overlay, the placeholder and the location option picker. */
export const uiMessages = defineMessages<typeof en>('ui', import.meta.glob(['./*.ts', '!./index.ts']));

export type UiMessageKey = Parameters<typeof uiMessages.translate>[0];
