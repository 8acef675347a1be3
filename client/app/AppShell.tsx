// The application frame: the start screens (language, role), then the main frame with its
// header, the active tab, the overlays, the bottom bar and the side panels. Page addresses are
// routed here at start, on every history pop and whenever the language, role, user or study
// studio changes.
import { NotebookPen } from 'lucide-preact';
import { useCallback, useEffect, useMemo, useRef, useState } from 'preact/hooks';
import { DiagnosticsOverlay } from '../core/diagnostics/DiagnosticsOverlay';
import { reloadAfterFailedScreenPreload } from '../core/diagnostics/instance';
import type { OverlayEntry } from '../core/features/manifest';
import { interfaceLanguage } from '../core/i18n/interfaceLanguage';
import { useMessagesArrival } from '../core/i18n/useMessages';
import { useStore } from '../core/store/useStore';
import type { InterfaceLanguage } from '../core/i18n/languages';
import { keepLanguageIfUnset, storeLanguageChoice } from '../core/i18n/languageStore';
import { isOn } from '../core/remote/featureSwitches';
import type { RemoteContentService } from '../core/remote/remoteContentService';
import { useAuth } from '../core/session/AuthProvider';
import { userIdOf } from '../core/session/authState';
import type { AdminViewApi } from '../core/session/contracts';
import { localStore, sessionStore } from '../core/storage/safeStorage';
import { SettingsEntry, UpdateSlot } from '../core/updates/UpdateSlot';
import { BottomBar } from './BottomBar';
import { lazyScreen } from '../core/screens/lazyScreen';
import { ASSIST_SHOWCASE } from '../assistant';
import { isOverlayOpen, overlayParams } from '../core/navigation/navigation';
import { openJob, openSchool } from '../jobs';
import { openMapWithListings } from './mapWithListings';
import { featureOverlays, featureRoutes, loadPageContracts } from './features';
import { featureOverlayScreens, featureTabScreens, type FeatureOverlay } from './featureScreens';
import { createNavigation, type Navigation, type NavigationState } from './navigation';
import { routeAddress, NO_GUARDS, samePagePath, type Address, type RoutePlan, type RouteGuards } from './navigation/router';
import { needsAccount, resolveSubPage } from './navigation/subPages';
import { isRole, isTab, visibleTabs, type Role, type Tab } from '../core/navigation/tabs';
import { createPendingActionStore, type PendingAction } from './pendingAction';
import { captureReferral } from './referral';
import { RuntimeOverlays } from './RuntimeOverlays';
import { ShellContext, type ShellContextValue } from '../core/navigation/shellContext';
import { shellText } from './shellMessages';
import { playTapFeedback } from './tapFeedback';
import { createBackStack, type BackStack } from './backStack';
import { preloadWhenIdle, type IdleWindow } from './idlePreload';
import { subscribeUnreadNotifications, unreadNotifications } from './unreadBadge';
import { useRemoteContent } from '../core/remote/useRemoteContent';
import { windowTitle } from './windowTitle';

const AdminViewBanner = lazyScreen('AdminViewBanner', () => import('../core/session/AdminViewBanner'));
const LanguageSelect = lazyScreen('LanguageSelect', () => import('./screens/LanguageSelect'));
const Onboarding = lazyScreen('Onboarding', () => import('./onboarding/Onboarding'));
const Profile = lazyScreen('Profile', () => import('./screens/Profile'));
const DesktopSideWings = lazyScreen('DesktopSideWings', () => import('./screens/DesktopSideWings'));

const OVERLAYS: readonly FeatureOverlay[] = featureOverlayScreens();
const TAB_SCREENS = featureTabScreens();
const ROUTES = featureRoutes();

export const DARK_MODE_KEY = 'tenvo_darkmode';
export const SSW_TOOLKIT_KEY = 'tenvo_feature_ssw_toolkit';
export const PUSH_ACTION_EVENT = 'tenvo:push-action';
export const PENDING_ACTION_EVENT = 'tenvo:pending-action';
export const SCHOOL_ENROLLMENT_EVENT = 'tenvo:open-school-enrollment';
export const SCHOOL_ENROLLMENT_DELAY_MS = 80;

export interface AppShellProps {
  readonly content: RemoteContentService;
  readonly adminView: AdminViewApi;
  readonly isAdminViewActive: () => boolean;
  /** The language was chosen before this page (or the address does not need a choice). */
  readonly languageChosen: boolean;
  /** The per-account storage scope of the signed-in user. */
  readonly accountScope: () => string;
  /** Called once the main frame is drawn and can take input. */
  readonly onMainFrameReady?: () => void;
}

