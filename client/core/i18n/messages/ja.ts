import type { MessageTable } from '../catalogue';
import type en from './en';

export default {
  maintenanceTitle: 'メンテナンス中です',
  maintenanceBody: 'ただいまシステムのメンテナンスを行っています。しばらくしてから再度お試しください。',
  maintenanceReload: '再読み込み',
  announcementClose: 'お知らせを閉じる',
  announcementMore: '詳しく見る',
  screenLoadFailed: '画面を読み込めませんでした。',
  screenRetry: '再試行 / Qayta yuklash',
  adminPreview: '管理者プレビュー',
  readOnly: '閲覧のみ',
  timeLeft: '残り時間',
  exit: '終了',
  exitAdminPreview: '管理者プレビューを終了',
  sessionExpired: 'セッションの有効期限が切れました。もう一度ログインしてください。',
  dismissNotice: 'お知らせを閉じる',
  chooseLanguage: '言語を選んでください',
  changeLanguage: '言語を変更',
} satisfies MessageTable<keyof typeof en>;
