import type { MessageTable } from '../../core/i18n/catalogue';
import type en from './en';

export default {
  close: 'बन्द गर्नुहोस्',
  comingSoon: 'यो खण्ड तयार हुँदैछ।',
} satisfies MessageTable<keyof typeof en>;
