// Kanto regions whose tiles can be pre-downloaded into the cache store for offline use.
import { rasterTileUrl } from './mapStyles';

export const TILE_CACHE_NAME = 'tenvo-map-tiles-cache';
export const OFFLINE_ZOOMS = [10, 11, 12, 13, 14] as const;
const MAX_URLS = 1200;
const BATCH = 8;
const READY_SAMPLE = 24;

export interface OfflineRegion {
  readonly id: 'tokyo' | 'kanagawa' | 'chiba' | 'saitama';
  readonly south: number;
  readonly north: number;
  readonly west: number;
  readonly east: number;
  readonly sizeMb: number;
}

export const OFFLINE_REGIONS: readonly OfflineRegion[] = [
  { id: 'tokyo', south: 35.5, north: 35.85, west: 139.5, east: 139.9, sizeMb: 18 },
  { id: 'kanagawa', south: 35.15, north: 35.55, west: 139.1, east: 139.75, sizeMb: 16 },
  { id: 'chiba', south: 35.45, north: 35.9, west: 139.65, east: 140.3, sizeMb: 19 },
  { id: 'saitama', south: 35.75, north: 36.15, west: 138.95, east: 139.9, sizeMb: 17 },
];

/** The web-mercator tile holding a point. */
export function tileOf(lat: number, lng: number, z: number): { x: number; y: number } {
  const n = 2 ** z;
  const rad = (lat * Math.PI) / 180;
  const x = Math.floor(((lng + 180) / 360) * n);
  const y = Math.floor(((1 - Math.log(Math.tan(rad) + 1 / Math.cos(rad)) / Math.PI) / 2) * n);
  return { x: Math.min(n - 1, Math.max(0, x)), y: Math.min(n - 1, Math.max(0, y)) };
}

const fill = (template: string, z: number, x: number, y: number) => template.replace('{z}', String(z)).replace('{x}', String(x)).replace('{y}', String(y));

/** The region's tile addresses, pale and standard for each tile, zoom by zoom, at most 1200. */
export function regionTileUrls(region: OfflineRegion, tileBase: string): string[] {
  const pale = rasterTileUrl('pale', tileBase);
  const std = rasterTileUrl('detail', tileBase);
  const urls: string[] = [];
  for (const z of OFFLINE_ZOOMS) {
    const from = tileOf(region.north, region.west, z);
    const to = tileOf(region.south, region.east, z);
    const tiles: Array<{ x: number; y: number }> = [];
    for (let x = from.x; x <= to.x; x += 1) for (let y = from.y; y <= to.y; y += 1) tiles.push({ x, y });
    if (z === 14) {
      const centre = tileOf((region.north + region.south) / 2, (region.west + region.east) / 2, z);
      tiles.sort((a, b) => (a.x - centre.x) ** 2 + (a.y - centre.y) ** 2 - ((b.x - centre.x) ** 2 + (b.y - centre.y) ** 2));
    }
    for (const { x, y } of tiles) {
      urls.push(fill(pale, z, x, y), fill(std, z, x, y));
      if (urls.length >= MAX_URLS) return urls.slice(0, MAX_URLS);
    }
  }
  return urls;
}

/** The cache store's parts this module uses (a `Cache`). */
export interface TileCache {
  match(url: string): Promise<Response | undefined>;
  put(url: string, response: Response): Promise<void>;
}

const needed = (count: number) => Math.max(1, Math.ceil(count * 0.95));

export interface DownloadDeps {
  readonly cache: TileCache;
  readonly fetch: (url: string) => Promise<Response>;
  readonly styleUrl: string;
  readonly onProgress?: (percent: number) => void;
  readonly signal?: AbortSignal;
}

/** Downloads the region's tiles (and the vector style first); true when 95 % are cached. */
export async function downloadRegion(urls: readonly string[], deps: DownloadDeps): Promise<boolean> {
  const { cache } = deps;
  try {
    if (!(await cache.match(deps.styleUrl))) {
      const style = await deps.fetch(deps.styleUrl);
      if (style.status === 200) await cache.put(deps.styleUrl, style);
    }
  } catch {
    // The raster tiles are still worth having without the style.
  }
  let cached = 0;
  for (let i = 0; i < urls.length; i += BATCH) {
    if (deps.signal?.aborted) return false;
    const batch = urls.slice(i, i + BATCH);
    const results = await Promise.all(
      batch.map(async (url) => {
        try {
          if (await cache.match(url)) return true;
          const response = await deps.fetch(url);
          if (response.status !== 200) return false;
          await cache.put(url, response);
          return true;
        } catch {
          return false;
        }
      }),
    );
    cached += results.filter(Boolean).length;
    deps.onProgress?.(Math.min(99, Math.floor(((i + batch.length) / urls.length) * 100)));
  }
  const ok = cached >= needed(urls.length);
  if (ok) deps.onProgress?.(100);
  return ok;
}

/** Whether 95 % of 24 addresses sampled evenly from the list are cached. */
export async function isRegionReady(urls: readonly string[], cache: TileCache): Promise<boolean> {
  if (!urls.length) return false;
  const count = Math.min(READY_SAMPLE, urls.length);
  const sample = Array.from({ length: count }, (_, i) => urls[Math.floor((i * urls.length) / count)]!);
  const hits = await Promise.all(sample.map((url) => cache.match(url).then(Boolean, () => false)));
  return hits.filter(Boolean).length >= needed(count);
}
