import type { MessageTable } from '../../core/i18n/catalogue';
import type en from './en';

export default {
  mapTitle: 'Карта',
  comingSoon: 'Этот раздел готовится.',
} satisfies MessageTable<keyof typeof en>;
