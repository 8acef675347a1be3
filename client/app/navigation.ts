// The page's navigation state: which tab, profile page and overlays are open, the start screens'
// progress, and the actions every screen uses to move (setActiveTab, openProfileSubPage,
// requireAuth, navigateInApp). One instance per page, on the page's event loop.
import type { PendingAction, PendingActionStore } from './pendingAction';
import { resolveSubPage, type SubPage } from './navigation/subPages';
import type { AdType } from './navigation/router';
import type { Role, Tab } from './navigation/tabs';

export interface ListingRef {
  readonly id: string;
  readonly item?: unknown;
}

export interface StudioState {
  readonly open: boolean;
  readonly tab: 'kanji' | 'vocab';
  readonly char: string | null;
  readonly query: string | null;
}

export interface NavigationState {
  readonly splashShown: boolean;
  readonly languageChosen: boolean;
  readonly signInStep: string;
  /** Sign-in was asked for by something the visitor tried (the role screen says so). */
  readonly signInPrompted: boolean;
  readonly activeTab: Tab;
  readonly profileSubPage: SubPage;
  readonly subPageSource: Tab;
  readonly selectedJob: ListingRef | null;
  readonly selectedSchool: ListingRef | null;
  readonly sharedListing: { readonly adType: AdType; readonly adId: string } | null;
  readonly mapOpen: boolean;
  readonly mapKeptWarm: boolean;
  readonly mapRecording: boolean;
  readonly assistShowcaseOpen: boolean;
  readonly studio: StudioState;
  readonly scrollToTop: number;
  readonly jobSearch: string;
  readonly schoolSearch: string;
  /** The advertisement being edited, cleared when the bar changes tab. */
  readonly editingAd: unknown;
}

export interface NavigationDeps {
  readonly getRole: () => Role | null;
  readonly setRole: (role: Role | null) => void;
  readonly isTabVisible: (tab: Tab) => boolean;
  readonly pending: PendingActionStore;
  /** Pushes an in-app address to the history and routes it. */
  readonly pushAndRoute: (path: string) => void;
  readonly initial?: Partial<NavigationState>;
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
  requireAuth(action: Omit<PendingAction, 'savedAt' | 'itemSnapshot'> & { readonly item?: unknown }): void;
  navigateInApp(path: string): void;
  /** Closes every overlay and goes to `home` (the header's home button). */
  goHome(): void;
  closeOverlays(): void;
  selectJob(job: ListingRef | null): void;
  selectSchool(school: ListingRef | null): void;
  openMap(): void;
  closeMap(): void;
  setAssistShowcase(open: boolean): void;
  openStudio(studio: Omit<StudioState, 'open'>): void;
  closeStudio(): void;
}

export const MAP_WARM_MS = 15_000;

export const INITIAL_NAVIGATION: NavigationState = {
  splashShown: true,
  languageChosen: false,
  signInStep: 'role',
  signInPrompted: false,
  activeTab: 'home',
  profileSubPage: 'main',
  subPageSource: 'profile',
  selectedJob: null,
  selectedSchool: null,
  sharedListing: null,
  mapOpen: false,
  mapKeptWarm: false,
  mapRecording: false,
  assistShowcaseOpen: false,
  studio: { open: false, tab: 'kanji', char: null, query: null },
  scrollToTop: 0,
  jobSearch: '',
  schoolSearch: '',
  editingAd: null,
};

export function createNavigation(deps: NavigationDeps, timers: { setTimeout: (fn: () => void, ms: number) => unknown; clearTimeout: (handle: unknown) => void } = globalThis as never): Navigation {
  let state: NavigationState = { ...INITIAL_NAVIGATION, ...deps.initial };
  const listeners = new Set<(state: NavigationState) => void>();
  let warmTimer: unknown = null;

  const update = (changes: Partial<NavigationState>) => {
    const next = { ...state, ...changes };
    if (Object.keys(changes).every((key) => Object.is(next[key as keyof NavigationState], state[key as keyof NavigationState]))) return;
    state = next;
    for (const listener of [...listeners]) listener(state);
  };

  const closeMapNow = () => {
    if (!state.mapOpen) return;
    update({ mapOpen: false, mapKeptWarm: true });
    if (warmTimer !== null) timers.clearTimeout(warmTimer);
    // Kept mounted a while so reopening is instant; a running recording keeps it longer.
    warmTimer = timers.setTimeout(() => {
      warmTimer = null;
      if (!state.mapOpen && !state.mapRecording) update({ mapKeptWarm: false });
    }, MAP_WARM_MS);
  };

  const overlaysClosed: Partial<NavigationState> = { selectedJob: null, selectedSchool: null, assistShowcaseOpen: false };

  const navigation: Navigation = {
    getState: () => state,
    subscribe(listener) {
      listeners.add(listener);
      return () => listeners.delete(listener);
    },
    update,
    setActiveTab(tab, options = {}) {
      const target = deps.isTabVisible(tab) ? tab : 'home';
      if (options.fromBar) {
        closeMapNow();
        update({ ...overlaysClosed, profileSubPage: 'main', subPageSource: 'profile', editingAd: null });
      }
      if (target === state.activeTab) {
        if (options.fromBar) update({ scrollToTop: state.scrollToTop + 1 });
        return;
      }
      update({ activeTab: target });
    },
    openProfileSubPage(name) {
      const resolved = resolveSubPage(name, deps.getRole());
      if (resolved.kind === 'sign-in') {
        update({ signInStep: 'role', signInPrompted: true });
        deps.setRole(null);
        return;
      }
      if (resolved.page === 'main') {
        update({ activeTab: 'profile', profileSubPage: 'main' });
        return;
      }
      const source = state.activeTab === 'profile' ? state.subPageSource : state.activeTab;
      update({ activeTab: 'profile', profileSubPage: resolved.page, subPageSource: source });
    },
    closeProfileSubPage() {
      if (state.profileSubPage === 'main') return;
      const source = state.subPageSource;
      update({ profileSubPage: 'main', subPageSource: 'profile', activeTab: deps.isTabVisible(source) ? source : 'home' });
    },
    resolveCurrentSubPage() {
      if (state.profileSubPage === 'main') return;
      const resolved = resolveSubPage(state.profileSubPage, deps.getRole());
      update({ profileSubPage: resolved.kind === 'page' ? resolved.page : 'main' });
    },
    requireAuth(action) {
      deps.pending.save(action);
      update({ signInStep: 'role', signInPrompted: true });
      deps.setRole(null);
    },
    navigateInApp(path) {
      if (typeof path !== 'string' || !path.startsWith('/') || path.startsWith('//')) return;
      deps.pushAndRoute(path);
    },
    goHome() {
      navigation.closeOverlays();
      update({ profileSubPage: 'main', subPageSource: 'profile' });
      navigation.setActiveTab('home');
    },
    closeOverlays() {
      closeMapNow();
      update({ ...overlaysClosed, studio: { ...state.studio, open: false } });
    },
    selectJob: (job) => update({ selectedJob: job }),
    selectSchool: (school) => update({ selectedSchool: school }),
    openMap() {
      if (warmTimer !== null) timers.clearTimeout(warmTimer);
      warmTimer = null;
      update({ mapOpen: true, mapKeptWarm: true });
    },
    closeMap: closeMapNow,
    setAssistShowcase: (open) => update({ assistShowcaseOpen: open }),
    openStudio: (studio) => update({ studio: { ...studio, open: true } }),
    closeStudio: () => update({ studio: { ...state.studio, open: false } }),
  };
  return navigation;
}
