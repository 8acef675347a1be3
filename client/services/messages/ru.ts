import type { MessageTable } from '../../core/i18n/catalogue';
import type en from './en';

export default {
  titleService: 'Автосервис',
  openMap: 'Открыть карту',
} satisfies MessageTable<keyof typeof en>;
