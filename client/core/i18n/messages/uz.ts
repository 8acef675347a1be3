import type { MessageTable } from '../catalogue';
import type en from './en';

export default {
  maintenanceTitle: 'Texnik ishlar olib borilmoqda',
  maintenanceBody: 'Hozirda tizimda texnik ishlar olib borilmoqda. Iltimos, birozdan so‘ng qayta urinib ko‘ring.',
  maintenanceReload: 'Qayta yuklash',
  announcementClose: 'E’lonni yopish',
  announcementMore: 'Batafsil',
  screenLoadFailed: 'Sahifani yuklab bo‘lmadi.',
  screenRetry: '再試行 / Qayta yuklash',
  adminPreview: 'Administrator ko‘rinishi',
  readOnly: 'faqat o‘qish uchun',
  timeLeft: 'Qolgan vaqt',
  exit: 'Chiqish',
  exitAdminPreview: 'Administrator ko‘rinishidan chiqish',
  sessionExpired: 'Sessiya muddati tugadi. Iltimos, qaytadan kiring.',
  dismissNotice: 'Xabarni yopish',
  chooseLanguage: 'Tilni tanlang',
  changeLanguage: 'Tilni o‘zgartirish',
} satisfies MessageTable<keyof typeof en>;
