/**
 * Uzbek text respelled for a speech synthesizer: Cyrillic to Latin, proper modifier letters
 * for apostrophes, and common abbreviations spelled out.
 */

const WORD_START = String.raw`(^|[\s(\[{"'«„,;:.!?\u2013\u2014-])`;
const UPPER_VOWELS = 'АЕЁИОУЭЮЯЎ';
const LOWER_VOWELS = 'аеёиоуэюяў';

const PAIRS: ReadonlyArray<readonly [RegExp, string]> = [
  [/[ЪЬъь]Е/g, 'Ye'],
  [/[ЪЬъь]е/g, 'ye'],
  [/[ЪЬъь]Ё/g, 'Yo'],
  [/[ЪЬъь]ё/g, 'yo'],
  [/[Ьь]о/g, 'yo'],
  [/Ё/g, 'Yo'],
  [/ё/g, 'yo'],
  [/Ю/g, 'Yu'],
  [/ю/g, 'yu'],
  [/Я/g, 'Ya'],
  [/я/g, 'ya'],
  [/Ш/g, 'Sh'],
  [/ш/g, 'sh'],
  [/Ч/g, 'Ch'],
  [/ч/g, 'ch'],
  [/Ў/g, 'Oʻ'],
  [/ў/g, 'oʻ'],
  [/Ғ/g, 'Gʻ'],
  [/ғ/g, 'gʻ'],
  [/Щ/g, 'Sh'],
  [/щ/g, 'sh'],
  [/Ц/g, 'Ts'],
  [/ц/g, 'ts'],
];

const SINGLE_UPPER: Readonly<Record<string, string>> = {
  А: 'A', Б: 'B', В: 'V', Г: 'G', Д: 'D', Е: 'E', Ж: 'J', З: 'Z', И: 'I', Й: 'Y', К: 'K', Қ: 'Q',
  Л: 'L', М: 'M', Н: 'N', О: 'O', П: 'P', Р: 'R', С: 'S', Т: 'T', У: 'U', Ф: 'F', Х: 'X', Ҳ: 'H',
  Э: 'E', Ъ: '\u02BC', Ь: '', Ы: 'I',
};

const SINGLE: Readonly<Record<string, string>> = Object.fromEntries(
  Object.entries(SINGLE_UPPER).flatMap(([upper, latin]) => [
    [upper, latin],
    [upper.toLowerCase(), latin === '\u02BC' ? latin : latin.toLowerCase()],
  ]),
);

// Apostrophe-like marks, with the full-width apostrophe that phone keyboards produce.
const APOSTROPHE_CLASS = "['\u2019\u2018\u02BB\u02BC\u0060\u00B4\u02B9\uFF07]";
const LOOSE_APOSTROPHE_CLASS = "['\u2018\u2019\u02BC\u02B9\u0060\u00B4\uFF07]";
const OKINA = '\u02BB';
const MODIFIER_APOSTROPHE = '\u02BC';

const G_WORDS = '(sariyog|mablag|bog|tog|yog|urug|bug|chog|dog|sog|og)';
const AFTER_G_WORD = String.raw`(?=\s|$|["',./;!?()\[\]«»-])`;

function cyrillicToLatin(text: string): string {
  let out = text
    .replace(new RegExp(`${WORD_START}Е(?=\\p{Lu})(?=[\\u0400-\\u04FF])`, 'gu'), '$1YE')
    .replace(new RegExp(`${WORD_START}Е`, 'gu'), '$1Ye')
    .replace(new RegExp(`${WORD_START}е`, 'gu'), '$1ye')
    .replace(new RegExp(`(?<=[${UPPER_VOWELS}])Е`, 'gu'), 'YE')
    .replace(new RegExp(`(?<=[${UPPER_VOWELS}${LOWER_VOWELS}])е`, 'gu'), 'ye');
  for (const [pattern, latin] of PAIRS) out = out.replace(pattern, latin);
  return [...out].map((c) => SINGLE[c] ?? c).join('');
}

function fixApostrophes(text: string): string {
  return text
    .replace(new RegExp(`(?<!\\p{L})${G_WORDS}\\s*${APOSTROPHE_CLASS}+(?=[A-Za-z])`, 'giu'), `$1${OKINA} `)
    .replace(new RegExp(`(?<!\\p{L})${G_WORDS}\\s*${APOSTROPHE_CLASS}+${AFTER_G_WORD}`, 'giu'), `$1${OKINA}`)
    .replace(
      /(^|[\s(\[{"«„])['\u2018](?! )((?:[^'\u2019\n]|(?<=[A-Za-z])['\u2019](?=[A-Za-z])){1,60})(?<! )['\u2019](?=[\s".,;!?)\]}»]|$)/gu,
      '$1«$2»',
    )
    .replace(new RegExp(`([oO])${APOSTROPHE_CLASS}+(?=[A-Za-z])`, 'gu'), `$1${OKINA}`)
    .replace(new RegExp(`([gG])${APOSTROPHE_CLASS}+`, 'gu'), `$1${OKINA}`)
    .replace(new RegExp(`(?<=[A-Za-z])${LOOSE_APOSTROPHE_CLASS}+(?=[A-Za-z])`, 'gu'), MODIFIER_APOSTROPHE)
    .replace(/[\u0060\u00B4]/g, '');
}

const ABBREVIATION_END = String.raw`(?=[\s,;!)]|$)`;
const ABBREVIATIONS: ReadonlyArray<readonly [RegExp, string]> = [
  [/(?<!\p{L})va\s+h\.\s*k\.lar/giu, 'va hokazolar'],
  [/(?<!\p{L})va\s+h\.\s*k\.(?![A-Za-z])/giu, 'va hokazo'],
  [new RegExp(String.raw`(?<!\p{L})va\s+b\.${ABBREVIATION_END}`, 'gu'), 'va boshqalar'],
  [new RegExp(String.raw`(?<!\p{L})mlrd(?:\.${ABBREVIATION_END})?(?![\p{L}\d])`, 'giu'), 'milliard'],
  [new RegExp(String.raw`(?<!\p{L})mln(?:\.${ABBREVIATION_END})?(?![\p{L}\d])`, 'giu'), 'million'],
  [/(?<!\p{L})sh\.(?=[\s,]|$)/giu, 'shahri'],
  [/(?<!\p{L})vil\.(?=[\s,]|$)/giu, 'viloyati'],
  [/(?<!\p{L})tum\.(?=[\s,]|$)/giu, 'tumani'],
  [new RegExp(`(?<!\\p{L})ko${OKINA}ch\\.(?=[\\s,]|$)`, 'giu'), `ko${OKINA}chasi`],
  [/(\d+(?:[.,]\d+)?)\s*%/gu, '$1 foiz'],
  [/(?<!\p{L})km\/soat(?!\p{L})/giu, 'kilometr soatiga'],
  [/(?<!\p{L})km(?!\p{L})/giu, 'kilometr'],
];

/** The text as an Uzbek speech voice should read it; "" for empty input. */
export function respellUzbekForSpeech(text: unknown): string {
  if (typeof text !== 'string') return '';
  let out = text.trim();
  if (out === '') return '';
  if (/[\u0400-\u04FF]/.test(out)) out = cyrillicToLatin(out);
  out = fixApostrophes(out);
  for (const [pattern, replacement] of ABBREVIATIONS) out = out.replace(pattern, replacement);
  return out.replace(/\s{2,}/g, ' ').trim();
}
