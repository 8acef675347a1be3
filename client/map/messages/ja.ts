import type { MessageTable } from '../../core/i18n/catalogue';
import type en from './en';

export default {
  mapTitle: '地図',
  comingSoon: 'この画面は準備中です。',
} satisfies MessageTable<keyof typeof en>;
