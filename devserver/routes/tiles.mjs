// Stand-in for the outside map services, made from real open geometry (routes/basemap.mjs):
//   /svc/gsiTiles/xyz/{pale|std}/<z>/<x>/<y>.png, /svc/gsiTiles/xyz/seamlessphoto/<z>/<x>/<y>.jpg
//       raster tiles painted in three palettes (zoom 0 to 18)
//   /svc/vectorTiles/styles/liberty              the vector style document
//   /svc/vectorTiles/tiles/<z>/<x>/<y>.pbf       Mapbox vector tiles (zoom 0 to 14)
//   /svc/vectorTiles/sprites/tenvo[@2x].{json,png} the style's icons
//   /svc/vectorTiles/fonts/<stack>/<from>-<to>.pbf glyph ranges: valid but empty, so the renderer
//       draws every label with the local font (Japanese labels need nothing more)
// Painted raster tiles are kept in a small cache; everything else is cheap to make again.
import vtpbf from 'vt-pbf';
import { basemapTile, VECTOR_MAX_ZOOM } from './basemap.mjs';
import { encodeJpeg, encodePng, paintTile, PALETTES, TILE_PIXELS } from './rasterTile.mjs';

const RASTER_PATH = /^\/svc\/gsiTiles\/xyz\/(pale|std|seamlessphoto)\/(\d{1,2})\/(\d{1,6})\/(\d{1,6})\.(png|jpg)$/;
const VECTOR_PATH = /^\/svc\/vectorTiles\/tiles\/(\d{1,2})\/(\d{1,6})\/(\d{1,6})\.pbf$/;
const SPRITE_PATH = /^\/svc\/vectorTiles\/sprites\/tenvo(@2x)?\.(json|png)$/;
const GLYPH_PATH = /^\/svc\/vectorTiles\/fonts\/([^/]{1,200})\/(\d{1,5})-(\d{1,5})\.pbf$/;
const STYLE_PATH = '/svc/vectorTiles/styles/liberty';
const RASTER_MAX_ZOOM = 18;
const CACHE_LIMIT = 4000;
const HOST = /^[A-Za-z0-9.-]+(:\d{1,5})?$|^\[[0-9a-fA-F:]+\](:\d{1,5})?$/;

export const VECTOR_ATTRIBUTION = '© OpenStreetMap contributors · Natural Earth · 国土数値情報（高速道路時系列データ）（国土交通省）を加工して作成';

const rasterCache = new Map();

function cached(key, make) {
  let body = rasterCache.get(key);
  if (!body) {
    body = make();
    if (rasterCache.size >= CACHE_LIMIT) rasterCache.delete(rasterCache.keys().next().value);
    rasterCache.set(key, body);
  }
  return body;
}

const inPyramid = (z, x, y, maxZoom) => z <= maxZoom && x < 2 ** z && y < 2 ** z;

function send(req, res, status, type, body, extra = {}) {
  res.writeHead(status, { 'content-type': type, 'content-length': body.length, 'access-control-allow-origin': '*', ...extra });
  res.end(req.method === 'HEAD' ? undefined : body);
}

const notFound = (req, res) => send(req, res, 404, 'text/plain', Buffer.from('no such tile'));

