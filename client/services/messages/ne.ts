import type { MessageTable } from '../../core/i18n/catalogue';
import type en from './en';

export default {
  titleService: 'सवारी सेवा',
  openMap: 'नक्सा खोल्नुहोस्',
} satisfies MessageTable<keyof typeof en>;
