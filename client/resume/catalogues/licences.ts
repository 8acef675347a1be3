// Driving licences a resume lists: the short id stored in the profile, the official Japanese
// name used in documents, the short Japanese name, labels in the interface languages and the
// nearest licence of the foreign systems drivers most often hold.
import type { LocalizedText } from '../../core/i18n/languages';

export type LicenceSystem = 'UZ' | 'VN' | 'NP' | 'CN' | 'PH' | 'INTL';

export interface Licence {
  readonly id: string;
  readonly ja: string;
  readonly shortJa: string;
  readonly label: LocalizedText;
  readonly foreign: Readonly<Record<LicenceSystem, string>>;
}

const licence = (id: string, ja: string, shortJa: string, label: LocalizedText, foreign: Readonly<Record<LicenceSystem, string>>): Licence => ({ id, ja, shortJa, label, foreign });

/** In the order the editor offers them. */
export const LICENCES: readonly Licence[] = [
  licence('futsu', '普通自動車一種（総重量3.5t未満・最大積載2t未満）', '普通一種',
    { ja: '普通一種（3.5t未満）', uz: 'Futsu (yengil avtomobil / furgon <3,5 t)', en: 'Futsu (Standard Car / Van <3.5t)', ru: 'Футсу (легковой / фургон <3,5 т)', zh: '普通一种（小型车/厢式车 <3.5吨）', vi: 'Futsu (ô tô con / xe van <3,5 tấn)', ne: 'फुत्सु (सामान्य कार / भ्यान <3.5 टन)' },
    { UZ: 'B toifasi', VN: 'Hạng B', NP: 'Class B', CN: 'C1 驾驶证', PH: 'Code B', INTL: 'Category B' }),
  licence('junchugata', '準中型自動車一種（総重量3.5t〜7.5t未満・最大積載4.5t未満）', '準中型一種',
    { ja: '準中型一種（3.5t〜7.5t）', uz: 'Jun-chugata (yengil-o‘rta yuk mashinasi 3,5–7,5 t)', en: 'Jun-chugata (Light-Medium Truck 3.5t–7.5t)', ru: 'Дзюн-тюгата (лёгкий-средний грузовик 3,5–7,5 т)', zh: '准中型一种（轻中型货车 3.5–7.5吨）', vi: 'Jun-chugata (xe tải nhẹ-trung 3,5–7,5 tấn)', ne: 'जुन-चुगाता (हल्का-मध्यम ट्रक 3.5–7.5 टन)' },
    { UZ: 'C1 toifasi', VN: 'Hạng C1', NP: 'Class C1', CN: 'B2 驾驶证（中型货车）', PH: 'Code C (light)', INTL: 'Category C1' }),
  licence('chugata', '中型自動車一種（総重量7.5t〜11t未満・最大積載6.5t未満）', '中型一種',
    { ja: '中型一種（7.5t〜11t）', uz: 'Chugata (o‘rta yuk mashinasi 7,5–11 t / mikroavtobus)', en: 'Chugata (Medium Truck 7.5t–11t / Microbus)', ru: 'Тюгата (средний грузовик 7,5–11 т / микроавтобус)', zh: '中型一种（中型货车 7.5–11吨 / 小巴）', vi: 'Chugata (xe tải trung 7,5–11 tấn / xe buýt nhỏ)', ne: 'चुगाता (मध्यम ट्रक 7.5–11 टन / माइक्रोबस)' },
    { UZ: 'C toifasi', VN: 'Hạng C', NP: 'Class C', CN: 'B2 驾驶证', PH: 'Code C', INTL: 'Category C' }),
  licence('oogata', '大型自動車一種（総重量11t以上・最大積載6.5t以上）', '大型一種',
    { ja: '大型一種（11t以上）', uz: 'Oogata (og‘ir yuk mashinasi ≥11 t / 10 t+ yuk)', en: 'Oogata (Heavy Truck ≥11t GVW / 10t+ Payload)', ru: 'Оогата (тяжёлый грузовик ≥11 т / груз 10 т+)', zh: '大型一种（重型货车 ≥11吨 / 载重10吨以上）', vi: 'Oogata (xe tải nặng ≥11 tấn / tải 10 tấn+)', ne: 'ओओगाता (भारी ट्रक ≥11 टन / 10 टन+ भार)' },
    { UZ: 'C toifasi (og‘ir)', VN: 'Hạng C (xe tải nặng)', NP: 'Class C (heavy)', CN: 'B2 驾驶证（重型货车）', PH: 'Code C (heavy)', INTL: 'Category C (heavy)' }),
  licence('oogata_tokushu', '大型特殊自動車一種（建機・ホイールローダー・クレーン等）', '大型特殊',
    { ja: '大型特殊（建機・クレーン等）', uz: 'Oogata Tokushu (og‘ir maxsus texnika / yuklagich / kran)', en: 'Oogata Tokushu (Heavy Special Machinery / Loader / Crane)', ru: 'Оогата токусю (тяжёлая спецтехника / погрузчик / кран)', zh: '大型特殊（重型特种机械/装载机/起重机）', vi: 'Oogata Tokushu (máy chuyên dụng nặng / máy xúc / cần cẩu)', ne: 'ओओगाता तोकुशु (भारी विशेष मेसिन / लोडर / क्रेन)' },
    { UZ: 'Traktorchi-mashinist guvohnomasi', VN: 'Chứng chỉ máy chuyên dùng', NP: 'Heavy equipment licence', CN: 'M 驾驶证（轮式机械）', PH: 'Heavy equipment licence', INTL: 'Heavy equipment licence' }),
  licence('kenin', 'けん引自動車一種（750kg超のトレーラー牽引）', 'けん引一種',
    { ja: 'けん引一種（750kg超のトレーラー）', uz: 'Ken-in (tirkamali tyagach / yarim tirkama >750 kg)', en: 'Ken-in (Tractor-Trailer / Articulated Semi >750kg)', ru: 'Кэн-ин (тягач с прицепом / полуприцеп >750 кг)', zh: '牵引一种（牵引车/半挂车 >750公斤）', vi: 'Ken-in (đầu kéo / sơ mi rơ moóc >750 kg)', ne: 'केन-इन (ट्र्याक्टर-ट्रेलर / सेमी >750 किलो)' },
    { UZ: 'CE toifasi', VN: 'Hạng CE', NP: 'Class CE', CN: 'A2 驾驶证（牵引车）', PH: 'Code CE', INTL: 'Category CE' }),
  licence('dainishu', '第二種運転免許（タクシー・ハイヤー・路線/観光バス旅客輸送）', '二種（旅客）',
    { ja: '第二種（旅客輸送）', uz: '2-toifa tijorat yo‘lovchi guvohnomasi (Dainishu: taksi / avtobus)', en: 'Class 2 Commercial Passenger (Dainishu: Taxi / Bus)', ru: 'Второй класс, пассажирские перевозки (Дайнисю: такси / автобус)', zh: '第二种（客运：出租车/巴士）', vi: 'Hạng 2 chở khách thương mại (Dainishu: taxi / xe buýt)', ne: 'दोस्रो वर्ग व्यावसायिक यात्रु (दाइनिशु: ट्याक्सी / बस)' },
    { UZ: 'D toifasi', VN: 'Hạng D', NP: 'Class D', CN: 'A1 驾驶证（客车）', PH: 'Code D (professional)', INTL: 'Category D' }),
  licence('futsu_nishu', '普通自動車第二種免許（タクシー・ハイヤー旅客輸送）', '普通二種',
    { ja: '普通二種（タクシー）', uz: 'Futsu Nishu (2-toifa tijorat taksi / avtomobil)', en: 'Futsu Nishu (Class 2 Commercial Taxi / Car)', ru: 'Футсу нисю (второй класс: такси / легковой)', zh: '普通二种（出租车客运）', vi: 'Futsu Nishu (hạng 2 taxi / ô tô con)', ne: 'फुत्सु निशु (दोस्रो वर्ग ट्याक्सी / कार)' },
    { UZ: 'B toifasi (taksi)', VN: 'Hạng B (taxi)', NP: 'Class B (taxi)', CN: 'C1 驾驶证（网约车/出租车资格）', PH: 'Code B (professional)', INTL: 'Category B (professional)' }),
  licence('chugata_nishu', '中型自動車第二種免許（中型バス・送迎バス旅客輸送）', '中型二種',
    { ja: '中型二種（中型バス）', uz: 'Chugata Nishu (2-toifa o‘rta yo‘lovchi avtobusi)', en: 'Chugata Nishu (Class 2 Medium Passenger Bus)', ru: 'Тюгата нисю (второй класс: средний автобус)', zh: '中型二种（中型客车）', vi: 'Chugata Nishu (hạng 2 xe buýt trung)', ne: 'चुगाता निशु (दोस्रो वर्ग मध्यम यात्रु बस)' },
    { UZ: 'D1 toifasi', VN: 'Hạng D1', NP: 'Class D1', CN: 'B1 驾驶证（中型客车）', PH: 'Code D (medium bus)', INTL: 'Category D1' }),
  licence('oogata_nishu', '大型自動車第二種免許（路線バス・観光バス旅客輸送）', '大型二種',
    { ja: '大型二種（路線・観光バス）', uz: 'Oogata Nishu (2-toifa og‘ir avtobus / shahar avtobusi)', en: 'Oogata Nishu (Class 2 Heavy Commercial Coach / Transit Bus)', ru: 'Оогата нисю (второй класс: большой автобус)', zh: '大型二种（大型客车/公交车）', vi: 'Oogata Nishu (hạng 2 xe khách lớn / xe buýt)', ne: 'ओओगाता निशु (दोस्रो वर्ग ठूलो बस)' },
    { UZ: 'D toifasi (avtobus)', VN: 'Hạng D (xe khách)', NP: 'Class D (bus)', CN: 'A1 驾驶证（大型客车）', PH: 'Code D (bus)', INTL: 'Category D (bus)' }),
  licence('motorcycle', '普通自動二輪（≤400cc）', '普通二輪',
    { ja: '普通二輪（400cc以下）', uz: 'Oddiy mototsikl (≤400 sm³)', en: 'Standard Motorcycle (≤400cc)', ru: 'Мотоцикл (≤400 см³)', zh: '普通二轮（≤400cc）', vi: 'Mô tô thường (≤400cc)', ne: 'सामान्य मोटरसाइकल (≤400cc)' },
    { UZ: 'A toifasi', VN: 'Hạng A', NP: 'Class A', CN: 'E 驾驶证', PH: 'Code A', INTL: 'Category A2' }),
  licence('oogata_nirin', '大型自動二輪（400cc超）', '大型二輪',
    { ja: '大型二輪（400cc超）', uz: 'Og‘ir mototsikl (>400 sm³)', en: 'Heavy Motorcycle (>400cc)', ru: 'Тяжёлый мотоцикл (>400 см³)', zh: '大型二轮（>400cc）', vi: 'Mô tô phân khối lớn (>400cc)', ne: 'भारी मोटरसाइकल (>400cc)' },
    { UZ: 'A toifasi', VN: 'Hạng A', NP: 'Class A', CN: 'E 驾驶证', PH: 'Code A', INTL: 'Category A' }),
  licence('kogata_tokushu', '小型特殊自動車免許（農耕トラクター・小型フォークリフト等）', '小型特殊',
    { ja: '小型特殊（トラクター等）', uz: 'Kogata Tokushu (kichik maxsus texnika / ixcham traktor)', en: 'Kogata Tokushu (Small Special Vehicle / Compact Tractor)', ru: 'Когата токусю (малая спецтехника / мини-трактор)', zh: '小型特殊（小型特种车/小型拖拉机）', vi: 'Kogata Tokushu (xe chuyên dụng nhỏ / máy kéo nhỏ)', ne: 'कोगाता तोकुशु (सानो विशेष सवारी / ट्र्याक्टर)' },
    { UZ: 'Traktor guvohnomasi', VN: 'Chứng chỉ máy kéo nhỏ', NP: 'Tractor licence', CN: 'G 驾驶证（拖拉机）', PH: 'Light equipment licence', INTL: 'Tractor licence' }),
  licence('gentsuki', '原動機付自転車（原付 ≤50cc）', '原付',
    { ja: '原付（50cc以下）', uz: 'Moped (Gentsuki ≤50 sm³)', en: 'Moped (Gentsuki ≤50cc)', ru: 'Мопед (гэнцуки ≤50 см³)', zh: '原付（轻便摩托 ≤50cc）', vi: 'Xe máy nhỏ (Gentsuki ≤50cc)', ne: 'मोपेड (गेन्त्सुकी ≤50cc)' },
    { UZ: 'AM toifasi', VN: 'Hạng A1', NP: 'Class K', CN: 'F 驾驶证', PH: 'Code A (moped)', INTL: 'Category AM' }),
];