/** The vector style document, its tile, sprite and glyph addresses on the origin asked. */
export function vectorStyle(origin) {
  const base = `${origin}/svc/vectorTiles`;
  const zoomWidth = (stops) => ['interpolate', ['linear'], ['zoom'], ...stops];
  return {
    version: 8,
    name: 'Tenvo Liberty',
    center: [139.7671, 35.6812],
    zoom: 11,
    sources: {
      tenvo: { type: 'vector', tiles: [`${base}/tiles/{z}/{x}/{y}.pbf`], minzoom: 0, maxzoom: VECTOR_MAX_ZOOM, attribution: VECTOR_ATTRIBUTION },
    },
    sprite: `${base}/sprites/tenvo`,
    glyphs: `${base}/fonts/{fontstack}/{range}.pbf`,
    layers: [
      { id: 'water', type: 'background', paint: { 'background-color': '#c9def0' } },
      { id: 'land', type: 'fill', source: 'tenvo', 'source-layer': 'land', paint: { 'fill-color': '#f3f1ea' } },
      { id: 'prefecture-fill', type: 'fill', source: 'tenvo', 'source-layer': 'boundary', paint: { 'fill-color': '#eeeadf', 'fill-opacity': zoomWidth([5, 0.6, 9, 0]) } },
      { id: 'prefecture-border', type: 'line', source: 'tenvo', 'source-layer': 'boundary', paint: { 'line-color': '#a795b0', 'line-width': zoomWidth([4, 0.6, 10, 1.6]), 'line-dasharray': [3, 2] } },
      { id: 'railway', type: 'line', source: 'tenvo', 'source-layer': 'railway', minzoom: 8, paint: { 'line-color': ['get', 'color'], 'line-width': zoomWidth([8, 1, 14, 3]), 'line-opacity': 0.8 } },
      { id: 'motorway-casing', type: 'line', source: 'tenvo', 'source-layer': 'transportation', filter: ['==', ['get', 'class'], 'motorway'], layout: { 'line-cap': 'round', 'line-join': 'round' }, paint: { 'line-color': '#3c7a47', 'line-width': zoomWidth([5, 1, 10, 4, 16, 14]) } },
      { id: 'motorway', type: 'line', source: 'tenvo', 'source-layer': 'transportation', filter: ['==', ['get', 'class'], 'motorway'], layout: { 'line-cap': 'round', 'line-join': 'round' }, paint: { 'line-color': '#7fcf8a', 'line-width': zoomWidth([5, 0.5, 10, 2.4, 16, 10]) } },
      { id: 'station-dot', type: 'circle', source: 'tenvo', 'source-layer': 'station', minzoom: 11, paint: { 'circle-color': '#ffffff', 'circle-stroke-color': ['get', 'color'], 'circle-stroke-width': 2, 'circle-radius': zoomWidth([11, 2.5, 16, 6]) } },
      { id: 'interchange-icon', type: 'symbol', source: 'tenvo', 'source-layer': 'interchange', minzoom: 9, layout: { 'icon-image': 'interchange', 'icon-allow-overlap': false, 'icon-size': zoomWidth([9, 0.6, 14, 1]) } },
      { id: 'interchange-label', type: 'symbol', source: 'tenvo', 'source-layer': 'interchange', minzoom: 11, layout: { 'text-field': ['get', 'name'], 'text-font': ['Noto Sans Regular'], 'text-size': 11, 'text-offset': [0, 1.1], 'text-anchor': 'top' }, paint: { 'text-color': '#2f5e37', 'text-halo-color': '#ffffff', 'text-halo-width': 1.2 } },
      { id: 'station-label', type: 'symbol', source: 'tenvo', 'source-layer': 'station', minzoom: 13, layout: { 'text-field': ['get', 'name'], 'text-font': ['Noto Sans Regular'], 'text-size': 12, 'text-offset': [0, 1], 'text-anchor': 'top' }, paint: { 'text-color': '#333340', 'text-halo-color': '#ffffff', 'text-halo-width': 1.4 } },
      { id: 'prefecture-label', type: 'symbol', source: 'tenvo', 'source-layer': 'place', maxzoom: 10, filter: ['>=', ['get', 'rank'], 1], layout: { 'text-field': ['get', 'name'], 'text-font': ['Noto Sans Bold'], 'text-size': zoomWidth([4, 11, 9, 16]) }, paint: { 'text-color': '#5a4a66', 'text-halo-color': '#ffffff', 'text-halo-width': 1.6 } },
    ],
  };
}

// Icons of the sprite sheet, drawn at 1x and 2x: an interchange mark and a station mark.
const ICONS = {
  interchange: { size: 14, draw: (x, y, s) => (Math.max(Math.abs(x - s / 2 + 0.5), Math.abs(y - s / 2 + 0.5)) < s / 2 - s / 7 ? [63, 143, 80, 255] : [255, 255, 255, 255]) },
  station: { size: 12, draw: (x, y, s) => { const d = Math.hypot(x - s / 2 + 0.5, y - s / 2 + 0.5); return d > s / 2 ? [0, 0, 0, 0] : d > s / 2 - s / 5 ? [60, 60, 70, 255] : [255, 255, 255, 255]; } },
};

