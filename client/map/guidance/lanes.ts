// Lane guidance: which of the router's lanes lead to the maneuver, and synthetic lanes without data.
import type { ForkSide, Lane, Modifier } from './stepTypes';

const ALLOWED: Readonly<Record<Modifier, readonly string[]>> = {
  uturn: ['reverse'],
  'sharp right': ['sharp_right', 'right'],
  right: ['right', 'slight_right', 'sharp_right'],
  'slight right': ['slight_right', 'right'],
  straight: ['through'],
  'slight left': ['slight_left', 'left'],
  left: ['left', 'slight_left', 'sharp_left'],
  'sharp left': ['sharp_left', 'left'],
};

export function normalizeLaneDirection(value: unknown): string {
  const d = typeof value === 'string' ? value.trim().toLowerCase().replace(/\s+/g, '_') : '';
  if (!d || d === 'none' || d === 'straight') return 'through';
  if (/^(uturn|u-turn|u_turn|reverse)/.test(d)) return 'reverse';
  return d;
}

/** Reads one router lane: `indications`, else `directions`, else the true keys of `validations`, else through. */
export function laneDirections(lane: unknown): string[] {
  const rec = (lane && typeof lane === 'object' ? lane : {}) as Record<string, unknown>;
  const list = Array.isArray(rec.indications) ? rec.indications : Array.isArray(rec.directions) ? rec.directions : null;
  if (list && list.length) return list.map(normalizeLaneDirection);
  if (rec.validations && typeof rec.validations === 'object') {
    const keys = Object.entries(rec.validations as Record<string, unknown>).filter(([, v]) => v === true).map(([k]) => normalizeLaneDirection(k));
    if (keys.length) return keys;
  }
  return ['through'];
}

export interface LaneContext {
  readonly modifier: Modifier;
  readonly forkLike?: boolean;
  readonly side?: ForkSide | null;
}

function effectiveModifier(ctx: LaneContext): Modifier {
  if (ctx.modifier === 'straight' && ctx.forkLike && ctx.side) return ctx.side === 'left' ? 'slight left' : 'slight right';
  return ctx.modifier;
}

/** Marks the lanes that lead to the maneuver; when none does, forces one (leftmost, rightmost or middle). */
export function markLanes(directions: readonly (readonly string[])[], ctx: LaneContext): Lane[] {
  const modifier = effectiveModifier(ctx);
  const allowed = ALLOWED[modifier];
  const lanes: Lane[] = directions.map((dirs, index) => ({ directions: [...dirs], valid: dirs.some((d) => allowed.includes(d)), index }));
  if (lanes.length === 0 || lanes.some((l) => l.valid)) return lanes;
  const idx = modifier.includes('left') ? 0 : modifier.includes('right') || modifier === 'uturn' ? lanes.length - 1 : Math.floor((lanes.length - 1) / 2);
  const forced = lanes[idx]!;
  let dirs = forced.directions;
  if (ctx.forkLike && dirs.length === 1 && dirs[0] === 'through') dirs = [ctx.side === 'right' || modifier.includes('right') ? 'slight_right' : 'slight_left'];
  lanes[idx] = { directions: dirs, valid: true, index: idx };
  return lanes;
}

/** Lanes drawn when the router gave none: 2 by default, 3 or more on request. */
export function syntheticLanes(ctx: LaneContext, count = 2): Lane[] {
  const modifier = effectiveModifier(ctx);
  const side: ForkSide | null = modifier.includes('left') ? 'left' : modifier.includes('right') || modifier === 'uturn' ? 'right' : null;
  const turn = modifier === 'uturn' ? 'reverse' : modifier.replace(' ', '_');
  if (count <= 2) {
    if (!side) return [{ directions: ['through'], valid: true, index: 0 }, { directions: ['through'], valid: true, index: 1 }];
    const lanes = [{ directions: [turn], valid: true }, { directions: ['through'], valid: false }];
    if (side === 'right') lanes.reverse();
    return lanes.map((l, index) => ({ ...l, index }));
  }
  if (count === 3) {
    const outer = ctx.forkLike ? 'through' : null;
    return [
      { directions: [outer ?? 'left'], valid: side === 'left', index: 0 },
      { directions: ['through'], valid: side === null, index: 1 },
      { directions: [outer ?? 'right'], valid: side === 'right', index: 2 },
    ];
  }
  return Array.from({ length: count }, (_, index) => {
    const target = side === 'left' ? 0 : side === 'right' ? count - 1 : -1;
    const isTarget = index === target;
    return { directions: [isTarget ? turn : 'through'], valid: target < 0 ? true : isTarget, index };
  });
}
