/**
 * Katakana readings (フリガナ) of names written in Latin letters or Cyrillic, as a Japanese
 * resume needs them under the name. Pure, deterministic, never throws.
 */

type VowelRow = readonly [a: string, i: string, u: string, e: string, o: string];
const VOWELS = 'aiueo';

const ROWS: Readonly<Record<string, VowelRow>> = {
  '': ['ア', 'イ', 'ウ', 'エ', 'オ'],
  k: ['カ', 'キ', 'ク', 'ケ', 'コ'],
  q: ['カ', 'キ', 'ク', 'ケ', 'コ'],
  g: ['ガ', 'ギ', 'グ', 'ゲ', 'ゴ'],
  s: ['サ', 'シ', 'ス', 'セ', 'ソ'],
  z: ['ザ', 'ジ', 'ズ', 'ゼ', 'ゾ'],
  t: ['タ', 'ティ', 'トゥ', 'テ', 'ト'],
  th: ['タ', 'ティ', 'トゥ', 'テ', 'ト'],
  d: ['ダ', 'ディ', 'ドゥ', 'デ', 'ド'],
  dh: ['ダ', 'ディ', 'ドゥ', 'デ', 'ド'],
  n: ['ナ', 'ニ', 'ヌ', 'ネ', 'ノ'],
  h: ['ハ', 'ヒ', 'フ', 'ヘ', 'ホ'],
  kh: ['ハ', 'ヒ', 'フ', 'ヘ', 'ホ'],
  f: ['ファ', 'フィ', 'フ', 'フェ', 'フォ'],
  ph: ['ファ', 'フィ', 'フ', 'フェ', 'フォ'],
  b: ['バ', 'ビ', 'ブ', 'ベ', 'ボ'],
  p: ['パ', 'ピ', 'プ', 'ペ', 'ポ'],
  m: ['マ', 'ミ', 'ム', 'メ', 'モ'],
  y: ['ヤ', 'イ', 'ユ', 'イェ', 'ヨ'],
  r: ['ラ', 'リ', 'ル', 'レ', 'ロ'],
  l: ['ラ', 'リ', 'ル', 'レ', 'ロ'],
  w: ['ワ', 'ウィ', 'ウ', 'ウェ', 'ウォ'],
  v: ['ヴァ', 'ヴィ', 'ヴ', 'ヴェ', 'ヴォ'],
  j: ['ジャ', 'ジ', 'ジュ', 'ジェ', 'ジョ'],
  zh: ['ジャ', 'ジ', 'ジュ', 'ジェ', 'ジョ'],
  sh: ['シャ', 'シ', 'シュ', 'シェ', 'ショ'],
  ch: ['チャ', 'チ', 'チュ', 'チェ', 'チョ'],
  ts: ['ツァ', 'ツィ', 'ツ', 'ツェ', 'ツォ'],
};

const CONTRACTED: Readonly<Record<string, readonly [a: string, u: string, o: string]>> = {
  ky: ['キャ', 'キュ', 'キョ'],
  gy: ['ギャ', 'ギュ', 'ギョ'],
  ny: ['ニャ', 'ニュ', 'ニョ'],
  hy: ['ヒャ', 'ヒュ', 'ヒョ'],
  by: ['ビャ', 'ビュ', 'ビョ'],
  py: ['ピャ', 'ピュ', 'ピョ'],
  my: ['ミャ', 'ミュ', 'ミョ'],
  ry: ['リャ', 'リュ', 'リョ'],
};

function buildSyllables(rows: Readonly<Record<string, VowelRow>>): Map<string, string> {
  const table = new Map<string, string>();
  for (const [consonant, row] of Object.entries(rows)) {
    row.forEach((kana, index) => table.set(consonant + VOWELS[index], kana));
  }
  for (const [prefix, [a, u, o]] of Object.entries(CONTRACTED)) {
    table.set(`${prefix}a`, a).set(`${prefix}u`, u).set(`${prefix}o`, o);
  }
  return table;
}

/** Syllable keys ("ka", "tha", "tsu", single vowels) and their katakana. */
export const SYLLABLES: ReadonlyMap<string, string> = buildSyllables(ROWS);

export const SINGLE_CONSONANTS: Readonly<Record<string, string>> = {
  b: 'ブ', c: 'ク', d: 'ド', f: 'フ', g: 'グ', h: 'フ', j: 'ジ', k: 'ク', l: 'ル', m: 'ム', n: 'ン',
  p: 'プ', q: 'ク', r: 'ル', s: 'ス', t: 'ト', v: 'フ', w: 'ウ', x: 'フ', y: 'イ', z: 'ズ',
};

export const CYRILLIC_TO_LATIN: Readonly<Record<string, string>> = {
  а: 'a', б: 'b', в: 'v', г: 'g', ғ: 'g', д: 'd', е: 'e', ё: 'yo', ж: 'zh', з: 'z', и: 'i', й: 'y',
  к: 'k', қ: 'q', л: 'l', м: 'm', н: 'n', о: 'o', п: 'p', р: 'r', с: 's', т: 't', у: 'u', ў: 'u',
  ф: 'f', х: 'kh', ҳ: 'kh', ц: 'ts', ч: 'ch', ш: 'sh', щ: 'shch', ъ: '', ы: 'i', ь: '', э: 'e',
  ю: 'yu', я: 'ya',
};

