// OSRM routes and Valhalla trips turned into guidance steps.
import { bearingDeg, isLatLng } from '../roads/geo';
import { detectTollTransitions } from '../roads/tollTransitions';
import { classifyBranch } from './classifyBranch';
import { classifyRoad } from './classifyRoad';
import { distanceLabel, japaneseInstruction, tollForkTexts, translateJapaneseToUzbek, uzbekInstruction } from './instructions';
import { laneDirections, markLanes, syntheticLanes } from './lanes';
import { MANEUVER_TABLE, MODIFIER_TABLE, valhallaManeuver } from './maneuverTables';
import { MANEUVER_TYPES, MODIFIERS, type GuidanceStep, type ManeuverType, type Modifier, type SignboardMeta } from './stepTypes';
import { checkTurnFeasibility, TURN_PROFILES, type TurnProfileKey } from './turnFeasibility';

type Rec = Record<string, unknown>;

const STANDARD_SPEEDS = new Set([15, 20, 30, 40, 50, 60, 70, 80, 100, 110, 120]);
const RAMPS: readonly ManeuverType[] = ['on ramp', 'off ramp'];
// A router instruction is used as the Japanese text only when it is written in Japanese.
const JAPANESE_SCRIPT = /[\p{sc=Han}\p{sc=Hiragana}\p{sc=Katakana}]/u;

const rec = (v: unknown): Rec => (v && typeof v === 'object' && !Array.isArray(v) ? (v as Rec) : {});
const list = (v: unknown): unknown[] => (Array.isArray(v) ? v : []);
const str = (v: unknown): string => (typeof v === 'string' ? v.trim() : '');
const finite = (v: unknown): number | null => (typeof v === 'number' && Number.isFinite(v) ? v : null);

export function standardSpeed(v: unknown): number | null {
  const n = typeof v === 'string' ? Number.parseFloat(v) : finite(v);
  if (n === null || !Number.isFinite(n)) return null;
  const r = Math.round(n);
  return STANDARD_SPEEDS.has(r) ? r : null;
}

function asManeuverType(v: unknown): ManeuverType {
  return (MANEUVER_TYPES as readonly string[]).includes(v as string) ? (v as ManeuverType) : 'turn';
}

function asModifier(v: unknown): Modifier {
  return (MODIFIERS as readonly string[]).includes(v as string) ? (v as Modifier) : 'straight';
}

function splitList(s: string): string[] {
  return s.split(/[,;、]/).map((x) => x.trim()).filter(Boolean);
}

interface Draft {
  lat: number;
  lng: number;
  maneuverType: ManeuverType;
  modifier: Modifier;
  rawRoadName: string;
  rawRef: string;
  hasTollClass: boolean;
  hasMotorwayClass: boolean;
  classKnown: boolean;
  destinations: string;
  exit: string;
  intersectionName: string;
  landmark: string;
  signboardMeta: SignboardMeta;
  bearingBefore: number;
  bearingAfter: number;
  intersectionBearings: number[];
  inIdx: number;
  outIdx: number;
  distance: number;
  duration: number;
  speedLimit: number | null;
  laneDirs: string[][] | null;
  roundaboutExit: number | null;
  routerText: string;
  intersections: number;
}

