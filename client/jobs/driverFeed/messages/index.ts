import { defineMessages } from '../../../core/i18n/catalogue';
import type en from './en';

/** The jobs tab's texts: the list, the filter drawer, the cards and the job map. */
export const feedMessages = defineMessages<typeof en>('jobs-feed', import.meta.glob(['./*.ts', '!./index.ts']));

export type FeedMessageKey = Parameters<typeof feedMessages.translate>[0];
