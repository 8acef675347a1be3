// The application frame: the start screens (language, role), then the main frame with its
// header, the active tab, the overlays, the bottom bar and the side panels. Page addresses are
// routed here at start, on every history pop and whenever the language, role, user or study
// studio changes.
import { useCallback, useEffect, useMemo, useRef, useState } from 'preact/hooks';
import { DiagnosticsOverlay } from '../core/diagnostics/DiagnosticsOverlay';
import { getInterfaceLanguage, subscribeInterfaceLanguage } from '../core/i18n/interfaceLanguage';
import type { InterfaceLanguage } from '../core/i18n/languages';
import { storeLanguageChoice } from '../core/i18n/languageStore';
import { isOn } from '../core/remote/featureSwitches';
import type { RemoteContentService } from '../core/remote/remoteContentService';
import { useAuth } from '../core/session/AuthProvider';
import { userIdOf } from '../core/session/authState';
import type { AdminViewApi } from '../core/session/contracts';
import { localStore, sessionStore } from '../core/storage/safeStorage';
import { SettingsEntry, UpdateSlot } from '../core/updates/UpdateSlot';
import { BottomBar } from './BottomBar';
import { lazyScreen } from '../core/screens/lazyScreen';
import { createNavigation, type Navigation, type NavigationState } from './navigation';
import { routeAddress, NO_GUARDS, samePagePath, type Address, type RoutePlan, type RouteGuards } from './navigation/router';
import { needsAccount } from './navigation/subPages';
import { isRole, isTab, visibleTabs, type Role, type Tab } from './navigation/tabs';
import { createPendingActionStore, type PendingAction } from './pendingAction';
import { captureReferral } from './referral';
import { RuntimeOverlays } from './RuntimeOverlays';
import { ShellContext, type ShellContextValue } from './shellContext';
import { shellText } from './shellMessages';
import { playTapFeedback } from './tapFeedback';
import { createBackStack, type BackStack } from './backStack';
import { preloadWhenIdle, type IdleWindow } from './idlePreload';
import { subscribeUnreadNotifications, unreadNotifications } from './unreadBadge';
import { useRemoteContent } from '../core/remote/useRemoteContent';
import { windowTitle } from './windowTitle';

const AdminViewBanner = lazyScreen('AdminViewBanner', () => import('../core/session/AdminViewBanner'));
const LanguageSelect = lazyScreen('LanguageSelect', () => import('./screens/LanguageSelect'));
const RoleSelect = lazyScreen('RoleSelect', () => import('./screens/RoleSelect'));
const DriverFeed = lazyScreen('DriverFeed', () => import('../jobs/screens/JobsTab'));
const DrivingAcademy = lazyScreen('DrivingAcademy', () => import('../jobs/screens/DrivingAcademy'));
const ServiceComingSoon = lazyScreen('ServiceComingSoon', () => import('../services/ServiceComingSoon'));
const Profile = lazyScreen('Profile', () => import('./screens/Profile'));
const JobDetail = lazyScreen('JobDetail', () => import('../jobs/screens/JobDetail'));
const SchoolDetail = lazyScreen('SchoolDetail', () => import('../jobs/screens/SchoolDetail'));
const loadMap = () => import('../map/TenvoMap');
const TenvoMap = lazyScreen('TenvoMap', loadMap);
const AssistHeroShowcase = lazyScreen('AssistHeroShowcase', () => import('../assistant/AssistHeroShowcase'));
const KanjiVocabStudio = lazyScreen('TenvoKanjiVocabStudio', () => import('../study/KanjiVocabStudio'));
const DesktopSideWings = lazyScreen('DesktopSideWings', () => import('./screens/DesktopSideWings'));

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

