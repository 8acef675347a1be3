// Kana readings: romaji input to hiragana, reading keys for comparing and searching, and the
// comparison of two readings.

const VOWELS = 'aiueo';
const DOUBLING = 'bcdfghjkpqrstvwxz';

const BASE: Record<string, string> = {
  a: 'あ', i: 'い', u: 'う', e: 'え', o: 'お',
  ka: 'か', ki: 'き', ku: 'く', ke: 'け', ko: 'こ', ga: 'が', gi: 'ぎ', gu: 'ぐ', ge: 'げ', go: 'ご',
  sa: 'さ', si: 'し', su: 'す', se: 'せ', so: 'そ', za: 'ざ', zi: 'じ', zu: 'ず', ze: 'ぜ', zo: 'ぞ',
  ta: 'た', ti: 'ち', tu: 'つ', te: 'て', to: 'と', da: 'だ', di: 'ぢ', du: 'づ', de: 'で', do: 'ど',
  na: 'な', ni: 'に', nu: 'ぬ', ne: 'ね', no: 'の', ha: 'は', hi: 'ひ', hu: 'ふ', he: 'へ', ho: 'ほ',
  ba: 'ば', bi: 'び', bu: 'ぶ', be: 'べ', bo: 'ぼ', pa: 'ぱ', pi: 'ぴ', pu: 'ぷ', pe: 'ぺ', po: 'ぽ',
  ma: 'ま', mi: 'み', mu: 'む', me: 'め', mo: 'も', ya: 'や', yu: 'ゆ', yo: 'よ',
  ra: 'ら', ri: 'り', ru: 'る', re: 'れ', ro: 'ろ', wa: 'わ', wi: 'ゐ', we: 'ゑ', wo: 'を',
  fu: 'ふ', ja: 'じゃ', ju: 'じゅ', jo: 'じょ', je: 'じぇ', ji: 'じ', fa: 'ふぁ', fi: 'ふぃ', fe: 'ふぇ', fo: 'ふぉ',
  va: 'ゔぁ', vi: 'ゔぃ', vu: 'ゔ', ve: 'ゔぇ', vo: 'ゔぉ', ca: 'か', cu: 'く', co: 'こ',
  xa: 'ぁ', xi: 'ぃ', xu: 'ぅ', xe: 'ぇ', xo: 'ぉ', la: 'ぁ', li: 'ぃ', lu: 'ぅ', le: 'ぇ', lo: 'ぉ',
  tsu: 'つ', chi: 'ち', shi: 'し', dzu: 'づ', dzi: 'ぢ', xtu: 'っ', ltu: 'っ', xwa: 'ゎ', lwa: 'ゎ',
  tsa: 'つぁ', tsi: 'つぃ', tse: 'つぇ', tso: 'つぉ', thi: 'てぃ', dhi: 'でぃ', twu: 'とぅ', dwu: 'どぅ',
  kwa: 'くぁ', gwa: 'ぐぁ', fya: 'ふゃ', fyu: 'ふゅ', fyo: 'ふょ',
  xya: 'ゃ', xyu: 'ゅ', xyo: 'ょ', lya: 'ゃ', lyu: 'ゅ', lyo: 'ょ',
  xtsu: 'っ', ltsu: 'っ',
};
const SMALL: Record<string, string> = { a: 'ゃ', u: 'ゅ', o: 'ょ', e: 'ぇ' };
// Syllables with a small ya/yu/yo: the first kana of each series and its spellings.
for (const [head, kana] of Object.entries({ ky: 'き', gy: 'ぎ', ny: 'に', hy: 'ひ', by: 'び', py: 'ぴ', my: 'み', ry: 'り', sy: 'し', ty: 'ち', cy: 'ち', jy: 'じ', zy: 'じ', dy: 'ぢ', sh: 'し', ch: 'ち', dj: 'ぢ' })) {
  for (const [v, small] of Object.entries(SMALL)) {
    if (head === 'dy' || head === 'dj') {
      if (v !== 'e') BASE[head + v] = kana + small;
    } else BASE[head + v] = kana + small;
  }
}

const KATAKANA = /[\u30a1-\u30f6]/g;
export const toHiragana = (text: string): string => text.replace(KATAKANA, (c) => String.fromCharCode(c.charCodeAt(0) - 0x60));
const isLetter = (c: string | undefined): c is string => c !== undefined && c >= 'a' && c <= 'z';

