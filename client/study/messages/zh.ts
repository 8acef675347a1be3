import type { MessageTable } from '../../core/i18n/catalogue';
import type en from './en';

export default {
  studioKanji: '汉字',
  studioVocab: '词汇',
} satisfies MessageTable<keyof typeof en>;
