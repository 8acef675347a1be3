// Driver-licence ids as the resume stores them: lower-case short ids, with the older spellings
// and the "lic_" chip prefix mapped onto them.

const LICENSE_IDS = [
  'futsu',
  'junchugata',
  'chugata',
  'oogata',
  'oogata_tokushu',
  'kenin',
  'dainishu',
  'futsu_nishu',
  'chugata_nishu',
  'oogata_nishu',
  'motorcycle',
  'oogata_nirin',
  'kogata_tokushu',
  'gentsuki',
] as const;

const ALIASES: Readonly<Record<string, string>> = {
  jun_chugata: 'junchugata',
  ogata: 'oogata',
  kenbiki: 'kenin',
  ogata_tokushu: 'oogata_tokushu',
  futsunishu: 'futsu_nishu',
  futsu2: 'futsu_nishu',
  chugata2: 'chugata_nishu',
  oogatanishu: 'oogata_nishu',
  ogata2: 'oogata_nishu',
  futsu_nirin: 'motorcycle',
  nirin: 'motorcycle',
  oogata_motorcycle: 'oogata_nirin',
  ...Object.fromEntries(LICENSE_IDS.map((id) => [id, id])),
};

export function normalizeLicenseId(value: unknown): string {
  if (typeof value !== 'string') return '';
  const id = value.trim().toLowerCase();
  const bare = id.startsWith('lic_') ? id.slice(4) : id;
  return ALIASES[id] ?? ALIASES[bare] ?? bare;
}

/** A list of licence ids normalised entry by entry, empties dropped, first occurrence kept. */
export function normalizeLicenseList(value: unknown): string[] {
  if (!Array.isArray(value)) return [];
  const ids: string[] = [];
  for (const entry of value) {
    const id = normalizeLicenseId(entry);
    if (id && !ids.includes(id)) ids.push(id);
  }
  return ids;
}
