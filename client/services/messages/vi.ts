import type { MessageTable } from '../../core/i18n/catalogue';
import type en from './en';

export default {
  titleService: 'Dịch vụ ô tô',
  openMap: 'Mở bản đồ',
} satisfies MessageTable<keyof typeof en>;
