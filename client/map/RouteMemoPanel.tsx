// The route memo panel: packs by route ▸ bin ▸ stop, the sample pack, import and export. "GO"
// shows the stop on the map with its locked path when the pack carries one.
import { useMemo, useRef, useState } from 'preact/hooks';
import type { InterfaceLanguage } from '../core/i18n/languages';
import { localStore } from '../core/storage/safeStorage';
import type { LatLng } from './geo';
import { mapMessages as messages } from './messages';
import { exportRouteMemoPack, importRouteMemoPack, readRouteMemoPacks, removeRouteMemoPack, sampleRouteMemoPack, saveRouteMemoPack, type RouteMemoPack, type RouteMemoStop } from './routeMemos';

interface Props {
  readonly lang: InterfaceLanguage;
  readonly userId: string | null;
  readonly onGo: (stop: RouteMemoStop, path: LatLng[]) => void;
  readonly onClose: () => void;
}

function download(fileName: string, text: string) {
  const url = URL.createObjectURL(new Blob([text], { type: 'application/json' }));
  const link = document.createElement('a');
  link.href = url;
  link.download = fileName;
  link.click();
  setTimeout(() => URL.revokeObjectURL(url), 1000);
}

async function offerFile(fileName: string, text: string) {
  const file = typeof File === 'undefined' ? null : new File([text], fileName, { type: 'application/json' });
  const nav = navigator as Navigator & { canShare?: (data: ShareData) => boolean; share?: (data: ShareData) => Promise<void> };
  if (file && nav.canShare?.({ files: [file] }) && nav.share) {
    try {
      await nav.share({ files: [file], title: fileName });
      return;
    } catch {
      // Cancelled: save it instead.
    }
  }
  download(fileName, text);
}

export function RouteMemoPanel({ lang, userId, onGo, onClose }: Props) {
  const text = (key: Parameters<typeof messages.text>[1], values?: Record<string, string | number>) => messages.text(lang, key, values);
  const [packs, setPacks] = useState<RouteMemoPack[]>(() => readRouteMemoPacks(localStore, userId));
  const [failed, setFailed] = useState(false);
  const input = useRef<HTMLInputElement>(null);

  const importFile = async (file: File | undefined) => {
    if (!file) return;
    const pack = file.size > 2_097_152 ? null : importRouteMemoPack(await file.text(), file.size, Date.now());
    setFailed(!pack);
    if (pack) setPacks(saveRouteMemoPack(localStore, userId, pack));
  };

  const bins = useMemo(
    () =>
      packs.map((pack) => {
        const groups = new Map<string, RouteMemoStop[]>();
        for (const stop of pack.stops) groups.set(stop.groupLabel, [...(groups.get(stop.groupLabel) ?? []), stop]);
        return { pack, groups: [...groups.entries()] };
      }),
    [packs],
  );

  const go = (stop: RouteMemoStop) => {
    const locked = stop.lockedGeometry?.coordinates.map(([lng, lat]) => ({ lat, lng })) ?? [];
    const origin = stop.originLat !== undefined && stop.originLng !== undefined ? [{ lat: stop.originLat, lng: stop.originLng }] : [];
    onGo(stop, locked.length >= 2 ? locked : [...origin, ...stop.waypoints, { lat: stop.lat, lng: stop.lng }]);
  };

  return (
    <section class="tenvo-route-memo-panel" aria-label={text('routeMemo')}>
      <div class="tenvo-map-sheet-head">
        <h3>{text('routeMemo')}</h3>
        <button type="button" aria-label={text('close')} onClick={onClose}>
          ✕
        </button>
      </div>
      <div class="tenvo-route-memo-actions">
        <button type="button" class="tenvo-route-memo-sample" onClick={() => setPacks(saveRouteMemoPack(localStore, userId, sampleRouteMemoPack(Date.now())))}>
          {text('loadSample')}
        </button>
        <button type="button" onClick={() => input.current?.click()}>
          {text('importPack')}
        </button>
        <input ref={input} type="file" accept=".json,application/json" hidden onChange={(e) => void importFile((e.target as HTMLInputElement).files?.[0])} />
      </div>
      {failed && <p role="alert">{text('importFailed')}</p>}
      {packs.length === 0 && <p>{text('noPacks')}</p>}
      {bins.map(({ pack, groups }) => (
        <details key={pack.id} open class="tenvo-route-memo-pack">
          <summary>
            {pack.routeNo} · {pack.title}
          </summary>
          <div class="tenvo-route-memo-actions">
            <button type="button" onClick={() => void offerFile(...(Object.values(exportRouteMemoPack(pack, Date.now())) as [string, string]))}>
              {text('exportPack')}
            </button>
            <button type="button" onClick={() => setPacks(removeRouteMemoPack(localStore, userId, pack.id))}>
              {text('deletePack')}
            </button>
          </div>
          {groups.map(([label, stops]) => (
            <div key={label} class="tenvo-route-memo-bin">
              <h4>{label}</h4>
              <ol>
                {stops.map((stop) => (
                  <li key={stop.id}>
                    <span>
                      <b>{stop.code}</b> {stop.name}
                    </span>
                    <small>{text('tripSummary', { km: stop.distanceKm.toFixed(1), min: Math.round(stop.durationMin) })}</small>
                    <button type="button" class="tenvo-route-memo-go" onClick={() => go(stop)}>
                      {text('go')}
                    </button>
                  </li>
                ))}
              </ol>
            </div>
          ))}
        </details>
      ))}
    </section>
  );
}
