import type { MessageTable } from '../../core/i18n/catalogue';
import type en from './en';

export default {
  // the shared overlay and placeholder
  close: '关闭',
  comingSoon: '此栏目正在准备中。',
  picker_searchPlaceholder: '搜索地点...',
  picker_noItems: '未找到相关项',
  picker_customHeading: '其他（手动输入）：',
  picker_customPlaceholder: '请输入...',
  picker_select: '选择',
  picker_close: '关闭',
  picker_selected: '已选择',
} satisfies MessageTable<keyof typeof en>;
