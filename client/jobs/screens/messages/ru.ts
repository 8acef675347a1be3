import type { MessageTable } from '../../../core/i18n/catalogue';
import type en from './en';

export default {
  titleAcademy: 'Автошколы',
  searchFor: 'Поиск: {{q}}',
  jobTitle: 'О вакансии',
  schoolTitle: 'Об автошколе',
  listingId: 'ID объявления: {{id}}',
  comingSoon: 'Этот раздел готовится.',
} satisfies MessageTable<keyof typeof en>;
