import type { MessageTable } from '../../core/i18n/catalogue';
import type en from './en';

export default {
  // the shared overlay and placeholder
  close: '閉じる',
  comingSoon: 'この画面は準備中です。',
  picker_searchPlaceholder: '地域を検索...',
  picker_noItems: '該当する項目がありません',
  picker_customHeading: 'その他（直接入力）:',
  picker_customPlaceholder: '値を入力...',
  picker_select: '選択',
  picker_close: '閉じる',
  picker_selected: '選択中',
} satisfies MessageTable<keyof typeof en>;
