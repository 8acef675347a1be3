import { render } from 'preact';
import { MainFrame } from './MainFrame';
import { browserSplashHost, splashDone } from './splash';
import './frame.css';

function enableHandwritingFont(doc: Document): void {
  // Loaded as a print stylesheet so an unreachable font service never holds up the first paint.
  const link = doc.getElementById('tenvo-handwriting-font');
  if (link instanceof HTMLLinkElement) link.media = 'all';
}

async function start(doc: Document): Promise<void> {
  enableHandwritingFont(doc);
  const root = doc.getElementById('root');
  if (!root) return;
  await splashDone(browserSplashHost(doc, root));
  root.replaceChildren();
  render(<MainFrame />, root);
  doc.documentElement.dataset.tenvoMounted = 'true';
}

void start(document);
