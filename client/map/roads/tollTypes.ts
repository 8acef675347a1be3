// Records of the compiled-in toll-road table, as stored and as derived at load.

export type TollRegionId = 'hokkaido' | 'tohoku' | 'kanto' | 'chubu' | 'kansai' | 'chugoku' | 'shikoku' | 'kyushu_okinawa';

export interface StoredInterchange {
  readonly ic: string;
  readonly lat: number;
  readonly lng: number;
  readonly type?: string;
  readonly entryLat?: number;
  readonly entryLng?: number;
  readonly exitLat?: number;
  readonly exitLng?: number;
  readonly entryLabel?: string;
  readonly exitLabel?: string;
  readonly roadCode?: string;
  readonly roadName?: string;
}

export interface StoredTollRoad {
  readonly code: string;
  readonly name: string;
  readonly keys: readonly string[];
  readonly interchanges: readonly StoredInterchange[];
}

export interface StoredTollPrefecture {
  readonly prefectureId: string;
  readonly kanji: string;
  readonly nameUz: string;
  readonly regionId: TollRegionId;
  /** west, south, east, north in degrees (the main island's outline). */
  readonly bbox: readonly [number, number, number, number] | readonly number[];
  readonly tollRoads: readonly StoredTollRoad[];
}

export type TollDirection = 'entry' | 'exit';

export interface TollSide {
  readonly kind: TollDirection;
  readonly available: boolean;
  readonly label: string;
  readonly fullLabel: string;
  readonly lat: number;
  readonly lng: number;
}

export interface TollInterchange {
  readonly ic: string;
  readonly type: string;
  readonly entryOnly: boolean;
  readonly exitOnly: boolean;
  readonly roadCode: string;
  readonly roadName: string;
  readonly prefectureKanji: string;
  readonly entry: TollSide;
  readonly exit: TollSide;
  readonly lat: number;
  readonly lng: number;
}

export interface TollSideRef {
  readonly ic: string;
  readonly roadCode: string;
  readonly roadName: string;
  readonly side: TollSide;
}

export interface TollRoadGroup {
  readonly code: string;
  readonly name: string;
  readonly keys: readonly string[];
  readonly interchanges: readonly TollInterchange[];
  readonly prefectureId: string;
  readonly prefectureKanji: string;
  readonly entries: readonly TollSideRef[];
  readonly exits: readonly TollSideRef[];
}

export interface TollPrefecture {
  readonly prefectureId: string;
  readonly kanji: string;
  readonly nameUz: string;
  readonly regionId: TollRegionId;
  readonly bbox: readonly number[];
  readonly tollRoads: readonly TollRoadGroup[];
  readonly allEntries: readonly TollSideRef[];
  readonly allExits: readonly TollSideRef[];
  readonly allInterchanges: readonly TollInterchange[];
}

export interface TollTransition {
  readonly prefectureKanji: string;
  readonly ic: string;
  readonly roadCode: string;
  readonly roadName: string;
  readonly direction: TollDirection;
  readonly label: string;
  readonly fullLabel: string;
  readonly lat: number;
  readonly lng: number;
  readonly stepIndex?: number;
}

export interface TollCorridor {
  readonly entryIc: TollInterchange;
  readonly exitIc: TollInterchange;
  readonly corridorLabel: string;
  readonly expresswayKm: number;
  readonly dEntry: number;
  readonly dExit: number;
}
