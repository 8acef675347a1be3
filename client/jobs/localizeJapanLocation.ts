import { toChineseForms } from './chineseForms';
import { findPrefecture, PREFECTURES } from './japanRegions';
import { placeKey, reducePlaceLanguage, type PlaceLanguage } from './placeLanguage';
import {
  allCityKanji, allLineNames, cityKanjiOfSlug, findCity, findLine, LINE_ROMAJI, OPERATOR_ROMAJI, PLACE_DATA, stationRomajiOf,
  type CityEntry,
} from './placeRegistry';
import { toCyrillic } from './toCyrillic';
import { toDevanagari, toDevanagariDigits } from './toDevanagari';

const MEMO_LIMIT = 8000;
const memo = new Map<string, string>();

function memoised(kind: string, value: string, lang: PlaceLanguage, compute: () => string): string {
  const key = `${kind}\u0000${lang}\u0000${value}`;
  const hit = memo.get(key);
  if (hit !== undefined) return hit;
  const result = compute();
  if (memo.size < MEMO_LIMIT) memo.set(key, result);
  return result;
}

const asText = (value: unknown): string => (typeof value === 'string' ? value : typeof value === 'number' ? String(value) : '');
const TRAILING_BRACKET = /\s*[(（][^()（）]*[)）]\s*$/;

/** A prefecture's display name in the language; unknown text stays (Chinese form for zh). */
export function localizePrefecture(value: unknown, language?: unknown): string {
  const text = asText(value).trim();
  const lang = reducePlaceLanguage(language);
  if (!text) return '';
  return memoised('pref', text, lang, () => {
    const record = findPrefecture(text) ?? findPrefecture(text.replace(TRAILING_BRACKET, ''));
    if (record) return record[lang] || record.ja;
    return lang === 'zh' ? toChineseForms(text) : text;
  });
}

const inScript = (romaji: string, lang: PlaceLanguage) => (lang === 'ru' ? toCyrillic(romaji) : lang === 'ne' ? toDevanagari(romaji) : romaji);

function formatCity(entry: CityEntry, lang: PlaceLanguage): string {
  if (lang === 'ja') return entry.kanji;
  if (lang === 'zh') return toChineseForms(entry.kanji);
  const s = (romaji: string) => inScript(romaji, lang);
  switch (entry.kind) {
    case 'special23':
      return { uz: 'Tokio 23 maxsus tumani', en: 'Tokyo 23 Wards', ru: '23 спец. района Токио', vi: '23 quận đặc biệt Tokyo', ne: 'टोकियो २३ विशेष वडा' }[lang];
    case 'city_ward': {
      const city = s(entry.cityRomaji ?? '');
      const ward = s(entry.wardRomaji ?? '');
      return { uz: `${city} sh., ${ward} tumani`, en: `${ward} Ward, ${city}`, ru: `г. ${city}, р-н ${ward}`, vi: `Q. ${ward}, TP. ${city}`, ne: `${city}, ${ward} वडा` }[lang];
    }
    case 'ward': {
      const ward = s(entry.romaji);
      return { uz: `${ward} tumani`, en: `${ward} Ward`, ru: `р-н ${ward}`, vi: `Quận ${ward}`, ne: `${ward} वडा` }[lang];
    }
    case 'city': {
      const city = s(entry.romaji);
      return { uz: `${city} shahri`, en: `${city} City`, ru: `г. ${city}`, vi: `TP. ${city}`, ne: `${city} शहर` }[lang];
    }
    case 'town':
      return s(entry.romaji);
  }
}

/** A city, ward or town (kanji, slug, or "prefecture::city") in the language. */
export function localizeCity(value: unknown, language?: unknown): string {
  const text = asText(value).trim();
  const lang = reducePlaceLanguage(language);
  if (!text) return '';
  return memoised('city', text, lang, () => {
    const entry = findCity(text);
    if (entry) return formatCity(entry, lang);
    const shown = text.includes('::') ? text.slice(text.indexOf('::') + 2) : text;
    return lang === 'zh' ? toChineseForms(shown) : shown;
  });
}

const OPERATOR_SUFFIX = /^(.*?)\s*[(（]([^()（）]+)[)）]\s*$/;
const LINE_WORD_FREE = /\b(Express|Railway|Monorail)\b/;

function splitOperator(name: string): { line: string; operator: string | null } {
  const m = OPERATOR_SUFFIX.exec(name);
  if (m && m[2] && OPERATOR_ROMAJI[m[2].trim()] !== undefined) return { line: (m[1] ?? '').trim(), operator: m[2].trim() };
  return { line: name, operator: null };
}

function lineRomajiOf(name: string): string | null {
  const direct = LINE_ROMAJI[name];
  if (direct) return direct;
  const withJr = LINE_ROMAJI[`JR${name}`];
  return withJr ? withJr.replace(/^JR /, '') : null;
}

