// Spellings of Japanese places in the scripts of the interface languages, mapped to their kanji:
// station and ward names in romaji, Cyrillic and Devanagari (made from the romaji by the same
// rules the listings use), kana readings, and the prefectures' names in all seven languages.
import type { AliasTable } from './addressQuery';

export interface SpellingSources {
  readonly stationRomaji: Readonly<Record<string, string>>;
  readonly stationReadings: Readonly<Record<string, string>>;
  readonly wardRomaji: Readonly<Record<string, string>>;
  readonly prefectures: ReadonlyArray<Readonly<Record<'ja' | 'en' | 'uz' | 'ru' | 'zh' | 'vi' | 'ne', string>>>;
  readonly toCyrillic: (romaji: string) => string;
  readonly toDevanagari: (romaji: string) => string;
}

export function buildSpellings(s: SpellingSources): AliasTable {
  const out: Array<readonly [string, string]> = [];
  const add = (spelling: string, kanji: string) => {
    const key = spelling.trim().toLowerCase();
    if (key.length >= 2 && key !== kanji) out.push([key, kanji]);
  };
  const romajiPlaces = [...Object.entries(s.stationRomaji), ...Object.entries(s.wardRomaji)];
  for (const [kanji, romaji] of romajiPlaces) {
    add(romaji, kanji);
    add(s.toCyrillic(romaji), kanji);
    add(s.toDevanagari(romaji), kanji);
  }
  for (const [kanji, reading] of Object.entries(s.stationReadings)) add(reading, kanji);
  for (const p of s.prefectures) for (const lang of ['en', 'uz', 'ru', 'vi', 'ne'] as const) add(p[lang], p.ja);
  // The first spelling of a name wins (stations before wards).
  const seen = new Set<string>();
  return out.filter(([key]) => (seen.has(key) ? false : (seen.add(key), true)));
}
