// The full-screen map dialog: the map in the chosen style mode with listing pins and saved
// places, the trip recorder, sharing, and the offline regions. The renderer arrives with its own
// module (mapView.ts) only when the dialog opens.
import { useCallback, useEffect, useMemo, useRef, useState } from 'preact/hooks';
import type { OverlayProps } from '../core/features/manifest';
import { useShell } from '../core/navigation/shellContext';
import { localStore } from '../core/storage/safeStorage';
import { isInJapan, pathMeters, TOKYO_STATION, type LatLng, haversineMeters } from './geo';
import { listingPins, type MapEntityPin } from './listingPins';
import { readLastPosition, writeLastPosition, isPhoneClass } from './mapCamera';
import type { MapOpenParams } from './mapAddress';
import { mapMessages as messages } from './messages';
import { layerModeAtOpen, LAYER_MODES, storeLayerMode, styleForMode, type LayerMode, type VectorStyleState } from './mapStyles';
import { loadVectorStyle, mapStore, syncMapPlaces, TILE_BASE, fetchShare } from './mapRuntime';
import type { MapView } from './mapView';
import type { MapStore } from './mapStore';
import type { MapPlace } from './places';
import { addressWithoutShare, readShareAnswer, readSharedAddress } from './shareLinks';
import { ShareDialog, type ShareSubject } from './ShareDialog';
import { TripRecorder } from './TripRecorder';
import { OfflineRegions } from './OfflineRegions';
import { RouteMemoPanel } from './RouteMemoPanel';
import { PlaceSearch, needsRefine, precisionLabel, type LocalMatch } from './PlaceSearch';
import { getJson, GEOCODE_HOSTS, reverseCache } from './geocode/geocodeRuntime';
import { reverseGeocode, type PlaceResult } from './geocode/placeSearch';
import type { Precision } from './geocode/addressQuery';
import './tenvoMap.css';

type LoadState = 'loading' | 'ready' | 'error';
const rendererModule = () => import('./mapView');

/** Waits (a little) for the Japanese face, so the first labels are not drawn in a fallback font. */
async function japaneseFontReady(timeoutMs = 1500): Promise<void> {
  const fonts = typeof document === 'undefined' ? undefined : document.fonts;
  if (!fonts) return;
  await Promise.race([fonts.load("24px 'Tenvo Japanese'", '東京駅').catch(() => undefined), new Promise((resolve) => setTimeout(resolve, timeoutMs))]);
}
const PLACEHOLDER = 'placeholder';
type Selection =
  | { readonly kind: 'pin'; readonly pin: MapEntityPin }
  | { readonly kind: 'place'; readonly place: MapPlace }
  | { readonly kind: 'point'; readonly point: LatLng; readonly name: string; readonly address?: string; readonly precision?: Precision };

const LAYER_LABEL = { vector3d: 'layerVector3d', pale: 'layerPale', detail: 'layerDetail', satellite: 'layerSat' } as const;

function useOnline(): boolean {
  const [online, setOnline] = useState(() => navigator.onLine !== false);
  useEffect(() => {
    const on = () => setOnline(true);
    const off = () => setOnline(false);
    window.addEventListener('online', on);
    window.addEventListener('offline', off);
    return () => {
      window.removeEventListener('online', on);
      window.removeEventListener('offline', off);
    };
  }, []);
  return online;
}

function startCentre(start: MapOpenParams['startPos']): LatLng {
  if (start && isInJapan(start.lat, start.lng)) return { lat: start.lat, lng: start.lng };
  return readLastPosition(localStore) ?? TOKYO_STATION;
}

