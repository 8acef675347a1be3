// Any spelling of a prefecture, in any of the seven languages, to its lower-case id ("osaka").
import { PREFECTURES, prefectureStem } from '../japanRegions';
import { PLACE_LANGUAGES } from '../placeLanguage';
import { isRecord } from '../listings/fieldText';
import { putBoth } from './normalizeSearchText';

const ANY_PREFECTURE = new Set(['all', '全国', 'すべて']);
const TRAILING_BRACKET = /\s*[(（][^()（）]*[)）]\s*$/;

const SPELLINGS: ReadonlyMap<string, string> = (() => {
  const map = new Map<string, string>();
  for (const p of PREFECTURES) {
    const id = p.id.toLowerCase();
    const put = (spelling: string) => putBoth(map, spelling.normalize('NFKC').trim(), id);
    put(id);
    put(p.id);
    put(p.ja);
    put(prefectureStem(p.ja));
    for (const suffix of ['', ' prefecture', ' pref.', ' pref']) put(`${p.en}${suffix}`);
    for (const suffix of ['', ' prefekturasi', ' viloyati']) put(`${p.uzAlt}${suffix}`);
    for (const lang of PLACE_LANGUAGES) put(p[lang]);
    put(p.zh.replace(/[省县都府]$/, ''));
  }
  return map;
})();

const lookUp = (text: string): string | undefined => SPELLINGS.get(text) ?? SPELLINGS.get(text.toLowerCase());

/** The prefecture's lower-case id, or "" for unknown text and for "all", "全国" and "すべて". */
export function resolvePrefectureKey(value: unknown): string {
  let raw: unknown = value;
  if (isRecord(value)) raw = [value.id, value.prefecture, value.kanji, value.ja, value.name].find((v) => typeof v === 'string' && v.trim());
  if (typeof raw !== 'string') return '';
  const text = raw.normalize('NFKC').trim();
  if (!text || ANY_PREFECTURE.has(text.toLowerCase())) return '';
  return lookUp(text) ?? lookUp(text.replace(TRAILING_BRACKET, '')) ?? '';
}
