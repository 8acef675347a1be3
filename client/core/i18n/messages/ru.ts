import type { MessageTable } from '../catalogue';
import type en from './en';

export default {
  maintenanceTitle: 'Идут технические работы',
  maintenanceBody: 'Сейчас проводятся технические работы. Пожалуйста, повторите попытку немного позже.',
  maintenanceReload: 'Обновить',
  announcementClose: 'Закрыть объявление',
  announcementMore: 'Подробнее',
  screenLoadFailed: 'Не удалось загрузить экран.',
  screenRetry: '再試行 / Qayta yuklash',
  adminPreview: 'Просмотр администратора',
  readOnly: 'только чтение',
  timeLeft: 'Осталось времени',
  exit: 'Выйти',
  exitAdminPreview: 'Выйти из просмотра администратора',
  sessionExpired: 'Срок действия сеанса истёк. Пожалуйста, войдите снова.',
  dismissNotice: 'Закрыть уведомление',
  chooseLanguage: 'Выберите язык',
  changeLanguage: 'Сменить язык',
} satisfies MessageTable<keyof typeof en>;
