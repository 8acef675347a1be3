import type { MessageTable } from '../../core/i18n/catalogue';
import type en from './en';

export default {
  close: '关闭',
  comingSoon: '此栏目正在准备中。',
} satisfies MessageTable<keyof typeof en>;
