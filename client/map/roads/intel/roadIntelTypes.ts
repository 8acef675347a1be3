// The road data set read from the map-data service.

export type RoadSignKind =
  | 'stop' | 'give_way' | 'level_crossing' | 'speed_camera' | 'maxspeed' | 'no_entry' | 'school_zone' | 'crosswalk'
  | 'maxheight' | 'maxweight' | 'maxwidth' | 'hgv_ban';

export type Oneway = 'forward' | 'reverse' | 'both';

export interface TrafficSignal {
  readonly id: string;
  readonly lat: number;
  readonly lng: number;
  readonly name: string;
  readonly poleCount: number;
  readonly directionDeg: number | null;
}

export interface RoadSign {
  readonly id: string;
  readonly source: 'osm_node' | 'mapillary';
  readonly kind: RoadSignKind;
  readonly lat: number;
  readonly lng: number;
  readonly isExactPoint: boolean;
  readonly directionDeg: number | null;
  readonly wayAxisBearing: number | null;
  readonly approachBearing: number | null;
  readonly value: number | null;
  readonly badgeText: string;
  readonly roadName: string;
  readonly labelJa: string;
  readonly labelUz: string;
}

export interface Coord {
  readonly lat: number;
  readonly lng: number;
}

export interface SpeedWay {
  readonly id: string;
  readonly speedKmh: number;
  readonly name: string;
  readonly ref: string;
  readonly highway: string;
  readonly oneway: Oneway;
  readonly coords: readonly Coord[];
}

export interface SignboardWay {
  readonly id: string;
  readonly lat: number;
  readonly lng: number;
  readonly midLat: number;
  readonly midLng: number;
  readonly approachBearing: number | null;
  readonly name: string;
  readonly ref: string;
  readonly exitRef: string;
  readonly isMotorwayJunction: boolean;
  readonly destination: string;
  readonly destinationLanes: string;
  readonly destinationRef: string;
  readonly destinationRefLanes: string;
  readonly turnLanes: string;
}

export interface RestrictionWay {
  readonly id: string;
  readonly name: string;
  readonly highway: string;
  readonly oneway: Oneway;
  readonly maxheight: number | null;
  readonly maxweight: number | null;
  readonly maxwidth: number | null;
  readonly hgvNo: boolean;
  readonly coords: readonly Coord[];
}

export interface RoadIntel {
  readonly trafficSignals: readonly TrafficSignal[];
  readonly roadSigns: readonly RoadSign[];
  readonly speedWays: readonly SpeedWay[];
  readonly signboardWays: readonly SignboardWay[];
  readonly restrictionWays: readonly RestrictionWay[];
}

export const EMPTY_ROAD_INTEL: RoadIntel = { trafficSignals: [], roadSigns: [], speedWays: [], signboardWays: [], restrictionWays: [] };
