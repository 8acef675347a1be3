/** Scan table: at each position the first entry (in table order, not the longest) that starts there. */
export type ScanTable = ReadonlyArray<readonly [string, string]>;

export function scanRomaji(word: string, table: ScanTable): string {
  let out = '';
  let at = 0;
  while (at < word.length) {
    const hit = table.find(([from]) => word.startsWith(from, at));
    if (hit) {
      out += hit[1];
      at += hit[0].length;
    } else {
      out += word[at];
      at += 1;
    }
  }
  return out;
}

/** Splits romaji into words and the spaces and hyphens between them, keeping both. */
export function mapRomajiWords(text: string, word: (w: string) => string): string {
  return text
    .split(/([\s-]+)/)
    .map((part, i) => (i % 2 === 1 || part === '' ? part : word(part)))
    .join('');
}
