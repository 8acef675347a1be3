// Inquiry statuses an owner may set; the server may know more, which are shown as they come.
import type { InterfaceLanguage } from '../core/i18n/languages';
import { serviceMessages as messages } from './messages';

export const INQUIRY_STATUSES = ['new', 'contacted', 'quoted', 'booked', 'completed', 'declined'] as const;
type StatusKey = `status_${(typeof INQUIRY_STATUSES)[number]}`;

export function inquiryStatusLabel(status: string, lang: InterfaceLanguage): string {
  return (INQUIRY_STATUSES as readonly string[]).includes(status) ? messages.text(lang, `status_${status}` as StatusKey) : status;
}
