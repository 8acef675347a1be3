// What a subsystem tells the frame about itself. Each subsystem folder exports one manifest
// from its public entry; the frame, the router, the profile pages, diagnostics and the session's
// clean-up loop over the manifests, so a new screen touches only its own folder.
import type { ComponentType } from 'preact';
import type { PageContractEntry } from '../diagnostics/pageContracts';
import type { Catalogue } from '../i18n/catalogue';
import type { RouteRule } from '../navigation/address';
import type { Role, Tab } from '../navigation/tabs';
import type { FeatureSwitch } from '../remote/featureSwitches';
import type { AccountStateEntry } from '../session/accountState';

export type ScreenModule<P> = () => Promise<{ readonly default: ComponentType<P> }>;

export interface OverlayProps<P = unknown> {
  /** What the overlay was opened with. */
  readonly params: P;
  readonly onClose: () => void;
}

/** A full-window layer over the frame, opened by id through the navigation. */
export interface OverlayEntry {
  readonly id: string;
  readonly load: ScreenModule<OverlayProps<never>>;
  /** Shown only while this remote switch is on. */
  readonly switch?: FeatureSwitch;
  /** A press on the bottom bar closes it (true unless said otherwise). */
  readonly closesOnTabChange?: boolean;
  /** Stays mounted, hidden, this long after it closes, so reopening it is instant. */
  readonly keepWarmMs?: number;
  /** The class of the element that holds it while it is kept warm. */
  readonly holderClass?: string;
  /** Drawn above the bottom bar. */
  readonly aboveBar?: boolean;
  /** Addresses that belong to it: when it closes on one of them, the address goes back to `/`. */
  readonly ownsAddress?: RegExp;
  /** Fetched ahead, when the browser is idle, once the user is in. */
  readonly preload?: boolean;
}

export interface SubPageProps {
  /** Back to the profile's main page. */
  readonly onBack: () => void;
}

/** A profile page, with who may open it. */
export interface SubPageEntry {
  readonly name: string;
  /** Other spellings, as older links and notifications carry them. */
  readonly aliases?: readonly string[];
  /** A visitor asking for it is sent to sign-in. */
  readonly needsAccount?: boolean;
  /** Signed-in roles that may not open it (they get the profile's main page). */
  readonly forbiddenFor?: readonly Exclude<Role, 'guest'>[];
  /** Shown as another page (an older page's successor). */
  readonly showAs?: string;
  /** Its screen; without one the profile shows the page as coming soon. */
  readonly load?: ScreenModule<SubPageProps>;
}

export interface FeatureManifest {
  readonly name: string;
  /** The screens of the bottom-bar tabs this subsystem owns. */
  readonly tabs?: Partial<Record<Tab, ScreenModule<Record<string, never>>>>;
  readonly overlays?: readonly OverlayEntry[];
  readonly subPages?: readonly SubPageEntry[];
  readonly routes?: readonly RouteRule[];
  /** What diagnostics expects of this subsystem's screens, fetched after the first screen. */
  readonly pageContracts?: () => Promise<{ readonly default: readonly PageContractEntry[] }>;
  /** Per-account local state to clear when its account leaves the device. */
  readonly accountState?: readonly AccountStateEntry[];
  /** The texts its screens draw, loaded with them in the active language. */
  readonly messages?: readonly Catalogue<string>[];
}