const currentAddress = (): Address => ({ pathname: location.pathname, search: location.search, hash: location.hash });

/** The active language; the frame also draws again whenever a table of texts arrives. */
function useLanguage(): InterfaceLanguage {
  useMessagesArrival();
  return useStore(interfaceLanguage);
}

function useNavigationState(navigation: Navigation): NavigationState {
  const [state, setState] = useState(navigation.getState());
  useEffect(() => {
    setState(navigation.getState());
    return navigation.subscribe(setState);
  }, [navigation]);
  return state;
}

/** Keeps a history entry for a layer while `open` is true; the back button closes it. */
function useBackLayer(backStack: BackStack, open: boolean, name: string, close: () => void): void {
  const closeRef = useRef(close);
  closeRef.current = close;
  useEffect(() => {
    if (!open) return;
    return backStack.registerBackLayer(name, () => closeRef.current());
  }, [backStack, open, name]);
}

function AdminViewBar({ view, lang }: { view: AdminViewApi; lang: InterfaceLanguage }) {
  return view.isAdminViewActive() ? <AdminViewBanner view={view} lang={lang} /> : null;
}

function readDark(): boolean {
  const stored = localStore.read(DARK_MODE_KEY);
  if (stored === 'true' || stored === 'false') return stored === 'true';
  return typeof matchMedia === 'function' && matchMedia('(prefers-color-scheme: dark)').matches;
}

