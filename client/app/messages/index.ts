import { defineMessages } from '../../core/i18n/catalogue';
import type en from './en';

/** The frame's texts: tabs, header, start screens, placeholders and side panels. */
export const appMessages = defineMessages<typeof en>('app', import.meta.glob(['./*.ts', '!./index.ts']));

export type ShellMessageKey = Parameters<typeof appMessages.translate>[0];
