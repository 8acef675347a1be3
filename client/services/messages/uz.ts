import type { MessageTable } from '../../core/i18n/catalogue';
import type en from './en';

export default {
  titleService: 'Avtomobil xizmatlari',
  openMap: 'Xaritani ochish',
} satisfies MessageTable<keyof typeof en>;
