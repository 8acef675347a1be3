// The workshop record: normalised before every create or update, and read from server answers.

export interface WorkshopMenuItem {
  readonly name: string;
  readonly priceYen: number;
  readonly duration: string;
}

/** The record as sent to the server. */
export interface WorkshopRecord {
  readonly title: string;
  readonly shopName: string;
  readonly serviceCategory: string;
  readonly certificationType: string;
  readonly certificationNumber: string;
  readonly vehicleClasses: readonly string[];
  readonly serviceFeatures: readonly string[];
  readonly languages: readonly string[];
  readonly basePriceYen: number;
  readonly priceDisplay: string;
  readonly statutoryFeeNote: string;
  readonly estimatedDuration: string;
  readonly prefecture: string;
  readonly city: string;
  readonly address: string;
  readonly nearestStation: string;
  readonly businessHours: string;
  readonly regularHoliday: string;
  readonly phone: string;
  readonly description: string;
  readonly phoneMode: string;
  readonly image: string;
  readonly images: readonly string[];
  readonly serviceMenu: readonly WorkshopMenuItem[];
}

/** A workshop as the directory shows it. */
export interface Workshop extends WorkshopRecord {
  readonly id: string;
  readonly authorId: string;
  readonly companyName: string;
  readonly verified: boolean;
  readonly deleted: boolean;
}

export const MAX_IMAGES = 8;
export const MAX_MENU_ITEMS = 10;
const MENU_NAME_LIMIT = 120;
const MENU_DURATION_LIMIT = 60;

type Loose = Readonly<Record<string, unknown>>;
const isRecord = (value: unknown): value is Loose => typeof value === 'object' && value !== null && !Array.isArray(value);
const text = (value: unknown): string => (typeof value === 'string' ? value.trim() : typeof value === 'number' && Number.isFinite(value) ? String(value) : '');
const texts = (value: unknown): string[] => (Array.isArray(value) ? value.map(text).filter(Boolean) : []);
const number = (value: unknown): number => (typeof value === 'number' ? value : typeof value === 'string' && value.trim() !== '' ? Number(value.trim()) : NaN);

/** Whole yen for a positive amount, else 0. */
function positiveYen(value: unknown): number {
  const n = number(value);
  return Number.isFinite(n) && n > 0 ? Math.round(n) : 0;
}

function menuItem(value: unknown): WorkshopMenuItem | null {
  if (!isRecord(value)) return null;
  const name = text(value.name).slice(0, MENU_NAME_LIMIT);
  if (!name) return null;
  const price = number(value.priceYen);
  return { name, priceYen: Number.isFinite(price) && price >= 0 ? Math.round(price) : 0, duration: text(value.duration).slice(0, MENU_DURATION_LIMIT) };
}

export function normalizeWorkshop(input: unknown): WorkshopRecord {
  const r: Loose = isRecord(input) ? input : {};
  const images = texts(r.images).slice(0, MAX_IMAGES);
  const languages = texts(r.languages);
  return {
    title: text(r.title),
    shopName: text(r.shopName) || text(r.companyName),
    serviceCategory: text(r.serviceCategory) || 'shaken',
    certificationType: text(r.certificationType) || 'general_service',
    certificationNumber: text(r.certificationNumber),
    vehicleClasses: texts(r.vehicleClasses),
    serviceFeatures: texts(r.serviceFeatures),
    languages: languages.length > 0 ? languages : ['JP'],
    basePriceYen: positiveYen(r.basePriceYen),
    priceDisplay: text(r.priceDisplay),
    statutoryFeeNote: text(r.statutoryFeeNote),
    estimatedDuration: text(r.estimatedDuration),
    prefecture: text(r.prefecture),
    city: text(r.city),
    address: text(r.address),
    nearestStation: text(r.nearestStation),
    businessHours: text(r.businessHours),
    regularHoliday: text(r.regularHoliday),
    phone: text(r.phone),
    description: text(r.description),
    phoneMode: text(r.phoneMode) || 'public',
    image: text(r.image) || images[0] || '',
    images,
    serviceMenu: (Array.isArray(r.serviceMenu) ? r.serviceMenu : [])
      .map(menuItem)
      .filter((entry): entry is WorkshopMenuItem => entry !== null)
      .slice(0, MAX_MENU_ITEMS),
  };
}

/** A workshop from a server answer; null for anything without an id. */
export function readWorkshop(input: unknown): Workshop | null {
  if (!isRecord(input)) return null;
  const id = text(input.id ?? input._id);
  if (!id) return null;
  const verification = isRecord(input.verification) ? input.verification : {};
  const author = isRecord(input.author) ? input.author : {};
  return {
    ...normalizeWorkshop(input),
    id,
    authorId: text(input.authorId ?? input.ownerId ?? author.id),
    companyName: text(input.companyName ?? author.companyName),
    verified: input.isVerified === true || input.verified === true || verification.status === 'verified' || author.isVerified === true,
    deleted: input.deleted === true || Boolean(input.deletedAt) || text(input.status) === 'trashed',
  };
}

/** The workshop's price in yen: the base price, a price in the display text, the cheapest menu item; 0 when unknown. */
export function workshopPrice(record: Pick<WorkshopRecord, 'basePriceYen' | 'priceDisplay' | 'serviceMenu'> | Loose): number {
  const r = record as Loose;
  const base = number(r.basePriceYen);
  if (Number.isFinite(base) && base > 0) return Math.round(base);
  const display = text(r.priceDisplay).normalize('NFKC').replace(/,/g, '');
  const digits = /(?<!\d)\d{3,7}(?!\d)/.exec(display);
  if (digits && Number(digits[0]) > 0) return Number(digits[0]);
  const menu = Array.isArray(r.serviceMenu) ? r.serviceMenu : [];
  const prices = menu.map((entry) => (isRecord(entry) ? number(entry.priceYen) : NaN)).filter((n) => Number.isFinite(n) && n > 0);
  return prices.length > 0 ? Math.min(...prices) : 0;
}
