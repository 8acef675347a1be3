// What the road data means for the driver: the speed limit in force, whether a stop or give-way
// sign applies to the route, and the hazards ahead for the chosen vehicle.
import { angleDiff, bearingDeg, nearestSegment, projectOnSegment, type LatLng } from '../geo';
import type { RestrictionWay, RoadIntel, RoadSign, RoadSignKind, SpeedWay, TrafficSignal } from './roadIntelTypes';
import { STANDARD_SPEEDS } from './roadValues';

export interface SpeedLimitInput {
  readonly position?: LatLng | null;
  readonly headingDeg?: number | null;
  readonly speedWays?: readonly SpeedWay[];
  readonly route?: readonly LatLng[];
  readonly segmentIndex?: number;
  readonly signs?: readonly RoadSign[];
  readonly stepSpeedLimit?: number | null;
}

function segmentBearing(a: LatLng, b: LatLng): number {
  return bearingDeg(a.lat, a.lng, b.lat, b.lng);
}

/** The speed limit in force: the matching speed way, else the nearest sign along the route, else the step's. */
export function resolveSpeedLimit(input: SpeedLimitInput): number | null {
  const pos = input.position;
  if (pos && input.speedWays?.length) {
    let best: { cost: number; speed: number } | null = null;
    for (const way of input.speedWays) {
      for (let i = 0; i + 1 < way.coords.length; i++) {
        const a = way.coords[i]!;
        const b = way.coords[i + 1]!;
        if (Math.abs(a.lat - pos.lat) > 0.004 && Math.abs(b.lat - pos.lat) > 0.004) continue;
        const d = projectOnSegment(pos, a, b).distanceM;
        if (d > 14) continue;
        let angle = 0;
        if (typeof input.headingDeg === 'number' && Number.isFinite(input.headingDeg)) {
          const fwd = segmentBearing(a, b);
          const forward = angleDiff(input.headingDeg, fwd);
          const reverse = angleDiff(input.headingDeg, (fwd + 180) % 360);
          angle = way.oneway === 'forward' ? forward : way.oneway === 'reverse' ? reverse : Math.min(forward, reverse);
          if (angle > 38) continue;
        }
        const cost = d + 0.15 * angle;
        if (!best || cost < best.cost) best = { cost, speed: way.speedKmh };
      }
    }
    if (best) return best.speed;
  }
  if (input.route && input.route.length > 1 && input.signs?.length) {
    const current = input.segmentIndex ?? 0;
    let best: { gap: number; speed: number } | null = null;
    for (const sign of input.signs) {
      if (sign.kind !== 'maxspeed' || sign.value === null) continue;
      const at = nearestSegment(input.route, sign);
      if (at.distanceM > 15) continue;
      const gap = Math.abs(at.index - current);
      if (gap <= 35 && (!best || gap < best.gap)) best = { gap, speed: sign.value };
    }
    if (best) return best.speed;
  }
  const step = input.stepSpeedLimit;
  return typeof step === 'number' && STANDARD_SPEEDS.includes(step) ? step : null;
}

export interface TurnStepRef {
  readonly lat: number;
  readonly lng: number;
  readonly maneuverType: string;
}

/** Whether a stop or give-way sign applies to the route (other kinds always do). */
export function isSignRelevantToRoute(sign: RoadSign, route: readonly LatLng[], signals: readonly TrafficSignal[] = [], steps: readonly TurnStepRef[] = []): boolean {
  if (sign.kind !== 'stop' && sign.kind !== 'give_way') return true;
  const at = nearestSegment(route, sign);
  if (at.index < 0 || at.distanceM > 9) return false;
  if (signals.some((s) => projectOnSegment(sign, s, s).distanceM <= 18)) return false;
  const a = route[at.index]!;
  const b = route[Math.min(route.length - 1, at.index + 1)]!;
  const bearing = segmentBearing(a, b);
  if (sign.approachBearing !== null) return angleDiff(bearing, sign.approachBearing) <= 35;
  if (sign.wayAxisBearing !== null) return Math.min(angleDiff(bearing, sign.wayAxisBearing), angleDiff(bearing, (sign.wayAxisBearing + 180) % 360)) <= 30;
  for (const step of steps) {
    if (step.maneuverType !== 'turn') continue;
    const stepAt = nearestSegment(route, step);
    if (stepAt.index > at.index) continue;
    const d = projectOnSegment(sign, step, step).distanceM;
    if (d >= 2 && d <= 22) return false;
  }
  return true;
}