export function AppShell({ content, adminView, isAdminViewActive, languageChosen, accountScope, onMainFrameReady }: AppShellProps) {
  const auth = useAuth();
  const authRef = useRef(auth);
  authRef.current = auth;
  const lang = useLanguage();
  const remote = useRemoteContent(content);
  const role: Role | null = isRole(auth.userRole) ? auth.userRole : null;
  const roleRef = useRef(role);
  roleRef.current = role;
  const switchOn = (key: Parameters<typeof isOn>[1]) => isOn(remote.flags, key);
  const tabs = visibleTabs(switchOn);
  const tabsRef = useRef(tabs);
  tabsRef.current = tabs;
  const mapEnabled = switchOn('map');
  const flagsRef = useRef(remote.flags);
  flagsRef.current = remote.flags;
  const userId = userIdOf(auth.user);

  const pending = useMemo(() => createPendingActionStore({ session: sessionStore, local: localStore }, () => Date.now()), []);
  const backStack = useMemo(() => createBackStack(window), []);
  useEffect(() => () => backStack.dispose(), [backStack]);
  const routeRef = useRef<() => void>(() => undefined);
  const navigation = useMemo(
    () =>
      createNavigation({
        getRole: () => roleRef.current,
        setRole: (next) => authRef.current.setUserRole(next),
        isTabVisible: (tab) => tabsRef.current.includes(tab),
        pending,
        pushAndRoute: (path) => {
          history.pushState(null, '', path);
          routeRef.current();
        },
        overlays: featureOverlays(),
        resolveSubPage,
        initial: { languageChosen },
      }),
    [],
  );
  const state = useNavigationState(navigation);

  // The first session check decides between the role screen and the frame; a sign-in later
  // keeps the role screen on screen while it runs.
  const [sessionKnown, setSessionKnown] = useState(!auth.isLoading);
  useEffect(() => {
    if (!auth.isLoading) setSessionKnown(true);
  }, [auth.isLoading]);
  const ready = sessionKnown || role !== null;

  // Routing.
  const guards = useRef<RouteGuards>(NO_GUARDS);
  const applyPlan = useCallback(
    (plan: RoutePlan) => {
      if (plan.sswToolkit === true) localStore.write(SSW_TOOLKIT_KEY, 'true');
      else if (plan.sswToolkit === false) localStore.remove(SSW_TOOLKIT_KEY);
      if (plan.referral) {
        captureReferral({ session: sessionStore, local: localStore }, { ...plan.referral, capturedByUserId: userIdOf(authRef.current.user) }, Date.now());
      }
      if (plan.enterAsVisitor) {
        navigation.update({ splashShown: false, languageChosen: true });
        if (roleRef.current === null) authRef.current.setUserRole('guest');
      }
      if (plan.search) navigation.setSearch(plan.search.tab, plan.search.text);
      if (plan.tab) navigation.setActiveTab(plan.tab);
      if (plan.overlay) navigation.openOverlay(plan.overlay.id, plan.overlay.params);
      if (plan.subPage) navigation.openProfileSubPage(plan.subPage);
      if (plan.signIn) {
        navigation.update({ signInStep: 'role', signInPrompted: true });
        authRef.current.setUserRole(null);
      }
      if (plan.replaceWith !== undefined) history.replaceState(history.state, '', plan.replaceWith);
    },
    [navigation],
  );
  const routeNow = useCallback(() => {
    const plan = routeAddress(
      currentAddress(),
      {
        role: roleRef.current,
        languageChosen: navigation.getState().languageChosen,
        captureAllowed: !adminView.isAdminViewActive() && !adminView.isSessionTabLocked(),
        isOn: (key) => isOn(flagsRef.current, key),
      },
      guards.current,
      ROUTES,
    );
    guards.current = plan.guards;
    applyPlan(plan);
  }, [navigation, applyPlan, adminView]);
  routeRef.current = routeNow;

  useEffect(() => {
    if (ready) routeNow();
  }, [ready, state.languageChosen, role, userId, Object.keys(state.overlays).join()]);

  useEffect(() => {
    const onPop = (event: PopStateEvent) => {
      if (!backStack.handledPop(event)) routeRef.current();
    };
    window.addEventListener('popstate', onPop);
    return () => window.removeEventListener('popstate', onPop);
  }, [backStack]);

  // A tapped notification opens its tab and profile page; a page the role may not open (or any
  // page without a role) waits in the address, and a visitor is asked to sign in.
  useEffect(() => {
    const onPush = (event: Event) => {
      const detail = (event as CustomEvent<{ data?: { url?: unknown }; url?: unknown } | null>).detail;
      const raw = detail?.data?.url ?? detail?.url;
      if (typeof raw !== 'string' || raw.length > 2048) return;
      let url: URL;
      try {
        url = new URL(raw, location.href);
      } catch {
        return;
      }
      if (url.origin !== location.origin) return;
      const subPage = url.searchParams.get('subPage');
      const tab = subPage ? 'profile' : url.searchParams.get('tab');
      if (!isTab(tab)) return;
      const current = roleRef.current;
      if (subPage && (current === null || (current === 'guest' && needsAccount(subPage)))) {
        const address = new URL(location.href);
        address.searchParams.set('tab', 'profile');
        address.searchParams.set('subPage', subPage);
        history.replaceState(history.state, '', `${samePagePath(address.pathname)}${address.search}${address.hash}`);
        if (current === 'guest') {
          navigation.update({ signInStep: 'role', signInPrompted: true });
          authRef.current.setUserRole(null);
        }
        return;
      }
      if (current === null) return;
      navigation.setActiveTab(tab);
      if (subPage) navigation.openProfileSubPage(subPage);
    };
    window.addEventListener(PUSH_ACTION_EVENT, onPush);
    return () => window.removeEventListener(PUSH_ACTION_EVENT, onPush);
  }, [navigation]);

  // The role changed: the open profile page is resolved again, and a pending action runs.
  useEffect(() => {
    navigation.resolveCurrentSubPage();
    if (role !== null && role !== 'guest') navigation.update({ signInPrompted: false });
    if (role === null || role === 'guest') return;
    const action = pending.read();
    if (!action) return;
    pending.clear();
    const identity = userIdOf(auth.user) ?? (typeof auth.user?.email === 'string' ? auth.user.email : null);
    if (role !== 'driver' || !identity) return;
    runPendingAction(navigation, action);
  }, [role, userId]);

  // A tab hidden by its switch cannot stay open.
  useEffect(() => {
    if (!tabs.includes(state.activeTab)) navigation.setActiveTab('home');
  }, [tabs.join(), state.activeTab]);

  useEffect(() => {
    document.title = windowTitle(state.activeTab, lang);
  }, [state.activeTab, lang]);

  const [dark, setDarkState] = useState(readDark);
  const setDark = useCallback((value: boolean) => {
    localStore.write(DARK_MODE_KEY, String(value));
    setDarkState(value);
  }, []);
  useEffect(() => {
    document.documentElement.classList.toggle('dark', dark);
    document.documentElement.dataset.theme = dark ? 'dark' : 'light';
  }, [dark]);

  // Overlays that ask for it (the map), and the features' page contracts for diagnostics, are
  // fetched ahead once the user is in.
  const preloaded = useRef(false);
  useEffect(() => {
    if (preloaded.current || !state.languageChosen || role === null) return;
    preloaded.current = true;
    const ahead = [...OVERLAYS.filter(({ overlay }) => overlay.preload && (overlay.switch === undefined || switchOn(overlay.switch))).map(({ load }) => load), () => loadPageContracts()];
    preloadWhenIdle(window as unknown as IdleWindow, ahead, (error) => {
      console.warn('[shell] preload failed', error);
      reloadAfterFailedScreenPreload(error);
    });
  }, [state.languageChosen, role]);

  // The app state for the session and calls: active while the window is shown.
  useEffect(() => {
    const onVisibility = () => window.dispatchEvent(new CustomEvent('tenvo:app-state', { detail: { isActive: !document.hidden } }));
    document.addEventListener('visibilitychange', onVisibility);
    return () => document.removeEventListener('visibilitychange', onVisibility);
  }, []);

  // The root says the client is mounted once it is past the language chooser.
  useEffect(() => {
    if (state.languageChosen) document.documentElement.dataset.tenvoMounted = 'true';
  }, [state.languageChosen]);

  const screen: 'language' | 'waiting' | 'role' | 'frame' = !state.languageChosen ? 'language' : role !== null ? 'frame' : ready ? 'role' : 'waiting';

  if (screen === 'language') {
    return (
      <LanguageSelect
        onStore={(code: InterfaceLanguage) => storeLanguageChoice(localStore, code)}
        onDone={() => navigation.update({ languageChosen: true })}
      />
    );
  }

  const signOut = () => {
    if (role === 'guest') authRef.current.setUserRole(null);
    else void authRef.current.logout();
    navigation.update({ signInStep: 'role' });
    navigation.goHome();
  };

  return (
    <div class="tenvo-app" data-testid="main-frame" data-tenvo-screen={screen}>
      <AdminViewBar view={adminView} lang={lang} />
      <RuntimeOverlays content={content} isAdminViewActive={isAdminViewActive} />
      <UpdateSlot content={content} />
      {screen === 'role' && (
        <Onboarding
          lang={lang}
          signInRequested={state.signInPrompted}
          onGuest={() => {
            // A visitor who came in without choosing keeps the language in front of them.
            keepLanguageIfUnset(localStore, lang);
            authRef.current.setUserRole('guest');
          }}
          onSelectRole={(next: string) => {
            // The session already holds the account and its profile record; the frame takes the role.
            if (isRole(next)) authRef.current.setUserRole(next);
          }}
          onAuthStepChange={(step: string) => navigation.update({ signInStep: step })}
        />
      )}
      {screen === 'frame' && (
        <Frame
          lang={lang}
          role={role!}
          state={state}
          navigation={navigation}
          backStack={backStack}
          tabs={tabs}
          mapEnabled={mapEnabled}
          switchOn={switchOn}
          voiceEnabled={switchOn('voiceAI')}
          dark={dark}
          setDark={setDark}
          signOut={signOut}
          accountScope={accountScope}
          onReady={onMainFrameReady}
        />
      )}
      <DiagnosticsOverlay />
    </div>
  );
}

