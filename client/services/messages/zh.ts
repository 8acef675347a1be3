import type { MessageTable } from '../../core/i18n/catalogue';
import type en from './en';

export default {
  titleService: '汽车服务',
  openMap: '打开地图',
} satisfies MessageTable<keyof typeof en>;
