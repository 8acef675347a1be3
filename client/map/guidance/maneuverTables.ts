// Texts, arrows and icons of modifiers and maneuver types, and the Valhalla maneuver mapping.
import type { ManeuverType, Modifier } from './stepTypes';

export interface ModifierInfo {
  readonly ja: string;
  readonly uz: string;
  readonly arrow: string;
  readonly angle: number;
}

export const MODIFIER_TABLE: Readonly<Record<Modifier, ModifierInfo>> = {
  uturn: { ja: 'Uターン', uz: "orqaga qayrilish (U-turn)", arrow: '↩', angle: 180 },
  'sharp right': { ja: '大きく右折', uz: "keskin o'ngga burilish", arrow: '↪', angle: 135 },
  right: { ja: '右折', uz: "o'ngga burilish", arrow: '→', angle: 90 },
  'slight right': { ja: '斜め右方向', uz: "sal o'ngga burilish", arrow: '↗', angle: 45 },
  straight: { ja: '直進', uz: "to'g'riga", arrow: '↑', angle: 0 },
  'slight left': { ja: '斜め左方向', uz: 'sal chapga burilish', arrow: '↖', angle: -45 },
  left: { ja: '左折', uz: 'chapga burilish', arrow: '←', angle: -90 },
  'sharp left': { ja: '大きく左折', uz: 'keskin chapga burilish', arrow: '↙', angle: -135 },
};

export const MANEUVER_TABLE: Readonly<Record<ManeuverType, { readonly ja: string; readonly icon: string }>> = {
  turn: { ja: '曲がる', icon: '↗' },
  'new name': { ja: '道なりに進む', icon: '↑' },
  depart: { ja: '出発', icon: '🚀' },
  arrive: { ja: '到着', icon: '🏁' },
  merge: { ja: '合流', icon: '⤵' },
  'on ramp': { ja: 'ランプに入る', icon: '⤴' },
  'off ramp': { ja: 'ランプを降りる', icon: '⤵' },
  fork: { ja: '分岐', icon: '⑂' },
  'end of road': { ja: '突き当たり', icon: '⊥' },
  continue: { ja: '直進', icon: '↑' },
  roundabout: { ja: 'ロータリー', icon: '⟳' },
  rotary: { ja: 'ロータリー', icon: '⟳' },
  'roundabout turn': { ja: 'ロータリー', icon: '⟳' },
  notification: { ja: '注意', icon: '⚠' },
  'exit roundabout': { ja: 'ロータリーを出る', icon: '↑' },
  'exit rotary': { ja: 'ロータリーを出る', icon: '↑' },
};

/**
 * Valhalla maneuver types (the router's published numbering) to step type and modifier. Ferries,
 * transit and indoor maneuvers become notices; unknown numbers a plain turn.
 */
const VALHALLA: Readonly<Record<number, readonly [ManeuverType, Modifier]>> = {
  1: ['depart', 'straight'], // start
  2: ['depart', 'straight'], // start right
  3: ['depart', 'straight'], // start left
  4: ['arrive', 'straight'], // destination
  5: ['arrive', 'straight'], // destination right
  6: ['arrive', 'straight'], // destination left
  7: ['new name', 'straight'], // becomes
  8: ['continue', 'straight'], // continue
  9: ['turn', 'slight right'],
  10: ['turn', 'right'],
  11: ['turn', 'sharp right'],
  12: ['continue', 'uturn'], // U-turn right
  13: ['continue', 'uturn'], // U-turn left
  14: ['turn', 'sharp left'],
  15: ['turn', 'left'],
  16: ['turn', 'slight left'],
  17: ['on ramp', 'straight'], // ramp straight
  18: ['on ramp', 'slight right'],
  19: ['on ramp', 'slight left'],
  20: ['off ramp', 'slight right'], // exit right
  21: ['off ramp', 'slight left'], // exit left
  22: ['continue', 'straight'], // stay straight
  23: ['fork', 'slight right'], // stay right
  24: ['fork', 'slight left'], // stay left
  25: ['merge', 'straight'],
  26: ['roundabout', 'straight'], // roundabout enter
  27: ['exit roundabout', 'straight'],
  28: ['notification', 'straight'], // ferry enter
  29: ['notification', 'straight'], // ferry exit
  30: ['notification', 'straight'], // transit
  31: ['notification', 'straight'], // transit transfer
  32: ['notification', 'straight'], // transit remain on
  33: ['notification', 'straight'], // transit connection start
  34: ['notification', 'straight'], // transit connection transfer
  35: ['notification', 'straight'], // transit connection destination
  36: ['notification', 'straight'], // post-transit connection destination
  37: ['merge', 'slight right'], // merge right
  38: ['merge', 'slight left'], // merge left
  39: ['notification', 'straight'], // elevator
  40: ['notification', 'straight'], // steps
  41: ['notification', 'straight'], // escalator
  42: ['notification', 'straight'], // building enter
  43: ['notification', 'straight'], // building exit
};

export function valhallaManeuver(type: unknown): { maneuverType: ManeuverType; modifier: Modifier } {
  const hit = typeof type === 'number' ? VALHALLA[type] : undefined;
  return hit ? { maneuverType: hit[0], modifier: hit[1] } : { maneuverType: 'turn', modifier: 'straight' };
}
