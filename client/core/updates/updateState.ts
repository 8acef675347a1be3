export type UpdateStatus =
  | 'idle'
  | 'checking'
  | 'available'
  | 'downloading'
  | 'ready'
  | 'restarting'
  | 'error'
  | 'up-to-date';

export type UpdateSource = 'shell' | 'store' | 'pwa';

export interface UpdateState {
  readonly status: UpdateStatus;
  readonly version: string | null;
  readonly notes: string;
  readonly pubDate: string | null;
  readonly source: UpdateSource | null;
  readonly storeUrl: string | null;
  readonly rid: number | string | null;
  readonly progress: number;
  readonly downloadedBytes: number;
  readonly totalBytes: number;
  readonly lastCheckedAt: number | null;
  readonly errorMessage: string | null;
  readonly buildId: string | null;
}

export const INITIAL_UPDATE_STATE: UpdateState = {
  status: 'idle',
  version: null,
  notes: '',
  pubDate: null,
  source: null,
  storeUrl: null,
  rid: null,
  progress: 0,
  downloadedBytes: 0,
  totalBytes: 0,
  lastCheckedAt: null,
  errorMessage: null,
  buildId: null,
};

export type UpdateListener = (state: UpdateState) => void;

export interface UpdateStore {
  get(): UpdateState;
  /** Merges the change and tells every subscriber; a subscriber that throws is skipped. */
  set(change: Partial<UpdateState>): UpdateState;
  subscribe(listener: UpdateListener): () => void;
}

export function createUpdateStore(initial: UpdateState = INITIAL_UPDATE_STATE): UpdateStore {
  let state = initial;
  const listeners = new Set<UpdateListener>();
  return {
    get: () => state,
    set(change) {
      state = { ...state, ...change };
      for (const listener of [...listeners]) {
        try {
          listener(state);
        } catch {
          // One broken screen must not stop the others from hearing about the update.
        }
      }
      return state;
    },
    subscribe(listener) {
      listeners.add(listener);
      return () => {
        listeners.delete(listener);
      };
    },
  };
}
