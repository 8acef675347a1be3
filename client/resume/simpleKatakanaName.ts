/**
 * A simpler reading of names, used when `toKatakanaName` gives nothing: a few common names by
 * heart, then a longest-match scan over a syllable list.
 */
import { APOSTROPHES, SINGLE_CONSONANTS, SYLLABLES, CYRILLIC_TO_LATIN } from './katakanaTransliterator';

const FALLBACK_CYRILLIC: Readonly<Record<string, string>> = {
  ...CYRILLIC_TO_LATIN,
  ж: 'j',
  қ: 'k',
  ў: 'o',
  ҳ: 'h',
};

/**
 * Whole-word readings. Keys are the word in capitals with apostrophes removed. Every reading
 * is the reading of its own key.
 */
const FIXED_READINGS: Readonly<Record<string, string>> = {
  KARIMOV: 'カリモフ', RAKHIMOV: 'ラヒモフ', RAHIMOV: 'ラヒモフ', USMANOV: 'ウスマノフ',
  USMONOV: 'ウスマノフ', ABDULLAEV: 'アブドゥラエフ', ABDULLAYEV: 'アブドゥラエフ', RUSTAM: 'ルスタム',
  RUSTAMOV: 'ルスタモフ', JASUR: 'ジャスル', BEKZOD: 'ベクゾド', SARDOR: 'サルドル', DILSHOD: 'ディルショド',
  ULUGBEK: 'ウルグベク', OTABEK: 'オタベク', BOBUR: 'ボブル', AZIZ: 'アジズ', AZIZBEK: 'アジズベク',
  SANJAR: 'サンジャル', TIMUR: 'ティムール', TEMUR: 'テムル', NGUYEN: 'グエン', VAN: 'バン', TRAN: 'チャン',
  PHAM: 'ファム', HOANG: 'ホアン', HUYNH: 'フイン', PHAN: 'ファン', MINH: 'ミン', HUNG: 'フン', DUNG: 'ズン',
  TUAN: 'トゥアン', THAPA: 'タパ', GURUNG: 'グルン', TAMANG: 'タマン', SHRESTHA: 'スレスタ',
  BAHADUR: 'バハドゥル', KUMAR: 'クマール',
};

function buildFallbackSyllables(): Map<string, string> {
  const list = new Map<string, string>();
  for (const [key, kana] of SYLLABLES) {
    if (key.startsWith('dh') || key === 'yi' || key === 'wu') continue;
    list.set(key, kana);
  }
  list.set('shch', 'シュチ');
  const dj = ['ジャ', 'ジ', 'ジュ', 'ジェ', 'ジョ'];
  'aiueo'.split('').forEach((vowel, index) => list.set(`dj${vowel}`, dj[index] as string));
  list.set('sh', 'シュ').set('ch', 'チ').set('kh', 'フ').set('ts', 'ツ').set('ng', 'ン');
  return list;
}

const FALLBACK_SYLLABLES = buildFallbackSyllables();
const LONGEST_KEY = Math.max(...[...FALLBACK_SYLLABLES.keys()].map((key) => key.length));

const ONLY_KANA = /^[\u3040-\u30FF\s・]+$/;
const WORD_SEPARATORS = /[\s・,.-]+/;

function hiraganaToKatakana(text: string): string {
  return text.replace(/[\u3041-\u3096]/g, (c) => String.fromCharCode(c.charCodeAt(0) + 0x60));
}

function readFallbackWord(word: string): string {
  const lower = [...word.toLowerCase()].map((c) => FALLBACK_CYRILLIC[c] ?? c).join('');
  const fixed = FIXED_READINGS[lower.replace(APOSTROPHES, '').toUpperCase()];
  if (fixed !== undefined) return fixed;

  let text = lower.replace(/([og])['\u2019\u2018\u02BB\u02BC\u0060\u00B4\u02B9]/g, '$1').replace(/[^a-z\u3040-\u30FF]/g, '');
  if (text === '') return '';
  if (/[\u3040-\u30FF]/.test(text)) return hiraganaToKatakana(text);
  text = text.replace(/ov$/, 'of').replace(/ev$/, 'ef');

  let out = '';
  let i = 0;
  while (i < text.length) {
    const letter = text[i] as string;
    if (letter === text[i + 1] && !'aiueon'.includes(letter)) {
      out += 'ッ';
      i += 1;
      continue;
    }
    let matched = false;
    for (let length = Math.min(LONGEST_KEY, text.length - i); length >= 1 && !matched; length--) {
      const reading = FALLBACK_SYLLABLES.get(text.slice(i, i + length));
      if (reading !== undefined) {
        out += reading;
        i += length;
        matched = true;
      }
    }
    if (matched) continue;
    out += SINGLE_CONSONANTS[letter] ?? '';
    i += 1;
  }
  return out;
}

/** A katakana reading by the simpler rules, or "". */
export function simpleKatakanaName(text: unknown): string {
  if (typeof text !== 'string') return '';
  const trimmed = text.trim();
  if (trimmed === '') return '';
  if (ONLY_KANA.test(trimmed)) return hiraganaToKatakana(trimmed);
  return trimmed
    .split(WORD_SEPARATORS)
    .map(readFallbackWord)
    .filter((reading) => reading !== '')
    .join(' ');
}
