// The resume draws Japanese with the Japanese font and everything else with the font made for
// its script: each text is cut into runs, one font per run, chosen from the characters each
// font really draws (read from the font's character map).
export type FontKey = 'ja' | 'zh' | 'latin' | 'deva';

export interface FontRun {
  readonly text: string;
  readonly font: FontKey;
}

/** The characters a TrueType font maps (its format 12 or format 4 character map). */
export function fontCharacters(bytes: Uint8Array): Set<number> {
  const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
  let cmap = -1;
  for (let i = 0, n = view.getUint16(4); i < n; i += 1) {
    const record = 12 + i * 16;
    if (String.fromCharCode(...bytes.subarray(record, record + 4)) === 'cmap') cmap = view.getUint32(record + 8);
  }
  if (cmap < 0) throw new Error('The font has no character map');
  const tables: { platform: number; at: number; format: number }[] = [];
  for (let i = 0, n = view.getUint16(cmap + 2); i < n; i += 1) {
    const record = cmap + 4 + i * 8;
    const at = cmap + view.getUint32(record + 4);
    tables.push({ platform: view.getUint16(record), at, format: view.getUint16(at) });
  }
  const chars = new Set<number>();
  const full = tables.find((table) => table.format === 12);
  if (full) {
    for (let g = 0, n = view.getUint32(full.at + 12); g < n; g += 1) {
      const group = full.at + 16 + g * 12;
      const start = view.getUint32(group);
      const end = view.getUint32(group + 4);
      const glyph = view.getUint32(group + 8);
      for (let c = start; c <= end; c += 1) if (glyph + (c - start) !== 0) chars.add(c);
    }
    return chars;
  }
  const bmp = tables.find((table) => table.format === 4 && table.platform === 3) ?? tables.find((table) => table.format === 4);
  if (!bmp) throw new Error('The font has no usable character map');
  const segments = view.getUint16(bmp.at + 6) / 2;
  const ends = bmp.at + 14;
  const starts = ends + segments * 2 + 2;
  const deltas = starts + segments * 2;
  const offsets = deltas + segments * 2;
  for (let s = 0; s < segments; s += 1) {
    const end = view.getUint16(ends + s * 2);
    const start = view.getUint16(starts + s * 2);
    const delta = view.getUint16(deltas + s * 2);
    const offset = view.getUint16(offsets + s * 2);
    for (let c = start; c <= end && c !== 0xffff; c += 1) {
      let glyph: number;
      if (offset === 0) glyph = (c + delta) & 0xffff;
      else {
        const raw = view.getUint16(offsets + s * 2 + offset + (c - start) * 2);
        glyph = raw === 0 ? 0 : (raw + delta) & 0xffff;
      }
      if (glyph !== 0) chars.add(c);
    }
  }
  return chars;
}

export type FontCoverage = Readonly<Record<FontKey, ReadonlySet<number>>>;

const isDevanagari = (c: number): boolean => (c >= 0x0900 && c <= 0x097f) || (c >= 0xa8e0 && c <= 0xa8ff) || (c >= 0x1cd0 && c <= 0x1cff);
// Letters of the Latin and Cyrillic alphabets (with Vietnamese and Uzbek letters), which read
// best in one Western font rather than in the Japanese font's few Western glyphs.
const isWestern = (c: number): boolean => (c >= 0x00c0 && c <= 0x052f) || (c >= 0x1e00 && c <= 0x1eff) || (c >= 0x41 && c <= 0x5a) || (c >= 0x61 && c <= 0x7a);
// Marks and joiners belong to the character before them and keep its font.
const followsPrevious = (c: number): boolean => (c >= 0x0300 && c <= 0x036f) || c === 0x200c || c === 0x200d || (c >= 0xfe00 && c <= 0xfe0f);
const isSpace = (c: number): boolean => c === 0x20 || c === 0x0a || c === 0x3000;
// Digits and ASCII punctuation read with the words around them, so they keep the run's font.
const isNeutral = (c: number): boolean => c >= 0x21 && c <= 0x7e && !isWestern(c);

function fontFor(c: number, coverage: FontCoverage): FontKey | null {
  if (isDevanagari(c) && coverage.deva.has(c)) return 'deva';
  if (isWestern(c) && coverage.latin.has(c)) return 'latin';
  if (coverage.ja.has(c)) return 'ja';
  if (coverage.zh.has(c)) return 'zh';
  if (coverage.latin.has(c)) return 'latin';
  if (coverage.deva.has(c)) return 'deva';
  return null;
}

/** The text cut into runs by font. Characters no font draws are left out, so no box is printed. */
export function fontRuns(text: string, coverage: FontCoverage): FontRun[] {
  const runs: { text: string; font: FontKey }[] = [];
  for (const char of text) {
    const c = char.codePointAt(0) ?? 0;
    const last = runs[runs.length - 1];
    // Marks, joiners and spaces stay with the run before them when its font has them.
    if (last && (followsPrevious(c) || isSpace(c) || isNeutral(c)) && (c === 0x0a || coverage[last.font].has(c) || followsPrevious(c))) {
      last.text += char;
      continue;
    }
    const font = c === 0x0a ? 'ja' : fontFor(c, coverage);
    if (!font) continue;
    if (last && last.font === font) last.text += char;
    else runs.push({ text: char, font });
  }
  return runs;
}

/** Characters no font draws. */
export function undrawable(text: string, coverage: FontCoverage): string[] {
  return [...new Set(text)].filter((char) => {
    const c = char.codePointAt(0) ?? 0;
    return !isSpace(c) && !followsPrevious(c) && c !== 0x0a && fontFor(c, coverage) === null;
  });
}
