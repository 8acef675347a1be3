// The map subsystem: what the frame and other subsystems may use.
export { mapManifest, MAP_WARM_MS } from './manifest';
export { openMap, TENVO_MAP, type MapOpenParams } from './mapAddress';
// The world clocks and weather of the frame's side panels.
export { WorldClockPanel } from './worldTime/WorldClockPanel';
