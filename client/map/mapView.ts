// The renderer behind the map dialog: maplibre-gl, loaded with this module only when the map
// opens. It draws the style of the chosen mode and, on top of every style, the listing pins, the
// saved places, the recorded or shared path and the user's dot.
import * as maplibregl from 'maplibre-gl';
import type { GeoJSONSource, Map as RendererMap, StyleSpecification } from 'maplibre-gl';
import type { FeatureCollection } from 'geojson';
import 'maplibre-gl/dist/maplibre-gl.css';
import workerUrl from 'maplibre-gl/dist/maplibre-gl-worker.mjs?url';
import type { LatLng } from './geo';
import type { MapEntityPin } from './listingPins';
import type { StyleDocument } from './mapStyles';

export const MAP_BOUNDS: [[number, number], [number, number]] = [
  [118, 18],
  [158, 48],
];

export interface MapMarker {
  readonly id: string;
  readonly point: LatLng;
  readonly emoji: string;
  readonly label: string;
}

export interface MapViewOptions {
  readonly container: HTMLElement;
  readonly style: StyleDocument;
  readonly center: LatLng;
  readonly zoom: number;
  readonly phoneClass: boolean;
  readonly onPinSelect: (id: string) => void;
  readonly onMarkerSelect: (id: string) => void;
  /** A renderer error; `sourceId` names the failing source (a tile) when there is one. */
  readonly onError: (error: { sourceId: string | null; message: string }) => void;
  /** The map finished drawing the current style with everything on it. */
  readonly onRendered: () => void;
  readonly onMove: (center: LatLng, zoom: number) => void;
  /** A tap on the map away from the listing pins. */
  readonly onTap?: (point: LatLng) => void;
}

export interface MapView {
  setStyle(style: StyleDocument): void;
  setPins(pins: readonly MapEntityPin[], selectedId: string | null): void;
  setMarkers(markers: readonly MapMarker[]): void;
  setPath(points: readonly LatLng[]): void;
  setUser(point: LatLng | null): void;
  flyTo(point: LatLng, zoom?: number): void;
  fitPath(points: readonly LatLng[]): void;
  destroy(): void;
}

// The renderer's worker is a file of the build (the shell's scheme is not http, so the renderer
// cannot find it beside itself).
maplibregl.setWorkerUrl(new URL(workerUrl, document.baseURI).href);
// Start the worker as soon as the renderer arrives: it takes longer to start than the style and
// the first tiles take to arrive.
maplibregl.prewarm();

export const JAPANESE_FONTS = "'Tenvo Japanese', 'Tenvo Chinese', sans-serif";

const EMPTY: FeatureCollection = { type: 'FeatureCollection', features: [] };

