import type { SafeStorage } from '../storage/safeStorage';
import { createStore, type Readable } from '../store/createStore';
import type { Host } from '../store/host';
import { STORAGE_KEYS } from '../storage/storageKeys';
import { isOn, type FeatureSwitch } from './featureSwitches';
import { EMPTY_REMOTE_CONTENT, readRemoteContent, type RemoteContent } from './remoteContent';

export const CONTENT_POLL_MS = 60_000;
export const CONTENT_FETCH_TIMEOUT_MS = 8_000;
/** Coming back to a hidden page fetches again when the last fetch is at least this old. */
export const CONTENT_RESUME_AFTER_MS = 30_000;

export interface RemoteContentDeps
  extends Pick<Host, 'now' | 'setTimeout' | 'clearTimeout' | 'setInterval' | 'clearInterval' | 'isVisible' | 'onVisibilityChange'> {
  /** GET `/api/content` through the request pipeline, with the given abort signal. */
  readonly request: (signal: AbortSignal) => Promise<Response>;
  readonly sessionStorage: SafeStorage;
  /** More work for each polling round (the notification list joins here). */
  readonly onRound?: () => unknown;
}

export interface RemoteContentService extends Readable<RemoteContent> {
  /** The same as `get()`. */
  current(): RemoteContent;
  isOn(key: FeatureSwitch | (string & {})): boolean;
  /** Fetches now; a fetch already in flight is joined unless forced. Never throws. */
  refresh(options?: { force?: boolean }): Promise<void>;
  /** Fetches at once, then every 60 s while the page is visible. */
  start(): void;
  stop(): void;
  /** Epoch ms of the last fetch started, or null. */
  lastFetchAt(): number | null;
}

export function createRemoteContentService(deps: RemoteContentDeps): RemoteContentService {
  const stored = deps.sessionStorage.read(STORAGE_KEYS.REMOTE_CONTENT);
  let initial: RemoteContent = EMPTY_REMOTE_CONTENT;
  if (stored) {
    try {
      initial = readRemoteContent(JSON.parse(stored)) ?? EMPTY_REMOTE_CONTENT;
    } catch {
      initial = EMPTY_REMOTE_CONTENT;
    }
  }
  const content = createStore(initial, { name: 'content' });
  let inFlight: Promise<void> | null = null;
  let latest = 0;
  let lastStarted: number | null = null;
  let interval: unknown = null;
  let stopVisibility: (() => void) | null = null;

  async function fetchOnce(ticket: number): Promise<void> {
    const controller = new AbortController();
    const timer = deps.setTimeout(() => controller.abort(), CONTENT_FETCH_TIMEOUT_MS);
    try {
      const response = await deps.request(controller.signal);
      if (!response.ok) return;
      const text = await response.text();
      const body: unknown = JSON.parse(text);
      const next = readRemoteContent(body);
      if (!next || ticket !== latest) return;
      deps.sessionStorage.write(STORAGE_KEYS.REMOTE_CONTENT, text);
      content.set(next);
    } catch {
      // unreachable, timed out or unreadable: the last good copy stays in force
    } finally {
      deps.clearTimeout(timer);
    }
  }

  function refresh(options: { force?: boolean } = {}): Promise<void> {
    if (inFlight && !options.force) return inFlight;
    latest += 1;
    lastStarted = deps.now();
    const run = fetchOnce(latest).finally(() => {
      if (inFlight === run) inFlight = null;
    });
    inFlight = run;
    return run;
  }

  const round = () => {
    void refresh();
    try {
      void deps.onRound?.();
    } catch {
      // a failing round never stops polling
    }
  };

  return {
    get: content.get,
    current: content.get,
    isOn: (key) => isOn(content.get().flags, key),
    subscribe: content.subscribe,
    refresh,
    start() {
      if (interval !== null) return;
      round();
      interval = deps.setInterval(() => {
        if (deps.isVisible()) round();
      }, CONTENT_POLL_MS);
      stopVisibility = deps.onVisibilityChange(() => {
        if (deps.isVisible() && (lastStarted === null || deps.now() - lastStarted >= CONTENT_RESUME_AFTER_MS)) round();
      });
    },
    stop() {
      if (interval !== null) deps.clearInterval(interval);
      interval = null;
      stopVisibility?.();
      stopVisibility = null;
    },
    lastFetchAt: () => lastStarted,
  };
}
