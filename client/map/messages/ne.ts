import type { MessageTable } from '../../core/i18n/catalogue';
import type en from './en';

export default {
  mapTitle: 'नक्सा',
  comingSoon: 'यो खण्ड तयार हुँदैछ।',
} satisfies MessageTable<keyof typeof en>;