function localizeOperator(operator: string, lang: PlaceLanguage): string {
  if (lang === 'ja') return operator;
  if (lang === 'zh') return toChineseForms(operator);
  const en = OPERATOR_ROMAJI[operator] ?? operator;
  const swaps: Partial<Record<PlaceLanguage, ReadonlyArray<readonly [RegExp, string]>>> = {
    ru: [[/\bSubway\b/g, 'Метро'], [/\bRailway\b/g, 'ЖД'], [/\bUrban Monorail\b/g, 'Монорельс']],
    uz: [[/\bSubway\b/g, 'Metrosi'], [/\bRailway\b/g, 'Temir yo‘li']],
    vi: [[/\bSubway\b/g, 'Tàu điện ngầm'], [/\bRailway\b/g, 'Đường sắt']],
    ne: [[/\bSubway\b/g, 'मेट्रो'], [/\bRailway\b/g, 'रेलवे']],
  };
  return (swaps[lang] ?? []).reduce((text, [from, to]) => text.replace(from, to), en);
}

function formatLine(romaji: string, lang: PlaceLanguage): string {
  const m = /^(.*?)\s*\((.*)\)\s*$/.exec(romaji);
  const base = (m ? m[1] : romaji) ?? romaji;
  const qualifier = m ? (m[2] ?? '') : '';
  const lineWord = !LINE_WORD_FREE.test(base);
  const q = (text: string) => (qualifier ? ` (${text})` : '');
  const swap = (text: string, pairs: ReadonlyArray<readonly [RegExp, string]>) =>
    pairs.reduce((t, [from, to]) => t.replace(from, to), text).replace(/\s+/g, ' ').trim();
  switch (lang) {
    case 'en':
      return `${base}${lineWord ? ' Line' : ''}${q(qualifier)}`;
    case 'uz': {
      const b = swap(base, [[/\bMain\b/g, 'asosiy'], [/\bLoop\b/g, 'halqa'], [/\bSubway\b/g, 'metrosi']]);
      return `${b}${lineWord ? ' yo‘li' : ''}${q(qualifier)}`;
    }
    case 'ru': {
      const b = toCyrillic(swap(base, [[/\bMain\b/g, ''], [/\bLoop\b/g, 'Кольцевая'], [/\bSubway\b/g, 'Метро']]));
      return `${lineWord ? `Линия ${b}` : b}${q(toCyrillic(qualifier))}`;
    }
    case 'vi': {
      const b = swap(base, [[/\bMain\b/g, 'chính'], [/\bLoop\b/g, 'vòng'], [/\bSubway\b/g, 'Metro']]);
      return `${lineWord ? `Tuyến ${b}` : b}${q(qualifier)}`;
    }
    case 'ne': {
      const b = swap(base, [[/\bMain\b/g, ''], [/\bSubway\b/g, 'मेट्रो']]);
      const words = b.split(' ').map((w) => (/^[\u0900-\u097f]+$/.test(w) ? w : toDevanagari(w))).join(' ');
      return `${words}${lineWord ? ' लाइन' : ''}${q(toDevanagari(qualifier))}`;
    }
    default:
      return romaji;
  }
}

export interface LineLocalizeOptions {
  /** Append the operator in brackets. */
  readonly withOperator?: boolean;
}

/** A train line in the language; a bracketed operator of the operator set is split off and kept. */
export function localizeLine(value: unknown, language?: unknown, options: LineLocalizeOptions = {}): string {
  const text = placeKey(asText(value));
  const lang = reducePlaceLanguage(language);
  if (!text) return '';
  return memoised(options.withOperator ? 'line+op' : 'line', text, lang, () => {
    const { line, operator } = splitOperator(text);
    const company = operator ?? (options.withOperator ? (findLine(line)?.company ?? null) : null);
    let shown: string;
    if (lang === 'ja') shown = line;
    else if (lang === 'zh') shown = toChineseForms(line);
    else {
      const romaji = lineRomajiOf(line);
      shown = romaji ? formatLine(romaji, lang) : line;
    }
    return company && (operator || options.withOperator) ? `${shown} (${localizeOperator(company, lang)})` : shown;
  });
}

function isLineName(text: string): boolean {
  const key = placeKey(text);
  return Boolean(findLine(key) || findLine(splitOperator(key).line)) || key.endsWith('線') || /エクスプレス|モノレール|ハピライン/.test(key);
}

function formatStation(romaji: string, lang: PlaceLanguage): string {
  const airport = /^(.*?)\s+Airport$/.exec(romaji);
  const place = airport ? (airport[1] ?? '') : romaji;
  switch (lang) {
    case 'en':
      return `${romaji} Stn.`;
    case 'uz':
      return `${airport ? `${place} aeroporti` : romaji} bekati`;
    case 'ru':
      return `ст. ${airport ? `${toCyrillic(place)} Аэропорт` : toCyrillic(romaji)}`;
    case 'vi':
      return `Ga ${airport ? `Sân bay ${place}` : romaji}`;
    case 'ne':
      return `${airport ? `${toDevanagari(place)} विमानस्थल` : toDevanagari(romaji)} स्टेशन`;
    default:
      return romaji;
  }
}

