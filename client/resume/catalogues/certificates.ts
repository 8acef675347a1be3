// Technical certificates (crane, forklift, …) by their normalised id, with the forms older
// records stored them in.
import type { LocalizedText } from '../../core/i18n/languages';

export interface Certificate {
  readonly id: string;
  readonly ja: string;
  readonly label: LocalizedText;
  readonly accepted: readonly string[];
}

const cert = (id: string, ja: string, label: LocalizedText, accepted: readonly string[]): Certificate => ({ id, ja, label, accepted });

export const CERTIFICATES: readonly Certificate[] = [
  cert('forklift', 'フォークリフト運転技能講習', { ja: 'フォークリフト', uz: 'Forklift', en: 'Forklift', ru: 'Вилочный погрузчик', zh: '叉车', vi: 'Xe nâng', ne: 'फोर्कलिफ्ट' }, ['tech_forklift']),
  cert('tamakake', '玉掛け技能講習', { ja: '玉掛け', uz: 'Yuk ilish (tamakake)', en: 'Slinging (Tamakake)', ru: 'Стропальщик (тамакакэ)', zh: '吊挂作业', vi: 'Móc cáp (Tamakake)', ne: 'स्लिङ्गिङ (तामाकाके)' }, ['tech_tamakake']),
  cert('crane', '小型移動式クレーン運転技能講習', { ja: '小型移動式クレーン', uz: 'Kichik kran', en: 'Small Mobile Crane', ru: 'Малый кран', zh: '小型移动式起重机', vi: 'Cần cẩu di động nhỏ', ne: 'सानो मोबाइल क्रेन' }, ['tech_kogata_kuren', 'kogata_kuren']),
  cert('mobile_crane', '移動式クレーン運転士免許', { ja: '移動式クレーン', uz: 'Avtokran', en: 'Mobile Crane', ru: 'Автокран', zh: '移动式起重机', vi: 'Cần cẩu di động', ne: 'मोबाइल क्रेन' }, ['tech_kurendai', 'kurendai']),
  cert('excavator', '車両系建設機械運転技能講習', { ja: '車両系建設機械', uz: 'Ekskavator / qurilish texnikasi', en: 'Excavator / Construction Machinery', ru: 'Экскаватор / стройтехника', zh: '挖掘机/建筑机械', vi: 'Máy xúc / máy xây dựng', ne: 'एक्साभेटर / निर्माण मेसिन' }, ['tech_sharyo_kensetsu', 'sharyo_kensetsu']),
  cert('aerial_work', '高所作業車運転技能講習', { ja: '高所作業車', uz: 'Balandlikda ishlash mashinasi', en: 'Aerial Work Platform', ru: 'Автовышка', zh: '高空作业车', vi: 'Xe nâng người làm việc trên cao', ne: 'उचाइमा काम गर्ने प्लेटफर्म' }, ['tech_kojo_sagyo', 'kojo_sagyo']),
  cert('welding', 'ガス溶接・アーク溶接', { ja: 'ガス溶接・アーク溶接', uz: 'Payvandlash (gaz / yoy)', en: 'Gas / Arc Welding', ru: 'Сварка (газовая / дуговая)', zh: '气焊/电弧焊', vi: 'Hàn khí / hàn hồ quang', ne: 'ग्यास / आर्क वेल्डिङ' }, ['tech_gas_yousetsu', 'gas_yousetsu', 'tech_arc_yousetsu', 'arc_yousetsu']),
  cert('hazardous', '危険物取扱者', { ja: '危険物取扱者', uz: 'Xavfli yuklar bilan ishlash', en: 'Hazardous Materials Handler', ru: 'Работа с опасными грузами', zh: '危险品处理资格', vi: 'Xử lý vật liệu nguy hiểm', ne: 'खतरनाक पदार्थ ह्यान्डलर' }, ['tech_kikenbutsu', 'kikenbutsu']),
];

const ACCEPTED: ReadonlyMap<string, string> = new Map(CERTIFICATES.flatMap((entry) => entry.accepted.map((form) => [form, entry.id] as const)));

/** A stored certificate value as its normalised id ("" for blanks and non-text). */
export function normalizeCertificateId(value: unknown): string {
  if (typeof value !== 'string') return '';
  const id = value.trim().toLowerCase().replace(/^cert_/, 'tech_');
  if (!id) return '';
  return ACCEPTED.get(id) ?? id.replace(/^tech_/, '');
}

export function normalizeCertificateList(values: unknown): string[] {
  const list = Array.isArray(values) ? values : typeof values === 'string' ? [values] : [];
  return [...new Set(list.map(normalizeCertificateId).filter((id) => id !== ''))];
}