/**
 * Romaji (Hepburn or Kunrei) to hiragana. Kana pass through (katakana become hiragana). In IME
 * mode a final "n" (or "nn") waits for the next key instead of becoming ん.
 */
export function romajiToKana(text: string, { ime = false }: { ime?: boolean } = {}): string {
  const s = toHiragana(text).toLowerCase();
  let out = '';
  let i = 0;
  while (i < s.length) {
    const c = s[i]!;
    const next = s[i + 1];
    if (!isLetter(c)) {
      out += c === '-' && i > 0 ? 'ー' : c;
      i++;
      continue;
    }
    if (c === 'n') {
      if (next === "'") { out += 'ん'; i += 2; continue; }
      if (next === 'n') {
        if (i + 2 === s.length) { out += ime ? 'nn' : 'ん'; i += 2; continue; }
        out += 'ん';
        i += VOWELS.includes(s[i + 2] ?? '') || s[i + 2] === 'y' ? 1 : 2;
        continue;
      }
      if (next === undefined) { out += ime ? 'n' : 'ん'; i++; continue; }
      if (!VOWELS.includes(next) && next !== 'y') { out += 'ん'; i++; continue; }
    }
    if (c === 'm' && next !== undefined && 'bpm'.includes(next)) { out += 'ん'; i++; continue; }
    if (c === 't' && next === 'c' && s[i + 2] === 'h') { out += 'っ'; i++; continue; }
    if (c === next && DOUBLING.includes(c)) { out += 'っ'; i++; continue; }
    let matched = false;
    for (const size of [4, 3, 2, 1]) {
      const kana = BASE[s.slice(i, i + size)];
      if (kana !== undefined) {
        out += kana;
        i += size;
        matched = true;
        break;
      }
    }
    if (!matched) { out += c; i++; }
  }
  return out;
}

const STRIP = /[\s.・\-()（）〜～、,／/]/g;
const LATIN_OR_KATAKANA = /[A-Za-z\u30a1-\u30fa]/;

/** The key a reading is compared and searched by: kana only, hiragana, long marks as "ー". */
export function readingKey(text: string): string {
  const t = text.trim();
  let marked = '';
  for (let i = 0; i < t.length; i++) {
    const c = t[i]!;
    const after = t[i + 1];
    const dashBetween = c === '-' && i > 0 && LATIN_OR_KATAKANA.test(t[i - 1]!)
      && (after === undefined || after === '-' || /[A-Za-z\u3041-\u30fa]/.test(after));
    marked += dashBetween ? 'ー' : c;
  }
  return toHiragana(romajiToKana(marked.replace(STRIP, '')));
}

const ROW_VOWEL: Record<string, string> = {};
const ROWS: Record<string, string> = {
  あ: 'あかがさざただなはばぱまやらわゃぁ', い: 'いきぎしじちぢにひびぴみりぃゐ', う: 'うくぐすずつづぬふぶぷむゆるゅぅゔ',
  え: 'えけげせぜてでねへべぺめれぇゑ', お: 'おこごそぞとどのほぼぽもよろをょぉ',
};
for (const [vowel, kana] of Object.entries(ROWS)) for (const k of kana) ROW_VOWEL[k] = vowel;

/** Each "ー" after a kana becomes that kana's vowel: とーきょー → とうきょう. */
export function expandLongVowels(key: string): string {
  let out = '';
  for (const c of key) {
    const vowel = c === 'ー' ? ROW_VOWEL[out[out.length - 1] ?? ''] : undefined;
    out += vowel ?? c;
  }
  return out;
}

const E_ROW = ROWS['え']!;
const O_ROW = ROWS['お']!;
/** Long vowels written either way: えい → ええ, おう → おお. */
function foldDiphthongs(key: string): string {
  let out = '';
  for (const c of key) {
    const prev = out[out.length - 1] ?? '';
    out += c === 'い' && E_ROW.includes(prev) ? 'え' : c === 'う' && O_ROW.includes(prev) ? 'お' : c;
  }
  return out;
}

/** Whether two readings denote the same kana reading (おかあさん = オカーサン, とうきょう = トーキョー). */
export function sameReading(a: string, b: string): boolean {
  const ka = readingKey(a);
  const kb = readingKey(b);
  if (!ka || !kb) return false;
  if (ka === kb) return true;
  const ea = expandLongVowels(ka);
  const eb = expandLongVowels(kb);
  if (ea === eb) return true;
  return (ka.includes('ー') || kb.includes('ー')) && foldDiphthongs(ea) === foldDiphthongs(eb);
}
