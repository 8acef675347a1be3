import type { MessageTable } from '../../core/i18n/catalogue';
import type en from './en';

export default {
  close: 'Đóng',
  comingSoon: 'Mục này đang được chuẩn bị.',
} satisfies MessageTable<keyof typeof en>;
