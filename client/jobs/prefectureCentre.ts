import { findPrefecture } from './japanRegions';

export interface GeoPoint {
  readonly lat: number;
  readonly lng: number;
}

interface Hub extends GeoPoint {
  readonly kanji: string;
  readonly latin: RegExp;
}

// Places whose own point wins over their prefecture's centre.
const HUBS: readonly Hub[] = [
  { kanji: '松戸市', latin: /(^|[^a-z])matsudo($|[^a-z])/i, lat: 35.7879, lng: 139.9041 },
  { kanji: '柏市', latin: /(^|[^a-z])kashiwa($|[^a-z])/i, lat: 35.8622, lng: 139.9773 },
  { kanji: '市川市', latin: /(^|[^a-z])ichikawa($|[^a-z])/i, lat: 35.7222, lng: 139.9309 },
  { kanji: '船橋市', latin: /(^|[^a-z])funabashi($|[^a-z])/i, lat: 35.6947, lng: 139.9825 },
  { kanji: '成田市', latin: /(^|[^a-z])narita($|[^a-z])/i, lat: 35.7767, lng: 140.3188 },
  { kanji: '常盤平', latin: /(^|[^a-z])tokiwadaira($|[^a-z])/i, lat: 35.8037, lng: 139.9575 },
];

/** Tokyo Station: the point of last resort. */
export const TOKYO_STATION: GeoPoint = { lat: 35.6812, lng: 139.7671 };

/**
 * An approximate point for a place: a hub the city text names (in kanji, or its Latin name as a
 * whole word, so "Kashiwazaki" is not Kashiwa), else the prefecture's seat, else Tokyo Station.
 */
export function prefectureCentre(prefecture?: unknown, city?: unknown): GeoPoint {
  if (typeof city === 'string' && city.trim()) {
    const text = city.normalize('NFKC');
    const hub = HUBS.find((h) => text.includes(h.kanji) || h.latin.test(text));
    if (hub) return { lat: hub.lat, lng: hub.lng };
  }
  const record = typeof prefecture === 'string' ? findPrefecture(prefecture.replace(/\s*[(（][^)）]*[)）]\s*$/, '')) : null;
  return record ? { lat: record.lat, lng: record.lng } : TOKYO_STATION;
}
