// Camera facts of the map: the last position shown, and whether the device is phone-class
// (a lighter renderer: lower pixel ratio, no antialiasing).
import type { SafeStorage } from '../core/storage/safeStorage';
import { readJson, writeJson } from '../core/storage/safeStorage';
import { isInJapan, roundTo, type LatLng } from './geo';

export const LAST_POSITION_KEY = 'tenvo_map_last_pos';

export function readLastPosition(store: SafeStorage): LatLng | null {
  const value = readJson(store, LAST_POSITION_KEY) as { lat?: unknown; lng?: unknown } | null;
  return value && isInJapan(value.lat, value.lng) ? { lat: value.lat as number, lng: value.lng as number } : null;
}

export function writeLastPosition(store: SafeStorage, point: LatLng): void {
  if (isInJapan(point.lat, point.lng)) writeJson(store, LAST_POSITION_KEY, { lat: roundTo(point.lat, 6), lng: roundTo(point.lng, 6) });
}

const PHONE_QUERY = '(max-width: 900px), (hover: none) and (pointer: coarse)';

export function isPhoneClass(win: Pick<Window, 'matchMedia' | 'navigator'>): boolean {
  try {
    if (win.matchMedia?.(PHONE_QUERY).matches) return true;
  } catch {
    // No media queries: decide by the user agent alone.
  }
  return /Android|iPhone|iPad|iPod|Mobile/.test(win.navigator?.userAgent ?? '');
}