/** Runs what a visitor asked for before signing in, now that a driver is signed in. */
function runPendingAction(navigation: Navigation, action: PendingAction): void {
  const listing = { id: action.id, item: action.itemSnapshot };
  if (action.type === 'job') {
    navigation.setActiveTab('jobs');
    openJob(navigation, listing);
  } else if (action.type === 'school') {
    navigation.setActiveTab('academy');
    openSchool(navigation, listing);
    window.setTimeout(() => window.dispatchEvent(new CustomEvent(SCHOOL_ENROLLMENT_EVENT, { detail: { school: action.itemSnapshot ?? { id: action.id } } })), SCHOOL_ENROLLMENT_DELAY_MS);
  }
  // Applying, saving and sharing are the feature screens' own: they receive the action here.
  window.dispatchEvent(new CustomEvent(PENDING_ACTION_EVENT, { detail: action }));
}

interface FrameProps {
  readonly lang: InterfaceLanguage;
  readonly role: Role;
  readonly state: NavigationState;
  readonly navigation: Navigation;
  readonly backStack: BackStack;
  readonly tabs: readonly Tab[];
  readonly mapEnabled: boolean;
  readonly switchOn: ShellContextValue['isOn'];
  readonly voiceEnabled: boolean;
  readonly dark: boolean;
  readonly setDark: (dark: boolean) => void;
  readonly signOut: () => void;
  readonly accountScope: () => string;
  readonly onReady?: () => void;
}

