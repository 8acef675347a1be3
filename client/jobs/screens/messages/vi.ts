import type { MessageTable } from '../../../core/i18n/catalogue';
import type en from './en';

export default {
  titleAcademy: 'Trường dạy lái xe',
  searchFor: 'Tìm kiếm: {{q}}',
  jobTitle: 'Chi tiết việc làm',
  schoolTitle: 'Chi tiết trường lái',
  listingId: 'Mã tin: {{id}}',
  comingSoon: 'Mục này đang được chuẩn bị.',
} satisfies MessageTable<keyof typeof en>;
