// Whether a vehicle of a given size can make a turn on a road of the width its name suggests.
import type { ManeuverType, TurnFeasibility } from './stepTypes';

export type TurnProfileType = 'truck' | 'passenger' | 'bike';

export interface TurnProfile {
  readonly wheelbase: number;
  readonly trackWidth: number;
  readonly minTurnRadius: number;
  readonly rearOverhang: number;
  readonly frontOverhang: number;
  readonly length: number;
  readonly width: number;
  readonly axleLoad: number;
  readonly type: TurnProfileType;
}

const profile = (
  wheelbase: number, trackWidth: number, minTurnRadius: number, rearOverhang: number, frontOverhang: number,
  length: number, width: number, axleLoad: number, type: TurnProfileType,
): TurnProfile => ({ wheelbase, trackWidth, minTurnRadius, rearOverhang, frontOverhang, length, width, axleLoad, type });

/** Turning profiles by vehicle key (metres, tonnes). */
export const TURN_PROFILES = {
  light: profile(2.5, 1.4, 4.5, 0.6, 0.6, 3.4, 1.48, 0.5, 'passenger'),
  passenger: profile(2.7, 1.55, 5.2, 0.9, 0.9, 4.6, 1.8, 0.8, 'passenger'),
  harrier: profile(2.69, 1.6, 5.6, 1.0, 1.0, 4.74, 1.86, 0.9, 'passenger'),
  bike: profile(1.4, 0.2, 2.5, 0.3, 0.4, 2.1, 0.8, 0.2, 'bike'),
  kei_truck: profile(1.9, 1.3, 3.6, 0.5, 0.4, 3.39, 1.47, 0.5, 'truck'),
  medium: profile(3.4, 1.6, 6.0, 1.2, 1.0, 5.6, 1.9, 2, 'truck'),
  truck_2t: profile(2.5, 1.4, 5.2, 1.2, 1.0, 4.7, 1.7, 2, 'truck'),
  elf_3t: profile(2.9, 1.5, 5.6, 1.4, 1.0, 5.5, 1.9, 3, 'truck'),
  truck_3t: profile(3.4, 1.6, 6.1, 1.5, 1.1, 6.2, 2.0, 3, 'truck'),
  truck_4t: profile(4.8, 1.87, 7, 1.8, 1.2, 8.2, 2.49, 4, 'truck'),
  ranger_4t: profile(4.8, 1.87, 7.1, 1.9, 1.2, 8.4, 2.49, 4, 'truck'),
  truck_10t: profile(7.2, 2.05, 9.2, 2.3, 1.4, 11.99, 2.49, 10, 'truck'),
  heavy: profile(6.5, 2.05, 8.7, 2.3, 1.4, 11.5, 2.49, 10, 'truck'),
  giga_heavy: profile(7.5, 2.05, 9.9, 2.5, 1.4, 11.99, 2.49, 10, 'truck'),
  special: profile(7.8, 2.1, 11, 2.6, 1.5, 13, 2.5, 11.5, 'truck'),
  trailer: profile(10, 2.05, 12, 2.0, 1.4, 16.5, 2.49, 10, 'truck'),
  tanker: profile(6.8, 2.05, 9.5, 2.4, 1.4, 11.8, 2.49, 10, 'truck'),
} as const satisfies Record<string, TurnProfile>;

export type TurnProfileKey = keyof typeof TURN_PROFILES;

/** The profile guidance uses for a route's vehicle: 10 t for heavy trucks, 4 t for other trucks. */
export function turnProfileForRoute(vehicle: unknown): TurnProfile | null {
  if (vehicle === 'heavy_truck') return TURN_PROFILES.truck_10t;
  if (typeof vehicle === 'string' && vehicle.includes('truck')) return TURN_PROFILES.truck_4t;
  return null;
}