function sprite(ratio) {
  const entries = Object.entries(ICONS).map(([name, icon]) => [name, icon, icon.size * ratio]);
  const width = entries.reduce((sum, [, , size]) => sum + size, 0);
  const height = Math.max(...entries.map(([, , size]) => size));
  const pixels = Buffer.alloc(width * height * 4);
  const index = {};
  let left = 0;
  for (const [name, icon, size] of entries) {
    for (let y = 0; y < size; y += 1) {
      for (let x = 0; x < size; x += 1) pixels.set(icon.draw(x, y, size), (y * width + left + x) * 4);
    }
    index[name] = { x: left, y: 0, width: size, height: size, pixelRatio: ratio };
    left += size;
  }
  return { json: Buffer.from(JSON.stringify(index)), png: encodePng(pixels, width, height, { alpha: true }) };
}

function varint(value) {
  const bytes = [];
  let rest = value;
  while (rest > 127) {
    bytes.push((rest & 127) | 128);
    rest >>>= 7;
  }
  bytes.push(rest);
  return Buffer.from(bytes);
}

const field = (number, bytes) => Buffer.concat([varint((number << 3) | 2), varint(bytes.length), bytes]);

/** A glyph range with no glyphs: message glyphs { fontstack stacks = 1 { name = 1; range = 2 } }. */
export function emptyGlyphRange(stack, from, to) {
  return field(1, Buffer.concat([field(1, Buffer.from(stack)), field(2, Buffer.from(`${from}-${to}`))]));
}

function originOf(req) {
  const host = req.headers.host ?? '';
  return `http://${HOST.test(host) ? host : '127.0.0.1'}`;
}

/** Answers a map service request; false for any other path. */
export function handleTiles(req, res, url) {
  const path = url.pathname;
  let match = RASTER_PATH.exec(path);
  if (match) {
    const [style, zText, xText, yText, ext] = match.slice(1);
    const [z, x, y] = [zText, xText, yText].map(Number);
    const photo = style === 'seamlessphoto';
    if (!inPyramid(z, x, y, RASTER_MAX_ZOOM) || photo !== (ext === 'jpg')) return notFound(req, res), true;
    const body = cached(`${style}/${z}/${x}/${y}`, () => {
      const pixels = paintTile(basemapTile(z, x, y), z, PALETTES[style]);
      return photo ? encodeJpeg(pixels) : encodePng(pixels, TILE_PIXELS, TILE_PIXELS);
    });
    send(req, res, 200, photo ? 'image/jpeg' : 'image/png', body, { 'cache-control': 'max-age=3600' });
    return true;
  }
  match = VECTOR_PATH.exec(path);
  if (match) {
    const [z, x, y] = match.slice(1).map(Number);
    if (!inPyramid(z, x, y, VECTOR_MAX_ZOOM)) return notFound(req, res), true;
    const body = Buffer.from(vtpbf.fromGeojsonVt(basemapTile(z, x, y), { version: 2 }));
    send(req, res, 200, 'application/x-protobuf', body, { 'cache-control': 'max-age=3600' });
    return true;
  }
  if (path === STYLE_PATH) {
    send(req, res, 200, 'application/json; charset=utf-8', Buffer.from(JSON.stringify(vectorStyle(originOf(req)))), { 'cache-control': 'no-cache' });
    return true;
  }
  match = SPRITE_PATH.exec(path);
  if (match) {
    const sheet = sprite(match[1] ? 2 : 1);
    send(req, res, 200, match[2] === 'json' ? 'application/json' : 'image/png', match[2] === 'json' ? sheet.json : sheet.png);
    return true;
  }
  match = GLYPH_PATH.exec(path);
  if (match) {
    const [stack, from, to] = [decodeURIComponent(match[1]), Number(match[2]), Number(match[3])];
    if (to - from !== 255 || from % 256 !== 0 || to > 65535) return notFound(req, res), true;
    send(req, res, 200, 'application/x-protobuf', emptyGlyphRange(stack.slice(0, 200), from, to), { 'cache-control': 'max-age=86400' });
    return true;
  }
  return false;
}
