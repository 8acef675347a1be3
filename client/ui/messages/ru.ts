import type { MessageTable } from '../../core/i18n/catalogue';
import type en from './en';

export default {
  // the shared overlay and placeholder
  close: 'Закрыть',
  comingSoon: 'Этот раздел готовится.',
  picker_searchPlaceholder: 'Поиск местоположения...',
  picker_noItems: 'Ничего не найдено',
  picker_customHeading: 'Другое (ввести вручную):',
  picker_customPlaceholder: 'Введите значение...',
  picker_select: 'Выбрать',
  picker_close: 'Закрыть',
  picker_selected: 'Выбрано',
} satisfies MessageTable<keyof typeof en>;