/** Straight apostrophe, ’ ‘ ʻ ʼ, grave accent, ´ and ʹ. */
export const APOSTROPHES = /['\u2019\u2018\u02BB\u02BC\u0060\u00B4\u02B9]/g;

const PAIRS_BEFORE_CONSONANT: Readonly<Record<string, string>> = {
  sh: 'シュ', ch: 'チ', ts: 'ツ', kh: 'フ', zh: 'ジュ', ph: 'フ', th: 'ス', dj: 'ジ',
};

const HAS_HIRAGANA_OR_KANJI = /[\u3040-\u309F\u3400-\u4DBF\u4E00-\u9FFF\uF900-\uFAFF]/;
const ONLY_KATAKANA = /^[\u30A0-\u30FF\uFF65-\uFF9F\s・･·ー-]+$/;
const HAS_CYRILLIC = /[\u0400-\u04FF]/;
const WORD_SEPARATORS = /[\s・･·,./\-_]+/;

const isVowel = (letter: string | undefined): boolean => letter !== undefined && VOWELS.includes(letter);
const isLatinConsonant = (letter: string | undefined): boolean =>
  letter !== undefined && /^[a-z]$/.test(letter) && !VOWELS.includes(letter);

function rowSyllable(row: VowelRow, vowel: string): string {
  return row[VOWELS.indexOf(vowel)] ?? '';
}

/** Cyrillic letters of a lower-cased word in Latin; "ль" reads "li" before a consonant or at the end. */
function cyrillicToLatin(word: string): string {
  let out = '';
  for (let i = 0; i < word.length; i++) {
    const letter = word[i] as string;
    if (letter === 'л' && word[i + 1] === 'ь') {
      const after = word[i + 2];
      const afterLatin = after === undefined ? undefined : (CYRILLIC_TO_LATIN[after] ?? after)[0];
      if (after === undefined || isLatinConsonant(afterLatin)) {
        out += 'li';
        i++;
        continue;
      }
    }
    out += CYRILLIC_TO_LATIN[letter] ?? letter;
  }
  return out;
}

/** Folds diacritics, apostrophes and spelling habits of several languages into plain a–z. */
export function normalizeNameWord(word: string): string {
  let text = word
    .replace(/[Đđ]/g, 'd')
    .replace(/[Ơơ]/g, 'o')
    .replace(/[Ưư]/g, 'u')
    .replace(/[Łł]/g, 'l')
    .normalize('NFD')
    .replace(/[\u0300-\u036f]/g, '')
    .toLowerCase()
    .replace(APOSTROPHES, "'")
    .replace(/o'/g, 'o')
    .replace(/g'/g, 'g')
    .replace(/'/g, '');
  text = text
    .replace(/^nguy(?=[aeo])/, 'gu')
    .replace(/^ngh(?=[aeiouy])/, 'g')
    .replace(/^ng(?=[aeiouy])/, 'g')
    .replace(/nh$/, 'n')
    .replace(/ng$/, 'n')
    .replace(/^nh(?=[aeiou])/, 'ny')
    .replace(/x(?=[aeiouy])/g, 'kh')
    .replace(/ck/g, 'kk')
    .replace(/c(?=[iey])/g, 's')
    .replace(/c(?!h)/g, 'k');
  return text.replace(/[^a-z]/g, '');
}

function readNormalized(word: string): string {
  let out = '';
  let i = 0;
  while (i < word.length) {
    const rest = word.slice(i);
    if (rest.startsWith('shch')) {
      const vowel = word[i + 4];
      if (isVowel(vowel)) {
        out += `シ${rowSyllable(ROWS.ch as VowelRow, vowel as string)}`;
        i += 5;
      } else {
        out += 'シチ';
        i += 4;
      }
      continue;
    }
    const three = SYLLABLES.get(rest.slice(0, 3));
    if (rest.length >= 3 && three !== undefined) {
      out += three;
      i += 3;
      continue;
    }
    if (rest.length >= 2) {
      const pair = rest.slice(0, 2);
      const next = rest[2];
      if (isVowel(next) && pair === 'dj') {
        out += rowSyllable(ROWS.j as VowelRow, next as string);
        i += 3;
        continue;
      }
      const pairReading = PAIRS_BEFORE_CONSONANT[pair];
      if (!isVowel(next) && pairReading !== undefined) {
        out += pairReading;
        i += 2;
        continue;
      }
      if (rest[0] === rest[1] && isLatinConsonant(rest[0])) {
        if (pair === 'nn' || pair === 'mm') out += 'ン';
        else if (pair !== 'll' && pair !== 'rr' && isVowel(next)) out += 'ッ';
        i += 1;
        continue;
      }
      const two = SYLLABLES.get(pair);
      if (two !== undefined) {
        out += two;
        i += 2;
        continue;
      }
    }
    const letter = rest[0] as string;
    if (isVowel(letter)) out += SYLLABLES.get(letter) ?? '';
    else if (letter === 'n' || (letter === 'm' && (rest[1] === 'b' || rest[1] === 'p'))) out += 'ン';
    else out += SINGLE_CONSONANTS[letter] ?? '';
    i += 1;
  }
  return out;
}

function readWord(word: string): string {
  const latin = HAS_CYRILLIC.test(word) ? cyrillicToLatin(word.toLowerCase()) : word;
  const normalized = normalizeNameWord(latin);
  return normalized === '' ? '' : readNormalized(normalized);
}

/** The katakana reading of a name, or "" when it has none (kanji, hiragana, no letters). */
export function toKatakanaName(text: unknown): string {
  if (typeof text !== 'string') return '';
  const trimmed = text.trim();
  if (trimmed === '' || HAS_HIRAGANA_OR_KANJI.test(trimmed)) return '';
  if (ONLY_KATAKANA.test(trimmed)) {
    return trimmed.normalize('NFKC').replace(/[･·]/g, '・').replace(/\s+/g, ' ').trim();
  }
  const separator = /[・･·]/.test(trimmed) && !/\s/.test(trimmed) ? '・' : ' ';
  return trimmed
    .split(WORD_SEPARATORS)
    .map(readWord)
    .filter((reading) => reading !== '')
    .join(separator);
}
