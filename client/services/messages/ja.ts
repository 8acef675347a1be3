import type { MessageTable } from '../../core/i18n/catalogue';
import type en from './en';

export default {
  titleService: '車のサービス',
  openMap: '地図を開く',
} satisfies MessageTable<keyof typeof en>;
