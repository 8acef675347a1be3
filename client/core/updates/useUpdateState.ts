import { useEffect, useState } from 'preact/hooks';
import type { UpdateState, UpdateStore } from './updateState';

/** The current update state, kept current while the screen is open. */
export function useUpdateState(store: UpdateStore): UpdateState {
  const [state, setState] = useState(store.get());
  useEffect(() => {
    setState(store.get());
    return store.subscribe(setState);
  }, [store]);
  return state;
}
