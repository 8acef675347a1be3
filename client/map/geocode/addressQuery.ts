// Reading what a driver types into the map's search box: full-width forms, postal codes, kanji
// numerals and Japanese block forms become one plain form; romaji (and other scripts' spellings
// of known places) become the kanji the Japanese address search understands.
import { ROMAJI_PLACES } from './romajiPlaces';

export interface ParsedAddressQuery {
  readonly original: string;
  readonly normalized: string;
  readonly kanjiQuery: string;
  /** "160-0023" or null. */
  readonly postalCode: string | null;
  readonly chome: number | null;
  readonly banchi: number | null;
  readonly go: number | null;
  readonly hasHouseNumber: boolean;
  readonly hasBlockNumber: boolean;
}

export type Precision = 'building' | 'block' | 'poi' | 'town';

/** Extra spellings of places ([spelling, kanji]): Cyrillic, Devanagari, kana readings… */
export type AliasTable = ReadonlyArray<readonly [string, string]>;

const JP = '\\p{Script=Han}\\p{Script=Hiragana}\\p{Script=Katakana}ー々〒';
// The long-vowel mark inside a kana word (ラーメン) is part of the word, not a dash.
const DASHES = /[−‐―－〜~]|(?<![\p{Script=Katakana}\p{Script=Hiragana}ー])[ーｰ]/gu;
const POSTAL = /(?<!\d)〒?\s*(\d{3})-?(\d{4})(?!\d)/;
const KANJI_DIGITS: Readonly<Record<string, number>> = { 〇: 0, 零: 0, 一: 1, 二: 2, 三: 3, 四: 4, 五: 5, 六: 6, 七: 7, 八: 8, 九: 9 };

/** 二十三 → 23, 百五 → 105, 二〇 → 20. */
export function kanjiNumber(text: string): number {
  if (!/[十百]/.test(text)) return Number([...text].map((c) => KANJI_DIGITS[c] ?? 0).join(''));
  let total = 0;
  let digit: number | null = null;
  for (const c of text) {
    if (c === '百' || c === '十') {
      total += (digit ?? 1) * (c === '百' ? 100 : 10);
      digit = null;
    } else digit = KANJI_DIGITS[c] ?? 0;
  }
  return total + (digit ?? 0);
}

function halfWidth(text: string): string {
  return text
    .replace(/[\uFF01-\uFF5E]/g, (c) => String.fromCharCode(c.charCodeAt(0) - 0xfee0))
    .replace(/\u3000/g, ' ')
    .replace(DASHES, '-');
}

function blockForms(text: string): string {
  return text
    .replace(/[〇零一二三四五六七八九十百]+(?=丁目|番地|番|号|条)/g, (m) => String(kanjiNumber(m)))
    .replace(/(\d+)丁目(\d+)番地?(\d+)号/g, '$1-$2-$3')
    .replace(/(\d+)丁目(\d+)-(\d+)号?/g, '$1-$2-$3')
    .replace(/(\d+)丁目(\d+)番地?/g, '$1-$2')
    .replace(/(\d+)番地?(\d+)号/g, '$1-$2')
    .replace(/(\d+)番地?/g, '$1')
    .replace(/(\d+)号/g, '$1')
    .replace(/(\d+)の(\d+)の(\d+)/g, '$1-$2-$3')
    .replace(/(\d+)の(\d+)/g, '$1-$2')
    .replace(/\s*-\s*/g, '-')
    .replace(/\s+/g, ' ')
    .trim();
}

const escape = (s: string) => s.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');
const wordPattern = (name: string) => new RegExp(`(?<![\\p{L}\\p{M}])${escape(name).replace(/-/g, '[- ]?')}(?![\\p{L}\\p{M}])`, 'giu');
const patternCache = new Map<string, RegExp>();
const patternOf = (name: string) => {
  let p = patternCache.get(name);
  if (!p) patternCache.set(name, (p = wordPattern(name)));
  return p;
};

