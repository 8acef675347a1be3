import type { MessageTable } from '../../core/i18n/catalogue';
import type en from './en';

export default {
  showcaseTitle: 'आवाज सहायक',
  comingSoon: 'यो खण्ड तयार हुँदैछ।',
} satisfies MessageTable<keyof typeof en>;
