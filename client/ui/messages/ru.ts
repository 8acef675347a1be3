import type { MessageTable } from '../../core/i18n/catalogue';
import type en from './en';

export default {
  close: 'Закрыть',
  comingSoon: 'Этот раздел готовится.',
} satisfies MessageTable<keyof typeof en>;