function kanjiQueryOf(text: string, aliases: AliasTable): string {
  // A whole text that is a known spelling (a kana reading such as しんじゅく) is that place.
  const whole = aliases.find(([a]) => a === text.trim().toLowerCase());
  if (whole) return whole[1];
  const spaceBeforeDigit = new RegExp(`(?<=[${JP}])\\s+(?=\\d)|(?<=\\d)\\s+(?=[${JP}])`, 'gu');
  if (!/[\p{Script=Latin}\p{Script=Cyrillic}\p{Script=Devanagari}]{3,}/u.test(text)) return text.replace(spaceBeforeDigit, '');
  let out = text.toLowerCase();
  const table = [...ROMAJI_PLACES, ...aliases.map(([a, k]) => [a.toLowerCase(), k] as const)].sort((a, b) => b[0].length - a[0].length);
  for (const [name, kanji] of table) {
    if (!out.includes(name.split('-')[0] ?? name)) continue;
    out = out.replace(patternOf(name), kanji);
  }
  return out
    .replace(/,/g, ' ')
    .replace(new RegExp(`(?<=[${JP}])\\s+(?=[${JP}\\d])`, 'gu'), '')
    .replace(/\s+/g, ' ')
    .trim();
}

/** The plain form of a search text (never throws; any input gives a record). */
export function parseAddressQuery(text: unknown, aliases: AliasTable = []): ParsedAddressQuery {
  const original = typeof text === 'string' ? text : '';
  const wide = halfWidth(original.normalize('NFC'));
  const postal = POSTAL.exec(wide);
  const postalCode = postal ? `${postal[1]}-${postal[2]}` : null;
  const normalized = blockForms(wide);
  const withoutPostal = postal ? blockForms(wide.replace(postal[0], ' ')) : normalized;
  let chome: number | null = null;
  let banchi: number | null = null;
  let go: number | null = null;
  const full = /(?<!\d)(\d{1,3})-(\d{1,4})-(\d{1,4})(?!\d)/.exec(withoutPostal);
  const pair = /(?<!\d)(\d{1,4})-(\d{1,4})(?!\d)/.exec(withoutPostal);
  if (full) [chome, banchi, go] = [Number(full[1]), Number(full[2]), Number(full[3])];
  else if (pair && `${pair[1]}-${pair[2]}` !== postalCode) [chome, banchi] = [Number(pair[1]), Number(pair[2])];
  else {
    const c = /(\d+)丁目/.exec(withoutPostal);
    if (c) chome = Number(c[1]);
  }
  return {
    original,
    normalized,
    kanjiQuery: kanjiQueryOf(normalized, aliases),
    postalCode,
    chome,
    banchi,
    go,
    hasHouseNumber: chome !== null && banchi !== null && go !== null,
    hasBlockNumber: chome !== null && banchi !== null,
  };
}

/** What classifyPrecision reads of a place. */
export interface PrecisionInput {
  readonly precision?: Precision | undefined;
  readonly name?: string;
  readonly address?: string;
  readonly label?: string;
  readonly displayName?: string;
  readonly housenumber?: string | undefined;
  readonly osmKey?: string | undefined;
  readonly category?: string | undefined;
  readonly source?: string;
}

const POI_KEYS = new Set(['amenity', 'shop', 'railway', 'station', 'office', 'tourism', 'building', 'leisure', 'poi']);
const POI_NAME = /駅|空港|市役所|区役所|病院|大学|学校|公園|ビル|タワー|センター|(?<![A-Za-z])(IC|JCT)(?![A-Za-z])/;

/** How exact a found place is: a stored class stays, else it is read from its texts. */
export function classifyPrecision(place: PrecisionInput, parsed: ParsedAddressQuery | null): Precision {
  if (place.precision) return place.precision;
  const text = [place.name, place.address, place.label, place.displayName].filter(Boolean).join(' ').replace(new RegExp(POSTAL.source, 'g'), ' ');
  if (place.housenumber || /\d+号/.test(text) || /(?<!\d)\d+-\d+-\d+(?!\d)/.test(text) || /\d+丁目\d+番\d+号/.test(text)) return 'building';
  if (/\d+番地/.test(text) || /(?<!\d)\d+-\d+(?!\d)/.test(text) || /\d+丁目/.test(text)) return 'block';
  if (POI_KEYS.has(place.osmKey ?? '') || POI_KEYS.has(place.category ?? '') || POI_NAME.test(place.name ?? '')) return 'poi';
  if (place.source === 'gsi' && parsed?.hasHouseNumber) return 'building';
  if (place.source === 'gsi' && parsed?.hasBlockNumber) return 'block';
  return 'town';
}
