import { useStore } from '../store/useStore';
import type { UpdateState, UpdateStore } from './updateState';

/** The current update state, kept current while the screen is open. */
export function useUpdateState(store: UpdateStore): UpdateState {
  return useStore(store);
}
