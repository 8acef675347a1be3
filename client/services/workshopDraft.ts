// A workshop owner's editable draft: blank, from a template, or from a published workshop.
import { catalogText, LISTING_TEMPLATES } from './autoServiceCatalog';
import type { Workshop, WorkshopRecord } from './workshopRecord';

/** The editor's fields; numbers are kept as typed until saved. */
export interface WorkshopDraft extends Omit<WorkshopRecord, 'basePriceYen' | 'serviceMenu'> {
  readonly basePriceYen: string;
  readonly serviceMenu: readonly { readonly name: string; readonly priceYen: string; readonly duration: string }[];
}

export const BLANK_DRAFT: WorkshopDraft = {
  title: '',
  shopName: '',
  serviceCategory: 'shaken',
  certificationType: 'general_service',
  certificationNumber: '',
  vehicleClasses: [],
  serviceFeatures: [],
  languages: ['JP'],
  basePriceYen: '',
  priceDisplay: '',
  statutoryFeeNote: '',
  estimatedDuration: '',
  prefecture: '',
  city: '',
  address: '',
  nearestStation: '',
  businessHours: '',
  regularHoliday: '',
  phone: '',
  description: '',
  phoneMode: 'public',
  image: '',
  images: [],
  serviceMenu: [],
};

/** A draft from a template, its texts in Japanese for a Japanese interface and English otherwise. */
export function draftFromTemplate(templateId: string, language: string, shopName: string): WorkshopDraft {
  const template = LISTING_TEMPLATES.find((t) => t.id === templateId);
  if (!template) return { ...BLANK_DRAFT, shopName };
  const pick = (text: { ja: string; en: string }) => (language.startsWith('ja') ? text.ja : text.en);
  return {
    ...BLANK_DRAFT,
    shopName,
    title: catalogText(template.label, language),
    serviceCategory: template.serviceCategory,
    certificationType: template.certificationType,
    vehicleClasses: [...template.vehicleClasses],
    serviceFeatures: [...template.serviceFeatures],
    basePriceYen: String(template.basePriceYen),
    serviceMenu: template.menu.map((item) => ({ name: pick(item.name), priceYen: String(item.priceYen), duration: pick(item.duration) })),
  };
}

export function draftFromWorkshop(workshop: Workshop): WorkshopDraft {
  const { id: _id, authorId: _author, companyName: _company, verified: _verified, deleted: _deleted, ...record } = workshop;
  return {
    ...record,
    basePriceYen: record.basePriceYen > 0 ? String(record.basePriceYen) : '',
    serviceMenu: record.serviceMenu.map((item) => ({ name: item.name, priceYen: String(item.priceYen), duration: item.duration })),
  };
}

/** The draft as a record for the normaliser: typed amounts become numbers (blank or unreadable ones 0). */
export function draftToRecord(draft: WorkshopDraft): Record<string, unknown> {
  const amount = (text: string) => {
    const n = Number(text.replace(/[,¥\s]/g, ''));
    return Number.isFinite(n) ? n : 0;
  };
  return { ...draft, basePriceYen: amount(draft.basePriceYen), serviceMenu: draft.serviceMenu.map((item) => ({ ...item, priceYen: amount(item.priceYen) })) };
}
