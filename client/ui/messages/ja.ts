import type { MessageTable } from '../../core/i18n/catalogue';
import type en from './en';

export default {
  close: '閉じる',
  comingSoon: 'この画面は準備中です。',
} satisfies MessageTable<keyof typeof en>;
