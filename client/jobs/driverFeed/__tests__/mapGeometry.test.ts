import { describe, expect, it } from 'vitest';
import { clampZoom, fitView, paleTileTemplate, project, tileAddress, TILE_SIZE, unproject, visibleTiles } from '../mapGeometry';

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
});
