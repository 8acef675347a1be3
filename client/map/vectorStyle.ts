// The vector style document: fetched once per page life (without credentials, 5 s at most),
// patched, and kept in memory; when the network fails, the copy the offline download cached.
import { patchVectorStyle, readStyleDocument, type VectorStyleState } from './mapStyles';
import { TILE_CACHE_NAME } from './offlineRegions';

export const STYLE_TIMEOUT_MS = 5000;

export interface StyleLoaderDeps {
  readonly fetch: typeof fetch;
  readonly caches?: CacheStorage | null;
  readonly setTimeout: (callback: () => void, ms: number) => unknown;
  readonly clearTimeout: (handle: unknown) => void;
}

async function parse(response: Response | undefined): Promise<VectorStyleState | null> {
  if (!response || !response.ok) return null;
  try {
    const style = readStyleDocument(await response.json());
    return style ? { status: 'ready', style: patchVectorStyle(style) } : null;
  } catch {
    return null;
  }
}

export function createStyleLoader(url: string, deps: StyleLoaderDeps): () => Promise<VectorStyleState> {
  let ready: VectorStyleState | null = null;
  let pending: Promise<VectorStyleState> | null = null;

  async function fetchOnce(): Promise<VectorStyleState> {
    const controller = new AbortController();
    const timer = deps.setTimeout(() => controller.abort(), STYLE_TIMEOUT_MS);
    try {
      const fetched = await parse(await deps.fetch(url, { credentials: 'omit', mode: 'cors', signal: controller.signal }).catch(() => undefined));
      if (fetched) return fetched;
      const cache = deps.caches ? await deps.caches.open(TILE_CACHE_NAME).catch(() => null) : null;
      return (await parse(await cache?.match(url).catch(() => undefined))) ?? { status: 'failed' };
    } finally {
      deps.clearTimeout(timer);
    }
  }

  return () => {
    if (ready) return Promise.resolve(ready);
    pending ??= fetchOnce().then((state) => {
      pending = null;
      if (state.status === 'ready') ready = state;
      return state;
    });
    return pending;
  };
}