export interface VehicleSize {
  readonly kind: 'truck' | 'car';
  readonly heightM?: number;
  readonly weightT?: number;
  readonly widthM?: number;
}

export type HazardLevel = 'danger' | 'caution' | 'info';

export interface Hazard {
  readonly id: string;
  readonly kind: RoadSignKind;
  readonly level: HazardLevel;
  readonly lat: number;
  readonly lng: number;
  readonly segmentIndex: number;
  readonly distanceAheadM: number;
  readonly messageJa: string;
  readonly messageUz: string;
}

export interface RouteSafetyReport {
  readonly hazards: readonly Hazard[];
  readonly hasDanger: boolean;
  readonly activeSpeedLimitKmh: number | null;
  readonly upcomingAlertSign: Hazard | null;
}

const RESTRICTION_KINDS: readonly RoadSignKind[] = ['maxheight', 'maxweight', 'maxwidth', 'hgv_ban'];
const ALERT_LEVEL: Partial<Record<RoadSignKind, HazardLevel>> = { stop: 'caution', level_crossing: 'caution', give_way: 'info', speed_camera: 'info', school_zone: 'info' };

function exceeded(kind: RoadSignKind, value: number | null, v: Required<Omit<VehicleSize, 'kind'>>): { ja: string; uz: string } | null {
  if (kind === 'hgv_ban') return { ja: '大型貨物通行止', uz: "Yuk mashinalari o'tishi taqiqlangan" };
  if (value === null) return null;
  if (kind === 'maxheight' && v.heightM > value) return { ja: `高さ制限 ${value}m（車高 ${v.heightM}m 通過不可）`, uz: `Balandlik cheklovi ${value} m (mashina balandligi ${v.heightM} m, o'tib bo'lmaydi)` };
  if (kind === 'maxweight' && v.weightT > value) return { ja: `重量制限 ${value}t（総重量 ${v.weightT}t 通過不可）`, uz: `Og'irlik cheklovi ${value} t (umumiy og'irlik ${v.weightT} t, o'tib bo'lmaydi)` };
  if (kind === 'maxwidth' && v.widthM > value) return { ja: `車幅制限 ${value}m（車幅 ${v.widthM}m 通過不可）`, uz: `Kenglik cheklovi ${value} m (mashina kengligi ${v.widthM} m, o'tib bo'lmaydi)` };
  return null;
}

/** Metres along the route from the start to a point on segment `index` at fraction `t`. */
function along(route: readonly LatLng[], cumulative: readonly number[], index: number, p: LatLng): number {
  const a = route[index]!;
  const b = route[Math.min(route.length - 1, index + 1)]!;
  const seg = (cumulative[index + 1] ?? cumulative[index]!) - cumulative[index]!;
  return cumulative[index]! + projectOnSegment(p, a, b).t * seg;
}

export interface SafetyInput {
  readonly intel: RoadIntel;
  readonly route: readonly LatLng[];
  readonly vehicle: VehicleSize;
  readonly position?: LatLng | null;
  readonly headingDeg?: number | null;
  readonly steps?: readonly TurnStepRef[];
  readonly stepSpeedLimit?: number | null;
}

