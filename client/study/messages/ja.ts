import type { MessageTable } from '../../core/i18n/catalogue';
import type en from './en';

export default {
  studioKanji: '漢字',
  studioVocab: '語彙',
} satisfies MessageTable<keyof typeof en>;
