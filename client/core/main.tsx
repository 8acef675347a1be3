import { render } from 'preact';
import { useEffect } from 'preact/hooks';
import { MainFrame } from './MainFrame';
import { watchDeviceEnvironment } from './env/deviceEnvironment';
import { languageFromQuery, setInterfaceLanguage, subscribeInterfaceLanguage } from './i18n/interfaceLanguage';
import { API_BASE, authService, HOST_KIND, PLATFORM_NAME, remoteContent, sessionHooks } from './runtime';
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

async function start(doc: Document): Promise<void> {
  // First of all: a view token must leave the address before anything can copy it.
  adminView.initAdminView();
  enableHandwritingFont(doc);
  markHost(doc.documentElement);
  watchDeviceEnvironment(window);
  const lang = languageFromQuery(location.search);
  if (lang) setInterfaceLanguage(lang);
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
  const isAdminViewActive = () => adminView.isAdminViewActive() || sessionHooks().isAdminViewActive();
  render(
    <AuthProvider service={authService} adminView={adminView}>
      <AuthStateMark root={doc.documentElement} />
      <MainFrame content={remoteContent} isAdminViewActive={isAdminViewActive} adminView={adminView} />
    </AuthProvider>,
    root,
  );
  doc.documentElement.dataset.tenvoMounted = 'true';
}

void start(document);
