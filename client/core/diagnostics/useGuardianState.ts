import { useEffect } from 'preact/hooks';
import { useStore } from '../store/useStore';
import type { Guardian, GuardianState } from './guardian';

/** The state of `service`, re-rendering on every change; starts the service on first use. */
export function useGuardianState(service: Guardian): GuardianState {
  useEffect(() => {
    if (typeof window !== 'undefined') service.start(window);
  }, [service]);
  return useStore(service);
}
