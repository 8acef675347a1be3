import { defineMessages } from '../../../core/i18n/catalogue';
import type en from './en';

/** Texts of the road sign inspector. */
export const roadSignMessages = defineMessages<typeof en>('map-road-signs', import.meta.glob(['./*.ts', '!./index.ts']));
