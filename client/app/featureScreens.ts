// The features' screens as the frame draws them: each fetched, with its texts in the active
// language, the first time it is drawn.
import type { ComponentType } from 'preact';
import type { FeatureManifest, OverlayProps, OverlayEntry, ScreenModule, SubPageProps } from '../core/features/manifest';
import { loadMessages } from '../core/i18n/catalogue';
import type { Tab } from '../core/navigation/tabs';
import { lazyScreen } from '../core/screens/lazyScreen';
import { FEATURES } from './features';

/** A screen module that arrives together with its feature's texts. */
export function withTexts<P>(feature: FeatureManifest, load: ScreenModule<P>): ScreenModule<P> {
  return () => Promise.all([load(), loadMessages(feature.messages ?? [])]).then(([module]) => module);
}

export interface FeatureOverlay {
  readonly overlay: OverlayEntry;
  readonly Screen: ComponentType<OverlayProps<unknown>>;
  readonly load: ScreenModule<OverlayProps<never>>;
}

export function featureOverlayScreens(features: readonly FeatureManifest[] = FEATURES): readonly FeatureOverlay[] {
  return features.flatMap((feature) =>
    (feature.overlays ?? []).map((overlay) => {
      const load = withTexts(feature, overlay.load);
      return { overlay, load, Screen: lazyScreen(overlay.id, load as unknown as ScreenModule<OverlayProps<unknown>>) };
    }),
  );
}

export function featureTabScreens(features: readonly FeatureManifest[] = FEATURES): Partial<Record<Tab, ComponentType<Record<string, never>>>> {
  const screens: Partial<Record<Tab, ComponentType<Record<string, never>>>> = {};
  for (const feature of features) {
    for (const [tab, load] of Object.entries(feature.tabs ?? {}) as [Tab, ScreenModule<Record<string, never>>][]) {
      screens[tab] ??= lazyScreen(`${feature.name}:${tab}`, withTexts(feature, load));
    }
  }
  return screens;
}

/** The profile pages that have a screen of their own, by name. */
export function featureSubPageScreens(features: readonly FeatureManifest[] = FEATURES): ReadonlyMap<string, ComponentType<SubPageProps>> {
  const screens = new Map<string, ComponentType<SubPageProps>>();
  for (const feature of features) {
    for (const page of feature.subPages ?? []) {
      if (page.load && !screens.has(page.name)) screens.set(page.name, lazyScreen(`${feature.name}:${page.name}`, withTexts(feature, page.load)));
    }
  }
  return screens;
}
