import { PREFECTURES, prefectureStem } from './japanRegions';

// Old and variant characters people still type in addresses, folded to the forms the tables use.
const VARIANTS: Readonly<Record<string, string>> = {
  廣: '広', 兒: '児', 縣: '県', 髙: '高', 﨑: '崎', 嶋: '島', 濱: '浜', 澤: '沢', 關: '関', 驛: '駅', 區: '区',
  德: '徳', 龜: '亀', 國: '国', 靜: '静', 櫻: '桜', 鐵: '鉄', 舘: '館', 黑: '黒',
};
const VARIANT_PATTERN = new RegExp(`[${Object.keys(VARIANTS).join('')}]`, 'g');

/** The address as the tables spell it: compatibility form, variant characters folded. */
export function foldAddress(text: string): string {
  return text.normalize('NFKC').replace(VARIANT_PATTERN, (c) => VARIANTS[c] ?? c);
}

const CITY_RULES: ReadonlyArray<readonly [string, readonly string[]]> = [
  ['Osaka', ['大阪市', '堺市', '東大阪市']],
  ['Kanagawa', ['横浜市', '川崎市', '相模原市']],
  ['Chiba', ['千葉市', '習志野市', '船橋市', '浦安市', '成田市']],
  ['Hokkaido', ['札幌市']],
  ['Miyagi', ['仙台市']],
  ['Saitama', ['さいたま市']],
  ['Aichi', ['名古屋市']],
  ['Shizuoka', ['静岡市', '浜松市']],
  ['Kyoto', ['京都市']],
  ['Hyogo', ['神戸市']],
  ['Fukuoka', ['福岡市', '北九州市']],
];

const ID_WORDS = PREFECTURES.map((p) => [p.id, new RegExp(`(^|[^A-Za-z])${p.id}($|[^A-Za-z])`, 'i')] as const);
const STEMS = PREFECTURES.map((p) => [p.id, prefectureStem(p.ja)] as const);
const NOT_AFTER_STEM = new Set(['市', '区', '町', '村', '駅']);

function stemStandsAlone(text: string, stem: string): boolean {
  for (let at = text.indexOf(stem); at >= 0; at = text.indexOf(stem, at + 1)) {
    const next = text[at + stem.length];
    if (next === undefined || !NOT_AFTER_STEM.has(next)) return true;
  }
  return false;
}

/**
 * The picker id of the prefecture a free address names, or "". In order: a prefecture's kanji;
 * a city that lies in one prefecture; the id as a whole word; the kanji without its suffix,
 * unless a city, ward, town, village or station of that name is meant (福島駅 is not 福島県).
 */
export function detectPrefectureFromAddress(address: unknown): string {
  if (typeof address !== 'string' || !address.trim()) return '';
  const text = foldAddress(address);
  for (const p of PREFECTURES) if (text.includes(p.ja)) return p.id;
  for (const [id, cities] of CITY_RULES) if (cities.some((c) => text.includes(c))) return id;
  for (const [id, word] of ID_WORDS) if (word.test(text)) return id;
  for (const [id, stem] of STEMS) if (stemStandsAlone(text, stem)) return id;
  return '';
}
