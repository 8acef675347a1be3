// The geometry behind the stand-in map services: Japan's land, prefectures, expressways and
// interchanges (devserver/geodata/, made by tools/map/make-basemap.mjs) and the railway lines
// and stations the client bundles, each sliced into tiles by geojson-vt on first use.
import { readFileSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import GeoJSONVT from 'geojson-vt';

const here = dirname(fileURLToPath(import.meta.url));
const geodata = join(here, '..', 'geodata');
const placesFile = join(resolve(here, '..', '..'), 'client', 'jobs', 'data', 'places.json');

/** The highest zoom the vector tiles carry; the renderer draws deeper zooms from these. */
export const VECTOR_MAX_ZOOM = 14;

const readCollection = (name) => JSON.parse(readFileSync(join(geodata, name), 'utf8'));
const point = (lng, lat, properties) => ({ type: 'Feature', properties, geometry: { type: 'Point', coordinates: [lng, lat] } });

function railways() {
  const places = JSON.parse(readFileSync(placesFile, 'utf8'));
  const seen = new Set();
  const lines = [];
  const stations = new Map();
  for (const list of Object.values(places.lines)) {
    for (const line of list) {
      if (seen.has(line.id)) continue;
      seen.add(line.id);
      const coordinates = line.stations.filter((s) => Number.isFinite(s.lat) && Number.isFinite(s.lng)).map((s) => [s.lng, s.lat]);
      if (coordinates.length >= 2) {
        lines.push({ type: 'Feature', properties: { name: line.name, color: line.color ?? '#888888' }, geometry: { type: 'LineString', coordinates } });
      }
      for (const station of line.stations) {
        if (!Number.isFinite(station.lat) || stations.has(station.name)) continue;
        stations.set(station.name, point(station.lng, station.lat, { name: station.name, color: line.color ?? '#888888' }));
      }
    }
  }
  return { lines, stations: [...stations.values()] };
}

function buildLayers() {
  const prefectures = readCollection('prefectures.geojson');
  const { lines, stations } = railways();
  const labels = prefectures.features.map((feature) => point(feature.properties.lng, feature.properties.lat, { name: feature.properties.name, rank: 1 }));
  const slice = (features, extra = {}) => new GeoJSONVT({ type: 'FeatureCollection', features }, { maxZoom: VECTOR_MAX_ZOOM, indexMaxZoom: 4, ...extra });
  return {
    land: slice(readCollection('land.geojson').features),
    boundary: slice(prefectures.features.map((feature) => ({ ...feature, properties: { code: feature.properties.code, name: feature.properties.name } }))),
    place: slice(labels),
    transportation: slice(readCollection('expressways.geojson').features.map((feature) => ({ ...feature, properties: { class: 'motorway', name: feature.properties.name } }))),
    interchange: slice(readCollection('interchanges.geojson').features),
    railway: slice(lines),
    station: slice(stations),
  };
}

let layers = null;

/** The tile layers, sliced on first use (about a second) and kept for the life of the process. */
export function basemapLayers() {
  layers ??= buildLayers();
  return layers;
}

/** The features of one tile per layer name (layers without features left out). */
export function basemapTile(z, x, y) {
  const tile = {};
  for (const [name, index] of Object.entries(basemapLayers())) {
    const part = index.getTile(z, x, y);
    if (part && part.features.length) tile[name] = part;
  }
  return tile;
}
