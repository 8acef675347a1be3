// When the road data is fetched: 25 ms after the route changes, or 280 ms after the map centre
// changes when there is no route. A newer change cancels the older request; its answer is dropped.
import type { Host } from '../../../core/store/host';
import type { LatLng } from '../geo';
import type { RoadIntelRequest } from './fetchRoadIntel';
import type { RoadIntel } from './roadIntelTypes';

export const ROUTE_DEBOUNCE_MS = 25;
export const CENTRE_DEBOUNCE_MS = 280;

export interface RoadIntelScheduler {
  /** A new dense route path (or none: the map falls back to its centre). */
  routeChanged(path: readonly LatLng[] | null): void;
  centreChanged(centre: LatLng): void;
  /** The vehicle changed: fetch again for the current route or centre. */
  vehicleChanged(vehicle: 'truck' | 'car'): void;
  stop(): void;
}

export function createRoadIntelScheduler(
  host: Pick<Host, 'setTimeout' | 'clearTimeout'>,
  fetchIntel: (request: RoadIntelRequest) => Promise<RoadIntel>,
  onResult: (intel: RoadIntel) => void,
  initialVehicle: 'truck' | 'car' = 'truck',
): RoadIntelScheduler {
  let path: readonly LatLng[] | null = null;
  let centre: LatLng | null = null;
  let vehicle = initialVehicle;
  let timer: ReturnType<Host['setTimeout']> | null = null;
  let inFlight: AbortController | null = null;
  let stopped = false;

  const run = (): void => {
    timer = null;
    inFlight?.abort();
    const controller = new AbortController();
    inFlight = controller;
    const request: RoadIntelRequest = { path, centre, vehicle, signal: controller.signal };
    fetchIntel(request).then(
      (intel) => {
        if (!controller.signal.aborted && !stopped) onResult(intel);
      },
      () => undefined,
    ).finally(() => {
      if (inFlight === controller) inFlight = null;
    });
  };
  const schedule = (ms: number): void => {
    if (stopped) return;
    if (timer !== null) host.clearTimeout(timer);
    timer = host.setTimeout(run, ms);
  };
  return {
    routeChanged(next) {
      path = next && next.length ? next : null;
      schedule(path ? ROUTE_DEBOUNCE_MS : CENTRE_DEBOUNCE_MS);
    },
    centreChanged(next) {
      centre = next;
      if (!path) schedule(CENTRE_DEBOUNCE_MS);
    },
    vehicleChanged(next) {
      vehicle = next;
      schedule(path ? ROUTE_DEBOUNCE_MS : CENTRE_DEBOUNCE_MS);
    },
    stop() {
      stopped = true;
      if (timer !== null) host.clearTimeout(timer);
      timer = null;
      inFlight?.abort();
    },
  };
}
