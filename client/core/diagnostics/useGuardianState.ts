import { useEffect, useState } from 'preact/hooks';
import type { Guardian, GuardianState } from './guardian';

/** The state of `service`, re-rendering on every change; starts the service on first use. */
export function useGuardianState(service: Guardian): GuardianState {
  const [state, setState] = useState(service.getSnapshot());
  useEffect(() => {
    if (typeof window !== 'undefined') service.start(window);
    setState(service.getSnapshot());
    return service.subscribe(setState);
  }, [service]);
  return state;
}