function finish(d: Draft, prevToll: boolean | null, vehicleKey: TurnProfileKey | null): GuidanceStep {
  const road = classifyRoad(d.rawRoadName, d.rawRef, { toll: d.hasTollClass, motorway: d.hasMotorwayClass, known: d.classKnown });
  const tollChange = prevToll !== null && prevToll !== road.isToll && d.maneuverType !== 'depart';
  const forkLikeType = d.maneuverType === 'fork' || RAMPS.includes(d.maneuverType) || tollChange;
  let modifier = d.modifier;
  let maneuverType = d.maneuverType;
  let side: 'left' | 'right' | null = null;
  let isBifurcation = false;
  let isSlip = false;
  let angle = MODIFIER_TABLE[modifier].angle;
  if (d.maneuverType !== 'depart' && d.maneuverType !== 'arrive') {
    const branch = classifyBranch({
      maneuverType: d.maneuverType,
      modifier,
      bearingBefore: d.bearingBefore,
      bearingAfter: d.bearingAfter,
      intersectionBearings: d.intersectionBearings,
      inIdx: d.inIdx,
      outIdx: d.outIdx,
      isTollEntry: tollChange && road.isToll,
      isTollExit: tollChange && !road.isToll,
    });
    side = branch.side;
    isBifurcation = branch.isBifurcation;
    isSlip = branch.isSlipRamp;
    if (modifier === 'straight' && branch.modifier !== 'straight') {
      modifier = branch.modifier;
      if (branch.isBifurcation && (maneuverType === 'continue' || maneuverType === 'new name')) maneuverType = 'fork';
    }
    angle = branch.visualAngle || angle;
  }
  const laneCtx = { modifier, forkLike: forkLikeType, side };
  const lanes = d.laneDirs ? markLanes(d.laneDirs, laneCtx) : syntheticLanes(laneCtx);
  const name = road.roadName;
  const textInput = { maneuverType, modifier, roadName: d.rawRoadName ? name : '', roundaboutExit: d.roundaboutExit, side };
  const jaText = d.routerText || japaneseInstruction(textInput);
  const uzText = d.routerText ? translateJapaneseToUzbek(d.routerText) : uzbekInstruction(textInput);
  const profile = vehicleKey ? TURN_PROFILES[vehicleKey] : null;
  const turn = profile
    ? checkTurnFeasibility(profile, { bearingBefore: d.bearingBefore, bearingAfter: d.bearingAfter, roadName: name, maneuverType })
    : { feasibility: 'possible' as const, warning: '' };
  return {
    lat: d.lat,
    lng: d.lng,
    maneuverType,
    modifier,
    text: jaText,
    jaText,
    uzText,
    rawRoadName: d.rawRoadName,
    rawRef: d.rawRef,
    roadName: name,
    ref: d.rawRef,
    shield: road.shield,
    colorNorm: road.colorNorm,
    isExpressway: road.isExpressway,
    isToll: road.isToll,
    hasTollClass: d.hasTollClass,
    hasMotorwayClass: d.hasMotorwayClass,
    intersectionName: d.intersectionName,
    destinations: d.destinations,
    landmark: d.landmark,
    exit: d.exit,
    signboardMeta: d.signboardMeta,
    isBifurcationFork: isBifurcation,
    isParallelSlipRamp: isSlip,
    forkSide: side,
    turnAngleDeg: angle,
    arrow: MODIFIER_TABLE[modifier].arrow,
    arrowAngle: MODIFIER_TABLE[modifier].angle,
    icon: MANEUVER_TABLE[maneuverType].icon,
    bearingBefore: d.bearingBefore,
    bearingAfter: d.bearingAfter,
    intersectionBearings: d.intersectionBearings,
    intersectionInIdx: d.inIdx,
    intersectionOutIdx: d.outIdx,
    distanceToNext: d.distance,
    distanceToNextFormatted: distanceLabel(d.distance),
    durationToNext: d.duration,
    speedLimit: d.speedLimit,
    turnFeasibility: turn.feasibility,
    turnWarning: turn.warning,
    lanes,
    roundaboutExit: d.roundaboutExit,
    prefectureKanji: '',
    tollTransition: null,
    tollTransitionInfo: null,
  };
}

