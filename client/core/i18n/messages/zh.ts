import type { MessageTable } from '../catalogue';
import type en from './en';

export default {
  maintenanceTitle: '系统维护中',
  maintenanceBody: '系统正在维护，请稍后再试。',
  maintenanceReload: '重新加载',
  announcementClose: '关闭公告',
  announcementMore: '了解详情',
  screenLoadFailed: '无法加载此页面。',
  screenRetry: '再試行 / Qayta yuklash',
  adminPreview: '管理员预览',
  readOnly: '只读',
  timeLeft: '剩余时间',
  exit: '退出',
  exitAdminPreview: '退出管理员预览',
  sessionExpired: '您的会话已过期，请重新登录。',
  dismissNotice: '关闭提示',
  chooseLanguage: '请选择语言',
  changeLanguage: '更改语言',
} satisfies MessageTable<keyof typeof en>;
