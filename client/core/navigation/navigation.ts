// What screens know of the page's navigation: which tab, profile page and overlays are open,
// the start screens' progress, and the operations every screen uses to move. The frame makes
// the one instance; features open and close their overlays by the ids their manifests declare.
import type { Role, Tab } from './tabs';

export interface NavigationState {
  readonly splashShown: boolean;
  readonly languageChosen: boolean;
  readonly signInStep: string;
  /** Sign-in was asked for by something the visitor tried (the role screen says so). */
  readonly signInPrompted: boolean;
  readonly activeTab: Tab;
  /** The open profile page (`main` when none), by its canonical name. */
  readonly profileSubPage: string;
  readonly subPageSource: Tab;
  /** The open overlays, by id, each with what it was opened with (in opening order). */
  readonly overlays: Readonly<Record<string, unknown>>;
  /** Overlays closed a moment ago that stay mounted, so reopening them is instant. */
  readonly warmOverlays: Readonly<Record<string, true>>;
  /** Overlays that must stay mounted while closed (a running recording), by id. */
  readonly heldOverlays: Readonly<Record<string, true>>;
  readonly scrollToTop: number;
  /** Search texts handed to a tab (from the address or the tab itself), by tab. */
  readonly searches: Readonly<Partial<Record<Tab, string>>>;
  /** The advertisement being edited, cleared when the bar changes tab. */
  readonly editingAd: unknown;
}

/** What a visitor may ask for before signing in: applying, enrolling, saving, referring, a service. */
export const PENDING_TYPES = ['job', 'school', 'save', 'shoukai', 'service'] as const;
export type PendingType = (typeof PENDING_TYPES)[number];

/** What a visitor asked for before signing in, to run once a driver is signed in. */
export interface PendingActionRequest {
  readonly type: PendingType;
  readonly id: string;
  readonly branchId?: string;
  readonly branchName?: string;
  readonly opts?: Readonly<Record<string, unknown>>;
  readonly item?: unknown;
}

export interface Navigation {
  getState(): NavigationState;
  subscribe(listener: (state: NavigationState) => void): () => void;
  update(changes: Partial<NavigationState>): void;
  setActiveTab(tab: Tab, options?: { readonly fromBar?: boolean }): void;
  openProfileSubPage(name: string): void;
  closeProfileSubPage(): void;
  /** Re-resolves the open profile page for the current role (after a role change). */
  resolveCurrentSubPage(): void;
  requireAuth(action: PendingActionRequest): void;
  navigateInApp(path: string): void;
  /** Closes every overlay and goes to `home` (the header's home button). */
  goHome(): void;
  closeOverlays(): void;
  openOverlay(id: string, params?: unknown): void;
  closeOverlay(id: string): void;
  /** Keeps a closed overlay mounted while `held` (released, it leaves after its warm time). */
  holdOverlay(id: string, held: boolean): void;
  setSearch(tab: Tab, text: string): void;
}

/** What an open overlay was opened with, or undefined when it is closed. */
export function overlayParams<T>(state: NavigationState, id: string): T | undefined {
  return Object.prototype.hasOwnProperty.call(state.overlays, id) ? (state.overlays[id] as T) : undefined;
}

export const isOverlayOpen = (state: NavigationState, id: string): boolean => Object.prototype.hasOwnProperty.call(state.overlays, id);

export type { Role, Tab };