/** Marks toll entries and exits and gives every toll change or bifurcation its fork look and texts. */
function enrich(steps: GuidanceStep[]): GuidanceStep[] {
  const { steps: marked } = detectTollTransitions(steps);
  return marked.map((s) => {
    if (s.maneuverType === 'depart' || s.maneuverType === 'arrive') return s;
    if (!s.tollTransition && !s.isBifurcationFork) return s;
    const side = s.forkSide ?? (s.modifier.includes('right') ? 'right' : s.modifier.includes('left') ? 'left' : 'left');
    const modifier: Modifier = side === 'right' ? 'slight right' : 'slight left';
    const angle = Math.abs(s.turnAngleDeg) >= 24 ? s.turnAngleDeg : side === 'right' ? 32 : -32;
    const laneCtx = { modifier, forkLike: true, side };
    const dirs = s.lanes.length >= 2 ? s.lanes.map((l) => [...l.directions]) : null;
    const lanes = dirs ? markLanes(dirs, laneCtx) : syntheticLanes(laneCtx);
    let texts = { ja: s.jaText, uz: s.uzText };
    if (s.tollTransition) {
      const ic = s.tollTransition.fullLabel || s.tollTransition.ic || s.roadName || '有料道路';
      texts = tollForkTexts(s.tollTransition.direction, side, ic);
    }
    return {
      ...s,
      modifier,
      isBifurcationFork: true,
      forkSide: side,
      turnAngleDeg: angle,
      arrow: MODIFIER_TABLE[modifier].arrow,
      arrowAngle: MODIFIER_TABLE[modifier].angle,
      lanes,
      text: texts.ja,
      jaText: texts.ja,
      uzText: texts.uz,
    };
  });
}

function isStraightMergeCandidate(d: Draft, prev: Draft, index: number, total: number, prevToll: boolean): boolean {
  if (RAMPS.includes(d.maneuverType) || d.exit) return false;
  if (!['continue', 'new name', 'notification'].includes(d.maneuverType) || d.modifier !== 'straight') return false;
  if (index >= total - 2) return false;
  const road = classifyRoad(d.rawRoadName, d.rawRef, { toll: d.hasTollClass, motorway: d.hasMotorwayClass, known: d.classKnown });
  if (road.isToll !== prevToll) return false;
  const bend = Math.abs(((d.bearingAfter - d.bearingBefore + 540) % 360) - 180);
  if (bend >= 16) return false;
  const nameChanged = !!d.rawRoadName && d.rawRoadName !== prev.rawRoadName;
  if (nameChanged && bend >= 4.5) return false;
  if (nameChanged && d.maneuverType === 'new name') return false;
  const competing = d.intersectionBearings.some((b, i) => i !== d.inIdx && i !== d.outIdx && Math.abs(((b - (d.bearingBefore) + 540) % 360) - 180) <= 58);
  return !competing;
}

function mergeInto(prev: Draft, d: Draft): void {
  prev.distance += d.distance;
  prev.duration += d.duration;
  prev.intersections += d.intersections;
  if (!prev.rawRoadName || prev.rawRoadName === 'Continue' || prev.rawRoadName === '現在地の道路') prev.rawRoadName = d.rawRoadName;
  if (!prev.rawRef) prev.rawRef = d.rawRef;
}

function assemble(drafts: Draft[], vehicleKey: TurnProfileKey | null): GuidanceStep[] {
  const kept: Draft[] = [];
  const tollOf = (d: Draft): boolean => classifyRoad(d.rawRoadName, d.rawRef, { toll: d.hasTollClass, motorway: d.hasMotorwayClass, known: d.classKnown }).isToll;
  drafts.forEach((d, i) => {
    const prev = kept[kept.length - 1];
    if (prev && isStraightMergeCandidate(d, prev, i, drafts.length, tollOf(prev))) mergeInto(prev, d);
    else kept.push(d);
  });
  const steps: GuidanceStep[] = [];
  let prevToll: boolean | null = null;
  for (const d of kept) {
    const step = finish(d, prevToll, vehicleKey);
    prevToll = step.isToll;
    steps.push(step);
  }
  return enrich(steps);
}

function osrmLanes(step: Rec, prevStep: Rec | null): string[][] | null {
  const fromList = (lanes: unknown): string[][] | null => (Array.isArray(lanes) && lanes.length ? lanes.map(laneDirections) : null);
  const own = fromList(step.lanes);
  if (own) return own;
  const firstWith = list(step.intersections).map(rec).find((x) => Array.isArray(x.lanes) && x.lanes.length);
  if (firstWith) return fromList(firstWith.lanes);
  const prevLast = prevStep ? [...list(prevStep.intersections).map(rec)].reverse().find((x) => Array.isArray(x.lanes) && x.lanes.length) : undefined;
  return prevLast ? fromList(prevLast.lanes) : null;
}

