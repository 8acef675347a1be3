import type { MessageTable } from '../../../core/i18n/catalogue';
import type en from './en';

export default {
  titleAcademy: '驾校',
  searchFor: '搜索：{{q}}',
  jobTitle: '职位详情',
  schoolTitle: '驾校详情',
  listingId: '信息编号：{{id}}',
  comingSoon: '此栏目正在准备中。',
} satisfies MessageTable<keyof typeof en>;
