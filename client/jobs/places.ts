/**
 * The place registry (municipalities, lines, stations, romanisations) is a separate chunk:
 * it loads the first time a screen needs it, never with the first paint.
 */
export type PlaceLocalizer = typeof import('./localizeJapanLocation') & typeof import('./placeRegistry');

let loading: Promise<PlaceLocalizer> | null = null;

export function loadPlaces(): Promise<PlaceLocalizer> {
  loading ??= Promise.all([import('./localizeJapanLocation'), import('./placeRegistry')]).then(([l, r]) => ({ ...l, ...r }));
  return loading;
}
