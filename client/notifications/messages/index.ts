import { defineMessages } from '../../core/i18n/catalogue';
import type en from './en';

/** The notifications screen's texts and the wording of application events. */
export const notificationMessages = defineMessages<typeof en>('notifications', import.meta.glob(['./*.ts', '!./index.ts']));

export type NotificationMessageKey = Parameters<typeof notificationMessages.translate>[0];
