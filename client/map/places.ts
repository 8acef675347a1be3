// Saved places: the record, its defaults and ids, the order lists are shown in, and the merge of
// this device's places with the server's copy.
import { isFiniteNumber, isInJapan, isValidCoordinate, roundTo } from './geo';

export type PlaceCategory = 'home' | 'work' | 'favorite' | 'recent';
export type PlacePrecision = 'building' | 'block' | 'street' | 'area' | 'city' | 'prefecture' | string;

export interface MapPlace {
  readonly id: string;
  readonly ownerUid: string;
  readonly category: PlaceCategory;
  readonly emoji: string;
  readonly name: string;
  readonly address: string;
  readonly lat: number;
  readonly lng: number;
  readonly entranceLat: number;
  readonly entranceLng: number;
  readonly precision: PlacePrecision;
  readonly chome: string;
  readonly banchi: string;
  readonly go: string;
  readonly postalCode: string;
  readonly useCount: number;
  readonly createdAt: number;
  readonly updatedAt: number;
  readonly deletedAt: number | null;
  /** Set on this device when the server refused the place; the user decides to fix or delete it. */
  readonly rejectedAt?: number | null;
}

export type PlaceInput = Partial<Omit<MapPlace, 'lat' | 'lng'>> & { readonly lat: number; readonly lng: number };

const CATEGORIES: readonly PlaceCategory[] = ['home', 'work', 'favorite', 'recent'];
const EMOJI: Record<PlaceCategory, string> = { home: '🏠', work: '💼', favorite: '⭐', recent: '🕘' };
const DEFAULT_NAMES: Partial<Record<PlaceCategory, string>> = { home: 'Uy', work: 'Ish' };
export const PURGE_DELETED_AFTER_MS = 30 * 24 * 3600 * 1000;
export const MAX_LIVE_PLACES = 200;

export class PlaceError extends Error {}

export const ownerOf = (userId: string | null | undefined): string => (userId && userId.trim() ? userId.trim() : 'guest');
const cut = (value: unknown, max: number): string => (typeof value === 'string' ? value.trim().slice(0, max) : '');
const epochOrNull = (value: unknown): number | null => (isFiniteNumber(value) && value > 0 ? value : null);

/** The id of a new place: the home and work slots, a given id, or one made from the point and the time. */
export function placeIdFor(owner: string, category: PlaceCategory, given: string | undefined, lat: number, lng: number, now: number): string {
  if (category === 'home' || category === 'work') return `place:${owner}:${category}`;
  if (given) return given.startsWith(`place:${owner}:`) ? given : `place:${owner}:${given}`;
  return `place:${owner}:${lat.toFixed(5)},${lng.toFixed(5)}:${now.toString(36)}`;
}

/** A complete place from what the caller knows; throws for coordinates outside the globe. */
export function makePlace(input: PlaceInput, userId: string | null, now: number): MapPlace {
  const { lat, lng } = input;
  if (!isValidCoordinate(lat, lng)) throw new PlaceError('Invalid place coordinates');
  const owner = ownerOf(userId);
  const category = CATEGORIES.includes(input.category as PlaceCategory) ? (input.category as PlaceCategory) : 'favorite';
  const name = cut(input.name, 80) || DEFAULT_NAMES[category] || `${lat.toFixed(4)}, ${lng.toFixed(4)}`;
  return {
    id: placeIdFor(owner, category, input.id, lat, lng, now),
    ownerUid: owner,
    category,
    emoji: cut(input.emoji, 8) || EMOJI[category],
    name,
    address: cut(input.address, 200),
    lat,
    lng,
    entranceLat: isValidCoordinate(input.entranceLat, input.entranceLng) ? (input.entranceLat as number) : lat,
    entranceLng: isValidCoordinate(input.entranceLat, input.entranceLng) ? (input.entranceLng as number) : lng,
    precision: cut(input.precision, 24) || 'building',
    chome: cut(input.chome, 16),
    banchi: cut(input.banchi, 16),
    go: cut(input.go, 16),
    postalCode: cut(input.postalCode, 10),
    useCount: isFiniteNumber(input.useCount) && input.useCount >= 0 ? Math.floor(input.useCount) : 0,
    createdAt: epochOrNull(input.createdAt) ?? now,
    updatedAt: epochOrNull(input.updatedAt) ?? now,
    deletedAt: epochOrNull(input.deletedAt),
    rejectedAt: epochOrNull(input.rejectedAt),
  };
}

/** A place as the server or storage gave it, or null when it is not one. */
export function readPlace(value: unknown, userId: string | null, now: number): MapPlace | null {
  if (value === null || typeof value !== 'object') return null;
  const record = value as Record<string, unknown>;
  const lat = Number(record.lat);
  const lng = Number(record.lng);
  if (!isValidCoordinate(lat, lng)) return null;
  try {
    return makePlace({ ...(record as Partial<MapPlace>), id: typeof record.id === 'string' ? record.id : undefined, lat, lng }, userId, now);
  } catch {
    return null;
  }
}

const CATEGORY_RANK: Record<string, number> = { home: 0, work: 1, favorite: 2, recent: 3 };

/** Lists: home, work, favorite, recent; then more used; then newer. */
export function comparePlaces(a: MapPlace, b: MapPlace): number {
  return (CATEGORY_RANK[a.category] ?? 4) - (CATEGORY_RANK[b.category] ?? 4) || b.useCount - a.useCount || b.updatedAt - a.updatedAt;
}

/** The key two copies of one place share: the home and work slots, else the id (or the point). */
export function mergeKey(place: MapPlace): string {
  if (place.category === 'home') return 'slot:home';
  if (place.category === 'work') return 'slot:work';
  return place.id || `${roundTo(place.lat, 5)},${roundTo(place.lng, 5)}`;
}

/**
 * This device's places merged with the server's: places outside Japan and places deleted more than
 * 30 days ago drop out; of two copies the newer `updatedAt` wins (the server's on a tie). Deleted
 * last, then home, work, favorite, other, newest first; at most 200.
 */
export function mergePlaces(local: readonly MapPlace[], server: readonly MapPlace[], now: number): MapPlace[] {
  const merged = new Map<string, MapPlace>();
  const add = (place: MapPlace) => {
    if (place.category === 'recent' || !isInJapan(place.lat, place.lng)) return;
    if (place.deletedAt !== null && now - place.deletedAt > PURGE_DELETED_AFTER_MS) return;
    const key = mergeKey(place);
    const held = merged.get(key);
    if (!held || place.updatedAt >= held.updatedAt) merged.set(key, place);
  };
  local.forEach(add);
  server.forEach(add);
  return [...merged.values()]
    .sort((a, b) => Number(a.deletedAt !== null) - Number(b.deletedAt !== null) || (CATEGORY_RANK[a.category] ?? 4) - (CATEGORY_RANK[b.category] ?? 4) || b.updatedAt - a.updatedAt)
    .slice(0, MAX_LIVE_PLACES);
}
