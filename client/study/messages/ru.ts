import type { MessageTable } from '../../core/i18n/catalogue';
import type en from './en';

export default {
  studioKanji: 'Кандзи',
  studioVocab: 'Лексика',
} satisfies MessageTable<keyof typeof en>;
