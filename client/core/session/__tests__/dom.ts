import { parseHTML } from 'linkedom';
import { render, type ComponentChild } from 'preact';
import { act } from 'preact/test-utils';

/** A linkedom document installed as the global one, so Preact can render into it. */
export function installDom() {
  const { window, document } = parseHTML('<!doctype html><html><body><div id="root"></div></body></html>');
  const globals = globalThis as Record<string, unknown>;
  const previous = { window: globals.window, document: globals.document };
  globals.window = window;
  globals.document = document;
  const root = document.getElementById('root') as unknown as HTMLElement;
  return {
    document: document as unknown as Document,
    root,
    mount(node: ComponentChild) {
      act(() => render(node, root));
    },
    unmount() {
      act(() => render(null, root));
      globals.window = previous.window;
      globals.document = previous.document;
    },
  };
}
