import { localizeCity, localizePrefecture } from '../jobs';
// Money as the platform shows it: "¥" and Japanese digit grouping.
export const formatYen = (yen: number): string => `¥${Math.round(yen).toLocaleString('ja-JP')}`;

/** The message of a failed call, else the fallback text. */
export const errorText = (error: unknown, fallback: string): string => (error instanceof Error && error.message ? error.message : fallback);

/** Where a workshop is: "静岡県浜松市中央区" in Japanese, "Chuo Ward, Hamamatsu, Shizuoka" elsewhere. */
export function placeText(workshop: { readonly prefecture: string; readonly city: string }, lang: string): string {
  const prefecture = localizePrefecture(workshop.prefecture, lang) || workshop.prefecture;
  const city = localizeCity(workshop.city, lang) || workshop.city;
  if (lang.startsWith('ja')) return `${prefecture}${city}`;
  return [city, prefecture].filter(Boolean).join(', ');
}
