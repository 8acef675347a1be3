import type { MessageTable } from '../../../core/i18n/catalogue';
import type en from './en';

export default {
  titleAcademy: 'Avtomaktablar',
  searchFor: 'Qidiruv: {{q}}',
  jobTitle: 'Ish haqida',
  schoolTitle: 'Avtomaktab haqida',
  listingId: 'E’lon ID: {{id}}',
  comingSoon: 'Bu bo‘lim tayyorlanmoqda.',
} satisfies MessageTable<keyof typeof en>;
