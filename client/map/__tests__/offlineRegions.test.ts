import { describe, expect, it } from 'vitest';
import { downloadRegion, isRegionReady, OFFLINE_REGIONS, regionTileUrls, tileOf, type TileCache } from '../offlineRegions';

const BASE = 'https://tiles.example';
const tokyo = OFFLINE_REGIONS[0]!;

function memoryCache(initial: string[] = []): TileCache & { urls: Set<string> } {
  const urls = new Set(initial);
  return { urls, match: async (url) => (urls.has(url) ? new Response('x') : undefined), put: async (url) => void urls.add(url) };
}

describe('offline tile lists', () => {
  it('numbers tiles as web mercator does', () => {
    expect(tileOf(35.6812, 139.7671, 14)).toEqual({ x: 14552, y: 6451 });
    expect(tileOf(0, 0, 1)).toEqual({ x: 1, y: 1 });
  });

  it('lists pale and standard tiles zoom by zoom, the zoom-14 ones nearest the centre first, at most 1200', () => {
    const urls = regionTileUrls(tokyo, BASE);
    expect(urls).toHaveLength(1086);
    expect(regionTileUrls(OFFLINE_REGIONS[3]!, BASE)).toHaveLength(1200);
    expect(urls[0]).toMatch(/^https:\/\/tiles\.example\/xyz\/pale\/10\/\d+\/\d+\.png$/);
    expect(urls[1]).toBe(urls[0]!.replace('/pale/', '/std/'));
    const firstZ14 = urls.find((url) => url.includes('/14/'))!;
    const centre = tileOf((tokyo.north + tokyo.south) / 2, (tokyo.west + tokyo.east) / 2, 14);
    expect(firstZ14).toBe(`${BASE}/xyz/pale/14/${centre.x}/${centre.y}.png`);
  });
});

describe('downloading a region', () => {
  const urls = Array.from({ length: 40 }, (_, i) => `${BASE}/t/${i}.png`);
  const styleUrl = `${BASE}/styles/liberty`;

  it.each([
    ['every tile answers', () => 200, true],
    ['two of forty fail (95 % still cached)', (i: number) => (i < 2 ? 404 : 200), true],
    ['three of forty fail', (i: number) => (i < 3 ? 500 : 200), false],
  ])('%s', async (_name, status, ok) => {
    const cache = memoryCache([urls[5]!]);
    const fetched: string[] = [];
    const progress: number[] = [];
    const result = await downloadRegion(urls, {
      cache,
      styleUrl,
      onProgress: (p) => progress.push(p),
      fetch: async (url) => {
        fetched.push(url);
        const index = urls.indexOf(url);
        return new Response('tile', { status: index < 0 ? 200 : status(index === 5 ? 99 : index) });
      },
    });
    expect(result).toBe(ok);
    // The style first; a tile already cached is not fetched again.
    expect(fetched[0]).toBe(styleUrl);
    expect(fetched).not.toContain(urls[5]);
    expect(progress.slice(0, -1).every((p) => p <= 99)).toBe(true);
    expect(progress[progress.length - 1]).toBe(ok ? 100 : 99);
  });

  it('counts a region ready when 95 % of 24 sampled tiles are cached', async () => {
    const list = regionTileUrls(tokyo, BASE);
    expect(await isRegionReady(list, memoryCache(list))).toBe(true);
    expect(await isRegionReady(list, memoryCache(list.slice(0, 600)))).toBe(false);
    expect(await isRegionReady([], memoryCache())).toBe(false);
  });
});