export function createMapView(options: MapViewOptions): MapView {
  const deviceRatio = typeof devicePixelRatio === 'number' ? devicePixelRatio : 1.5;
  const map: RendererMap = new maplibregl.Map({
    container: options.container,
    style: options.style as unknown as StyleSpecification,
    center: [options.center.lng, options.center.lat],
    zoom: options.zoom,
    minZoom: 4,
    maxZoom: 19,
    maxBounds: MAP_BOUNDS,
    dragRotate: true,
    touchPitch: true,
    pixelRatio: Math.min(deviceRatio, options.phoneClass ? 1.65 : 2),
    canvasContextAttributes: { antialias: !options.phoneClass },
    attributionControl: false,
    // Labels in Japanese are drawn from the client's own font, so they read the same everywhere.
    localIdeographFontFamily: JAPANESE_FONTS,
  });
  map.addControl(new maplibregl.NavigationControl({ visualizePitch: true }), 'top-right');

  let pins: FeatureCollection = EMPTY;
  let path: FeatureCollection = EMPTY;
  let user: FeatureCollection = EMPTY;
  let markers: maplibregl.Marker[] = [];
  let waitingForRender = true;

  // A style image the style names but the sprite lacks: a transparent pixel, so the layer draws.
  map.on('styleimagemissing', (event) => {
    if (!map.hasImage(event.id)) map.addImage(event.id, { width: 1, height: 1, data: new Uint8Array(4) });
  });

  function addOverlays() {
    if (!map.getSource('tenvo-path')) map.addSource('tenvo-path', { type: 'geojson', data: path });
    if (!map.getSource('tenvo-pins')) map.addSource('tenvo-pins', { type: 'geojson', data: pins });
    if (!map.getSource('tenvo-user')) map.addSource('tenvo-user', { type: 'geojson', data: user });
    if (!map.getLayer('tenvo-path-line')) {
      map.addLayer({ id: 'tenvo-path-line', type: 'line', source: 'tenvo-path', layout: { 'line-cap': 'round', 'line-join': 'round' }, paint: { 'line-color': '#e11d48', 'line-width': ['interpolate', ['linear'], ['zoom'], 6, 3, 16, 7] } });
    }
    if (!map.getLayer('tenvo-pins-circle')) {
      map.addLayer({
        id: 'tenvo-pins-circle',
        type: 'circle',
        source: 'tenvo-pins',
        paint: {
          'circle-color': ['match', ['get', 'kind'], 'school', '#f97316', '#2563eb'],
          'circle-radius': ['interpolate', ['linear'], ['zoom'], 5, ['case', ['get', 'selected'], 8, 4], 14, ['case', ['get', 'selected'], 12, 8]],
          'circle-stroke-color': '#ffffff',
          'circle-stroke-width': ['case', ['get', 'selected'], 3, 1.5],
        },
      });
    }
    if (!map.getLayer('tenvo-user-dot')) {
      map.addLayer({ id: 'tenvo-user-dot', type: 'circle', source: 'tenvo-user', paint: { 'circle-color': '#0ea5e9', 'circle-radius': 7, 'circle-stroke-color': '#ffffff', 'circle-stroke-width': 3 } });
    }
  }

  map.on('style.load', () => {
    addOverlays();
    waitingForRender = true;
  });
  // The first complete render is the renderer's "load"; after a change of style, the next "idle".
  const rendered = () => {
    if (waitingForRender && map.isStyleLoaded() && map.getSource('tenvo-pins')) {
      waitingForRender = false;
      options.onRendered();
    }
  };
  map.once('load', rendered);
  map.on('idle', rendered);
  map.on('error', (event) => {
    const sourceId = (event as { sourceId?: unknown }).sourceId;
    options.onError({ sourceId: typeof sourceId === 'string' ? sourceId : null, message: event.error?.message ?? 'map error' });
  });
  map.on('click', 'tenvo-pins-circle', (event) => {
    const id = event.features?.[0]?.properties?.id;
    if (typeof id === 'string') options.onPinSelect(id);
  });
  map.on('click', (event) => {
    const onPin = map.getLayer('tenvo-pins-circle') ? map.queryRenderedFeatures(event.point, { layers: ['tenvo-pins-circle'] }).length > 0 : false;
    if (!onPin) options.onTap?.({ lat: event.lngLat.lat, lng: event.lngLat.lng });
  });
  map.on('mouseenter', 'tenvo-pins-circle', () => (map.getCanvas().style.cursor = 'pointer'));
  map.on('mouseleave', 'tenvo-pins-circle', () => (map.getCanvas().style.cursor = ''));
  map.on('moveend', () => {
    const centre = map.getCenter();
    options.onMove({ lat: centre.lat, lng: centre.lng }, map.getZoom());
  });

  const setData = (id: string, data: FeatureCollection) => (map.getSource(id) as GeoJSONSource | undefined)?.setData(data);
  const line = (points: readonly LatLng[]): FeatureCollection =>
    points.length >= 2 ? { type: 'FeatureCollection', features: [{ type: 'Feature', properties: {}, geometry: { type: 'LineString', coordinates: points.map((p) => [p.lng, p.lat]) } }] } : EMPTY;

  return {
    setStyle(style) {
      waitingForRender = true;
      map.setStyle(style as unknown as StyleSpecification);
    },
    setPins(list, selectedId) {
      pins = {
        type: 'FeatureCollection',
        features: list.map((pin) => ({ type: 'Feature', properties: { id: pin.id, kind: pin.kind, selected: pin.id === selectedId }, geometry: { type: 'Point', coordinates: [pin.lng, pin.lat] } })),
      };
      setData('tenvo-pins', pins);
    },
    setMarkers(list) {
      markers.forEach((marker) => marker.remove());
      markers = list.map((item) => {
        const element = document.createElement('button');
        element.type = 'button';
        element.className = 'tenvo-map-place-marker';
        // Names come from the user or a shared link: always text, never markup.
        element.textContent = item.emoji;
        element.title = item.label;
        element.setAttribute('aria-label', item.label);
        element.dataset.placeId = item.id;
        element.addEventListener('click', (event) => {
          event.stopPropagation();
          options.onMarkerSelect(item.id);
        });
        return new maplibregl.Marker({ element }).setLngLat([item.point.lng, item.point.lat]).addTo(map);
      });
    },
    setPath(points) {
      path = line(points);
      setData('tenvo-path', path);
    },
    setUser(point) {
      user = point ? { type: 'FeatureCollection', features: [{ type: 'Feature', properties: {}, geometry: { type: 'Point', coordinates: [point.lng, point.lat] } }] } : EMPTY;
      setData('tenvo-user', user);
    },
    flyTo(point, zoom) {
      map.flyTo({ center: [point.lng, point.lat], zoom: zoom ?? Math.max(map.getZoom(), 14), duration: 500 });
    },
    fitPath(points) {
      if (points.length < 2) return;
      const bounds = new maplibregl.LngLatBounds();
      points.forEach((p) => bounds.extend([p.lng, p.lat]));
      map.fitBounds(bounds, { padding: 60, duration: 400, maxZoom: 16 });
    },
    destroy() {
      markers.forEach((marker) => marker.remove());
      map.remove();
    },
  };
}