/**
 * Steps of an OSRM route (the route object with `legs`). Steps without a maneuver point, and steps
 * shorter than 1 m other than departure and arrival, are skipped; any malformed part is ignored.
 */
export function buildStepsFromOsrm(route: unknown, vehicleKey: TurnProfileKey | null = null): GuidanceStep[] {
  const drafts: Draft[] = [];
  let lastName = '';
  let lastRef = '';
  for (const leg of list(rec(route).legs)) {
    let prevStep: Rec | null = null;
    for (const raw of list(rec(leg).steps)) {
      const step = rec(raw);
      const maneuver = rec(step.maneuver);
      const loc = list(maneuver.location);
      const lng = loc[0];
      const lat = loc[1];
      const type = asManeuverType(maneuver.type);
      const distance = finite(step.distance) ?? 0;
      if (!isLatLng(lat, lng) || (distance < 1 && type !== 'depart' && type !== 'arrive')) {
        prevStep = step;
        continue;
      }
      const intersections = list(step.intersections).map(rec);
      const classes = intersections.flatMap((x) => list(x.classes).map(str));
      const known = intersections.length > 0 || typeof step.is_toll === 'boolean';
      const modifier = asModifier(maneuver.modifier);
      let name = str(step.name);
      let ref = str(step.ref);
      const straightOn = (type === 'continue' || type === 'new name' || modifier === 'straight') && !RAMPS.includes(type);
      if (straightOn) {
        if (!name) name = lastName;
        if (!ref && name === lastName) ref = lastRef;
      }
      if ((type === 'new name' && !str(step.ref)) || type === 'off ramp') lastRef = '';
      if (type === 'off ramp' && !str(step.name)) lastName = '';
      if (name) lastName = name;
      if (ref) lastRef = ref;
      const first = intersections[0] ?? {};
      const bearings = list(first.bearings).map((b) => finite(b) ?? 0);
      const exits = str(step.exits) || (finite(maneuver.exit) !== null ? String(maneuver.exit) : '');
      const destinations = str(step.destinations);
      const speed = standardSpeed(step.maxspeed_kmh) ?? (finite(step.speed_limit) !== null ? standardSpeed((step.speed_limit as number) * 3.6) : null) ?? standardSpeed(step.maxspeed);
      drafts.push({
        lat: lat as number,
        lng: lng as number,
        maneuverType: type,
        modifier,
        rawRoadName: name,
        rawRef: ref,
        hasTollClass: classes.includes('toll') || step.is_toll === true,
        hasMotorwayClass: classes.includes('motorway'),
        classKnown: known,
        destinations,
        exit: exits,
        intersectionName: str(step.rotary_name) || str(step.junction_name),
        landmark: '',
        signboardMeta: {
          source: 'osrm',
          exitNumbers: splitList(exits),
          exitNames: [],
          branchRefs: splitList(str(step.destinations).split(':')[0] ?? '').filter(() => destinations.includes(':')),
          towardDestinations: splitList(destinations.includes(':') ? (destinations.split(':')[1] ?? '') : destinations),
          rawDestinations: destinations,
        },
        bearingBefore: finite(maneuver.bearing_before) ?? 0,
        bearingAfter: finite(maneuver.bearing_after) ?? 0,
        intersectionBearings: bearings,
        inIdx: finite(first.in) ?? -1,
        outIdx: finite(first.out) ?? -1,
        distance,
        duration: finite(step.duration) ?? 0,
        speedLimit: speed,
        laneDirs: osrmLanes(step, prevStep),
        roundaboutExit: finite(maneuver.exit),
        routerText: '',
        intersections: intersections.length,
      });
      prevStep = step;
    }
  }
  return assemble(drafts, vehicleKey);
}

function elementTexts(v: unknown): string[] {
  return list(rec(v).elements ?? v).map((e) => str(rec(e).text)).filter(Boolean);
}

