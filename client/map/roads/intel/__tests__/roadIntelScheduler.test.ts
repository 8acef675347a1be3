import { describe, expect, it, vi } from 'vitest';
import { fakeHost } from '../../../../core/store/fakeHost';
import type { RoadIntelRequest } from '../fetchRoadIntel';
import { EMPTY_ROAD_INTEL, type RoadIntel } from '../roadIntelTypes';
import { createRoadIntelScheduler } from '../roadIntelScheduler';

function setup() {
  const host = fakeHost();
  const requests: { request: RoadIntelRequest; resolve: (v: RoadIntel) => void }[] = [];
  const fetchIntel = vi.fn((request: RoadIntelRequest) => new Promise<RoadIntel>((resolve) => requests.push({ request, resolve })));
  const results: RoadIntel[] = [];
  const scheduler = createRoadIntelScheduler(host, fetchIntel, (r) => results.push(r));
  return { host, requests, fetchIntel, results, scheduler };
}

const route = [{ lat: 35, lng: 139 }, { lat: 35.01, lng: 139 }];

describe('road data scheduling', () => {
  it('fetches 280 ms after the centre settles, and only once for a burst of moves', () => {
    const t = setup();
    t.scheduler.centreChanged({ lat: 35, lng: 139 });
    t.host.advance(200);
    t.scheduler.centreChanged({ lat: 35.001, lng: 139 });
    t.host.advance(279);
    expect(t.fetchIntel).not.toHaveBeenCalled();
    t.host.advance(1);
    expect(t.fetchIntel).toHaveBeenCalledTimes(1);
    expect(t.requests[0]!.request).toMatchObject({ centre: { lat: 35.001, lng: 139 }, path: null, vehicle: 'truck' });
  });

  it('fetches 25 ms after a route change, ignores centre moves while routed and drops a superseded answer', async () => {
    const t = setup();
    t.scheduler.routeChanged(route);
    t.host.advance(25);
    t.scheduler.centreChanged({ lat: 36, lng: 140 });
    t.host.advance(1000);
    expect(t.fetchIntel).toHaveBeenCalledTimes(1);
    t.scheduler.vehicleChanged('car');
    t.host.advance(25);
    expect(t.requests[0]!.request.signal?.aborted).toBe(true);
    const fresh = { ...EMPTY_ROAD_INTEL, speedWays: [] };
    t.requests[0]!.resolve({ ...EMPTY_ROAD_INTEL });
    t.requests[1]!.resolve(fresh);
    await Promise.resolve();
    await Promise.resolve();
    expect(t.results).toEqual([fresh]);
    expect(t.requests[1]!.request.vehicle).toBe('car');
  });

  it('leaves nothing running after stop', () => {
    const t = setup();
    t.scheduler.routeChanged(route);
    t.scheduler.stop();
    t.host.advance(1000);
    expect(t.fetchIntel).not.toHaveBeenCalled();
    expect(t.host.openHandles()).toBe(0);
  });
});
