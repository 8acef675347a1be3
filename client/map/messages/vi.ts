import type { MessageTable } from '../../core/i18n/catalogue';
import type en from './en';

export default {
  mapTitle: 'Bản đồ',
  comingSoon: 'Mục này đang được chuẩn bị.',
} satisfies MessageTable<keyof typeof en>;