export function buildRouteSafetyReport(input: SafetyInput): RouteSafetyReport {
  const { intel, route, vehicle } = input;
  const empty: RouteSafetyReport = { hazards: [], hasDanger: false, activeSpeedLimitKmh: null, upcomingAlertSign: null };
  if (route.length < 2) return empty;
  const size = { heightM: vehicle.heightM ?? 3.8, weightT: vehicle.weightT ?? 22, widthM: vehicle.widthM ?? 2.5 };
  const truck = vehicle.kind === 'truck';
  const cumulative = [0];
  for (let i = 1; i < route.length; i++) cumulative.push(cumulative[i - 1]! + projectOnSegment(route[i]!, route[i - 1]!, route[i - 1]!).distanceM);
  const here = input.position ? nearestSegment(route, input.position) : { index: 0, distanceM: 0 };
  const current = Math.max(0, here.index);
  const hereAlong = input.position ? along(route, cumulative, current, input.position) : 0;
  const hazards: Hazard[] = [];
  for (const sign of intel.roadSigns) {
    const at = nearestSegment(route, sign);
    if (at.index < 0 || at.distanceM > 16 || at.index < current - 1) continue;
    let level: HazardLevel | undefined;
    let text: { ja: string; uz: string } | null = null;
    if (RESTRICTION_KINDS.includes(sign.kind)) {
      if (!truck) continue;
      text = exceeded(sign.kind, sign.value, size);
      if (!text) continue;
      level = 'danger';
    } else {
      level = ALERT_LEVEL[sign.kind];
      if (!level) continue;
      if (sign.kind === 'give_way' && !isSignRelevantToRoute(sign, route, intel.trafficSignals, input.steps)) continue;
      text = { ja: sign.labelJa, uz: sign.labelUz };
    }
    hazards.push({
      id: sign.id, kind: sign.kind, level, lat: sign.lat, lng: sign.lng, segmentIndex: at.index,
      distanceAheadM: along(route, cumulative, at.index, sign) - hereAlong, messageJa: text.ja, messageUz: text.uz,
    });
  }
  if (truck) hazards.push(...restrictionHazards(intel.restrictionWays, route, cumulative, current, hereAlong, size));
  const ahead = (h: Hazard): boolean => h.distanceAheadM >= 0 && h.distanceAheadM <= 280;
  const nearestOf = (list: Hazard[]): Hazard | null => list.filter(ahead).sort((a, b) => a.distanceAheadM - b.distanceAheadM)[0] ?? null;
  return {
    hazards,
    hasDanger: hazards.some((h) => h.level === 'danger'),
    activeSpeedLimitKmh: resolveSpeedLimit({
      position: input.position ?? null, headingDeg: input.headingDeg ?? null, speedWays: intel.speedWays, route,
      segmentIndex: current, signs: intel.roadSigns, stepSpeedLimit: input.stepSpeedLimit ?? null,
    }),
    upcomingAlertSign: nearestOf(hazards.filter((h) => h.level === 'danger')) ?? nearestOf(hazards.filter((h) => h.level !== 'danger')),
  };
}

function restrictionHazards(
  ways: readonly RestrictionWay[], route: readonly LatLng[], cumulative: readonly number[], current: number, hereAlong: number,
  size: { heightM: number; weightT: number; widthM: number },
): Hazard[] {
  const out: Hazard[] = [];
  for (const way of ways) {
    const kinds: [RoadSignKind, number | null][] = [['maxheight', way.maxheight], ['maxweight', way.maxweight], ['maxwidth', way.maxwidth], ['hgv_ban', way.hgvNo ? 0 : null]];
    for (const [kind, value] of kinds) {
      if (value === null) continue;
      const text = exceeded(kind, kind === 'hgv_ban' ? null : value, size);
      if (!text) continue;
      for (let i = 0; i + 1 < way.coords.length; i++) {
        const a = way.coords[i]!;
        const b = way.coords[i + 1]!;
        const mid = { lat: (a.lat + b.lat) / 2, lng: (a.lng + b.lng) / 2 };
        const at = nearestSegment(route, mid);
        if (at.index < 0 || at.distanceM > 14 || at.index < current) continue;
        const routeBearing = segmentBearing(route[at.index]!, route[Math.min(route.length - 1, at.index + 1)]!);
        const wayBearing = segmentBearing(a, b);
        const diff = way.oneway === 'forward' ? angleDiff(routeBearing, wayBearing) : way.oneway === 'reverse' ? angleDiff(routeBearing, (wayBearing + 180) % 360) : Math.min(angleDiff(routeBearing, wayBearing), angleDiff(routeBearing, (wayBearing + 180) % 360));
        if (diff > 38) continue;
        out.push({
          id: `${way.id}_${kind}`, kind, level: 'danger', lat: mid.lat, lng: mid.lng, segmentIndex: at.index,
          distanceAheadM: along(route, cumulative, at.index, mid) - hereAlong, messageJa: text.ja, messageUz: text.uz,
        });
        break;
      }
    }
  }
  return out;
}
