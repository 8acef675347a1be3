import { render } from 'preact';
import { MainFrame } from './MainFrame';
import { watchDeviceEnvironment } from './env/deviceEnvironment';
import { languageFromQuery, setInterfaceLanguage, subscribeInterfaceLanguage } from './i18n/interfaceLanguage';
import { API_BASE, HOST_KIND, PLATFORM_NAME, remoteContent, sessionHooks } from './runtime';
import { adminView } from './session/adminView';
import { browserSplashHost, splashDone } from './splash';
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
  // Content may differ by language: a new language fetches it again at once.
  subscribeInterfaceLanguage(() => void remoteContent.refresh({ force: true }));

  const root = doc.getElementById('root');
  if (!root) return;
  await splashDone(browserSplashHost(doc, root));
  root.replaceChildren();
  const isAdminViewActive = () => adminView.isAdminViewActive() || sessionHooks().isAdminViewActive();
  render(<MainFrame content={remoteContent} isAdminViewActive={isAdminViewActive} adminView={adminView} />, root);
  doc.documentElement.dataset.tenvoMounted = 'true';
}

void start(document);
