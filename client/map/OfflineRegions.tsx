// The offline region list: pre-download a Kanto region's tiles (and the vector style) into the
// cache store, with progress, and show which regions are ready.
import { useEffect, useState } from 'preact/hooks';
import type { InterfaceLanguage } from '../core/i18n/languages';
import { TILE_BASE, VECTOR_STYLE_URL } from './mapRuntime';
import { mapMessages as messages } from './messages';
import { downloadRegion, isRegionReady, OFFLINE_REGIONS, regionTileUrls, TILE_CACHE_NAME, type OfflineRegion } from './offlineRegions';

type RegionState = 'unknown' | 'missing' | 'ready' | { readonly percent: number } | 'failed';

const REGION_LABEL = { tokyo: 'regionTokyo', kanagawa: 'regionKanagawa', chiba: 'regionChiba', saitama: 'regionSaitama' } as const;

const openCache = (): Promise<Cache | null> => (typeof caches === 'undefined' ? Promise.resolve(null) : caches.open(TILE_CACHE_NAME).catch(() => null));

export function OfflineRegions({ lang, onClose }: { lang: InterfaceLanguage; onClose: () => void }) {
  const text = (key: Parameters<typeof messages.text>[1], values?: Record<string, string | number>) => messages.text(lang, key, values);
  const [states, setStates] = useState<Record<string, RegionState>>({});
  const setState = (id: string, state: RegionState) => setStates((all) => ({ ...all, [id]: state }));

  useEffect(() => {
    let live = true;
    void openCache().then(async (cache) => {
      for (const region of OFFLINE_REGIONS) {
        const ready = cache ? await isRegionReady(regionTileUrls(region, TILE_BASE), cache) : false;
        if (live) setState(region.id, ready ? 'ready' : 'missing');
      }
    });
    return () => {
      live = false;
    };
  }, []);

  const download = async (region: OfflineRegion) => {
    const cache = await openCache();
    if (!cache) {
      setState(region.id, 'failed');
      return;
    }
    setState(region.id, { percent: 0 });
    const ok = await downloadRegion(regionTileUrls(region, TILE_BASE), {
      cache,
      fetch: (url) => window.fetch(url, { credentials: 'omit' }),
      styleUrl: VECTOR_STYLE_URL,
      onProgress: (percent) => setState(region.id, { percent }),
    });
    setState(region.id, ok ? 'ready' : 'failed');
  };

  return (
    <section class="tenvo-offline-panel" aria-label={text('offlineTitle')}>
      <div class="tenvo-map-sheet-head">
        <h3>{text('offlineTitle')}</h3>
        <button type="button" aria-label={text('close')} onClick={onClose}>
          ✕
        </button>
      </div>
      <p class="tenvo-offline-hint">{text('offlineHint')}</p>
      <ul class="tenvo-offline-region-list">
        {OFFLINE_REGIONS.map((region) => {
          const state = states[region.id] ?? 'unknown';
          const busy = typeof state === 'object';
          return (
            <li key={region.id} data-region={region.id}>
              <span>{text(REGION_LABEL[region.id])}</span>
              <small>{text('sizeMb', { size: region.sizeMb })}</small>
              {busy ? (
                <progress max={100} value={state.percent} aria-label={text('downloading', { percent: state.percent })} />
              ) : state === 'ready' ? (
                <span class="tenvo-offline-ready">{text('offlineReady')}</span>
              ) : (
                <button type="button" disabled={state === 'unknown'} onClick={() => void download(region)}>
                  {text('download')}
                </button>
              )}
              {state === 'failed' && <p role="alert">{text('offlineFailed')}</p>}
            </li>
          );
        })}
      </ul>
    </section>
  );
}
