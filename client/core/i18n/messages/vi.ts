import type { MessageTable } from '../catalogue';
import type en from './en';

export default {
  maintenanceTitle: 'Đang bảo trì',
  maintenanceBody: 'Hệ thống đang được bảo trì. Vui lòng thử lại sau ít phút.',
  maintenanceReload: 'Tải lại',
  announcementClose: 'Đóng thông báo',
  announcementMore: 'Xem thêm',
  screenLoadFailed: 'Không thể tải màn hình này.',
  screenRetry: '再試行 / Qayta yuklash',
  adminPreview: 'Chế độ xem của quản trị viên',
  readOnly: 'chỉ xem',
  timeLeft: 'Thời gian còn lại',
  exit: 'Thoát',
  exitAdminPreview: 'Thoát chế độ xem của quản trị viên',
  sessionExpired: 'Phiên đăng nhập của bạn đã hết hạn. Vui lòng đăng nhập lại.',
  dismissNotice: 'Đóng thông báo',
  chooseLanguage: 'Chọn ngôn ngữ của bạn',
  changeLanguage: 'Đổi ngôn ngữ',
} satisfies MessageTable<keyof typeof en>;
