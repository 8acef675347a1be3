// Which tab a search text from the address belongs to: driving schools, vehicle services, or
// (by default) jobs. Words are matched as parts of the text, ignoring letter case.

const SCHOOL_WORDS = [
  // Japanese
  '教習所', '自動車学校', '運転免許', '免許', '外免切替', '免許切替', '合宿',
  // Uzbek
  'avtomaktab', 'haydovchilik maktab', 'haydovchilik guvohnoma', 'guvohnoma', 'prava', 'almashtirish',
  // Russian
  'автошкол', 'водительск', 'удостоверени', 'обмен прав', 'права', 'сборы',
  // English
  'driving school', 'license', 'licence', 'conversion', 'training camp',
  // Chinese
  '驾校', '驾照', '驾驶证', '换证', '集训',
  // Vietnamese
  'trường lái', 'học lái', 'bằng lái', 'giấy phép lái', 'đổi bằng',
  // Nepali
  'ड्राइभिङ स्कूल', 'ड्राइभिङ स्कुल', 'लाइसेन्स', 'सवारी चालक अनुमतिपत्र', 'अनुमतिपत्र',
];

const SERVICE_WORDS = [
  // Japanese
  '車検', '修理', '整備', '板金', 'レッカー', 'ロードサービス', 'タイヤ', 'オイル交換', 'ドラレコ', 'ドライブレコーダー',
  // Uzbek
  'texnik ko‘rik', 'texnik korik', 'ta’mir', 'tamir', 'kuzov', 'evakuator', 'shina', 'moy almashtirish', 'videoregistrator',
  // English
  'inspection', 'repair', 'bodywork', 'body work', 'towing', 'tow truck', 'road service', 'roadside', 'tire', 'tyre', 'oil change', 'dash cam', 'dashcam',
];

// Uzbek is written with several apostrophe look-alikes; compare them as one.
const normalise = (text: string) => text.toLowerCase().replace(/[‘’ʻʼ`']/g, '’');
const SCHOOL = SCHOOL_WORDS.map(normalise);
const SERVICE = SERVICE_WORDS.map(normalise);

export type SearchTarget = 'academy' | 'service' | 'jobs';

export function searchTarget(text: string): SearchTarget {
  const query = normalise(text);
  if (SCHOOL.some((word) => query.includes(word))) return 'academy';
  if (SERVICE.some((word) => query.includes(word))) return 'service';
  return 'jobs';
}
