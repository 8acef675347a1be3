// The inquiry a signed-in user sends a workshop, checked against the server's limits before
// anything is sent.
import { isTimeWindow, isVehicleClass } from './autoServiceCatalog';

export const INQUIRY_LIMITS = Object.freeze({ vehicleModel: 120, message: 1000, contactPhone: 40, contactEmail: 120 });

export interface InquiryForm {
  readonly vehicleClass: string;
  readonly vehicleModel: string;
  readonly preferredDate: string;
  readonly preferredTimeWindow: string;
  readonly message: string;
  readonly contactPhone: string;
  readonly contactEmail: string;
}

export interface Inquiry extends InquiryForm {
  readonly applicantName: string;
}

export const EMPTY_INQUIRY: InquiryForm = {
  vehicleClass: '',
  vehicleModel: '',
  preferredDate: '',
  preferredTimeWindow: 'anytime',
  message: '',
  contactPhone: '',
  contactEmail: '',
};

/** The message keys of what is wrong with a form, by field ("contact" when nothing reaches the sender). */
export type InquiryProblem =
  | 'inquiryNeedsContact'
  | 'inquiryMessageTooLong'
  | 'inquiryPhoneTooLong'
  | 'inquiryEmailInvalid'
  | 'inquiryVehicleModelTooLong'
  | 'inquiryDateInvalid'
  | 'inquiryDatePast'
  | 'inquiryVehicleClassUnknown';

export type InquiryCheck = { readonly ok: true; readonly inquiry: Inquiry } | { readonly ok: false; readonly problems: Readonly<Partial<Record<keyof InquiryForm | 'contact', InquiryProblem>>> };

const EMAIL = /^[^\s@]+@[^\s@.]+(\.[^\s@.]+)+$/;
const ISO_DAY = /^\d{4}-\d{2}-\d{2}$/;

function isRealDay(text: string): boolean {
  if (!ISO_DAY.test(text)) return false;
  const date = new Date(`${text}T00:00:00Z`);
  return !Number.isNaN(date.getTime()) && date.toISOString().slice(0, 10) === text;
}

/** Today in Japan, where the workshops are, as "YYYY-MM-DD". */
export function japanToday(nowMs: number): string {
  return new Date(nowMs + 9 * 3_600_000).toISOString().slice(0, 10);
}

/** The name the workshop sees: the profile's full name, else name, else company name. */
export function applicantNameOf(profile: unknown): string {
  const p = profile && typeof profile === 'object' ? (profile as Record<string, unknown>) : {};
  const data = p.profileData && typeof p.profileData === 'object' ? (p.profileData as Record<string, unknown>) : {};
  for (const value of [p.fullName, data.fullName, p.name, data.name, p.companyName, data.companyName]) {
    if (typeof value === 'string' && value.trim()) return value.trim();
  }
  return '';
}

export function checkInquiry(form: InquiryForm, profile: unknown, nowMs: number): InquiryCheck {
  const f = {
    vehicleClass: form.vehicleClass.trim(),
    vehicleModel: form.vehicleModel.trim(),
    preferredDate: form.preferredDate.trim(),
    preferredTimeWindow: isTimeWindow(form.preferredTimeWindow) ? form.preferredTimeWindow : 'anytime',
    message: form.message.trim(),
    contactPhone: form.contactPhone.trim(),
    contactEmail: form.contactEmail.trim(),
  };
  const problems: Partial<Record<keyof InquiryForm | 'contact', InquiryProblem>> = {};
  if (!f.contactPhone && !f.contactEmail && !f.message) problems.contact = 'inquiryNeedsContact';
  if (f.message.length > INQUIRY_LIMITS.message) problems.message = 'inquiryMessageTooLong';
  if (f.contactPhone.length > INQUIRY_LIMITS.contactPhone) problems.contactPhone = 'inquiryPhoneTooLong';
  if (f.contactEmail && (f.contactEmail.length > INQUIRY_LIMITS.contactEmail || !EMAIL.test(f.contactEmail))) problems.contactEmail = 'inquiryEmailInvalid';
  if (f.vehicleModel.length > INQUIRY_LIMITS.vehicleModel) problems.vehicleModel = 'inquiryVehicleModelTooLong';
  if (f.vehicleClass && !isVehicleClass(f.vehicleClass)) problems.vehicleClass = 'inquiryVehicleClassUnknown';
  if (f.preferredDate) {
    if (!isRealDay(f.preferredDate)) problems.preferredDate = 'inquiryDateInvalid';
    else if (f.preferredDate < japanToday(nowMs)) problems.preferredDate = 'inquiryDatePast';
  }
  if (Object.keys(problems).length > 0) return { ok: false, problems };
  return { ok: true, inquiry: { ...f, applicantName: applicantNameOf(profile) } };
}

/** Whole yen from what the owner typed, null for blank, undefined for anything else. */
export function readQuote(text: string): number | null | undefined {
  const cleaned = text.replace(/[,¥\s]/g, '');
  if (cleaned === '') return null;
  return /^\d{1,9}$/.test(cleaned) ? Number(cleaned) : undefined;
}