export interface TurnCheck {
  readonly feasibility: TurnFeasibility;
  readonly warning: string;
  readonly offTrackingM: number;
  readonly requiredWidthM: number;
  readonly roadWidthM: number;
}

const SKIPPED: readonly string[] = ['depart', 'arrive', 'continue', 'new name', 'notification'];

/** Road width guessed from the road's name, metres. */
export function estimatedRoadWidth(name: string): number {
  const n = name.toLowerCase();
  if (/高速|自動車道|expressway/.test(n)) return 14;
  if (/国道|route/.test(n)) return 12;
  if (/通り|大通|avenue/.test(n)) return 10;
  if (/県道|都道|府道/.test(n)) return 8;
  if (/市道|区道/.test(n)) return 6;
  return 7;
}

const one = (v: number): string => (Math.round(v * 10) / 10).toFixed(1);

export interface TurnInput {
  readonly turnAngleDeg?: number;
  readonly bearingBefore?: number;
  readonly bearingAfter?: number;
  readonly roadName?: string;
  readonly maneuverType?: ManeuverType | string;
}

export function checkTurnFeasibility(vehicle: TurnProfile, input: TurnInput): TurnCheck {
  const roadWidthM = estimatedRoadWidth(input.roadName ?? '');
  const ok: TurnCheck = { feasibility: 'possible', warning: '', offTrackingM: 0, requiredWidthM: 0, roadWidthM };
  if (SKIPPED.includes(input.maneuverType ?? '')) return ok;
  let delta: number;
  if (typeof input.turnAngleDeg === 'number' && Number.isFinite(input.turnAngleDeg)) delta = ((input.turnAngleDeg % 360) + 360) % 360;
  else if (Number.isFinite(input.bearingBefore) && Number.isFinite(input.bearingAfter)) delta = ((input.bearingAfter! - input.bearingBefore! + 360) % 360 + 360) % 360;
  else return ok;
  const s = Math.min(delta, 360 - delta);
  if (s < 25) return ok;
  const R0 = vehicle.minTurnRadius;
  if (vehicle.type !== 'truck') {
    if (s >= 160 && roadWidthM < 2 * R0) return { ...ok, feasibility: 'tight', warning: 'Uターン：道幅が狭いため注意が必要です' };
    return ok;
  }
  const R = R0 * (s >= 160 ? 1 : s >= 100 ? 1.1 : s >= 70 ? 1.3 : 1.8);
  const L = vehicle.wheelbase;
  const a = R > L ? Math.sqrt(R * R - L * L) : 0;
  const h = R > L ? R - a : R;
  const swept = h + vehicle.width + (Math.sqrt(a * a + vehicle.rearOverhang ** 2) - a);
  const requiredWidthM = swept + 0.5;
  const base = { offTrackingM: h, requiredWidthM, roadWidthM };
  if (s >= 160) {
    const needed = 2 * R0 + vehicle.width;
    if (roadWidthM < needed) return { ...base, feasibility: 'impossible', warning: `⛔ Uターン不可（必要幅${one(needed)}m、道路幅約${roadWidthM}m）` };
    return { ...base, feasibility: 'tight', warning: `⚠️ Uターン注意（内輪差${one(h)}m）` };
  }
  if (s >= 70 && requiredWidthM > roadWidthM) {
    if (requiredWidthM - roadWidthM > 2) {
      return { ...base, feasibility: 'impossible', warning: `⛔ 曲がれません（通行幅${one(requiredWidthM)}m必要、道路幅約${roadWidthM}m、内輪差${one(h)}m）` };
    }
    return { ...base, feasibility: 'tight', warning: `⚠️ 狭い交差点注意（内輪差${one(h)}m、通行幅${one(requiredWidthM)}m）` };
  }
  if (h > 1.5 && s > 40) return { ...base, feasibility: 'tight', warning: `⚠️ 内輪差${one(h)}mに注意` };
  return { ...base, feasibility: 'possible', warning: '' };
}
