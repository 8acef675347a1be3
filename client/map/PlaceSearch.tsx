// The map's search bar and result list: matching saved places and listing pins at once, then
// the geocoders 350 ms after the last keystroke (each keystroke cancels the search before it).
// Shorter input shows the recent choices. Arrow keys move through the list, Enter chooses,
// Escape clears.
import { useEffect, useMemo, useRef, useState } from 'preact/hooks';
import { localStore } from '../core/storage/safeStorage';
import { haversineMeters, type LatLng } from './geo';
import { geocodeDeps } from './geocode/geocodeRuntime';
import { readRecent, rememberRecent, searchPlaces, type PlaceResult } from './geocode/placeSearch';
import type { Precision } from './geocode/addressQuery';
import type { mapMessages } from './messages';

type TextKey = Parameters<typeof mapMessages.text>[1];
export const RECENT_KEY = 'tenvo_map_recent';
export const SEARCH_DELAY_MS = 350;

/** A local match (a saved place or a pin) shown above the geocoder results. */
export interface LocalMatch {
  readonly key: string;
  readonly label: string;
  readonly detail: string;
  readonly point: LatLng;
  readonly choose: () => void;
}

const PRECISION_LABEL: Readonly<Record<Precision, TextKey>> = { building: 'precisionBuilding', block: 'precisionBlock', poi: 'precisionPoi', town: 'precisionTown' };
export const precisionLabel = (p: Precision): TextKey => PRECISION_LABEL[p];
export const needsRefine = (p: Precision) => p === 'block' || p === 'town';

type Status = { readonly kind: 'idle' } | { readonly kind: 'searching' } | { readonly kind: 'done'; readonly results: readonly PlaceResult[]; readonly offline: boolean } | { readonly kind: 'failed' };

