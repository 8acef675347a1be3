import type { MessageTable } from '../../core/i18n/catalogue';
import type en from './en';

export default {
  studioKanji: 'Chữ Hán',
  studioVocab: 'Từ vựng',
} satisfies MessageTable<keyof typeof en>;
