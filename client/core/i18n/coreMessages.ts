import type { InterfaceLanguage, LocalizedText } from './languages';

// Texts of the client core shown to users, one table per language, so that the localisation
// module can take them over key by key. Always rendered as text, never as markup.
export interface CoreMessages {
  readonly maintenanceTitle: string;
  readonly maintenanceBody: string;
  readonly maintenanceReload: string;
  readonly announcementClose: string;
  readonly announcementMore: string;
  readonly screenLoadFailed: string;
  readonly screenRetry: string;
}

export const CORE_MESSAGES: Readonly<Record<InterfaceLanguage, CoreMessages>> = {
  ja: {
    maintenanceTitle: 'メンテナンス中です',
    maintenanceBody: 'ただいまシステムのメンテナンスを行っています。しばらくしてから再度お試しください。',
    maintenanceReload: '再読み込み',
    announcementClose: 'お知らせを閉じる',
    announcementMore: '詳しく見る',
    screenLoadFailed: '画面を読み込めませんでした。',
    screenRetry: '再試行 / Qayta yuklash',
  },
  uz: {
    maintenanceTitle: 'Texnik ishlar olib borilmoqda',
    maintenanceBody: 'Hozirda tizimda texnik ishlar olib borilmoqda. Iltimos, birozdan so‘ng qayta urinib ko‘ring.',
    maintenanceReload: 'Qayta yuklash',
    announcementClose: 'E’lonni yopish',
    announcementMore: 'Batafsil',
    screenLoadFailed: 'Sahifani yuklab bo‘lmadi.',
    screenRetry: '再試行 / Qayta yuklash',
  },
  en: {
    maintenanceTitle: 'Under maintenance',
    maintenanceBody: 'We are carrying out maintenance right now. Please try again in a little while.',
    maintenanceReload: 'Reload',
    announcementClose: 'Close announcement',
    announcementMore: 'Learn more',
    screenLoadFailed: 'This screen could not be loaded.',
    screenRetry: '再試行 / Qayta yuklash',
  },
  ru: {
    maintenanceTitle: 'Идут технические работы',
    maintenanceBody: 'Сейчас проводятся технические работы. Пожалуйста, повторите попытку немного позже.',
    maintenanceReload: 'Обновить',
    announcementClose: 'Закрыть объявление',
    announcementMore: 'Подробнее',
    screenLoadFailed: 'Не удалось загрузить экран.',
    screenRetry: '再試行 / Qayta yuklash',
  },
  zh: {
    maintenanceTitle: '系统维护中',
    maintenanceBody: '系统正在维护，请稍后再试。',
    maintenanceReload: '重新加载',
    announcementClose: '关闭公告',
    announcementMore: '了解详情',
    screenLoadFailed: '无法加载此页面。',
    screenRetry: '再試行 / Qayta yuklash',
  },
  vi: {
    maintenanceTitle: 'Đang bảo trì',
    maintenanceBody: 'Hệ thống đang được bảo trì. Vui lòng thử lại sau ít phút.',
    maintenanceReload: 'Tải lại',
    announcementClose: 'Đóng thông báo',
    announcementMore: 'Xem thêm',
    screenLoadFailed: 'Không thể tải màn hình này.',
    screenRetry: '再試行 / Qayta yuklash',
  },
  ne: {
    maintenanceTitle: 'मर्मत कार्य भइरहेको छ',
    maintenanceBody: 'अहिले प्रणालीको मर्मत कार्य भइरहेको छ। कृपया केही समयपछि फेरि प्रयास गर्नुहोस्।',
    maintenanceReload: 'पुनः लोड गर्नुहोस्',
    announcementClose: 'सूचना बन्द गर्नुहोस्',
    announcementMore: 'थप जान्नुहोस्',
    screenLoadFailed: 'यो स्क्रिन लोड गर्न सकिएन।',
    screenRetry: '再試行 / Qayta yuklash',
  },
};

export type CoreMessageKey = keyof CoreMessages;

export function coreMessage(lang: InterfaceLanguage, key: CoreMessageKey): string {
  return CORE_MESSAGES[lang][key];
}

/** One message in all seven languages, as incidents carry it. */
export function coreMessageRecord(key: CoreMessageKey): LocalizedText {
  return {
    ja: CORE_MESSAGES.ja[key],
    uz: CORE_MESSAGES.uz[key],
    en: CORE_MESSAGES.en[key],
    ru: CORE_MESSAGES.ru[key],
    zh: CORE_MESSAGES.zh[key],
    vi: CORE_MESSAGES.vi[key],
    ne: CORE_MESSAGES.ne[key],
  };
}
