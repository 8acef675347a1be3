import type { MessageTable } from '../../core/i18n/catalogue';
import type en from './en';

export default {
  studioKanji: 'Kanji iyerogliflari',
  studioVocab: 'Lug‘at',
} satisfies MessageTable<keyof typeof en>;
