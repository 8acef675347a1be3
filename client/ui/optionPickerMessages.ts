import type { InterfaceLanguage } from '../core/i18n/languages';

// Texts of the location option picker, one table per language; always rendered as text.
export interface OptionPickerMessages {
  readonly searchPlaceholder: string;
  readonly noItems: string;
  readonly customHeading: string;
  readonly customPlaceholder: string;
  readonly select: string;
  readonly close: string;
  readonly selected: string;
}

export const OPTION_PICKER_MESSAGES: Readonly<Record<InterfaceLanguage, OptionPickerMessages>> = {
  ja: {
    searchPlaceholder: '地域を検索...',
    noItems: '該当する項目がありません',
    customHeading: 'その他（直接入力）:',
    customPlaceholder: '値を入力...',
    select: '選択',
    close: '閉じる',
    selected: '選択中',
  },
  uz: {
    searchPlaceholder: 'Joylashuvni qidirish...',
    noItems: 'Hech narsa topilmadi',
    customHeading: 'Boshqa (qo‘lda kiritish):',
    customPlaceholder: 'Qiymatni kiriting...',
    select: 'Tanlash',
    close: 'Yopish',
    selected: 'Tanlangan',
  },
  en: {
    searchPlaceholder: 'Search location...',
    noItems: 'No items found',
    customHeading: 'Other (Custom input):',
    customPlaceholder: 'Enter value...',
    select: 'Select',
    close: 'Close',
    selected: 'Selected',
  },
  ru: {
    searchPlaceholder: 'Поиск местоположения...',
    noItems: 'Ничего не найдено',
    customHeading: 'Другое (ввести вручную):',
    customPlaceholder: 'Введите значение...',
    select: 'Выбрать',
    close: 'Закрыть',
    selected: 'Выбрано',
  },
  zh: {
    searchPlaceholder: '搜索地点...',
    noItems: '未找到相关项',
    customHeading: '其他（手动输入）：',
    customPlaceholder: '请输入...',
    select: '选择',
    close: '关闭',
    selected: '已选择',
  },
  vi: {
    searchPlaceholder: 'Tìm địa điểm...',
    noItems: 'Không tìm thấy mục nào',
    customHeading: 'Khác (tự nhập):',
    customPlaceholder: 'Nhập giá trị...',
    select: 'Chọn',
    close: 'Đóng',
    selected: 'Đã chọn',
  },
  ne: {
    searchPlaceholder: 'स्थान खोज्नुहोस्...',
    noItems: 'कुनै वस्तु भेटिएन',
    customHeading: 'अन्य (आफैं लेख्नुहोस्):',
    customPlaceholder: 'मान लेख्नुहोस्...',
    select: 'छान्नुहोस्',
    close: 'बन्द गर्नुहोस्',
    selected: 'छानिएको',
  },
};

export const optionPickerText = (lang: InterfaceLanguage, key: keyof OptionPickerMessages): string => OPTION_PICKER_MESSAGES[lang][key];
