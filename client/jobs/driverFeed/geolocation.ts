// The user's position for the distance filter, asked of the platform once per need.
import type { GeoPosition } from '../search/locationFilter';

export type LocationState = 'idle' | 'locating' | 'granted' | 'denied' | 'unavailable';

export const POSITION_TIMEOUT_MS = 10_000;
export const POSITION_MAX_AGE_MS = 600_000;

export interface PositionAnswer {
  readonly state: 'granted' | 'denied' | 'unavailable';
  readonly position: GeoPosition | null;
}

const PERMISSION_DENIED = 1;

/**
 * Asks for the current position. A refusal reads as "denied"; a time-out, a failure or a
 * platform without geolocation as "unavailable". Never rejects.
 */
export function requestPosition(geolocation: Geolocation | undefined | null): Promise<PositionAnswer> {
  if (!geolocation || typeof geolocation.getCurrentPosition !== 'function') return Promise.resolve({ state: 'unavailable', position: null });
  return new Promise((resolve) => {
    try {
      geolocation.getCurrentPosition(
        (pos) => {
          const { latitude, longitude } = pos.coords;
          if (Number.isFinite(latitude) && Number.isFinite(longitude)) resolve({ state: 'granted', position: { lat: latitude, lng: longitude } });
          else resolve({ state: 'unavailable', position: null });
        },
        (error) => resolve({ state: error?.code === PERMISSION_DENIED ? 'denied' : 'unavailable', position: null }),
        { enableHighAccuracy: false, timeout: POSITION_TIMEOUT_MS, maximumAge: POSITION_MAX_AGE_MS },
      );
    } catch {
      resolve({ state: 'unavailable', position: null });
    }
  });
}
