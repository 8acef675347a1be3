import type { MessageTable } from '../../../core/i18n/catalogue';
import type en from './en';

export default {
  titleAcademy: '自動車教習所',
  searchFor: '検索: {{q}}',
  jobTitle: '求人の詳細',
  schoolTitle: '教習所の詳細',
  listingId: '掲載ID: {{id}}',
  comingSoon: 'この画面は準備中です。',
} satisfies MessageTable<keyof typeof en>;
