import type { MessageTable } from '../../core/i18n/catalogue';
import type en from './en';

export default {
  showcaseTitle: 'Голосовой помощник',
  comingSoon: 'Этот раздел готовится.',
} satisfies MessageTable<keyof typeof en>;
