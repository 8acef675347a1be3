import type { InterfaceLanguage } from '../i18n/languages';

// Texts of the session screens: the administrator view banner and the session-expired notice.
// One table per language; always rendered as text, never as markup.
export interface SessionMessages {
  readonly adminPreview: string;
  readonly readOnly: string;
  readonly timeLeft: string;
  readonly exit: string;
  readonly exitAdminPreview: string;
  readonly sessionExpired: string;
  readonly dismissNotice: string;
}

export const SESSION_MESSAGES: Readonly<Record<InterfaceLanguage, SessionMessages>> = {
  ja: {
    adminPreview: '管理者プレビュー',
    readOnly: '閲覧のみ',
    timeLeft: '残り時間',
    exit: '終了',
    exitAdminPreview: '管理者プレビューを終了',
    sessionExpired: 'セッションの有効期限が切れました。もう一度ログインしてください。',
    dismissNotice: 'お知らせを閉じる',
  },
  uz: {
    adminPreview: 'Administrator ko‘rinishi',
    readOnly: 'faqat o‘qish uchun',
    timeLeft: 'Qolgan vaqt',
    exit: 'Chiqish',
    exitAdminPreview: 'Administrator ko‘rinishidan chiqish',
    sessionExpired: 'Sessiya muddati tugadi. Iltimos, qaytadan kiring.',
    dismissNotice: 'Xabarni yopish',
  },
  en: {
    adminPreview: 'Admin preview',
    readOnly: 'read-only',
    timeLeft: 'Time left',
    exit: 'Exit',
    exitAdminPreview: 'Exit admin preview',
    sessionExpired: 'Your session expired. Please sign in again.',
    dismissNotice: 'Dismiss notice',
  },
  ru: {
    adminPreview: 'Просмотр администратора',
    readOnly: 'только чтение',
    timeLeft: 'Осталось времени',
    exit: 'Выйти',
    exitAdminPreview: 'Выйти из просмотра администратора',
    sessionExpired: 'Срок действия сеанса истёк. Пожалуйста, войдите снова.',
    dismissNotice: 'Закрыть уведомление',
  },
  zh: {
    adminPreview: '管理员预览',
    readOnly: '只读',
    timeLeft: '剩余时间',
    exit: '退出',
    exitAdminPreview: '退出管理员预览',
    sessionExpired: '您的会话已过期，请重新登录。',
    dismissNotice: '关闭提示',
  },
  vi: {
    adminPreview: 'Chế độ xem của quản trị viên',
    readOnly: 'chỉ xem',
    timeLeft: 'Thời gian còn lại',
    exit: 'Thoát',
    exitAdminPreview: 'Thoát chế độ xem của quản trị viên',
    sessionExpired: 'Phiên đăng nhập của bạn đã hết hạn. Vui lòng đăng nhập lại.',
    dismissNotice: 'Đóng thông báo',
  },
  ne: {
    adminPreview: 'प्रशासक पूर्वावलोकन',
    readOnly: 'पढ्न मात्र',
    timeLeft: 'बाँकी समय',
    exit: 'बाहिरिनुहोस्',
    exitAdminPreview: 'प्रशासक पूर्वावलोकनबाट बाहिरिनुहोस्',
    sessionExpired: 'तपाईंको सत्रको म्याद सकियो। कृपया फेरि साइन इन गर्नुहोस्।',
    dismissNotice: 'सूचना बन्द गर्नुहोस्',
  },
};

export type SessionMessageKey = keyof SessionMessages;

export function sessionMessage(lang: InterfaceLanguage, key: SessionMessageKey): string {
  return SESSION_MESSAGES[lang][key];
}
