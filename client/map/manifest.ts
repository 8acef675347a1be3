// The map subsystem as the frame sees it.
import type { FeatureManifest } from '../core/features/manifest';
import { mapAccountState } from './mapAccountState';
import { mapShareRoute, TENVO_MAP } from './mapAddress';
import { mapMessages } from './messages';

/** How long the map stays mounted after it closes, so reopening it is instant. */
export const MAP_WARM_MS = 15_000;

export const mapManifest: FeatureManifest = {
  name: 'map',
  overlays: [{ id: TENVO_MAP, load: () => import('./TenvoMap'), switch: 'map', keepWarmMs: MAP_WARM_MS, holderClass: 'tenvo-map-holder', preload: true }],
  routes: [mapShareRoute],
  messages: [mapMessages],
  accountState: [mapAccountState],
  pageContracts: () => import('./pageContracts'),
};
