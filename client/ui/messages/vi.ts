import type { MessageTable } from '../../core/i18n/catalogue';
import type en from './en';

export default {
  // the shared overlay and placeholder
  close: 'Đóng',
  comingSoon: 'Mục này đang được chuẩn bị.',
  picker_searchPlaceholder: 'Tìm địa điểm...',
  picker_noItems: 'Không tìm thấy mục nào',
  picker_customHeading: 'Khác (tự nhập):',
  picker_customPlaceholder: 'Nhập giá trị...',
  picker_select: 'Chọn',
  picker_close: 'Đóng',
  picker_selected: 'Đã chọn',
} satisfies MessageTable<keyof typeof en>;
