// The back button closes the top layer (overlay, detail, profile page) instead of leaving the
// page: while a layer is open it owns one history entry, marked `tenvoBack_<name>`. The back
// button pops that entry and the layer's close callback runs; a layer closed by its own control
// removes its entry again.

export const BACK_ENTRY_PREFIX = 'tenvoBack_';

interface BackState {
  readonly tenvoBack: string;
  readonly tenvoBackDepth: number;
}

export interface HistoryWindow {
  readonly history: Pick<History, 'state' | 'pushState' | 'go'>;
  readonly location: { readonly href: string };
  addEventListener(type: 'popstate', listener: (event: PopStateEvent) => void): void;
  removeEventListener(type: 'popstate', listener: (event: PopStateEvent) => void): void;
}

export interface BackStack {
  /** Opens a layer; answers the function its own close control calls (safe to call twice). */
  registerBackLayer(name: string, close: () => void): () => void;
  /** Names of the open layers, bottom first. */
  openLayers(): string[];
  /** Whether a pop event was one the stack caused or consumed (routing ignores those). */
  handledPop(event: PopStateEvent): boolean;
  dispose(): void;
}

const depthOf = (state: unknown): number => {
  const depth = (state as Partial<BackState> | null)?.tenvoBackDepth;
  return typeof depth === 'number' && Number.isInteger(depth) && depth > 0 ? depth : 0;
};

export function createBackStack(win: HistoryWindow, defer: (task: () => void) => void = queueMicrotask): BackStack {
  interface Layer {
    readonly name: string;
    readonly depth: number;
    readonly close: () => void;
  }
  const layers: Layer[] = [];
  let entriesToDrop = 0;
  let dropScheduled = false;
  let ownPops = 0;
  const handled = new WeakSet<PopStateEvent>();

  const onPop = (event: PopStateEvent) => {
    if (ownPops > 0) {
      ownPops -= 1;
      handled.add(event);
      return;
    }
    const depth = depthOf(event.state);
    const closing = layers.filter((layer) => layer.depth > depth).reverse();
    if (closing.length) handled.add(event);
    for (const layer of closing) {
      layers.splice(layers.indexOf(layer), 1);
      try {
        layer.close();
      } catch (error) {
        console.error('[shell] closing a layer failed', error);
      }
    }
  };
  win.addEventListener('popstate', onPop);

  // Several layers closed at once (a bottom-bar tap) drop their entries in one step.
  const dropEntries = () => {
    dropScheduled = false;
    const count = entriesToDrop;
    entriesToDrop = 0;
    if (count <= 0) return;
    ownPops += 1;
    win.history.go(-count);
  };

  return {
    registerBackLayer(name, close) {
      const depth = depthOf(win.history.state) + 1;
      const state: BackState = { tenvoBack: `${BACK_ENTRY_PREFIX}${name}`, tenvoBackDepth: depth };
      win.history.pushState(state, '', win.location.href);
      const layer: Layer = { name, depth, close };
      layers.push(layer);
      return () => {
        const index = layers.indexOf(layer);
        if (index < 0) return;
        const isTop = index === layers.length - 1;
        layers.splice(index, 1);
        // Only the top entries can leave the history; a lower layer's entry stays as a spare
        // step that the back button passes over.
        if (isTop && depthOf(win.history.state) - entriesToDrop === depth) {
          entriesToDrop += 1;
          if (!dropScheduled) {
            dropScheduled = true;
            defer(dropEntries);
          }
        }
      };
    },
    openLayers: () => layers.map((layer) => layer.name),
    handledPop: (event) => handled.has(event),
    dispose() {
      win.removeEventListener('popstate', onPop);
      layers.length = 0;
    },
  };
}
