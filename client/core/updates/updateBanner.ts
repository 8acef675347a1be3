/** Which of the update notices shows, by the rules of the main frame's banner slot. */
import { CLIENT_VERSION, compareVersions, isNewerThanClient } from '../env/compareVersions';
import type { AppConfig, AppConfigPlatform, PlatformRelease } from '../remote/appConfig';
import type { UpdateState } from './updateState';

export const DISMISSED_SOFT_UPDATE_KEY = 'tenvo_dismissed_soft_update_v1';
export const SEEN_RELEASE_NOTES_KEY = 'tenvo_seen_release_notes_v1';
export const BANNER_HIDE_AFTER_MS = 6_500;

export interface BannerInputs {
  readonly config: AppConfig | null;
  readonly state: UpdateState;
  readonly platformName: string;
  readonly pushPlatformName: string;
  readonly downloadPage: string;
  /** The version whose soft banner was dismissed (local or session storage). */
  readonly dismissedVersion: string | null;
  /** Version and build pairs dismissed on this page, as "version|buildId". */
  readonly dismissedThisPage: ReadonlySet<string>;
  /** `tenvo_seen_release_notes_v1`, or null when absent. */
  readonly seenReleaseNotes: string | null;
  readonly callOnScreen: boolean;
}

export type BannerDecision =
  | { readonly kind: 'forced'; readonly version: string; readonly page: string }
  | { readonly kind: 'soft'; readonly version: string; readonly page: string }
  | { readonly kind: 'whats-new' }
  | { readonly kind: 'none'; readonly forced: boolean };

const ACTIVE: ReadonlySet<UpdateState['status']> = new Set(['available', 'downloading', 'ready', 'restarting']);

export function pairKey(version: string, buildId: string | null): string {
  return `${version}|${buildId ?? ''}`;
}

export function decideBanner(inputs: BannerInputs): BannerDecision {
  const { config, state } = inputs;
  const platforms = config?.platforms;
  const entry: PlatformRelease | undefined =
    platforms?.[inputs.platformName as AppConfigPlatform] ??
    platforms?.[inputs.pushPlatformName as AppConfigPlatform] ??
    platforms?.web;
  const minimum = entry?.minSupported ?? config?.minSupported ?? CLIENT_VERSION;
  const latest = entry?.latest ?? config?.version ?? CLIENT_VERSION;
  const shown = state.version && compareVersions(state.version, latest) === 1 ? state.version : latest;
  const page = entry?.storeUrl ?? inputs.downloadPage;

  const forced = compareVersions(CLIENT_VERSION, minimum) === -1;
  if (forced) {
    return inputs.callOnScreen ? { kind: 'none', forced } : { kind: 'forced', version: shown, page };
  }
  const softExists = isNewerThanClient(shown) || ACTIVE.has(state.status);
  const readyNotDismissed =
    (state.status === 'ready' || state.status === 'restarting') &&
    !inputs.dismissedThisPage.has(pairKey(shown, state.buildId));
  if ((softExists && inputs.dismissedVersion !== shown) || readyNotDismissed) {
    return { kind: 'soft', version: shown, page };
  }
  // An absent note key counts as seen: the caller stores the client version then.
  if (inputs.seenReleaseNotes !== null && inputs.seenReleaseNotes !== CLIENT_VERSION) return { kind: 'whats-new' };
  return { kind: 'none', forced };
}

/** The what's-new text: the configured notes in the interface language, else a fixed line. */
export function releaseNoteText(config: AppConfig | null, lang: string, fallback: (version: string) => string): string {
  const notes = config?.releaseNotes?.[lang];
  return typeof notes === 'string' && notes.trim() !== '' ? notes : fallback(CLIENT_VERSION);
}
