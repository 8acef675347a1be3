// The map subsystem: what the frame and other subsystems may use.
export { mapManifest, MAP_WARM_MS } from './manifest';
export { openMap, TENVO_MAP, type MapOpenParams } from './mapAddress';
