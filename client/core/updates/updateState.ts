import { createStore, type Readable } from '../store/createStore';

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

export interface UpdateStore extends Readable<UpdateState> {
  /** Merges the change and tells every subscriber; a subscriber that throws is logged and skipped. */
  set(change: Partial<UpdateState>): UpdateState;
}

export function createUpdateStore(initial: UpdateState = INITIAL_UPDATE_STATE): UpdateStore {
  // One broken screen must not stop the others from hearing about the update.
  const store = createStore(initial, { name: 'updates' });
  return {
    get: store.get,
    set(change) {
      store.update((state) => ({ ...state, ...change }));
      return store.get();
    },
    subscribe: store.subscribe,
  };
}
