import type { MessageTable } from '../../core/i18n/catalogue';
import type en from './en';

export default {
  // the shared overlay and placeholder
  close: 'Yopish',
  comingSoon: 'Bu bo‘lim tayyorlanmoqda.',
  picker_searchPlaceholder: 'Joylashuvni qidirish...',
  picker_noItems: 'Hech narsa topilmadi',
  picker_customHeading: 'Boshqa (qo‘lda kiritish):',
  picker_customPlaceholder: 'Qiymatni kiriting...',
  picker_select: 'Tanlash',
  picker_close: 'Yopish',
  picker_selected: 'Tanlangan',
} satisfies MessageTable<keyof typeof en>;
