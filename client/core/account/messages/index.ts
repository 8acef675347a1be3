import { defineMessages } from '../../i18n/catalogue';
import type en from './en';

/** The account texts: the e-mail code field, the password reset and the account deletion notice. */
export const accountMessages = defineMessages<typeof en>('account', import.meta.glob(['./*.ts', '!./index.ts']));

export type AccountMessageKey = Parameters<typeof accountMessages.translate>[0];
