// The one table of features: every subsystem the frame shows, in the order the frame draws their
// overlays. A new subsystem adds one line here; its screens, routes, profile pages, page
// contracts, per-account state and texts come from its manifest.
import { registerPageContracts } from '../core/diagnostics/pageContracts';
import type { FeatureManifest, OverlayEntry } from '../core/features/manifest';
import type { RouteRule } from '../core/navigation/address';
import type { Tab } from '../core/navigation/tabs';
import { registerAccountState } from '../core/session/accountState';
import { assistantManifest } from '../assistant';
import { complianceManifest } from '../compliance';
import { jobsManifest } from '../jobs';
import { mapManifest } from '../map';
import { notificationsManifest } from '../notifications';
import { resumeManifest } from '../resume';
import { servicesManifest } from '../services';
import { studyManifest } from '../study';
import { workspaceManifest } from '../workspace';
import { frameManifest } from './frameManifest';

export const FEATURES: readonly FeatureManifest[] = [
  frameManifest,
  jobsManifest,
  resumeManifest,
  mapManifest,
  assistantManifest,
  studyManifest,
  workspaceManifest,
  notificationsManifest,
  servicesManifest,
  complianceManifest,
];

export const featureOverlays = (features: readonly FeatureManifest[] = FEATURES): readonly OverlayEntry[] => features.flatMap((feature) => feature.overlays ?? []);
export const featureRoutes = (features: readonly FeatureManifest[] = FEATURES): readonly RouteRule[] => features.flatMap((feature) => feature.routes ?? []);

/** The manifest that owns a tab's screen, if any. */
export function tabOwner(tab: Tab, features: readonly FeatureManifest[] = FEATURES): FeatureManifest | undefined {
  return features.find((feature) => feature.tabs?.[tab] !== undefined);
}

let registered = false;
let contracts: Promise<void> | null = null;

/** Hands every manifest's per-account state to the session (once). */
export function registerFeatures(features: readonly FeatureManifest[] = FEATURES): void {
  if (registered) return;
  registered = true;
  for (const feature of features) for (const entry of feature.accountState ?? []) registerAccountState(entry);
}

/** Fetches every manifest's page contracts and hands them to diagnostics (once). */
export function loadPageContracts(features: readonly FeatureManifest[] = FEATURES): Promise<void> {
  contracts ??= Promise.all(
    features.map((feature) =>
      feature.pageContracts?.().then(
        (module) => registerPageContracts(module.default),
        (error: unknown) => console.warn(`[shell] the ${feature.name} page contracts did not load`, error),
      ),
    ),
  ).then(() => undefined);
  return contracts;
}