/** A station in the language; "line・station" gives both, localised. */
export function localizeStation(value: unknown, language?: unknown): string {
  const text = placeKey(asText(value));
  const lang = reducePlaceLanguage(language);
  if (!text) return '';
  return memoised('station', text, lang, () => {
    const dot = text.lastIndexOf('・');
    if (dot > 0 && isLineName(text.slice(0, dot))) {
      return `${localizeLine(text.slice(0, dot), lang)} ・ ${localizeStation(text.slice(dot + 1), lang)}`;
    }
    if (lang === 'ja' || lang === 'zh') {
      const named = text.endsWith('駅') ? text : `${text}駅`;
      return lang === 'ja' ? named : toChineseForms(named);
    }
    const romaji = stationRomajiOf(text);
    return romaji ? formatStation(romaji, lang) : text;
  });
}

type NameKind = 'pref' | 'city' | 'line' | 'station';
let namePattern: { readonly regex: RegExp; readonly kinds: ReadonlyMap<string, NameKind> } | null = null;

function knownNames() {
  if (namePattern) return namePattern;
  const kinds = new Map<string, NameKind>();
  for (const p of PREFECTURES) kinds.set(p.ja, 'pref');
  for (const kanji of allCityKanji()) if (!kinds.has(kanji)) kinds.set(kanji, 'city');
  for (const line of allLineNames()) if (!kinds.has(line)) kinds.set(line, 'line');
  for (const station of Object.keys(PLACE_DATA.stationRomaji)) {
    const name = `${station}駅`;
    if (!kinds.has(name)) kinds.set(name, 'station');
  }
  const escaped = [...kinds.keys()].sort((a, b) => b.length - a.length).map((n) => n.replace(/[.*+?^${}()|[\]\\]/g, '\\$&'));
  namePattern = { regex: new RegExp(escaped.join('|'), 'g'), kinds };
  return namePattern;
}

/** Free address text in the language: known prefectures, cities, lines and stations replaced. */
export function localizeAddressText(value: unknown, language?: unknown): string {
  const text = asText(value);
  const lang = reducePlaceLanguage(language);
  if (lang === 'ja' || !text.trim()) return text;
  return memoised('text', text, lang, () => {
    const tokens = text
      .split(/(\s+|[・,/、])/)
      .map((token) => {
        if (!token || /^(\s+|[・,/、])$/.test(token)) return token;
        if (findPrefecture(token)) return localizePrefecture(token, lang);
        if (cityKanjiOfSlug(token)) return localizeCity(token, lang);
        return token;
      })
      .join('');
    const { regex, kinds } = knownNames();
    const localized = (name: string): string => {
      switch (kinds.get(name)) {
        case 'pref':
          return localizePrefecture(name, lang);
        case 'city':
          return localizeCity(name, lang);
        case 'line':
          return localizeLine(name, lang);
        case 'station':
          return localizeStation(name, lang);
        default:
          return name;
      }
    };
    if (lang === 'zh') return toChineseForms(tokens.replace(regex, localized));
    // Japanese writes names back to back (大阪府大阪市北区); in Latin, Cyrillic or Devanagari they need spaces.
    return tokens
      .replace(regex, (name) => ` ${localized(name)} `)
      .replace(/・/g, ', ')
      .replace(/ +/g, ' ')
      .replace(/ ([,、/])/g, '$1')
      .trim();
  });
}

/** A stored filter value: "Osaka::大阪市北区" gives both parts, a city alone the city. */
export function localizeLocationValue(value: unknown, language?: unknown): string {
  const text = asText(value).trim();
  const at = text.indexOf('::');
  if (at < 0) return localizeCity(text, language);
  const pref = text.slice(0, at);
  const city = text.slice(at + 2);
  return city ? `${localizePrefecture(pref, language)} ・ ${localizeCity(city, language)}` : localizePrefecture(pref, language);
}

const countOf = (n: unknown) => (typeof n === 'number' && Number.isFinite(n) ? String(n) : asText(n) || '0');

/** "3件", "3 ta", "३ वटा", or the number alone. */
export function formatCount(n: unknown, language?: unknown): string {
  const c = countOf(n);
  switch (reducePlaceLanguage(language)) {
    case 'ja': return `${c}件`;
    case 'zh': return `${c}项`;
    case 'uz': return `${c} ta`;
    case 'ne': return `${toDevanagariDigits(c)} वटा`;
    default: return c;
  }
}

/** "外3件", "+3 more", "ещё 3" … */
export function formatMore(n: unknown, language?: unknown): string {
  const c = countOf(n);
  switch (reducePlaceLanguage(language)) {
    case 'ja': return `外${c}件`;
    case 'uz': return `+${c} ta`;
    case 'en': return `+${c} more`;
    case 'ru': return `ещё ${c}`;
    case 'zh': return `另${c}项`;
    case 'vi': return `+${c} khác`;
    case 'ne': return `+${toDevanagariDigits(c)} थप`;
  }
}
