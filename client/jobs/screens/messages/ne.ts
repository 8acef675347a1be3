import type { MessageTable } from '../../../core/i18n/catalogue';
import type en from './en';

export default {
  titleAcademy: 'ड्राइभिङ स्कूलहरू',
  searchFor: 'खोज: {{q}}',
  jobTitle: 'रोजगारीको विवरण',
  schoolTitle: 'ड्राइभिङ स्कूलको विवरण',
  listingId: 'विज्ञापन ID: {{id}}',
  comingSoon: 'यो खण्ड तयार हुँदैछ।',
} satisfies MessageTable<keyof typeof en>;