const BY_ID: ReadonlyMap<string, Licence> = new Map(LICENCES.map((entry) => [entry.id, entry]));

const ALIASES: Readonly<Record<string, string>> = {
  lic_futsu: 'futsu', lic_jun_chugata: 'junchugata', jun_chugata: 'junchugata', ogata: 'oogata', kenbiki: 'kenin',
  lic_kenbiki: 'kenin', ogata_tokushu: 'oogata_tokushu', futsunishu: 'futsu_nishu', futsu2: 'futsu_nishu',
  chugata2: 'chugata_nishu', oogatanishu: 'oogata_nishu', ogata2: 'oogata_nishu', futsu_nirin: 'motorcycle', nirin: 'motorcycle',
  lic_oogata_motorcycle: 'oogata_nirin', oogata_motorcycle: 'oogata_nirin',
};

export const licenceById = (id: string): Licence | undefined => BY_ID.get(id);

/** A stored licence value as its short id ("" for a value that is not text or is blank). */
export function normalizeLicenceId(value: unknown): string {
  if (typeof value !== 'string') return '';
  const id = value.trim().toLowerCase();
  if (!id) return '';
  const alias = ALIASES[id];
  if (alias) return alias;
  if (BY_ID.has(id)) return id;
  const bare = id.replace(/^lic_/, '');
  return ALIASES[bare] ?? bare;
}

/** Short ids without blanks and duplicates, in first-seen order. */
export function normalizeLicenceList(values: unknown): string[] {
  const list = Array.isArray(values) ? values : typeof values === 'string' ? [values] : [];
  return [...new Set(list.map(normalizeLicenceId).filter((id) => id !== ''))];
}
