import { describe, expect, it } from 'vitest';
import { memoryStorage, safeStorage } from '../../core/storage/safeStorage';
import { exportRouteMemoPack, importRouteMemoPack, MAX_IMPORT_BYTES, readRouteMemoPacks, sampleRouteMemoPack, saveRouteMemoPack } from '../routeMemos';

const NOW = Date.UTC(2026, 11, 13, 9);
const stop = (extra: Record<string, unknown> = {}) => ({ lat: 35.68, lng: 139.76, ...extra });
const file = (value: unknown) => JSON.stringify(value);

describe('importing a route memo pack', () => {
  it.each([
    ['a file one byte over the limit', file({ stops: [stop()] }), MAX_IMPORT_BYTES + 1],
    ['text that is not JSON', '{"stops": [', 10],
    ['a list at the top', file([stop()]), 10],
    ['an object with neither pack nor stops', file({ title: 'x' }), 10],
  ])('ignores %s', (_name, text, size) => {
    expect(importRouteMemoPack(text, size, NOW)).toBeNull();
  });

  it('reads a pack, skipping stops without valid coordinates, with the defaults', () => {
    const pack = importRouteMemoPack(file({ pack: { stops: [stop(), stop({ lat: 91 }), stop({ lng: 'x' }), stop({ name: 'Depot', code: 'A-1', groupLabel: '2便', routeMode: 'toll' })] } }), 100, NOW)!;
    expect(pack).toMatchObject({ id: `imported_${NOW}`, routeNo: '101', title: 'Imported Route', isSample: false });
    expect(pack.stops.map((s) => [s.name, s.code, s.groupLabel, s.routeMode])).toEqual([
      ['Stop #1', '#1', '1便', 'free'],
      ['Depot', 'A-1', '2便', 'toll'],
    ]);
  });

  it('cuts texts, clamps numbers, keeps limited lists and turns unknown modes into free', () => {
    const [read] = importRouteMemoPack(
      file({
        stops: [
          stop({
            id: 'i'.repeat(100),
            name: 'n'.repeat(300),
            memo: 'm'.repeat(900),
            routeMode: 'teleport',
            distanceKm: 99999,
            durationMin: -5,
            tollYen: 1e9,
            waypoints: Array.from({ length: 80 }, () => ({ lat: 35, lng: 139 })),
            tollEntries: Array.from({ length: 30 }, (_, i) => `IC${i}`),
            lockedGeometry: { type: 'LineString', coordinates: Array.from({ length: 5000 }, (_, i) => [139 + i * 1e-5, 35]) },
            lockedSteps: Array.from({ length: 300 }, () => ({})),
          }),
        ],
      }),
      100,
      NOW,
    )!.stops;
    expect(read!.id).toHaveLength(64);
    expect(read!.name).toHaveLength(160);
    expect(read!.memo).toHaveLength(500);
    expect(read).toMatchObject({ routeMode: 'free', distanceKm: 5000, durationMin: 0, tollYen: 100000 });
    expect(read!.waypoints).toHaveLength(64);
    expect(read!.tollEntries).toHaveLength(20);
    expect(read!.lockedGeometry!.coordinates).toHaveLength(4000);
    expect(read!.lockedSteps).toHaveLength(200);
  });
});

describe('exporting and keeping packs', () => {
  it('names the file from the title and writes the format, time and pack', () => {
    const pack = sampleRouteMemoPack(NOW);
    const { fileName, text } = exportRouteMemoPack({ ...pack, title: 'Tokyo: "north" / run?  <A>' }, NOW);
    expect(fileName).toBe('Tokyo_north_run_A_.tenvo-route.json');
    expect(JSON.parse(text)).toMatchObject({ format: 'tenvo-route-pack-v1', exportedAt: new Date(NOW).toISOString(), pack: { routeNo: '101' } });
    expect(text).toContain('\n  "format"');
    expect(exportRouteMemoPack({ ...pack, title: '' }, NOW).fileName).toBe('tenvo-route.tenvo-route.json');
  });

  it('has three bins of three stops in the sample, each ending with the return leg, and an exported pack imports again', () => {
    const pack = sampleRouteMemoPack(NOW);
    expect(pack.stops.map((s) => s.groupLabel)).toEqual(['1便', '1便', '1便', '2便', '2便', '2便', '3便', '3便', '3便']);
    expect(pack.stops.filter((s) => s.code === '帰着')).toHaveLength(3);
    const { text } = exportRouteMemoPack(pack, NOW);
    expect(importRouteMemoPack(text, text.length, NOW + 1)!.stops).toEqual(pack.stops);
  });

  it('keeps each user’s packs under their own key, the newest first', () => {
    const data = memoryStorage();
    const store = safeStorage(() => data);
    saveRouteMemoPack(store, 'u1', sampleRouteMemoPack(NOW));
    saveRouteMemoPack(store, 'u1', { ...sampleRouteMemoPack(NOW), id: 'other', title: 'Other' });
    expect(readRouteMemoPacks(store, 'u1').map((p) => p.title)).toEqual(['Other', 'Route 101']);
    expect(readRouteMemoPacks(store, 'u2')).toEqual([]);
    expect([...data.data.keys()]).toEqual(['tenvo_saved_route_memos_v1:u1']);
  });
});
