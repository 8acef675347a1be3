// Preact bindings: a screen re-renders when the store it reads changes.
import { useEffect, useState } from 'preact/hooks';
import type { JobFeedState, JobFeedStore } from './jobFeedStore';
import type { SchoolDirectoryState, SchoolDirectoryStore } from './schoolDirectoryStore';

interface Observable<T> {
  getState(): T;
  subscribe(listener: (state: T) => void): () => void;
}

function useStoreState<T>(store: Observable<T>): T {
  const [state, setState] = useState(() => store.getState());
  useEffect(() => {
    setState(store.getState());
    return store.subscribe(setState);
  }, [store]);
  return state;
}

export const useJobFeed = (store: JobFeedStore): JobFeedState => useStoreState(store);
export const useSchoolDirectory = (store: SchoolDirectoryStore): SchoolDirectoryState => useStoreState(store);