function Frame({ lang, role, state, navigation, backStack, tabs, mapEnabled, switchOn, voiceEnabled, dark, setDark, signOut, accountScope, onReady }: FrameProps) {
  const auth = useAuth();
  const contentRef = useRef<HTMLElement>(null);
  const [unread, setUnread] = useState(unreadNotifications);
  // Narrower windows have no room for the side panels: a header button opens them as a sheet.
  const [panelsOpen, setPanelsOpen] = useState(false);
  useEffect(() => subscribeUnreadNotifications(setUnread), []);

  // Every open overlay, and an open profile page, is a history entry the back button closes.
  for (const { overlay } of OVERLAYS) useBackLayer(backStack, isOverlayOpen(state, overlay.id), overlay.id, () => navigation.closeOverlay(overlay.id));
  useBackLayer(backStack, state.profileSubPage !== 'main', 'profileSubPage', () => navigation.closeProfileSubPage());

  useEffect(() => {
    document.documentElement.dataset.tenvoFrame = 'ready';
    onReady?.();
    return () => {
      delete document.documentElement.dataset.tenvoFrame;
    };
  }, []);

  // Changing the tab shows its content from the top; tapping the open tab again scrolls home
  // and service to the top smoothly.
  useEffect(() => {
    window.scrollTo?.({ top: 0 });
  }, [state.activeTab]);
  useEffect(() => {
    if (state.scrollToTop > 0 && (state.activeTab === 'home' || state.activeTab === 'service')) window.scrollTo?.({ top: 0, behavior: 'smooth' });
  }, [state.scrollToTop]);

  // The page does not scroll under an overlay.
  const locked = Object.keys(state.overlays).length > 0;
  useEffect(() => {
    document.body.classList.toggle('tenvo-scroll-locked', locked);
    return () => document.body.classList.remove('tenvo-scroll-locked');
  }, [locked]);

  // An overlay that owns its addresses (the study studio's) leaves them for the home address
  // when it closes.
  const wasOpen = useRef(state.overlays);
  useEffect(() => {
    for (const { overlay } of OVERLAYS) {
      const closed = Object.prototype.hasOwnProperty.call(wasOpen.current, overlay.id) && !isOverlayOpen(state, overlay.id);
      if (closed && overlay.ownsAddress?.test(location.pathname)) history.replaceState(history.state, '', `/${location.search}${location.hash}`);
    }
    wasOpen.current = state.overlays;
  }, [state.overlays]);

  const context: ShellContextValue = {
    lang,
    role,
    setUserRole: (next) => auth.setUserRole(next),
    profile: auth.user,
    dark,
    setDark,
    activeTab: state.activeTab,
    setActiveTab: (tab) => navigation.setActiveTab(tab),
    navigation,
    state,
    signOut,
    isOn: switchOn,
  };

  const onBar = (tab: Tab) => {
    playTapFeedback(localStore);
    navigation.setActiveTab(tab, { fromBar: true });
  };
  const onHomeKey = (event: KeyboardEvent) => {
    if (event.key === 'Enter' || event.key === ' ') {
      event.preventDefault();
      navigation.goHome();
    }
  };

  return (
    <ShellContext.Provider value={context}>
      <div class="tenvo-frame" data-testid="app-frame" data-active-tab={state.activeTab}>
        <div class="tenvo-frame__shapes" aria-hidden="true" />
        <header class="tenvo-frame__header">
          <button type="button" class="tenvo-brand" data-testid="home-button" aria-label={shellText(lang, 'homeButton')} onClick={() => navigation.goHome()} onKeyDown={onHomeKey}>
            <span class="tenvo-brand__mark" aria-hidden="true">
              T
            </span>
            <span class="tenvo-brand__name">TENVO</span>
          </button>
          <label class="tenvo-theme-switch">
            <input type="checkbox" role="switch" checked={dark} onChange={(event) => setDark((event.target as HTMLInputElement).checked)} />
            <span>{shellText(lang, 'darkMode')}</span>
          </label>
          <div class="tenvo-frame__header-end">
            <button
              type="button"
              class="tenvo-frame__panels-toggle"
              data-testid="side-panels-toggle"
              aria-expanded={panelsOpen}
              aria-controls="tenvo-side-panels"
              aria-label={shellText(lang, 'sidePanels')}
              title={shellText(lang, 'sidePanels')}
              onClick={() => setPanelsOpen((open) => !open)}
            >
              <NotebookPen aria-hidden="true" size={20} />
            </button>
            {voiceEnabled && (
              <button type="button" class="tenvo-voice-avatar" aria-label={shellText(lang, 'showcaseTitle')} onClick={() => navigation.openOverlay(ASSIST_SHOWCASE)}>
                ◎
              </button>
            )}
            <SettingsEntry />
          </div>
        </header>
        <main class="tenvo-frame__content" ref={contentRef} data-testid="tab-content">
          <TabScreen tab={state.activeTab} lang={lang} tabs={tabs} navigation={navigation} mapEnabled={mapEnabled} />
        </main>
        <Overlays state={state} navigation={navigation} switchOn={switchOn} aboveBar={false} />
        <BottomBar lang={lang} tabs={tabs} active={state.activeTab} unread={unread} onSelect={onBar} />
        <Overlays state={state} navigation={navigation} switchOn={switchOn} aboveBar />
        <DesktopSideWings scope={accountScope()} open={panelsOpen} onClose={() => setPanelsOpen(false)} />
      </div>
    </ShellContext.Provider>
  );
}

