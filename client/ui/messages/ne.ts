import type { MessageTable } from '../../core/i18n/catalogue';
import type en from './en';

export default {
  // the shared overlay and placeholder
  close: 'बन्द गर्नुहोस्',
  comingSoon: 'यो खण्ड तयार हुँदैछ।',
  picker_searchPlaceholder: 'स्थान खोज्नुहोस्...',
  picker_noItems: 'कुनै वस्तु भेटिएन',
  picker_customHeading: 'अन्य (आफैं लेख्नुहोस्):',
  picker_customPlaceholder: 'मान लेख्नुहोस्...',
  picker_select: 'छान्नुहोस्',
  picker_close: 'बन्द गर्नुहोस्',
  picker_selected: 'छानिएको',
} satisfies MessageTable<keyof typeof en>;
