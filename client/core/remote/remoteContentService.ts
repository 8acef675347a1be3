import type { SafeStorage } from '../storage/safeStorage';
import { STORAGE_KEYS } from '../storage/storageKeys';
import { isOn, type FeatureSwitch } from './featureSwitches';
import { EMPTY_REMOTE_CONTENT, readRemoteContent, type RemoteContent } from './remoteContent';

export const CONTENT_POLL_MS = 60_000;
export const CONTENT_FETCH_TIMEOUT_MS = 8_000;
/** Coming back to a hidden page fetches again when the last fetch is at least this old. */
export const CONTENT_RESUME_AFTER_MS = 30_000;

export interface RemoteContentDeps {
  /** GET `/api/content` through the request pipeline, with the given abort signal. */
  readonly request: (signal: AbortSignal) => Promise<Response>;
  readonly sessionStorage: SafeStorage;
  readonly now: () => number;
  readonly setTimeout: (callback: () => void, ms: number) => unknown;
  readonly clearTimeout: (handle: unknown) => void;
  readonly setInterval: (callback: () => void, ms: number) => unknown;
  readonly clearInterval: (handle: unknown) => void;
  readonly isVisible: () => boolean;
  /** Calls back when the page's visibility changes; answers the function that stops it. */
  readonly onVisibilityChange: (callback: () => void) => () => void;
  /** More work for each polling round (the notification list joins here). */
  readonly onRound?: () => unknown;
}

export interface RemoteContentService {
  current(): RemoteContent;
  isOn(key: FeatureSwitch | (string & {})): boolean;
  subscribe(listener: (content: RemoteContent) => void): () => void;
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
  let content: RemoteContent = EMPTY_REMOTE_CONTENT;
  if (stored) {
    try {
      content = readRemoteContent(JSON.parse(stored)) ?? EMPTY_REMOTE_CONTENT;
    } catch {
      content = EMPTY_REMOTE_CONTENT;
    }
  }
  const listeners = new Set<(content: RemoteContent) => void>();
  let inFlight: Promise<void> | null = null;
  let latest = 0;
  let lastStarted: number | null = null;
  let interval: unknown = null;
  let stopVisibility: (() => void) | null = null;

  const publish = (next: RemoteContent) => {
    content = next;
    for (const listener of listeners) {
      try {
        listener(next);
      } catch (error) {
        console.error('[content] listener failed', error);
      }
    }
  };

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
      publish(next);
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
    current: () => content,
    isOn: (key) => isOn(content.flags, key),
    subscribe(listener) {
      listeners.add(listener);
      return () => listeners.delete(listener);
    },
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
