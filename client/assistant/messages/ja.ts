import type { MessageTable } from '../../core/i18n/catalogue';
import type en from './en';

export default {
  showcaseTitle: '音声アシスタント',
  comingSoon: 'この画面は準備中です。',
} satisfies MessageTable<keyof typeof en>;
