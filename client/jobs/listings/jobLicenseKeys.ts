// The licence a job asks for, as one key. Companies type licences by hand ("大型免許", "けん引",
// "中型一種") and older forms wrote other spellings of the keys ("lic_ogata", "kenbiki"), so the
// feed's licence chips would find nothing unless every spelling comes to the same key. Values
// not recognised are kept as they are.

/** The keys the jobs tab's licence chips use. */
const KEYS: Readonly<Record<string, string>> = {
  // Japanese names, after the endings 免許, 自動車, 一種 and spaces are taken off.
  普通: 'lic_futsu',
  準中型: 'lic_jun_chugata',
  中型: 'lic_chugata',
  大型: 'lic_oogata',
  大型二種: 'lic_oogata_nishu',
  中型二種: 'lic_chugata_nishu',
  普通二種: 'lic_futsu_nishu',
  二種: 'lic_futsu_nishu',
  けん引: 'lic_kenin',
  牽引: 'lic_kenin',
  大型特殊: 'lic_oogata_tokushu',
  フォークリフト: 'tech_forklift',
  // The keys themselves, in any case, and other spellings of them.
  lic_futsu: 'lic_futsu',
  lic_jun_chugata: 'lic_jun_chugata',
  lic_chugata: 'lic_chugata',
  lic_oogata: 'lic_oogata',
  lic_oogata_nishu: 'lic_oogata_nishu',
  lic_chugata_nishu: 'lic_chugata_nishu',
  lic_futsu_nishu: 'lic_futsu_nishu',
  lic_kenin: 'lic_kenin',
  lic_oogata_tokushu: 'lic_oogata_tokushu',
  tech_forklift: 'tech_forklift',
  futsu: 'lic_futsu',
  lic_junchugata: 'lic_jun_chugata',
  junchugata: 'lic_jun_chugata',
  jun_chugata: 'lic_jun_chugata',
  chugata: 'lic_chugata',
  lic_ogata: 'lic_oogata',
  ogata: 'lic_oogata',
  oogata: 'lic_oogata',
  lic_ogata_nishu: 'lic_oogata_nishu',
  oogata_nishu: 'lic_oogata_nishu',
  futsu_nishu: 'lic_futsu_nishu',
  lic_kenbiki: 'lic_kenin',
  kenbiki: 'lic_kenin',
  kenin: 'lic_kenin',
  lic_tokushu: 'lic_oogata_tokushu',
  oogata_tokushu: 'lic_oogata_tokushu',
  lic_forklift: 'tech_forklift',
  forklift: 'tech_forklift',
};

const JAPANESE_ENDINGS = /(?:自動車)?(?:第一種|一種)?(?:運転)?免許(?:証)?$|自動車$|一種$/u;

/** The key of one licence value: `大型免許` → `lic_oogata`, `lic_ogata` → `lic_oogata`. */
export function jobLicenseKey(value: string): string {
  const text = value.normalize('NFKC').replace(/\s+/gu, '');
  if (!text) return '';
  const lower = text.toLowerCase();
  if (Object.hasOwn(KEYS, lower)) return KEYS[lower]!;
  const stem = text.replace(JAPANESE_ENDINGS, '').replace(/自動車/u, '');
  if (Object.hasOwn(KEYS, stem)) return KEYS[stem]!;
  return value.trim();
}

/** Every value as its key, each key once, in the order given. */
export function jobLicenseKeys(values: readonly string[]): string[] {
  return [...new Set(values.map(jobLicenseKey).filter(Boolean))];
}
