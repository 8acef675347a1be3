// The page's navigation: which tab, profile page and overlays are open, the start screens'
// progress, and the operations every screen uses to move. One instance per page, on the page's
// event loop; the overlays are the ones the features' manifests declare.
import type { OverlayEntry } from '../core/features/manifest';
import type { Navigation, NavigationState } from '../core/navigation/navigation';
import type { Role, Tab } from '../core/navigation/tabs';
import { createStore } from '../core/store/createStore';
import type { SubPageResolution } from './navigation/subPages';
import type { PendingActionStore } from './pendingAction';

export type { Navigation, NavigationState } from '../core/navigation/navigation';

export interface NavigationDeps {
  readonly getRole: () => Role | null;
  readonly setRole: (role: Role | null) => void;
  readonly isTabVisible: (tab: Tab) => boolean;
  readonly pending: PendingActionStore;
  /** Pushes an in-app address to the history and routes it. */
  readonly pushAndRoute: (path: string) => void;
  readonly overlays: readonly OverlayEntry[];
  readonly resolveSubPage: (name: string | null | undefined, role: Role | null) => SubPageResolution;
  readonly initial?: Partial<NavigationState>;
}

export interface NavigationTimers {
  readonly setTimeout: (fn: () => void, ms: number) => unknown;
  readonly clearTimeout: (handle: unknown) => void;
}

export const INITIAL_NAVIGATION: NavigationState = {
  splashShown: true,
  languageChosen: false,
  signInStep: 'role',
  signInPrompted: false,
  activeTab: 'home',
  profileSubPage: 'main',
  subPageSource: 'profile',
  overlays: {},
  warmOverlays: {},
  heldOverlays: {},
  scrollToTop: 0,
  searches: {},
  editingAd: null,
};

const without = <T>(record: Readonly<Record<string, T>>, key: string): Readonly<Record<string, T>> => {
  if (!Object.prototype.hasOwnProperty.call(record, key)) return record;
  const { [key]: _gone, ...rest } = record;
  return rest;
};

const has = (record: Readonly<Record<string, unknown>>, key: string): boolean => Object.prototype.hasOwnProperty.call(record, key);

export function createNavigation(deps: NavigationDeps, timers: NavigationTimers = globalThis as never): Navigation {
  const store = createStore<NavigationState>({ ...INITIAL_NAVIGATION, ...deps.initial }, { name: 'navigation' });
  const current = () => store.get();
  const overlaysById = new Map(deps.overlays.map((overlay) => [overlay.id, overlay]));
  const warmTimers = new Map<string, unknown>();

  // A change that sets every field to what it already holds is no change.
  const update = (changes: Partial<NavigationState>) =>
    store.update((state) => (Object.keys(changes).every((key) => Object.is(changes[key as keyof NavigationState], state[key as keyof NavigationState])) ? state : { ...state, ...changes }));

  const stopWarmTimer = (id: string) => {
    if (!warmTimers.has(id)) return;
    timers.clearTimeout(warmTimers.get(id));
    warmTimers.delete(id);
  };

  /** The changes that close one overlay; one with a warm time stays mounted that long. */
  const closing = (id: string, from: NavigationState): Partial<NavigationState> => {
    if (!has(from.overlays, id)) return {};
    const warmMs = overlaysById.get(id)?.keepWarmMs;
    if (!warmMs) return { overlays: without(from.overlays, id) };
    stopWarmTimer(id);
    warmTimers.set(
      id,
      timers.setTimeout(() => {
        warmTimers.delete(id);
        const state = current();
        if (!has(state.overlays, id) && !has(state.heldOverlays, id)) update({ warmOverlays: without(state.warmOverlays, id) });
      }, warmMs),
    );
    return { overlays: without(from.overlays, id), warmOverlays: { ...from.warmOverlays, [id]: true } };
  };

  /** Closes the given overlays at once (one change for the screens). */
  const closeAll = (ids: readonly string[]) => {
    let draft = current();
    for (const id of ids) draft = { ...draft, ...closing(id, draft) };
    update({ overlays: draft.overlays, warmOverlays: draft.warmOverlays });
  };

  const navigation: Navigation = {
    getState: current,
    subscribe: (listener) => store.subscribe(listener),
    update,
    setActiveTab(tab, options = {}) {
      const target = deps.isTabVisible(tab) ? tab : 'home';
      if (options.fromBar) {
        closeAll(Object.keys(current().overlays).filter((id) => overlaysById.get(id)?.closesOnTabChange !== false));
        update({ profileSubPage: 'main', subPageSource: 'profile', editingAd: null });
      }
      if (target === current().activeTab) {
        if (options.fromBar) update({ scrollToTop: current().scrollToTop + 1 });
        return;
      }
      update({ activeTab: target });
    },
    openProfileSubPage(name) {
      const resolved = deps.resolveSubPage(name, deps.getRole());
      if (resolved.kind === 'sign-in') {
        update({ signInStep: 'role', signInPrompted: true });
        deps.setRole(null);
        return;
      }
      if (resolved.page === 'main') {
        update({ activeTab: 'profile', profileSubPage: 'main' });
        return;
      }
      const source = current().activeTab === 'profile' ? current().subPageSource : current().activeTab;
      update({ activeTab: 'profile', profileSubPage: resolved.page, subPageSource: source });
    },
    closeProfileSubPage() {
      if (current().profileSubPage === 'main') return;
      const source = current().subPageSource;
      update({ profileSubPage: 'main', subPageSource: 'profile', activeTab: deps.isTabVisible(source) ? source : 'home' });
    },
    resolveCurrentSubPage() {
      if (current().profileSubPage === 'main') return;
      const resolved = deps.resolveSubPage(current().profileSubPage, deps.getRole());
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
      closeAll(Object.keys(current().overlays));
    },
    openOverlay(id, params = true) {
      stopWarmTimer(id);
      // Opened again, an overlay moves to the top of the opening order.
      update({ overlays: { ...without(current().overlays, id), [id]: params }, ...(overlaysById.get(id)?.keepWarmMs ? { warmOverlays: { ...current().warmOverlays, [id]: true } } : {}) });
    },
    closeOverlay(id) {
      update(closing(id, current()));
    },
    holdOverlay(id, held) {
      update({ heldOverlays: held ? { ...current().heldOverlays, [id]: true } : without(current().heldOverlays, id) });
    },
    setSearch(tab, text) {
      if (current().searches[tab] !== text) update({ searches: { ...current().searches, [tab]: text } });
    },
  };
  return navigation;
}
