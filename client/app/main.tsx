import { render } from 'preact';
import { useEffect } from 'preact/hooks';
import { AppShell } from './AppShell';
import { runCleanSlate } from './cleanSlate';
import { setUpAppHost } from './hostSetup';
import { featureRoutes, registerFeatures } from './features';
import { entersDirectly, skipsSplash } from './navigation/router';
import { AppErrorBoundary } from '../core/diagnostics/CrashScreen';
import { diagnosticsCatalogue } from '../core/diagnostics/messages';
import { guardian, startDiagnostics } from '../core/diagnostics/instance';
import { watchDeviceEnvironment } from '../core/env/deviceEnvironment';
import { loadMessages } from '../core/i18n/catalogue';
import { getInterfaceLanguage, setInterfaceLanguage, subscribeInterfaceLanguage } from '../core/i18n/interfaceLanguage';
import { coreMessages } from '../core/i18n/messages';
import { followSpeechLanguage, isLanguageChooserDue, mirrorDocumentLanguage, startLanguage } from '../core/i18n/languageStore';
import { isOn } from '../core/remote/featureSwitches';
import { openOutside } from '../core/shell/openExternal';
import { localStore, sessionStore } from '../core/storage/safeStorage';
import '../core/i18n/fonts.css';
import { accountScope, API_BASE, authService, HOST_KIND, PLATFORM_NAME, remoteContent } from '../core/runtime';
import { AuthProvider, useAuth } from '../core/session/AuthProvider';
import { userIdOf } from '../core/session/authState';
import { adminView } from '../core/session/adminView';
import { browserSplashHost, splashDone } from './splash';
import { updateMessages } from '../core/updates/messages';
import { startUpdates } from '../core/updates/updateRuntime';
import { onboardingMessages } from './onboarding/messages';
import { appMessages } from './messages';
import { refreshNotifications, startNotifications } from '../notifications';
import { setUnreadNotifications } from './unreadBadge';
import '../ui/theme.css';
import './frame.css';

function enableHandwritingFont(doc: Document): void {
  // Loaded as a print stylesheet so an unreachable font service never holds up the first paint.
  const link = doc.getElementById('tenvo-handwriting-font');
  if (link instanceof HTMLLinkElement) link.media = 'all';
}

// What the host tests found, on the root element, where the stylesheets and the desktop test
// harness read it.
function markHost(root: HTMLElement): void {
  root.dataset.tenvoHost = HOST_KIND;
  root.dataset.tenvoPlatform = PLATFORM_NAME;
  root.dataset.tenvoApiBase = API_BASE;
  if (HOST_KIND !== 'web') {
    root.classList.add('is-app', `is-${PLATFORM_NAME}`, HOST_KIND === 'desktop' ? 'is-desktop' : 'is-mobile-app');
  }
}

// The root says where the session stands: "loading", then "signed-in" or "signed-out"; the
// notification list follows every change of the signed-in user.
function AuthStateMark({ root }: { root: HTMLElement }) {
  const { isLoading, isAuthenticated, user } = useAuth();
  useEffect(() => {
    root.dataset.tenvoAuth = isLoading ? 'loading' : isAuthenticated ? 'signed-in' : 'signed-out';
  }, [root, isLoading, isAuthenticated]);
  const userId = userIdOf(user);
  useEffect(() => {
    if (!isLoading) refreshNotifications();
  }, [isLoading, userId]);
  return null;
}

// Before anything is drawn: caches and records of older builds leave once per device, and every
// feature's per-account state is known to the session before a sign-out can happen.
runCleanSlate(localStore);
registerFeatures();

/**
 * The catalogues the start screens and the frame draw from: the core, the frame's own, the
 * update banner and the guardian with its crash screen. A feature screen's catalogue loads
 * when the screen first looks up a text. (tools/bench-client.mjs counts these tables in the
 * first paint: keep its list in step.)
 */
const START_MESSAGES = [coreMessages, appMessages, onboardingMessages, updateMessages, diagnosticsCatalogue];

export const SKIP_SPLASH_KEY = 'tenvo_dev_skip_splash';

/** A share link or study address goes straight in; so does a start with the one-shot skip flag. */
function splashSkipped(): boolean {
  const skip = sessionStore.read(SKIP_SPLASH_KEY) !== null;
  if (skip) sessionStore.remove(SKIP_SPLASH_KEY);
  return skip || skipsSplash(location, featureRoutes());
}

// The start-up benchmark's probe, present only when the shell runs it.
function startupMark(mark: 'splash-done' | 'main-frame'): void {
  const probe = (window as { webkit?: { messageHandlers?: { tenvoStartupProbe?: { postMessage(value: unknown): void } } } }).webkit?.messageHandlers?.tenvoStartupProbe;
  try {
    probe?.postMessage(mark);
  } catch {
    // no probe
  }
}

async function start(doc: Document): Promise<void> {
  // First of all: a view token must leave the address before anything can copy it.
  adminView.initAdminView();
  enableHandwritingFont(doc);
  markHost(doc.documentElement);
  if (HOST_KIND !== 'web') setUpAppHost(window, { takeLinks: HOST_KIND === 'mobile', openOutside: (url) => void openOutside(url) });
  // Error triage, form guidance, the drawer's shortcut and, when configured, error reports.
  startDiagnostics();
  watchDeviceEnvironment(window);
  setInterfaceLanguage(startLanguage(location.search, localStore));
  mirrorDocumentLanguage(doc.documentElement, getInterfaceLanguage());
  followSpeechLanguage(localStore, getInterfaceLanguage());
  // The texts of the start screens and the frame, in the active language only; they load
  // while the splash is up. Feature screens bring their own with them.
  const startTexts = loadMessages(START_MESSAGES);
  // The root says once the API server has answered: "live" after the first good content.
  remoteContent.subscribe(() => {
    doc.documentElement.dataset.tenvoContent = 'live';
  });
  remoteContent.start();
  startUpdates(doc);
  // Content may differ by language: a new language fetches it again at once.
  subscribeInterfaceLanguage(() => void remoteContent.refresh({ force: true }));

  const root = doc.getElementById('root');
  if (!root) return;
  if (!splashSkipped()) await splashDone(browserSplashHost(doc, root));
  startupMark('splash-done');
  await startTexts;
  root.replaceChildren();
  const languageChosen = !isLanguageChooserDue(location.pathname, localStore) || entersDirectly(location, featureRoutes(), { isOn: (key) => isOn(remoteContent.current().flags, key) });
  const isAdminViewActive = () => adminView.isAdminViewActive();
  render(
    <AppErrorBoundary guardian={guardian}>
      <AuthProvider service={authService} adminView={adminView}>
        <AuthStateMark root={doc.documentElement} />
        <AppShell
          content={remoteContent}
          isAdminViewActive={isAdminViewActive}
          adminView={adminView}
          languageChosen={languageChosen}
          accountScope={accountScope}
          onMainFrameReady={() => {
            startupMark('main-frame');
            void startNotifications(setUnreadNotifications);
          }}
        />
      </AuthProvider>
    </AppErrorBoundary>,
    root,
  );
}

void start(document);
