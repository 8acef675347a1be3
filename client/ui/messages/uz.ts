import type { MessageTable } from '../../core/i18n/catalogue';
import type en from './en';

export default {
  close: 'Yopish',
  comingSoon: 'Bu bo‘lim tayyorlanmoqda.',
} satisfies MessageTable<keyof typeof en>;
