import type { MessageTable } from '../catalogue';
import type en from './en';

export default {
  maintenanceTitle: 'मर्मत कार्य भइरहेको छ',
  maintenanceBody: 'अहिले प्रणालीको मर्मत कार्य भइरहेको छ। कृपया केही समयपछि फेरि प्रयास गर्नुहोस्।',
  maintenanceReload: 'पुनः लोड गर्नुहोस्',
  announcementClose: 'सूचना बन्द गर्नुहोस्',
  announcementMore: 'थप जान्नुहोस्',
  screenLoadFailed: 'यो स्क्रिन लोड गर्न सकिएन।',
  screenRetry: '再試行 / Qayta yuklash',
  adminPreview: 'प्रशासक पूर्वावलोकन',
  readOnly: 'पढ्न मात्र',
  timeLeft: 'बाँकी समय',
  exit: 'बाहिरिनुहोस्',
  exitAdminPreview: 'प्रशासक पूर्वावलोकनबाट बाहिरिनुहोस्',
  sessionExpired: 'तपाईंको सत्रको म्याद सकियो। कृपया फेरि साइन इन गर्नुहोस्।',
  dismissNotice: 'सूचना बन्द गर्नुहोस्',
  chooseLanguage: 'आफ्नो भाषा छान्नुहोस्',
  changeLanguage: 'भाषा परिवर्तन गर्नुहोस्',
} satisfies MessageTable<keyof typeof en>;
