// The guidance step record and the vocabularies its fields use.
import type { TollTransition } from '../roads/tollTypes';

export const MANEUVER_TYPES = [
  'depart', 'arrive', 'turn', 'continue', 'new name', 'merge', 'on ramp', 'off ramp', 'fork', 'end of road',
  'roundabout', 'rotary', 'roundabout turn', 'exit roundabout', 'exit rotary', 'notification',
] as const;
export type ManeuverType = (typeof MANEUVER_TYPES)[number];

export const MODIFIERS = ['straight', 'slight right', 'right', 'sharp right', 'uturn', 'sharp left', 'left', 'slight left'] as const;
export type Modifier = (typeof MODIFIERS)[number];

export type ShieldKind = 'expressway' | 'national' | 'prefectural';

export interface RouteShield {
  readonly kind: ShieldKind;
  readonly code: string;
  readonly label: string;
}

export interface Lane {
  readonly directions: readonly string[];
  readonly valid: boolean;
  readonly index: number;
}

export type ForkSide = 'left' | 'right';
export type TurnFeasibility = 'possible' | 'tight' | 'impossible';

export interface SignboardMeta {
  readonly source: 'osrm' | 'valhalla';
  readonly exitNumbers: readonly string[];
  readonly exitNames: readonly string[];
  readonly branchRefs: readonly string[];
  readonly towardDestinations: readonly string[];
  readonly rawDestinations: string;
}

export interface GuidanceStep {
  readonly lat: number;
  readonly lng: number;
  readonly maneuverType: ManeuverType;
  readonly modifier: Modifier;
  readonly text: string;
  readonly jaText: string;
  readonly uzText: string;
  readonly rawRoadName: string;
  readonly rawRef: string;
  readonly roadName: string;
  readonly ref: string;
  readonly shield: RouteShield | null;
  readonly colorNorm: 'green' | 'blue';
  readonly isExpressway: boolean;
  readonly isToll: boolean;
  readonly hasTollClass: boolean;
  readonly hasMotorwayClass: boolean;
  readonly intersectionName: string;
  readonly destinations: string;
  readonly landmark: string;
  readonly exit: string;
  readonly signboardMeta: SignboardMeta;
  readonly isBifurcationFork: boolean;
  readonly isParallelSlipRamp: boolean;
  readonly forkSide: ForkSide | null;
  readonly turnAngleDeg: number;
  readonly arrow: string;
  readonly arrowAngle: number;
  readonly icon: string;
  readonly bearingBefore: number;
  readonly bearingAfter: number;
  readonly intersectionBearings: readonly number[];
  readonly intersectionInIdx: number;
  readonly intersectionOutIdx: number;
  readonly distanceToNext: number;
  readonly distanceToNextFormatted: string;
  readonly durationToNext: number;
  readonly speedLimit: number | null;
  readonly turnFeasibility: TurnFeasibility;
  readonly turnWarning: string;
  readonly lanes: readonly Lane[];
  readonly roundaboutExit: number | null;
  readonly prefectureKanji: string;
  readonly tollTransition: TollTransition | null;
  readonly tollTransitionInfo: string | null;
}