function TabScreen({ tab, ...home }: { tab: Tab; lang: InterfaceLanguage; tabs: readonly Tab[]; navigation: Navigation; mapEnabled: boolean }) {
  if (tab === 'home') return <Home {...home} />;
  if (tab === 'profile') return <Profile />;
  const Screen = TAB_SCREENS[tab];
  return Screen ? <Screen /> : null;
}

/** The features' overlays in the table's order: open ones, and closed ones kept warm (hidden). */
function Overlays({ state, navigation, switchOn, aboveBar }: { state: NavigationState; navigation: Navigation; switchOn: ShellContextValue['isOn']; aboveBar: boolean }) {
  return (
    <>
      {OVERLAYS.filter(({ overlay }) => Boolean(overlay.aboveBar) === aboveBar && shown(overlay, switchOn)).map(({ overlay, Screen }) => {
        const open = isOverlayOpen(state, overlay.id);
        const warm = Boolean(overlay.keepWarmMs) && (Object.prototype.hasOwnProperty.call(state.warmOverlays, overlay.id) || Object.prototype.hasOwnProperty.call(state.heldOverlays, overlay.id));
        if (!open && !warm) return null;
        const screen = <Screen key={overlay.id} params={overlayParams(state, overlay.id)} onClose={() => navigation.closeOverlay(overlay.id)} />;
        return overlay.keepWarmMs ? (
          <div key={overlay.id} class={overlay.holderClass} hidden={!open}>
            {screen}
          </div>
        ) : (
          screen
        );
      })}
    </>
  );
}

const shown = (overlay: OverlayEntry, switchOn: ShellContextValue['isOn']): boolean => overlay.switch === undefined || switchOn(overlay.switch);

function Home({ lang, tabs, navigation, mapEnabled }: { lang: InterfaceLanguage; tabs: readonly Tab[]; navigation: Navigation; mapEnabled: boolean }) {
  const cards: { tab: Tab; title: 'titleJobs' | 'titleAcademy' | 'titleService' }[] = [
    { tab: 'jobs', title: 'titleJobs' },
    { tab: 'academy', title: 'titleAcademy' },
    { tab: 'service', title: 'titleService' },
  ];
  return (
    <section class="tenvo-home" data-testid="screen-home">
      <h1 class="tenvo-home__title">{shellText(lang, 'homeWelcome')}</h1>
      <p class="tenvo-home__hint">{shellText(lang, 'homeHint')}</p>
      <div class="tenvo-home__cards">
        {cards
          .filter((card) => tabs.includes(card.tab))
          .map((card) => (
            <button key={card.tab} type="button" class="tenvo-home__card" onClick={() => navigation.setActiveTab(card.tab)}>
              {shellText(lang, card.title)}
            </button>
          ))}
        {mapEnabled && (
          <button type="button" class="tenvo-home__card" onClick={() => openMapWithListings(navigation)}>
            {shellText(lang, 'openMap')}
          </button>
        )}
      </div>
    </section>
  );
}
