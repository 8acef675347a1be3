// The vehicle the route is planned for: three profiles, cycled by one button, with the user's own
// truck dimensions (from the profile screens) taking over for the truck profiles.
import type { SafeStorage } from '../core/storage/safeStorage';

export type VehicleProfileKey = 'heavy_truck' | 'medium_truck' | 'standard';

export interface NavVehicleProfile {
  readonly key: VehicleProfileKey;
  readonly isTruck: boolean;
  readonly heightM: number;
  readonly widthM: number;
  readonly lengthM: number;
  readonly weightT: number;
  readonly axleLoadT: number;
  readonly hazmat: boolean;
}

export const VEHICLE_PROFILE_KEY = 'tenvo_nav_vehicle_profile';
export const USER_VEHICLE_KEY = 'tenvo_user_vehicle';

export const VEHICLE_PROFILES: Readonly<Record<VehicleProfileKey, NavVehicleProfile>> = {
  heavy_truck: { key: 'heavy_truck', isTruck: true, heightM: 3.8, widthM: 2.5, lengthM: 12, weightT: 22, axleLoadT: 10, hazmat: false },
  medium_truck: { key: 'medium_truck', isTruck: true, heightM: 3.2, widthM: 2.3, lengthM: 8.5, weightT: 8, axleLoadT: 4, hazmat: false },
  standard: { key: 'standard', isTruck: false, heightM: 2.1, widthM: 1.8, lengthM: 4.7, weightT: 3.5, axleLoadT: 2, hazmat: false },
};

const ORDER: readonly VehicleProfileKey[] = ['heavy_truck', 'medium_truck', 'standard'];
const isKey = (value: unknown): value is VehicleProfileKey => typeof value === 'string' && (ORDER as readonly string[]).includes(value);

export const nextVehicleProfile = (key: VehicleProfileKey): VehicleProfileKey => ORDER[(ORDER.indexOf(key) + 1) % ORDER.length]!;

export function readVehicleProfileKey(store: SafeStorage): VehicleProfileKey {
  const stored = store.read(VEHICLE_PROFILE_KEY);
  return isKey(stored) ? stored : 'heavy_truck';
}

const positive = (...values: unknown[]): number | null => {
  for (const value of values) {
    const n = typeof value === 'string' && value.trim() !== '' ? Number(value) : value;
    if (typeof n === 'number' && Number.isFinite(n) && n > 0) return n;
  }
  return null;
};
const round2 = (value: number) => Math.round(value * 100) / 100;
/** A value above `limit` is in the smaller unit (cm, kg) and is divided by `factor`. */
const unit = (value: number | null, limit: number, factor: number) => (value === null ? null : round2(value > limit ? value / factor : value));

/**
 * The profile ready for routing: a missing or non-positive axle load gets its class default, and
 * for a truck the user's own vehicle record (read leniently, centimetres and kilograms allowed)
 * overrides the dimensions unless that record says the vehicle is a car, kei or passenger car.
 */
export function normalizeVehicleProfile(profile: NavVehicleProfile, userVehicleJson: string | null): NavVehicleProfile {
  const axleDefault = profile.key === 'heavy_truck' ? 10 : profile.key === 'medium_truck' || profile.isTruck ? 4 : 2;
  let out: NavVehicleProfile = { ...profile, axleLoadT: profile.axleLoadT > 0 ? profile.axleLoadT : axleDefault, hazmat: Boolean(profile.hazmat) };
  if (!out.isTruck || !userVehicleJson) return out;
  let vehicle: Record<string, unknown>;
  try {
    const parsed: unknown = JSON.parse(userVehicleJson);
    if (parsed === null || typeof parsed !== 'object') return out;
    vehicle = parsed as Record<string, unknown>;
  } catch {
    return out;
  }
  if (vehicle.isTruck === false || (typeof vehicle.type === 'string' && ['car', 'kei', 'passenger'].includes(vehicle.type.toLowerCase()))) return out;
  const height = unit(positive(vehicle.height, vehicle.heightM), 10, 100);
  const width = unit(positive(vehicle.width, vehicle.widthM), 10, 100);
  const length = unit(positive(vehicle.length, vehicle.lengthM), 30, 100);
  const weight = unit(positive(vehicle.weight, vehicle.weightT, vehicle.grossWeight), 100, 1000);
  const axle = unit(positive(vehicle.axleLoad, vehicle.axleLoadT), 100, 1000);
  out = {
    ...out,
    ...(height !== null ? { heightM: height } : {}),
    ...(width !== null ? { widthM: width } : {}),
    ...(length !== null ? { lengthM: length } : {}),
    ...(weight !== null ? { weightT: weight } : {}),
    ...(axle !== null ? { axleLoadT: axle } : {}),
    ...(typeof vehicle.hazmat === 'boolean' ? { hazmat: vehicle.hazmat } : {}),
  };
  return out;
}