/** Decodes an encoded polyline (precision 6 by default, Valhalla's). Malformed input ends the path early. */
export function decodePolyline(encoded: unknown, precision = 6): { lat: number; lng: number }[] {
  const s = typeof encoded === 'string' ? encoded : '';
  const factor = 10 ** precision;
  const out: { lat: number; lng: number }[] = [];
  let i = 0;
  let lat = 0;
  let lng = 0;
  const next = (): number | null => {
    let result = 0;
    let shift = 0;
    let b: number;
    do {
      if (i >= s.length) return null;
      b = s.charCodeAt(i++) - 63;
      result |= (b & 0x1f) << shift;
      shift += 5;
    } while (b >= 0x20 && shift < 35);
    return result & 1 ? ~(result >> 1) : result >> 1;
  };
  while (i < s.length) {
    const dLat = next();
    const dLng = next();
    if (dLat === null || dLng === null) break;
    lat += dLat;
    lng += dLng;
    out.push({ lat: lat / factor, lng: lng / factor });
  }
  return out;
}

/** Steps of a Valhalla trip. The turn check runs for truck vehicles. */
export function buildStepsFromValhalla(trip: unknown, vehicleKey: TurnProfileKey | null = null): GuidanceStep[] {
  const drafts: Draft[] = [];
  for (const leg of list(rec(trip).legs)) {
    const shape = decodePolyline(rec(leg).shape);
    const maneuvers = list(rec(leg).maneuvers).map(rec);
    maneuvers.forEach((m, idx) => {
      const { maneuverType, modifier } = valhallaManeuver(m.type);
      const point = shape[finite(m.begin_shape_index) ?? -1];
      if (!point) return;
      const prev = maneuvers[idx - 1];
      const names = list(m.street_names).map(str).filter(Boolean);
      const beginNames = list(m.begin_street_names).map(str).filter(Boolean);
      const useNames = names.length ? names : beginNames;
      const sign = rec(m.sign);
      const exitNames = elementTexts(sign.exit_name_elements);
      const exitNumbers = elementTexts(sign.exit_number_elements);
      const branchRefs = elementTexts(sign.exit_branch_elements);
      const toward = elementTexts(sign.exit_toward_elements);
      const end = finite(m.end_shape_index);
      const after = finite(m.bearing_after) ?? (shape[(finite(m.begin_shape_index) ?? 0) + 1] && end !== null ? bearingDeg(point.lat, point.lng, shape[(finite(m.begin_shape_index) ?? 0) + 1]!.lat, shape[(finite(m.begin_shape_index) ?? 0) + 1]!.lng) : 0);
      const before = finite(m.bearing_before) ?? finite(prev?.bearing_after) ?? after;
      const lengthKm = finite(m.length) ?? 0;
      drafts.push({
        lat: point.lat,
        lng: point.lng,
        maneuverType,
        modifier,
        rawRoadName: useNames[0] ?? '',
        rawRef: useNames.slice(1).join('; '),
        hasTollClass: m.toll === true,
        hasMotorwayClass: m.highway === true,
        classKnown: typeof m.toll === 'boolean',
        destinations: toward.join(', '),
        exit: [...exitNumbers, ...exitNames].join(' '),
        intersectionName: '',
        landmark: '',
        signboardMeta: { source: 'valhalla', exitNumbers, exitNames, branchRefs, towardDestinations: toward, rawDestinations: toward.join(', ') },
        bearingBefore: before,
        bearingAfter: after,
        intersectionBearings: [],
        inIdx: -1,
        outIdx: -1,
        distance: maneuverType === 'arrive' ? 0 : lengthKm * 1000,
        duration: finite(m.time) ?? 0,
        speedLimit: null,
        laneDirs: null,
        roundaboutExit: finite(m.roundabout_exit_count),
        routerText: JAPANESE_SCRIPT.test(str(m.instruction)) ? str(m.instruction) : '',
        intersections: 0,
      });
    });
  }
  return assemble(drafts, vehicleKey);
}
