import { render } from 'preact';
import { useEffect } from 'preact/hooks';
import { MainFrame } from './MainFrame';
import { AppErrorBoundary } from './diagnostics/CrashScreen';
import { guardian, startDiagnostics } from './diagnostics/instance';
import { watchDeviceEnvironment } from './env/deviceEnvironment';
import { getInterfaceLanguage, setInterfaceLanguage, subscribeInterfaceLanguage } from './i18n/interfaceLanguage';
import { LanguageChooser } from './i18n/LanguageChooser';
import {
  followSpeechLanguage,
  isLanguageChooserDue,
  mirrorDocumentLanguage,
  startLanguage,
  storeLanguageChoice,
} from './i18n/languageStore';
import { localStore } from './storage/safeStorage';
import './i18n/fonts.css';
import { API_BASE, authService, HOST_KIND, PLATFORM_NAME, remoteContent } from './runtime';
import { AuthProvider, useAuth } from './session/AuthProvider';
import { adminView } from './session/adminView';
import { browserSplashHost, splashDone } from './splash';
import { startUpdates } from './updates/updateRuntime';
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

// The root says where the session stands: "loading", then "signed-in" or "signed-out".
function AuthStateMark({ root }: { root: HTMLElement }) {
  const { isLoading, isAuthenticated } = useAuth();
  useEffect(() => {
    root.dataset.tenvoAuth = isLoading ? 'loading' : isAuthenticated ? 'signed-in' : 'signed-out';
  }, [root, isLoading, isAuthenticated]);
  return null;
}

// The first-start language chooser, until the user picks a language.
function chooseLanguage(root: HTMLElement): Promise<void> {
  return new Promise<void>((resolve) => {
    render(<LanguageChooser onStore={(lang) => storeLanguageChoice(localStore, lang)} onDone={() => resolve()} />, root);
  }).then(() => render(null, root));
}

async function start(doc: Document): Promise<void> {
  // First of all: a view token must leave the address before anything can copy it.
  adminView.initAdminView();
  enableHandwritingFont(doc);
  markHost(doc.documentElement);
  // Error triage, form guidance, the drawer's shortcut and, when configured, error reports.
  startDiagnostics();
  watchDeviceEnvironment(window);
  setInterfaceLanguage(startLanguage(location.search, localStore));
  mirrorDocumentLanguage(doc.documentElement, getInterfaceLanguage());
  followSpeechLanguage(localStore, getInterfaceLanguage());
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
  await splashDone(browserSplashHost(doc, root));
  root.replaceChildren();
  if (isLanguageChooserDue(location.pathname, localStore)) await chooseLanguage(root);
  const isAdminViewActive = () => adminView.isAdminViewActive();
  render(
    <AppErrorBoundary guardian={guardian}>
      <AuthProvider service={authService} adminView={adminView}>
        <AuthStateMark root={doc.documentElement} />
        <MainFrame content={remoteContent} isAdminViewActive={isAdminViewActive} adminView={adminView} />
      </AuthProvider>
    </AppErrorBoundary>,
    root,
  );
  doc.documentElement.dataset.tenvoMounted = 'true';
}

void start(document);
