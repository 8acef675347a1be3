// The fifteen study languages: the languages of meanings, mnemonics and spoken translations.

export const STUDY_LANGUAGE_CODES = ['ja', 'uz', 'en', 'ru', 'zh', 'vi', 'ne', 'tl', 'id', 'my', 'si', 'hi', 'bn', 'ur', 'pt'] as const;
export type StudyLanguage = (typeof STUDY_LANGUAGE_CODES)[number];

/** The study screen's own texts exist in these; the data of every study language carries them. */
export const INTERFACE_STUDY_LANGUAGES = ['ja', 'uz', 'en', 'ru', 'zh', 'vi', 'ne'] as const satisfies readonly StudyLanguage[];

export interface StudyLanguageInfo {
  readonly code: StudyLanguage;
  readonly short: string;
  readonly label: string;
  readonly dir: 'ltr' | 'rtl';
  readonly script: 'cjk' | 'latin' | 'cyrillic' | 'brahmic' | 'arabic';
  readonly speechLocale: string;
  readonly flag: string;
}

const row = (code: StudyLanguage, label: string, script: StudyLanguageInfo['script'], speechLocale: string, flag: string, dir: 'ltr' | 'rtl' = 'ltr'): StudyLanguageInfo =>
  ({ code, short: code.toUpperCase(), label, dir, script, speechLocale, flag });

export const STUDY_LANGUAGES: readonly StudyLanguageInfo[] = [
  row('ja', '日本語', 'cjk', 'ja-JP', '🇯🇵'),
  row('uz', 'O‘zbekcha', 'latin', 'uz-UZ', '🇺🇿'),
  row('en', 'English', 'latin', 'en-US', '🇬🇧'),
  row('ru', 'Русский', 'cyrillic', 'ru-RU', '🇷🇺'),
  row('zh', '中文', 'cjk', 'zh-CN', '🇨🇳'),
  row('vi', 'Tiếng Việt', 'latin', 'vi-VN', '🇻🇳'),
  row('ne', 'नेपाली', 'brahmic', 'ne-NP', '🇳🇵'),
  row('tl', 'Tagalog', 'latin', 'fil-PH', '🇵🇭'),
  row('id', 'Bahasa Indonesia', 'latin', 'id-ID', '🇮🇩'),
  row('my', 'မြန်မာ', 'brahmic', 'my-MM', '🇲🇲'),
  row('si', 'සිංහල', 'brahmic', 'si-LK', '🇱🇰'),
  row('hi', 'हिन्दी', 'brahmic', 'hi-IN', '🇮🇳'),
  row('bn', 'বাংলা', 'brahmic', 'bn-BD', '🇧🇩'),
  row('ur', 'اردو', 'arabic', 'ur-PK', '🇵🇰', 'rtl'),
  row('pt', 'Português', 'latin', 'pt-BR', '🇧🇷'),
];

/** The language picker's order: the table with Japanese last. */
export const STUDY_LANGUAGE_PICKER_ORDER: readonly StudyLanguageInfo[] = [...STUDY_LANGUAGES.slice(1), STUDY_LANGUAGES[0]!];

const ALIASES: Readonly<Record<string, StudyLanguage>> = {
  fil: 'tl', tgl: 'tl', ph: 'tl', tagalog: 'tl', filipino: 'tl',
  in: 'id', ind: 'id', indonesian: 'id',
  jp: 'ja', jpn: 'ja', japanese: 'ja',
  cn: 'zh', zho: 'zh', chi: 'zh', chinese: 'zh',
  pk: 'ur', urd: 'ur', urdu: 'ur',
  lk: 'si', sin: 'si', sinhala: 'si',
  bd: 'bn', ben: 'bn', bengali: 'bn', bangla: 'bn',
  mm: 'my', bur: 'my', mya: 'my', burmese: 'my', myanmar: 'my',
  br: 'pt', por: 'pt', portuguese: 'pt',
  hin: 'hi', hindi: 'hi',
  uzb: 'uz', uzbek: 'uz',
  eng: 'en', english: 'en',
  rus: 'ru', russian: 'ru',
  vn: 'vi', vie: 'vi', vietnamese: 'vi',
  np: 'ne', nep: 'ne', nepali: 'ne',
};

const isStudyLanguage = (text: string): text is StudyLanguage => (STUDY_LANGUAGE_CODES as readonly string[]).includes(text);
const known = (text: string): StudyLanguage | null => (isStudyLanguage(text) ? text : Object.hasOwn(ALIASES, text) ? ALIASES[text]! : null);

/**
 * One of the fifteen codes for a language named by code, alias or locale ("pt-BR", "Filipino",
 * "ur_PK"), or the default. Case and surrounding spaces do not matter.
 */
export function resolveStudyLanguage<D extends StudyLanguage | null>(text: unknown, fallback: D): StudyLanguage | D {
  if (typeof text !== 'string') return fallback;
  const t = text.trim().toLowerCase();
  if (!t) return fallback;
  const head = t.split(/[-_]/)[0] ?? '';
  return known(t) ?? known(head) ?? known(t.slice(0, 2)) ?? fallback;
}

export function studyLanguageInfo(code: StudyLanguage): StudyLanguageInfo {
  return STUDY_LANGUAGES.find((l) => l.code === code)!;
}

/** Text direction for translated texts: right-to-left for Urdu, else automatic. */
export const textDirection = (code: StudyLanguage): 'rtl' | 'auto' => (studyLanguageInfo(code).dir === 'rtl' ? 'rtl' : 'auto');

/**
 * A meaning in the learner's language: that language, else English (unless Uzbek is asked, which
 * tries Uzbek first), else Uzbek, English, Japanese, else the first non-empty text.
 */
export function pickMeaning(meaning: Readonly<Partial<Record<string, string>>> | null | undefined, lang: string): string {
  if (!meaning) return '';
  const order = [lang, ...(lang === 'uz' ? [] : ['en']), 'uz', 'en', 'ja'];
  for (const code of order) {
    const text = meaning[code];
    if (typeof text === 'string' && text.trim()) return text;
  }
  return Object.values(meaning).find((t): t is string => typeof t === 'string' && t.trim() !== '') ?? '';
}