function useLanguage(): InterfaceLanguage {
  const [lang, setLang] = useState(getInterfaceLanguage());
  useEffect(() => subscribeInterfaceLanguage(setLang), []);
  return lang;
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
  const mapEnabledRef = useRef(mapEnabled);
  mapEnabledRef.current = mapEnabled;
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
      if (plan.search) navigation.update(plan.search.target === 'academy' ? { schoolSearch: plan.search.text } : { jobSearch: plan.search.text });
      if (plan.tab) navigation.setActiveTab(plan.tab);
      if (plan.openMap) navigation.openMap();
      if (plan.study) navigation.openStudio(plan.study);
      if (plan.sharedListing) {
        const { adType, adId } = plan.sharedListing;
        navigation.update({ sharedListing: plan.sharedListing });
        if (adType === 'school') navigation.selectSchool({ id: adId });
        else navigation.selectJob({ id: adId });
      }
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
        mapEnabled: mapEnabledRef.current,
      },
      guards.current,
    );
    guards.current = plan.guards;
    applyPlan(plan);
  }, [navigation, applyPlan, adminView]);
  routeRef.current = routeNow;

  useEffect(() => {
    if (ready) routeNow();
  }, [ready, state.languageChosen, role, userId, state.studio.open]);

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

  // Map and call modules are fetched ahead once the user is in.
  const preloaded = useRef(false);
  useEffect(() => {
    if (preloaded.current || !state.languageChosen || role === null) return;
    preloaded.current = true;
    preloadWhenIdle(window as unknown as IdleWindow, [loadMap], (error) => console.warn('[shell] preload failed', error));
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
        <RoleSelect
          lang={lang}
          signInRequested={state.signInPrompted}
          onGuest={() => authRef.current.setUserRole('guest')}
          onSignIn={async (email: string, password: string) => {
            await authRef.current.login(email, password);
          }}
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
    navigation.selectJob(listing);
  } else if (action.type === 'school') {
    navigation.setActiveTab('academy');
    navigation.selectSchool(listing);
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
  readonly voiceEnabled: boolean;
  readonly dark: boolean;
  readonly setDark: (dark: boolean) => void;
  readonly signOut: () => void;
  readonly accountScope: () => string;
  readonly onReady?: () => void;
}

function Frame({ lang, role, state, navigation, backStack, tabs, mapEnabled, voiceEnabled, dark, setDark, signOut, accountScope, onReady }: FrameProps) {
  const auth = useAuth();
  const contentRef = useRef<HTMLElement>(null);
  const [unread, setUnread] = useState(unreadNotifications);
  useEffect(() => subscribeUnreadNotifications(setUnread), []);

  useBackLayer(backStack, state.selectedJob !== null, 'jobDetail', () => navigation.selectJob(null));
  useBackLayer(backStack, state.selectedSchool !== null, 'schoolDetail', () => navigation.selectSchool(null));
  useBackLayer(backStack, state.mapOpen, 'tenvoMap', () => navigation.closeMap());
  useBackLayer(backStack, state.assistShowcaseOpen, 'assistShowcase', () => navigation.setAssistShowcase(false));
  useBackLayer(backStack, state.profileSubPage !== 'main', 'profileSubPage', () => navigation.closeProfileSubPage());
  useBackLayer(backStack, state.studio.open, 'studyStudio', () => navigation.closeStudio());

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

  // The page does not scroll under a full overlay.
  const locked = state.mapOpen || state.assistShowcaseOpen || state.selectedJob !== null || state.selectedSchool !== null || state.studio.open;
  useEffect(() => {
    document.body.classList.toggle('tenvo-scroll-locked', locked);
    return () => document.body.classList.remove('tenvo-scroll-locked');
  }, [locked]);

  // Closing the study studio leaves its address for the home address.
  const studioWasOpen = useRef(state.studio.open);
  useEffect(() => {
    if (studioWasOpen.current && !state.studio.open && /^\/(kanji|vocab)(\/|$)/.test(location.pathname)) {
      history.replaceState(history.state, '', `/${location.search}${location.hash}`);
    }
    studioWasOpen.current = state.studio.open;
  }, [state.studio.open]);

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
            {voiceEnabled && (
              <button type="button" class="tenvo-voice-avatar" aria-label={shellText(lang, 'showcaseTitle')} onClick={() => navigation.setAssistShowcase(true)}>
                ◎
              </button>
            )}
            <SettingsEntry />
          </div>
        </header>
        <main class="tenvo-frame__content" ref={contentRef} data-testid="tab-content">
          {state.activeTab === 'home' && <Home lang={lang} tabs={tabs} navigation={navigation} mapEnabled={mapEnabled} />}
          {state.activeTab === 'jobs' && <DriverFeed />}
          {state.activeTab === 'academy' && <DrivingAcademy />}
          {state.activeTab === 'service' && <ServiceComingSoon mapEnabled={mapEnabled} />}
          {state.activeTab === 'profile' && <Profile />}
        </main>
        {state.selectedJob && <JobDetail listing={state.selectedJob} onClose={() => navigation.selectJob(null)} />}
        {state.selectedSchool && <SchoolDetail listing={state.selectedSchool} onClose={() => navigation.selectSchool(null)} />}
        {mapEnabled && (state.mapOpen || state.mapKeptWarm) && (
          <div class="tenvo-map-holder" hidden={!state.mapOpen}>
            <TenvoMap onClose={() => navigation.closeMap()} />
          </div>
        )}
        {state.assistShowcaseOpen && <AssistHeroShowcase onClose={() => navigation.setAssistShowcase(false)} />}
        <BottomBar lang={lang} tabs={tabs} active={state.activeTab} unread={unread} onSelect={onBar} />
        {state.studio.open && <KanjiVocabStudio studio={state.studio} onClose={() => navigation.closeStudio()} />}
        <DesktopSideWings scope={accountScope()} />
      </div>
    </ShellContext.Provider>
  );
}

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
          <button type="button" class="tenvo-home__card" onClick={() => navigation.openMap()}>
            {shellText(lang, 'openMap')}
          </button>
        )}
      </div>
    </section>
  );
}