export default function TenvoMap({ params, onClose }: OverlayProps<MapOpenParams | undefined>) {
  const { lang, profile, dark } = useShell();
  const text = useCallback((key: Parameters<typeof messages.text>[1], values?: Record<string, string | number>) => messages.text(lang, key, values), [lang]);
  const online = useOnline();
  const userId = typeof profile?.id === 'string' ? profile.id : null;
  const [mode, setMode] = useState<LayerMode>(() => layerModeAtOpen(localStore));
  const [vector, setVector] = useState<VectorStyleState>({ status: 'loading' });
  const [load, setLoad] = useState<LoadState>('loading');
  // The style (by its first source) the renderer last finished drawing.
  const [renderedStyle, setRenderedStyle] = useState<string | null>(null);
  const [mount, setMount] = useState(0);
  const [layersOpen, setLayersOpen] = useState(false);
  const [attribOpen, setAttribOpen] = useState(false);
  const [selection, setSelection] = useState<Selection | null>(null);
  const [store, setStore] = useState<MapStore | null>(null);
  const [places, setPlaces] = useState<MapPlace[]>([]);
  const [notice, setNotice] = useState<string | null>(null);
  const [path, setPath] = useState<LatLng[]>([]);
  const [share, setShare] = useState<ShareSubject | null>(null);
  const [panel, setPanel] = useState<'none' | 'offline' | 'memo'>('none');
  const [userPoint, setUserPoint] = useState<LatLng | null>(null);
  const container = useRef<HTMLDivElement>(null);
  const view = useRef<MapView | null>(null);
  const centre = useRef<LatLng>(startCentre(params?.startPos));

  const pins = useMemo(() => listingPins(params?.jobs ?? [], params?.schools ?? []), [params?.jobs, params?.schools]);
  const style = useMemo(() => styleForMode(mode, { online, vector, tileBase: TILE_BASE }), [mode, online, vector]);
  const styleRef = useRef(style);
  styleRef.current = style;
  const styleSource = Object.keys(style.sources)[0] ?? PLACEHOLDER;
  // The placeholder shown while the vector style is on its way does not count as the map.
  const rendered = renderedStyle === styleSource && styleSource !== PLACEHOLDER;
  const styleSourceRef = useRef(styleSource);
  styleSourceRef.current = styleSource;

  // The vector style document and the renderer: fetched together as the dialog opens.
  useEffect(() => {
    void rendererModule().catch(() => undefined);
    let live = true;
    void loadVectorStyle().then((state) => live && setVector(state));
    return () => {
      live = false;
    };
  }, []);

  const refreshPlaces = useCallback((held: MapStore) => setPlaces(held.listPlaces(userId, { includeRecent: false, includeDeleted: false })), [userId]);

  // The local store, then one sync of the user's places.
  useEffect(() => {
    let live = true;
    void mapStore().then((held) => {
      if (!live) return;
      setStore(held);
      refreshPlaces(held);
      void syncMapPlaces().then((result) => live && (refreshPlaces(held), result.rejectedIds.length && setNotice(text('placeRejected'))));
    });
    return () => {
      live = false;
    };
  }, [refreshPlaces, text]);

  // The renderer: created when the dialog opens (and again on "Retry"), once the first style to
  // show is known, so the vector map is not drawn twice (placeholder, then the real style).
  const styleKnown = !(mode === 'vector3d' && online && vector.status === 'loading');
  useEffect(() => {
    if (!styleKnown) return undefined;
    let live = true;
    setLoad('loading');
    setRenderedStyle(null);
    void Promise.all([rendererModule(), japaneseFontReady()])
      .then(([{ createMapView }]) => {
        if (!live || !container.current) return;
        view.current = createMapView({
          container: container.current,
          style: styleRef.current,
          center: centre.current,
          zoom: params?.startPos?.zoom ?? 13,
          phoneClass: isPhoneClass(window),
          onPinSelect: (id) => {
            const pin = pinsRef.current.find((p) => p.id === id);
            if (pin) setSelection({ kind: 'pin', pin });
          },
          onMarkerSelect: (id) => {
            const place = placesRef.current.find((p) => p.id === id);
            if (place) setSelection({ kind: 'place', place });
          },
          onError: ({ sourceId, message }) => {
            console.warn('[map] renderer error', sourceId ?? '', message);
            if (sourceId) return;
            if (modeRef.current === 'vector3d') {
              setMode('pale');
              setLoad('ready');
            } else {
              setLoad('error');
            }
          },
          onRendered: () => {
            setLoad('ready');
            setRenderedStyle(styleSourceRef.current);
          },
          onTap: (point) => onTapRef.current(point),
          onMove: (point) => {
            centre.current = point;
            writeLastPosition(localStore, point);
          },
        });
        view.current.setPins(pinsRef.current, null);
      })
      .catch(() => live && setLoad('error'));
    return () => {
      live = false;
      view.current?.destroy();
      view.current = null;
    };
  }, [mount, styleKnown]);

  const pinsRef = useRef(pins);
  pinsRef.current = pins;
  const placesRef = useRef(places);
  placesRef.current = places;
  const modeRef = useRef(mode);
  modeRef.current = mode;

  const firstStyle = useRef(true);
  useEffect(() => {
    if (firstStyle.current) {
      firstStyle.current = false;
      return;
    }
    view.current?.setStyle(style);
  }, [style]);

  useEffect(() => view.current?.setPins(pins, selection?.kind === 'pin' ? selection.pin.id : null), [pins, selection, load]);
  useEffect(() => view.current?.setMarkers(places.map((p) => ({ id: p.id, point: p, emoji: p.emoji, label: p.name }))), [places, load]);
  useEffect(() => view.current?.setPath(path), [path, load]);
  useEffect(() => view.current?.setUser(userPoint), [userPoint, load]);

  // A shared place, route or trip in the page address: shown once, then the address is cleaned.
  useEffect(() => {
    const shared = readSharedAddress(window.location);
    if (!shared) return;
    window.history.replaceState(window.history.state, '', addressWithoutShare(window.location.href));
    if (shared.kind === 'point') {
      setSelection({ kind: 'point', point: shared.point, name: shared.name });
      view.current?.flyTo(shared.point);
      centre.current = shared.point;
      return;
    }
    const showRoute = (points: LatLng[], name: string) => {
      const destination = points[points.length - 1];
      if (!destination) return;
      setPath(points);
      setSelection({ kind: 'point', point: destination, name });
      centre.current = destination;
    };
    if (shared.kind === 'route') {
      showRoute(shared.points, shared.name);
      return;
    }
    void fetchShare(shared.id)
      .then((body) => {
        const answer = readShareAnswer(body);
        if (answer) showRoute(answer.points, answer.title);
        else setNotice(text('shareNotFound'));
      })
      .catch(() => setNotice(text('shareNotFound')));
  }, [text]);

  useEffect(() => {
    if (path.length >= 2 && rendered) view.current?.fitPath(path);
  }, [path, rendered]);

  // Escape closes the innermost layer first, then the dialog.
  const escapeRef = useRef(() => {});
  escapeRef.current = () => {
    if (share) setShare(null);
    else if (layersOpen || attribOpen || panel !== 'none') (setLayersOpen(false), setAttribOpen(false), setPanel('none'));
    else if (selection) setSelection(null);
    else onClose();
  };
  useEffect(() => {
    const onKey = (event: KeyboardEvent) => event.key === 'Escape' && !event.defaultPrevented && escapeRef.current();
    window.addEventListener('keydown', onKey);
    return () => window.removeEventListener('keydown', onKey);
  }, []);

  const chooseMode = (next: LayerMode) => {
    setMode(next);
    storeLayerMode(localStore, next);
    setLayersOpen(false);
  };

  const savePlace = async (input: { point: LatLng; name: string; address?: string }) => {
    if (!store) return;
    try {
      const saved = await store.upsertPlace({ lat: input.point.lat, lng: input.point.lng, name: input.name, address: input.address ?? '', category: 'favorite' }, userId);
      refreshPlaces(store);
      if (saved) setSelection({ kind: 'place', place: saved });
      setNotice(text('placeSaved'));
      const result = await syncMapPlaces();
      refreshPlaces(store);
      if (result.rejectedIds.length) setNotice(text('placeRejected'));
    } catch {
      setNotice(text('placeInvalid'));
    }
  };

  const deletePlace = async (place: MapPlace) => {
    if (!store) return;
    await store.softDeletePlace(place.id);
    setSelection(null);
    refreshPlaces(store);
    void syncMapPlaces().then(() => refreshPlaces(store));
  };

  const localMatches = useCallback(
    (query: string): LocalMatch[] => {
      const q = query.toLowerCase();
      const fromPlaces = places.filter((p) => `${p.name} ${p.address}`.toLowerCase().includes(q)).map((place) => ({ key: place.id, label: `${place.emoji} ${place.name}`, detail: place.address, point: place as LatLng, choose: () => (setSelection({ kind: 'place', place }), view.current?.flyTo(place)) }));
      const fromPins = pins.filter((p) => `${p.name} ${p.subtitle} ${p.address}`.toLowerCase().includes(q)).map((pin) => ({ key: pin.id, label: pin.name, detail: pin.address, point: pin as LatLng, choose: () => (setSelection({ kind: 'pin', pin }), view.current?.flyTo(pin)) }));
      return [...fromPlaces, ...fromPins];
    },
    [places, pins],
  );
  const savedAsResults = useCallback(
    (): PlaceResult[] => places.map((p) => ({ id: p.id, name: p.name, address: p.address, lat: p.lat, lng: p.lng, kind: 'saved', source: 'saved', precision: 'poi' })),
    [places],
  );
  const chooseResult = useCallback((place: PlaceResult) => {
    tapRun.current?.abort();
    setSelection({ kind: 'point', point: place, name: place.name, address: place.address, precision: place.precision });
    view.current?.flyTo(place);
  }, []);

  // A tap on the map names the point: at once as "Selected Point" with its coordinates, then by
  // the reverse geocoders when they answer.
  const tapRun = useRef<AbortController | null>(null);
  const onTap = useCallback(
    (point: LatLng) => {
      tapRun.current?.abort();
      const run = new AbortController();
      tapRun.current = run;
      const coordinates = `${point.lat.toFixed(5)}, ${point.lng.toFixed(5)}`;
      setSelection({ kind: 'point', point, name: text('selectedPoint'), address: coordinates });
      void reverseGeocode(point.lat, point.lng, lang, run.signal, { hosts: GEOCODE_HOSTS, getJson, cache: reverseCache })
        .then((named) => {
          if (named && !run.signal.aborted) setSelection({ kind: 'point', point, name: named.name, address: named.address || coordinates });
        })
        .catch(() => undefined);
    },
    [lang, text],
  );
  const onTapRef = useRef(onTap);
  onTapRef.current = onTap;

  const selectedPoint: LatLng | null = selection ? (selection.kind === 'pin' ? selection.pin : selection.kind === 'place' ? selection.place : selection.point) : null;
  const selectedName = selection ? (selection.kind === 'pin' ? selection.pin.name : selection.kind === 'place' ? selection.place.name : selection.name) : '';
  const selectedAddress = selection ? (selection.kind === 'pin' ? selection.pin.address : selection.kind === 'place' ? selection.place.address : (selection.address ?? '')) : '';
  const from = userPoint ?? centre.current;
  const distanceKm = selectedPoint ? haversineMeters(from, selectedPoint) / 1000 : 0;

  const rootClass = ['tenvo-map', dark && 'is-dark', mode === 'satellite' && 'is-satellite', mode === 'vector3d' && 'is-vector3d'].filter(Boolean).join(' ');

  return (
    <div class={rootClass} role="dialog" aria-modal="true" aria-label={text('mapTitle')} data-testid="map-overlay" data-layer-mode={mode} data-style-source={styleSource} data-load={load} data-rendered={rendered ? '1' : '0'} data-pin-count={pins.length} data-online={online ? '1' : '0'}>
      <div class="tenvo-map-canvas" ref={container} />
      <div class="tenvo-map-top">
        <button type="button" class="tenvo-map-back" aria-label={text('close')} onClick={onClose}>
          ←
        </button>
        <PlaceSearch text={text} userId={userId} from={() => userPoint ?? centre.current} localMatches={localMatches} savedPlaces={savedAsResults} onChoose={chooseResult} />
        {!online && <span class="tenvo-map-offline-badge">{text('offlineBadge')}</span>}
      </div>
      {places.length > 0 && (
        <div class="tenvo-saved-places-chips" aria-label={text('savedPlaces')}>
          {places.map((place) => (
            <button type="button" key={place.id} class={place.rejectedAt ? 'is-rejected' : ''} onClick={() => (setSelection({ kind: 'place', place }), view.current?.flyTo(place))}>
              {place.emoji} {place.name}
            </button>
          ))}
        </div>
      )}
      <div class="tenvo-map-side">
        <button type="button" class="tenvo-map-layers-toggle" aria-expanded={layersOpen} aria-label={text('layers')} onClick={() => setLayersOpen((open) => !open)}>
          🗺️
        </button>
        <button type="button" class="tenvo-map-offline-toggle" aria-label={text('offlineTitle')} onClick={() => setPanel((p) => (p === 'offline' ? 'none' : 'offline'))}>
          📥
        </button>
        <button type="button" class="tenvo-route-memo-toggle" aria-label={text('openRouteMemo')} onClick={() => setPanel((p) => (p === 'memo' ? 'none' : 'memo'))}>
          📒
        </button>
        <button type="button" class="tenvo-map-attrib-toggle" aria-expanded={attribOpen} aria-label={text('attribution')} onClick={() => setAttribOpen((open) => !open)}>
          i
        </button>
      </div>
      {layersOpen && (
        <div class="tenvo-map-layers" role="group" aria-label={text('layers')}>
          {LAYER_MODES.map((id) => (
            <button type="button" key={id} data-mode={id} aria-pressed={mode === id} onClick={() => chooseMode(id)}>
              {text(LAYER_LABEL[id])}
            </button>
          ))}
        </div>
      )}
      {attribOpen && (
        <div class="tenvo-map-attrib" role="note">
          {Object.values(style.sources).map((source, i) => (
            <p key={i}>{String(source.attribution ?? '').replace(/<[^>]*>/g, '')}</p>
          ))}
        </div>
      )}
      {panel === 'offline' && <OfflineRegions lang={lang} onClose={() => setPanel('none')} />}
      {panel === 'memo' && (
        <RouteMemoPanel
          lang={lang}
          userId={userId}
          onClose={() => setPanel('none')}
          onGo={(stop, memoPath) => {
            setPanel('none');
            setPath(memoPath.length >= 2 ? memoPath : []);
            setSelection({ kind: 'point', point: stop, name: `${stop.code} ${stop.name}` });
            if (memoPath.length < 2) view.current?.flyTo(stop);
          }}
        />
      )}
      {selection && selectedPoint && (
        <section class="tenvo-map-sheet" aria-label={selectedName}>
          <div class="tenvo-map-sheet-head">
            <h3 class="tenvo-map-sheet-title">{selectedName}</h3>
            <button type="button" class="tenvo-map-sheet-close" aria-label={text('close')} onClick={() => setSelection(null)}>
              ✕
            </button>
          </div>
          {selectedAddress && <p class="tenvo-map-sheet-addr">{selectedAddress}</p>}
          {selection.kind === 'point' && selection.precision && (
            <p class="tenvo-map-sheet-precision" data-precision={selection.precision}>
              {text(precisionLabel(selection.precision))}
              {needsRefine(selection.precision) && <small> · {text('refineHint')}</small>}
            </p>
          )}
          {selection.kind === 'pin' && selection.pin.badge && <p class="tenvo-map-sheet-badge">{selection.pin.badge}</p>}
          {selection.kind === 'place' && selection.place.rejectedAt ? <p class="tenvo-map-sheet-warning">{text('placeRejected')}</p> : null}
          <p class="tenvo-map-sheet-meta">
            {text('away', { distance: distanceKm < 1 ? `${Math.round(distanceKm * 1000)} m` : `${distanceKm.toFixed(1)} km` })} · {text('driveAbout', { minutes: Math.max(1, Math.round((distanceKm / 35) * 60)) })}
          </p>
          <div class="tenvo-map-sheet-actions">
            {selection.kind === 'pin' && (
              <button type="button" onClick={() => (selection.pin.kind === 'job' ? params?.onOpenJob?.(selection.pin.raw) : params?.onOpenSchool?.(selection.pin.raw))}>
                {text(selection.pin.kind === 'job' ? 'openJob' : 'openSchool')}
              </button>
            )}
            {selection.kind !== 'place' && (
              <button type="button" class="tenvo-map-save-place" onClick={() => void savePlace({ point: selectedPoint, name: selectedName, address: selectedAddress })}>
                {text('savePlace')}
              </button>
            )}
            {selection.kind === 'place' && (
              <button type="button" class="tenvo-map-delete-place" onClick={() => void deletePlace(selection.place)}>
                {text('deletePlace')}
              </button>
            )}
            <button type="button" class="tenvo-map-share-place" onClick={() => setShare({ kind: 'place', point: selectedPoint, title: selectedName })}>
              {text('share')}
            </button>
          </div>
        </section>
      )}
      <TripRecorder
        lang={lang}
        userId={userId}
        store={store}
        onPath={setPath}
        onPosition={setUserPoint}
        onRecordingStateChange={params?.onRecordingStateChange}
        onShare={(trip) => setShare({ kind: 'route', points: trip.points, title: trip.title, meters: trip.meters, seconds: trip.seconds, clip: trip.clip })}
        onWhereTo={() => (document.querySelector('.tenvo-map-search') as HTMLInputElement | null)?.focus()}
        onShareView={() => setShare(path.length >= 2 ? { kind: 'route', points: path, title: selectedName, meters: pathMeters(path), seconds: 0, clip: false } : { kind: 'place', point: selectedPoint ?? centre.current, title: selectedName })}
        home={places.find((p) => p.category === 'home') ?? null}
      />
      {share && <ShareDialog lang={lang} subject={share} home={places.find((p) => p.category === 'home') ?? null} onClose={() => setShare(null)} />}
      {notice && (
        <div class="tenvo-map-toast" role="status" onClick={() => setNotice(null)}>
          {notice}
        </div>
      )}
      {load === 'loading' && !rendered && (
        <div class="tenvo-map-veil" role="status">
          {text('loadingMap')}
        </div>
      )}
      {load === 'error' && (
        <div class="tenvo-map-veil tenvo-map-veil--error" role="alert">
          <p>{text('loadFailed')}</p>
          <button type="button" onClick={() => setMount((n) => n + 1)}>
            {text('retry')}
          </button>
        </div>
      )}
    </div>
  );
}
