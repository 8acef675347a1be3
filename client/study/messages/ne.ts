import type { MessageTable } from '../../core/i18n/catalogue';
import type en from './en';

export default {
  studioKanji: 'कान्जी',
  studioVocab: 'शब्दावली',
} satisfies MessageTable<keyof typeof en>;