export function PlaceSearch(props: {
  readonly text: (key: TextKey, values?: Record<string, string | number>) => string;
  readonly userId: string | null;
  readonly from: () => LatLng;
  readonly localMatches: (query: string) => readonly LocalMatch[];
  readonly savedPlaces: () => readonly PlaceResult[];
  readonly onChoose: (place: PlaceResult) => void;
}) {
  const { text, userId } = props;
  const recentKey = userId ? `${RECENT_KEY}:${userId}` : RECENT_KEY;
  const [query, setQuery] = useState('');
  const [focused, setFocused] = useState(false);
  const [status, setStatus] = useState<Status>({ kind: 'idle' });
  const [recent, setRecent] = useState<PlaceResult[]>(() => readRecent(localStore.read(recentKey)));
  const [active, setActive] = useState(-1);
  const propsRef = useRef(props);
  propsRef.current = props;
  const trimmed = query.trim();

  useEffect(() => setRecent(readRecent(localStore.read(recentKey))), [recentKey]);

  useEffect(() => {
    setActive(-1);
    if (trimmed.length < 2) {
      setStatus({ kind: 'idle' });
      return undefined;
    }
    const controller = new AbortController();
    setStatus({ kind: 'searching' });
    const timer = window.setTimeout(() => {
      void geocodeDeps(propsRef.current.savedPlaces)
        .then((deps) => searchPlaces(trimmed, propsRef.current.from(), controller.signal, deps))
        .then((outcome) => {
          if (controller.signal.aborted) return;
          setStatus(outcome.failed ? { kind: 'failed' } : { kind: 'done', results: outcome.results, offline: outcome.offlineFallback === true });
        })
        .catch(() => {
          if (!controller.signal.aborted) setStatus({ kind: 'failed' });
        });
    }, SEARCH_DELAY_MS);
    return () => {
      window.clearTimeout(timer);
      controller.abort();
    };
  }, [trimmed]);

  const locals = useMemo(() => (trimmed.length >= 1 ? props.localMatches(trimmed).slice(0, 4) : []), [trimmed, props.localMatches]);
  const found = status.kind === 'done' ? status.results : [];
  const showRecent = focused && trimmed.length < 2 && recent.length > 0;
  const rows: Array<{ key: string; label: string; detail: string; badge?: string; source?: string; point: LatLng; choose: () => void }> = [
    ...(showRecent ? recent : []).map((place) => ({ key: `recent-${place.id}`, label: place.name, detail: place.address, point: place, choose: () => choose(place) })),
    ...(trimmed ? locals : []).map((m) => ({ key: `local-${m.key}`, label: m.label, detail: m.detail, point: m.point, choose: () => (m.choose(), setQuery('')) })),
    ...found.map((place) => ({ key: place.id, label: place.name, detail: place.address, badge: text(precisionLabel(place.precision)), source: place.source, point: place, choose: () => choose(place) })),
  ];

  function choose(place: PlaceResult) {
    if (place.source !== 'saved') {
      const next = rememberRecent(recent, place);
      setRecent(next);
      localStore.write(recentKey, JSON.stringify(next));
    }
    setQuery('');
    props.onChoose(place);
  }

  const away = (point: LatLng) => {
    const km = haversineMeters(props.from(), point) / 1000;
    return text('away', { distance: km < 1 ? `${Math.round(km * 1000)} m` : `${km.toFixed(1)} km` });
  };

  const onKeyDown = (event: KeyboardEvent) => {
    if (event.key === 'Escape') {
      event.stopPropagation();
      setQuery('');
    } else if (event.key === 'ArrowDown' || event.key === 'ArrowUp') {
      event.preventDefault();
      if (rows.length) setActive((i) => (event.key === 'ArrowDown' ? (i + 1) % rows.length : (i - 1 + rows.length) % rows.length));
    } else if (event.key === 'Enter') {
      const row = rows[active >= 0 ? active : 0];
      if (row) (event.preventDefault(), row.choose());
    }
  };

  const open = trimmed !== '' || showRecent;
  const message =
    status.kind === 'searching' ? text('searching') : status.kind === 'failed' ? text('searchFailed') : status.kind === 'done' && rows.length === 0 ? text('noResults') : status.kind === 'done' && status.offline ? text('offlineMatches') : null;
  return (
    <>
      <input
        class="tenvo-map-search"
        type="search"
        value={query}
        maxLength={200}
        placeholder={text('searchPlaceholder')}
        aria-label={text('searchPlaceholder')}
        role="combobox"
        aria-expanded={open}
        aria-controls="tenvo-map-results"
        aria-activedescendant={active >= 0 ? `tenvo-map-result-${active}` : undefined}
        onInput={(e) => setQuery((e.target as HTMLInputElement).value)}
        onFocus={() => setFocused(true)}
        onBlur={() => window.setTimeout(() => setFocused(false), 150)}
        onKeyDown={onKeyDown}
      />
      {open && (
        <ul id="tenvo-map-results" class="tenvo-map-results" role="listbox" aria-label={text('searchPlaceholder')} aria-busy={status.kind === 'searching'}>
          {showRecent && <li class="tenvo-map-results__head">{text('recent')}</li>}
          {message && (
            <li class="tenvo-map-results__empty" role="status" data-status={status.kind}>
              {message}
            </li>
          )}
          {trimmed.length === 1 && locals.length === 0 && !showRecent && <li class="tenvo-map-results__empty">{text('noResults')}</li>}
          {rows.map((row, index) => (
            <li key={row.key} id={`tenvo-map-result-${index}`} role="option" aria-selected={index === active}>
              <button type="button" class={index === active ? 'is-active' : ''} data-source={row.source} data-point={`${row.point.lat.toFixed(4)},${row.point.lng.toFixed(4)}`} onMouseDown={(e) => e.preventDefault()} onClick={row.choose}>
                <span>{row.label}</span>
                {row.detail && <small>{row.detail}</small>}
                <small class="tenvo-map-results__meta">
                  {row.badge ? `${row.badge} · ` : ''}
                  {away(row.point)}
                </small>
              </button>
            </li>
          ))}
        </ul>
      )}
    </>
  );
}
