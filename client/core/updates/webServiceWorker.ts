// The public web site's service worker: registered from `/sw.js`, a new build's worker takes over
// once the page is idle, and a page that was already controlled reloads once onto it. Never used
// in the desktop shell or the mobile wrapper, which remove every worker instead.

export const SERVICE_WORKER_URL = '/sw.js';
/** How long a busy page waits before it tries again to switch to a waiting worker or reload. */
export const BUSY_RETRY_MS = 10_000;

export interface WorkerLike {
  readonly state?: string;
  postMessage(message: unknown): void;
  addEventListener?(type: 'statechange', listener: () => void): void;
}

export interface WorkerRegistrationLike {
  readonly waiting: WorkerLike | null;
  readonly installing: WorkerLike | null;
  update(): Promise<unknown>;
  addEventListener(type: 'updatefound', listener: () => void): void;
}

export interface WorkerContainerLike {
  readonly controller: unknown;
  readonly ready: Promise<WorkerRegistrationLike>;
  register(url: string, options: { scope: string; updateViaCache: 'none' }): Promise<WorkerRegistrationLike>;
  addEventListener(type: 'controllerchange', listener: () => void): void;
}

export interface WebWorkerDeps {
  readonly container: WorkerContainerLike;
  /** Whether a reload or a worker switch now would cut off a call, a recording or unsaved work. */
  readonly isBusy: () => boolean;
  readonly reload: () => void;
  /** Calls back when the page is shown again, restored from the back-forward cache, or back online. */
  readonly onWake: (callback: () => void) => void;
  readonly setTimeout: (callback: () => void, ms: number) => unknown;
}

export interface WebWorkerHandle {
  /** Answers whether the page was controlled by a worker when it loaded. */
  readonly controlledAtLoad: boolean;
  readonly registration: Promise<WorkerRegistrationLike | null>;
}

function busy(deps: WebWorkerDeps): boolean {
  try {
    return deps.isBusy();
  } catch {
    return true;
  }
}

/** Registers the worker and follows its updates; failures are ignored (the next load tries again). */
export function registerWebServiceWorker(deps: WebWorkerDeps): WebWorkerHandle {
  const { container } = deps;
  const controlledAtLoad = Boolean(container.controller);
  // Workers already told to take over, or being waited for, so each is handled once.
  const handled = new WeakSet<WorkerLike>();
  let reloading = false;

  const offerWaiting = (registration: WorkerRegistrationLike) => {
    const worker = registration.waiting;
    if (!worker || !container.controller || handled.has(worker)) return;
    handled.add(worker);
    const attempt = () => {
      if (registration.waiting !== worker) return; // gone or already active
      if (busy(deps)) {
        deps.setTimeout(attempt, BUSY_RETRY_MS);
        return;
      }
      try {
        worker.postMessage({ type: 'SKIP_WAITING' });
      } catch {
        // the worker went away
      }
    };
    attempt();
  };

  container.addEventListener('controllerchange', () => {
    if (!controlledAtLoad || reloading) return;
    reloading = true;
    const attempt = () => {
      if (busy(deps)) {
        deps.setTimeout(attempt, BUSY_RETRY_MS);
        return;
      }
      deps.reload();
    };
    attempt();
  });

  const registration = container
    .register(SERVICE_WORKER_URL, { scope: '/', updateViaCache: 'none' })
    .then((registered) => {
      offerWaiting(registered);
      registered.addEventListener('updatefound', () => {
        const installing = registered.installing;
        installing?.addEventListener?.('statechange', () => {
          if (installing.state === 'installed') offerWaiting(registered);
        });
      });
      container.ready.then(offerWaiting, () => undefined);
      deps.onWake(() => {
        registered.update().then(
          () => offerWaiting(registered),
          () => undefined,
        );
        offerWaiting(registered);
      });
      return registered;
    })
    .catch(() => null);
  return { controlledAtLoad, registration };
}
