import { describe, expect, it } from 'vitest';
import { clampZoom, CLUSTER_CELL, clusterPins, fitView, paleTileTemplate, project, tileAddress, TILE_SIZE, unproject, visibleTiles } from '../mapGeometry';

const TOKYO = { lat: 35.6812, lng: 139.7671 };
const OSAKA = { lat: 34.7025, lng: 135.4959 };

describe('job map geometry', () => {
  it('projects and back', () => {
    const back = unproject(project(TOKYO, 13), 13);
    expect(back.lat).toBeCloseTo(TOKYO.lat, 6);
    expect(back.lng).toBeCloseTo(TOKYO.lng, 6);
  });

  it('fits every point inside the padding, never closer than zoom 12', () => {
    const view = fitView([TOKYO, OSAKA], 800, 600);
    const a = project(TOKYO, view.zoom);
    const b = project(OSAKA, view.zoom);
    expect(Math.abs(a.x - b.x)).toBeLessThanOrEqual(800 - 80);
    // One zoom step closer would not fit.
    const a2 = project(TOKYO, view.zoom + 1);
    const b2 = project(OSAKA, view.zoom + 1);
    expect(Math.abs(a2.x - b2.x)).toBeGreaterThan(800 - 80);
    expect(fitView([TOKYO], 800, 600)).toEqual({ center: expect.objectContaining({}), zoom: 12 });
    expect(fitView([], 800, 600)).toEqual({ center: TOKYO, zoom: 9 });
  });

  it('covers the view with tiles and keeps zoom within 5 to 18', () => {
    const tiles = visibleTiles(TOKYO, 9, 800, 600);
    expect(tiles.every((t) => t.left > -TILE_SIZE && t.left < 800 && t.top > -TILE_SIZE && t.top < 600)).toBe(true);
    expect(tiles.length).toBeGreaterThanOrEqual(Math.ceil(800 / TILE_SIZE) * Math.ceil(600 / TILE_SIZE));
    expect([clampZoom(2), clampZoom(30), clampZoom(12.4)]).toEqual([5, 18, 12]);
    expect(tileAddress(paleTileTemplate('https://tiles.example/'), { z: 9, x: 454, y: 201 })).toBe('https://tiles.example/xyz/pale/9/454/201.png');
  });

  describe('clusters', () => {
    // 128 jobs on one spot in Tokyo, a ring of 40 around Osaka station, and one lone pin in Sapporo.
    const pins = [
      ...Array.from({ length: 128 }, (_, i) => ({ item: `tokyo${i}`, point: TOKYO })),
      ...Array.from({ length: 40 }, (_, i) => ({ item: `osaka${i}`, point: { lat: OSAKA.lat + Math.sin(i) * 0.004, lng: OSAKA.lng + Math.cos(i) * 0.004 } })),
      { item: 'sapporo', point: { lat: 43.0687, lng: 141.3508 } },
    ];

    it.each([5, 7, 9, 12])('at zoom %d: every pin counted once, and no two marks overlap', (zoom) => {
      const clusters = clusterPins(pins, zoom);
      expect(clusters.flatMap((c) => c.members).sort()).toEqual(pins.map((p) => p.item).sort());
      for (const a of clusters) for (const b of clusters) if (a !== b) expect(Math.hypot(a.at.x - b.at.x, a.at.y - b.at.y)).toBeGreaterThanOrEqual(CLUSTER_CELL * 0.5);
      expect(clusters.find((c) => c.members.includes('tokyo0'))?.members).toHaveLength(128);
    });

    it('parts a ring of pins once zoomed in, and keeps a spot shared by many jobs together', () => {
      expect(clusterPins(pins, 9).find((c) => c.members.includes('osaka0'))?.members).toHaveLength(40);
      expect(clusterPins(pins, 17).filter((c) => String(c.members[0]).startsWith('osaka')).length).toBeGreaterThan(10);
      expect(clusterPins(pins, 18).find((c) => c.members.includes('tokyo0'))?.members).toHaveLength(128);
    });

    it('makes the same clusters for the same pins', () => {
      expect(clusterPins(pins, 8)).toEqual(clusterPins(pins, 8));
    });
  });
});
