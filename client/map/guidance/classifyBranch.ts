// Fork classification: which side a branch leaves to, whether it is a real bifurcation or a
// parallel slip ramp, and the modifier and angle to draw.
import { signedAngleDiff } from '../roads/geo';
import type { ForkSide, ManeuverType, Modifier } from './stepTypes';

export interface BranchInput {
  readonly maneuverType: ManeuverType;
  readonly modifier: Modifier;
  readonly bearingBefore?: number;
  readonly bearingAfter?: number;
  readonly geometryBearingAfter?: number;
  readonly goreBearing?: number;
  /** Sideways offset of the branch, metres; positive to the right. */
  readonly lateralShiftMeters?: number;
  readonly intersectionBearings?: readonly number[];
  readonly inIdx?: number;
  readonly outIdx?: number;
  readonly isTollEntry?: boolean;
  readonly isTollExit?: boolean;
  readonly nameChanged?: boolean;
}

export interface BranchClass {
  readonly side: ForkSide | null;
  readonly isBifurcation: boolean;
  readonly isSlipRamp: boolean;
  readonly modifier: Modifier;
  readonly visualAngle: number;
  readonly hasCompetingBranches: boolean;
}

const num = (v: unknown): number | null => (typeof v === 'number' && Number.isFinite(v) ? v : null);
const sideOf = (v: number): ForkSide => (v < 0 ? 'left' : 'right');

export function classifyBranch(input: BranchInput): BranchClass {
  const bearings = (input.intersectionBearings ?? []).filter((b): b is number => num(b) !== null);
  const inBearing = input.inIdx !== undefined ? num(bearings[input.inIdx]) : null;
  const before = num(input.bearingBefore) ?? 0;
  const after = num(input.bearingAfter) ?? before;
  const g = inBearing !== null ? (inBearing + 180) % 360 : before;
  const outBearing = input.outIdx !== undefined ? (num(bearings[input.outIdx]) ?? after) : after;
  const p = signedAngleDiff(outBearing, g);
  const f = signedAngleDiff(after, before);
  const b = signedAngleDiff(num(input.geometryBearingAfter) ?? outBearing, g);
  const gore = num(input.goreBearing);
  const y = gore !== null ? signedAngleDiff(gore, g) : 0;
  let x = p;
  if (Math.abs(y) > Math.abs(x) && Math.abs(y) >= 3.5) x = y;
  if (Math.abs(f) > Math.abs(x) && Math.abs(f) >= 3.5) x = f;

  const others = bearings
    .filter((_, i) => i !== input.inIdx && i !== input.outIdx)
    .map((br) => Math.round(signedAngleDiff(br, g) * 10) / 10)
    .filter((d) => Math.abs(d) <= 58);
  const competing = others.length > 0;
  let k = 0;
  if (competing) {
    const nearest = others.reduce((a, c) => (Math.abs(c - p) < Math.abs(a - p) ? c : a));
    const basis = Math.abs(p - nearest) >= 3.5 ? p : Math.abs(y) > Math.abs(p) ? y : p;
    k = basis - nearest;
  }
  const forkLike = ['fork', 'on ramp', 'off ramp'].includes(input.maneuverType) || !!input.isTollEntry || !!input.isTollExit;
  const shift = num(input.lateralShiftMeters) ?? 0;
  const peak = Math.max(Math.abs(y), Math.abs(p));
  const slip = (peak >= 4 || Math.abs(shift) >= 1.8) && Math.abs(peak - Math.abs(b)) >= 3.5 && Math.abs(b) <= 14;

  const modifierSide: ForkSide | null = input.modifier.includes('left') ? 'left' : input.modifier.includes('right') ? 'right' : null;
  let side: ForkSide | null = null;
  if (competing && Math.abs(k) >= 3.5) side = sideOf(k);
  else if (Math.abs(x) >= 3.5 && (forkLike || competing || slip || input.nameChanged)) side = sideOf(x);
  else if (Math.abs(shift) >= 1.8 && (forkLike || competing || slip)) side = sideOf(shift);
  else if (modifierSide) side = modifierSide;
  else if (forkLike) side = Math.abs(x) >= 0.8 ? sideOf(x) : Math.abs(shift) >= 0.4 ? sideOf(shift) : 'left';

  const isBifurcation = forkLike || (competing && (Math.abs(k) >= 3.5 || Math.abs(x) >= 3.5)) || slip;
  const ax = Math.abs(x);
  const lr = (s: ForkSide | null, kind: 'sharp' | 'plain' | 'slight'): Modifier => {
    const dir = s ?? sideOf(x);
    return (kind === 'plain' ? dir : `${kind} ${dir}`) as Modifier;
  };
  let modifier: Modifier;
  if (ax >= 168) modifier = 'uturn';
  else if (ax >= 128 && !forkLike) modifier = lr(sideOf(x), 'sharp');
  else if (ax >= 42 && !slip && !forkLike) modifier = lr(sideOf(x), 'plain');
  else if (ax >= 18 && !isBifurcation) modifier = input.maneuverType === 'turn' && ax >= 32 && modifierSide ? lr(sideOf(x), 'plain') : lr(sideOf(x), 'slight');
  else if (isBifurcation && side) modifier = ['left', 'right', 'sharp left', 'sharp right'].includes(input.modifier) && modifierSide === side ? input.modifier : lr(side, 'slight');
  else if (ax >= 4.5 && (input.nameChanged || input.modifier.startsWith('slight'))) modifier = lr(sideOf(x), 'slight');
  else modifier = input.maneuverType === 'turn' || isBifurcation ? input.modifier : 'straight';
  let visualAngle = Math.round(x);
  if (modifier.startsWith('slight') && Math.abs(visualAngle) < 32) visualAngle = modifier.endsWith('left') ? -32 : 32;
  return { side, isBifurcation, isSlipRamp: slip, modifier, visualAngle, hasCompetingBranches: competing };
}
