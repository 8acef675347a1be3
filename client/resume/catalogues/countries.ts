// Countries a driver may live in: code, Japanese name, names in the interface languages, flag,
// dialling code, a phone number example and the licence system of the country.
import type { LocalizedText } from '../../core/i18n/languages';
import type { LicenceSystem } from './licences';

export interface ResidenceCountry {
  readonly code: string;
  readonly ja: string;
  readonly name: LocalizedText;
  readonly flag: string;
  readonly dialCode: string;
  readonly phonePlaceholder: string;
  /** The licence system its licences follow; Japan has none (its licences are the catalogue's own). */
  readonly licenceSystem: LicenceSystem | null;
}

const country = (code: string, ja: string, name: LocalizedText, flag: string, dialCode: string, phonePlaceholder: string, licenceSystem: LicenceSystem | null): ResidenceCountry =>
  ({ code, ja, name, flag, dialCode, phonePlaceholder, licenceSystem });

export const RESIDENCE_COUNTRIES: readonly ResidenceCountry[] = [
  country('JP', '日本', { ja: '日本', uz: 'Yaponiya', en: 'Japan', ru: 'Япония', zh: '日本', vi: 'Nhật Bản', ne: 'जापान' }, '🇯🇵', '+81', '090-1234-5678', null),
  country('UZ', 'ウズベキスタン', { ja: 'ウズベキスタン', uz: 'O‘zbekiston', en: 'Uzbekistan', ru: 'Узбекистан', zh: '乌兹别克斯坦', vi: 'Uzbekistan', ne: 'उज्बेकिस्तान' }, '🇺🇿', '+998', '90 123 45 67', 'UZ'),
  country('VN', 'ベトナム', { ja: 'ベトナム', uz: 'Vyetnam', en: 'Vietnam', ru: 'Вьетнам', zh: '越南', vi: 'Việt Nam', ne: 'भियतनाम' }, '🇻🇳', '+84', '912 345 678', 'VN'),
  country('NP', 'ネパール', { ja: 'ネパール', uz: 'Nepal', en: 'Nepal', ru: 'Непал', zh: '尼泊尔', vi: 'Nepal', ne: 'नेपाल' }, '🇳🇵', '+977', '980-1234567', 'NP'),
  country('KG', 'キルギス', { ja: 'キルギス', uz: 'Qirg‘iziston', en: 'Kyrgyzstan', ru: 'Кыргызстан', zh: '吉尔吉斯斯坦', vi: 'Kyrgyzstan', ne: 'किर्गिस्तान' }, '🇰🇬', '+996', '555 123 456', 'INTL'),
  country('KZ', 'カザフスタン', { ja: 'カザフスタン', uz: 'Qozog‘iston', en: 'Kazakhstan', ru: 'Казахстан', zh: '哈萨克斯坦', vi: 'Kazakhstan', ne: 'काजाकस्तान' }, '🇰🇿', '+7', '701 123 4567', 'INTL'),
  country('TJ', 'タジキスタン', { ja: 'タジキスタン', uz: 'Tojikiston', en: 'Tajikistan', ru: 'Таджикистан', zh: '塔吉克斯坦', vi: 'Tajikistan', ne: 'ताजिकिस्तान' }, '🇹🇯', '+992', '90 123 4567', 'INTL'),
  country('RU', 'ロシア', { ja: 'ロシア', uz: 'Rossiya', en: 'Russia', ru: 'Россия', zh: '俄罗斯', vi: 'Nga', ne: 'रुस' }, '🇷🇺', '+7', '912 345-67-89', 'INTL'),
  country('CN', '中国', { ja: '中国', uz: 'Xitoy', en: 'China', ru: 'Китай', zh: '中国', vi: 'Trung Quốc', ne: 'चीन' }, '🇨🇳', '+86', '131 2345 6789', 'CN'),
  country('PH', 'フィリピン', { ja: 'フィリピン', uz: 'Filippin', en: 'Philippines', ru: 'Филиппины', zh: '菲律宾', vi: 'Philippines', ne: 'फिलिपिन्स' }, '🇵🇭', '+63', '917 123 4567', 'PH'),
  country('ID', 'インドネシア', { ja: 'インドネシア', uz: 'Indoneziya', en: 'Indonesia', ru: 'Индонезия', zh: '印度尼西亚', vi: 'Indonesia', ne: 'इन्डोनेसिया' }, '🇮🇩', '+62', '812-3456-7890', 'INTL'),
  country('OTHER', '外国（その他）', { ja: 'その他の国', uz: 'Boshqa davlat', en: 'Other country', ru: 'Другая страна', zh: '其他国家', vi: 'Quốc gia khác', ne: 'अन्य देश' }, '🌐', '+', '', 'INTL'),
];

export const DEFAULT_RESIDENCE_COUNTRY = 'JP';

export const countryByCode = (code: unknown): ResidenceCountry | undefined => RESIDENCE_COUNTRIES.find((entry) => entry.code === code);
